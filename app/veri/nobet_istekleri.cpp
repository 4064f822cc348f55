/*
 * Keeps requests and exemptions exclusive by pairing every insertion with a removal from the other
 * map.
 */
#include "veri/nobet_istekleri.h"

#include "veri/okul.h"

void nobetIstegiKaydet(Okul& okul, const std::optional<QString>& duzenlenen, const QString& ogretmenId,
                       const NobetIstegi& istek) {
    if (duzenlenen && *duzenlenen != ogretmenId) okul.nobetIstekli.sil(*duzenlenen);
    okul.nobetIstekli.ekle(ogretmenId, istek);
    okul.nobetMuaf.sil(ogretmenId);
}

void nobettenMuafTut(Okul& okul, const QString& ogretmenId, const QString& neden) {
    okul.nobetMuaf.ekle(ogretmenId, neden);
    okul.nobetIstekli.sil(ogretmenId);
    // Covers every cell in the roster, including those of days beyond the week.
    for (auto& [anahtar, nobetciler] : okul.nobet) nobetciler.removeOne(ogretmenId);
}
