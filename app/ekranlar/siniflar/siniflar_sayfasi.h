#pragma once

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

#include "bilesenler/bolum_sayfasi.h"

class QScrollArea;
class TembelSatirlar;

// What one class card shows, gathered once per refresh.
struct SinifKartiBilgisi {
    QString id;
    QString ad;
    QString altYazi;  // the area's name, or the level
    int dersSaati = 0;
    int acikSaat = 0;
    bool kapaliVar = false;

    QString anahtar() const;
};

// The classes section: the classes by level as cards, each with its lesson hours against the hours
// in which it can be taught; the dialogs for one class and for all levels at once.
class SiniflarSayfasi : public BolumSayfasi {
    Q_OBJECT
public:
    SiniflarSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn = nullptr);

    // Opens the class dialog, for a new class when `sinifId` is empty.
    void _duzenle(const QString& sinifId = {});
    void _topluEkle();

protected:
    void yenile() override;

private:
    QWidget* liste(const QList<int>& duzeyler);
    // The level's heading and cards, built inside `yer`, the region that shows them.
    QWidget* duzeyKutusu(QWidget* yer, int duzey, const QList<SinifKartiBilgisi>& kartListesi);
    void kartlariYenile(int duzey, const QList<SinifKartiBilgisi>& kartListesi);

    YenilenenBolge* govdeBolgesi_;
    YenilenenBolge* sonrakiAdim_;
    QPointer<QScrollArea> kaydirma_;
    QMap<int, QPointer<YenilenenBolge>> duzeyBolgeleri_;
    // Each level's cards and what they show, so that a change rebuilds only its cards.
    QMap<int, QPointer<TembelSatirlar>> kartlar_;
    QMap<int, QList<SinifKartiBilgisi>> kartBilgileri_;
};
