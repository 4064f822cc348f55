#include "veri/kimlik.h"

#include "veri/zaman.h"

namespace {

// Shared by every prefix, 0 at start, never stored.
quint64 sayac = 0;

}  // namespace

QString yeniKimlik(const QString& onek) {
    const qint64 mikro = Zaman::simdi().mikrosaniye();
    return onek + QString::number(mikro, 36) + QString::number(sayac++, 36);
}
