/*
 * Cuts long names to a displayable head and orders names by their lowered heads, lowering a long
 * name whole only when the heads tie.
 */
#include "veri/gorunur_bas.h"

#include "veri/metin.h"

QString gorunurBas(const QString& metin, qsizetype enFazla) {
    if (metin.size() <= enFazla) return metin;
    qsizetype son = enFazla;
    if (metin[son - 1].isHighSurrogate()) --son;  // a character is not split in two
    return metin.left(son) + u'…';
}

GorunurSiraAnahtari::GorunurSiraAnahtari(const QString& metin)
    : metin_(metin), bas_(trKucuk(metin.size() <= enUzunGorunen ? metin : metin.left(enUzunGorunen))) {}

int GorunurSiraAnahtari::karsilastir(const GorunurSiraAnahtari& diger) const {
    const int fark = trKucukKarsilastir(bas_, diger.bas_);
    // When both texts fit the bound, their heads are the whole texts, so a tie is final.
    if (fark != 0 || (metin_.size() <= enUzunGorunen && diger.metin_.size() <= enUzunGorunen)) return fark;
    return trKucukKarsilastir(tami(), diger.tami());
}

const QString& GorunurSiraAnahtari::tami() const {
    if (!tam_) tam_ = metin_.size() <= enUzunGorunen ? bas_ : trKucuk(metin_);
    return *tam_;
}
