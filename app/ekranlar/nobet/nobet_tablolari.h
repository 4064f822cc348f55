#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "veri/nobet_denetimi.h"

class QColor;
class QFrame;
class QLabel;
class QVBoxLayout;
class YenilenenBolge;
struct Okul;

// A teacher taken from a roster cell.
struct NobetciTasima {
    int kaynakGun = 0;
    QString kaynakYer;
    QString ogretmenId;
};
Q_DECLARE_METATYPE(NobetciTasima)

// Kinds of the roster's drag payloads: a `NobetciTasima`, and a post id (the posts' chips carry it too).
inline const QString nobetciTuru = QStringLiteral("nobetci");
inline const QString nobetYeriTuru = QStringLiteral("nobetYeri");

// The layout every card of the duty page takes, and the section's accent colour.
QVBoxLayout* kartDuzeni(QFrame* kart);
QColor nobetTohumu();

// What the roster tables ask of their page.
struct TevrineEylemleri {
    std::function<void(const NobetciTasima& yuk, int gun, const QString& yerId,
                       const std::optional<QString>& yerine)>
        nobetciTasi;
    std::function<void(const QString& yerId, const QString& onune)> yerTasi;
    std::function<void(int gun, const QString& yerId)> hucreDuzenle;
};

// The roster card: a hint, then a card with a table per group of posts (per block), a row per day and
// a column per post. Each table is one Tab stop: the arrows move the focus between its cells, and
// Enter or Space opens the focused cell's editor as a tap does. A change of days, blocks or posts lays the
// tables out again in place: each group keeps its card and its table, each post its header and each cell its
// region, so a post that changes blocks moves only its own column. The cells are built again only when what
// they show changes.
class NobetTevrinesi : public QWidget {
    Q_OBJECT
public:
    explicit NobetTevrinesi(TevrineEylemleri eylemler, QWidget* ebeveyn = nullptr);

    // Shows the school's roster: its make-up and then every cell whose content changed.
    void yenile(const Okul& okul);

private:
    struct Grup {
        QFrame* kart = nullptr;
        QLabel* ad = nullptr;  // the block's name, only when the school has blocks
        QWidget* tablo = nullptr;
        QWidget* gunBasligi = nullptr;
        QList<QWidget*> gunler;
    };
    struct Hucre {
        int gun = 0;
        QString yerId;
        QString grup;  // the key of its table
        YenilenenBolge* bolge = nullptr;
    };

    void yapiyiKur(const Okul& okul);
    Grup grupKur(bool bloklu);
    QList<QWidget*> hucreleri(const QString& grup) const;

    TevrineEylemleri eylemler_;
    QVBoxLayout* duzen_;
    std::optional<QString> yapi_;
    QList<QString> grupSirasi_;
    QHash<QString, Grup> gruplar_;                            // by group: the block's id
    QHash<QString, std::pair<QString, QWidget*>> basliklar_;  // by post id: its label and header
    QHash<QString, Hucre> hucreler_;                          // by duty key
};
