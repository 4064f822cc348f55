#pragma once

#include <QMap>
#include <QPointer>
#include <QStringList>

#include "bilesenler/bolum_sayfasi.h"

class QScrollArea;
struct SinifKartiBilgisi;

// The classes section: the classes by level as cards, each with its lesson hours against the hours
// in which it can be taught; the dialogs for one class and for all levels at once.
class SiniflarSayfasi : public BolumSayfasi {
    Q_OBJECT
public:
    SiniflarSayfasi(OkulDurumu& durum, BolumGecisi git, QWidget* ebeveyn = nullptr);

    // Opens the class dialog, for a new class when `sinifId` is empty.
    void _duzenle(const QString& sinifId = {});
    void _topluEkle();

protected:
    void yenile() override;

private:
    QWidget* liste(const QList<int>& duzeyler);
    QWidget* duzeyKutusu(int duzey, const QList<SinifKartiBilgisi>& kartListesi);
    QWidget* kartKur(const SinifKartiBilgisi& bilgi, QWidget* ebeveyn);
    void kartlariYenile(int duzey, const QList<SinifKartiBilgisi>& kartListesi,
                        const QStringList& anahtarlar);

    YenilenenBolge* govdeBolgesi_;
    YenilenenBolge* sonrakiAdim_;
    QPointer<QScrollArea> kaydirma_;
    QMap<int, QPointer<YenilenenBolge>> duzeyBolgeleri_;
    // Each level's cards and the keys of what they show, so that a change rebuilds only its cards.
    QMap<int, QList<QPointer<QWidget>>> kartlar_;
    QMap<int, QStringList> kartAnahtarlari_;
};
