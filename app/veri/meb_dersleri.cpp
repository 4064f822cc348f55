/*
 * Adds the named lessons to each given class within a single degistir call, skips those the class
 * already has, and returns how many were added across the classes. Names are compared in their
 * trKucuk form.
 */
#include "veri/meb_dersleri.h"

#include <QSet>

#include "veri/blok_dagilimi.h"
#include "veri/kimlik.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/sozluk.h"

int mebDersleriniEkle(OkulDurumu& durum, const QStringList& adlar, const QHash<QString, int>& saatler,
                      const QStringList& sinifIdleri) {
    int sayi = 0;
    durum.degistir([&](Okul& okul) {
        for (const QString& sinifId : sinifIdleri) {
            QSet<QString> varOlanlar;
            for (const Ders& d : okul.sinifDersleri(sinifId)) varOlanlar.insert(trKucuk(d.ad));
            for (const QString& ad : adlar) {
                const QString kucuk = trKucuk(ad);
                if (varOlanlar.contains(kucuk)) continue;
                // Recording the name at once keeps a name given twice in `adlar` from being added
                // twice to the class.
                varOlanlar.insert(kucuk);
                // A name without an entry in `saatler` passes 0 hours to varsayilanDagilim.
                okul.dersler.append(Ders{.id = yeniKimlik(QStringLiteral("d")),
                                         .ad = ad,
                                         .kisa = dersKisaAdi(ad),
                                         .siniflar = {sinifId},
                                         .bloklar = varsayilanDagilim(saatler.value(ad), okul.gunSayisi)});
                ++sayi;
            }
        }
    });
    return sayi;
}
