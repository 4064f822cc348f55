#include "veri/ders_kopyalama.h"

#include <QSet>

#include "veri/kimlik.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

QList<Ders> yeniDersler(const Okul& okul, const Sinif& kaynak, const QList<Sinif>& hedefler,
                        bool ogretmenlerle) {
    QList<Ders> yeniler;
    const QList<Ders> kaynakDersleri = okul.sinifDersleri(kaynak.id);
    for (const Sinif& hedef : hedefler) {
        // Taken before copying: two source lessons of one name both reach a target that had neither.
        QSet<QString> varOlanlar;
        for (const Ders& d : okul.sinifDersleri(hedef.id)) varOlanlar.insert(trKucuk(d.ad));
        for (const Ders& d : kaynakDersleri) {
            if (varOlanlar.contains(trKucuk(d.ad))) continue;
            yeniler.append(Ders{.id = yeniKimlik(QStringLiteral("d")),
                                .ad = d.ad,
                                .kisa = d.kisa,
                                .siniflar = {hedef.id},
                                .ogretmenler = ogretmenlerle ? d.ogretmenler : QStringList{},
                                .derslik = d.derslik,
                                .bloklar = d.bloklar});
        }
    }
    return yeniler;
}

}  // namespace

int dersleriKopyala(OkulDurumu& durum, const Sinif& kaynak, const QList<Sinif>& hedefler,
                    bool ogretmenlerle) {
    const QList<Ders> yeniler = yeniDersler(durum.okul(), kaynak, hedefler, ogretmenlerle);
    // A change that adds nothing would still be an undo step and a save.
    if (yeniler.isEmpty()) return 0;
    durum.degistir([&](Okul& okul) { okul.dersler.append(yeniler); });
    return int(yeniler.size());
}
