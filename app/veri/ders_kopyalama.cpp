#include "veri/ders_kopyalama.h"

#include <QSet>

#include "veri/kimlik.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

int dersleriKopyala(OkulDurumu& durum, const Sinif& kaynak, const QList<Sinif>& hedefler,
                    bool ogretmenlerle) {
    int sayi = 0;
    durum.degistir([&](Okul& okul) {
        const QList<Ders> kaynakDersleri = okul.sinifDersleri(kaynak.id);
        for (const Sinif& hedef : hedefler) {
            // Taken before copying: two source lessons of one name both reach a target that had neither.
            QSet<QString> varOlanlar;
            for (const Ders& d : okul.sinifDersleri(hedef.id)) varOlanlar.insert(trKucuk(d.ad));
            for (const Ders& d : kaynakDersleri) {
                if (varOlanlar.contains(trKucuk(d.ad))) continue;
                Ders yeni{.id = yeniKimlik(QStringLiteral("d")),
                          .ad = d.ad,
                          .kisa = d.kisa,
                          .siniflar = {hedef.id},
                          .ogretmenler = ogretmenlerle ? d.ogretmenler : QStringList{},
                          .derslik = d.derslik,
                          .bloklar = d.bloklar};
                okul.dersler.append(std::move(yeni));
                ++sayi;
            }
        }
    });
    return sayi;
}
