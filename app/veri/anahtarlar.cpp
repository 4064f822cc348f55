/*
 * Builds text keys from two parts joined by "#".
 */
#include "veri/anahtarlar.h"

QString sabitAnahtari(const QString& dersId, int blok) {
    return dersId + QLatin1Char('#') + QString::number(blok);
}

// Lesson "d1" with block 0 gives "d1#0", as above.
QString sabitAnahtari(const tevrine_motor::Yerlesim& yerlesim) {
    return sabitAnahtari(QString::fromStdString(yerlesim.ders), yerlesim.blok);
}

QString nobetAnahtari(int gun, const QString& yerId) {
    return QString::number(gun) + QLatin1Char('#') + yerId;
}
