#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <utility>

#include "bilesenler/duzenleme_penceresi.h"

class BolumluDugme;
class OkulDurumu;
class QLabel;
class QPushButton;

// Creates the sections of all levels at once: a count per level and a way of writing the name
// (9-A, 9/A, 9A). Names the school already has are skipped; the rest are added as one change.
class TopluSinifPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 560;
    static constexpr int enFazlaSube = 23;

    explicit TopluSinifPenceresi(std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn = nullptr);

    // The (level, name) pairs that adding would create now.
    QList<std::pair<int, QString>> _yeniler() const;
    void _ekle();

private:
    QWidget* duzeySatiri(int duzey);
    QString ad(int duzey, int sira) const;
    void sayiDegistir(int duzey, int fark);
    void guncelle();

    std::shared_ptr<OkulDurumu> durum_;
    QMap<int, int> _sayilar;
    QString _ayrac = QStringLiteral("-");
    struct Satir {
        QPushButton* azalt;
        QLabel* sayi;
        QPushButton* artir;
        QLabel* aralik;
    };
    QMap<int, Satir> satirlar_;
};
