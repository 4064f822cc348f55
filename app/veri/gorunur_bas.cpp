#include "veri/gorunur_bas.h"

QString gorunurBas(const QString& metin, qsizetype enFazla) {
    if (metin.size() <= enFazla) return metin;
    qsizetype son = enFazla;
    if (metin[son - 1].isHighSurrogate()) --son;  // a character is not split in two
    return metin.left(son) + u'…';
}
