#include "veri/gorunur_bas.h"

QString gorunurBas(const QString& metin) {
    if (metin.size() <= enUzunGorunen) return metin;
    qsizetype son = enUzunGorunen;
    if (metin[son - 1].isHighSurrogate()) --son;  // a character is not split in two
    return metin.left(son) + u'…';
}
