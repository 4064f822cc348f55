#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "bilesenler/simgeler.h"

class QGridLayout;
class QLabel;
class QPushButton;

// Space between the rows of a form.
inline constexpr int formAraligi = 16;

// The header of a section page: the title, the description under it when given (an empty text
// still takes its line), and the page's actions in a wrapping row, beside the title when the
// header is at least 760 wide and under it otherwise.
class SayfaBasligi : public QWidget {
    Q_OBJECT
public:
    static constexpr int genisEsik = 760;

    SayfaBasligi(const QString& baslik, const std::optional<QString>& aciklama,
                 const QList<QWidget*>& eylemler, QWidget* ebeveyn = nullptr);

    // Whether the actions stand beside the title.
    bool yanYana() const { return yanYana_; }

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    void duzenle(bool yanYana);

    QGridLayout* duzen_;
    QWidget* baslikBlogu_;
    QWidget* eylemler_ = nullptr;
    bool yanYana_ = false;
};

// Where an empty state stands: filling a page (it centres itself and scrolls when it does not
// fit) or inside a list that scrolls already (it is only centred across).
enum class BosDurumYeri { sayfa, liste };

// What a page or card shows while it has nothing to list.
class BosDurum : public QWidget {
    Q_OBJECT
public:
    static constexpr int enFazlaGenislik = 460;

    BosDurum(Simge ikon, const QString& baslik, const QString& metin, const QList<QWidget*>& eylemler,
             BosDurumYeri yer = BosDurumYeri::sayfa, QWidget* ebeveyn = nullptr);
};

// The strip at the foot of a data-entry page: a hint and a button to the next section.
class SonrakiAdim : public QFrame {
    Q_OBJECT
public:
    SonrakiAdim(const QString& etiket, const QString& metin, std::function<void()> basildi,
                QWidget* ebeveyn = nullptr);

    QPushButton* dugme() const { return dugme_; }

private:
    QPushButton* dugme_;
};

// A small pill marking a state, a count or a kind. Without a colour it takes the palette's muted
// text colour; its background is that colour at 9 % opacity. Squeezed, the text ends in "…".
class Etiket : public QWidget {
    Q_OBJECT
public:
    Etiket(const QString& metin, std::optional<QColor> renk = std::nullopt,
           std::optional<Simge> ikon = std::nullopt, QWidget* ebeveyn = nullptr);

    QString metin() const { return metin_; }
    QColor renk() const;
    // The text as it is drawn at the present width.
    QString gorunenMetin() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    QRect metinAlani() const;

    QString metin_;
    std::optional<QColor> renk_;
    std::optional<Simge> ikon_;
};

// One labelled input of a form: the label, the help text under it when given, then the control.
class FormSatiri : public QWidget {
    Q_OBJECT
public:
    FormSatiri(const QString& etiket, const std::optional<QString>& yardim, QWidget* icerik,
               QWidget* ebeveyn = nullptr);
};
