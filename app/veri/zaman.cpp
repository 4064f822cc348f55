/*
 * Converts moments between a count of microseconds, QDateTime and ISO 8601 text. coz matches the
 * text against one pattern, lets QDate and QTime check the fields, turns them into milliseconds
 * through QDateTime and adds the fraction. yazi takes the opposite path: date and clock come from
 * qDateTime, the last three digits from the count itself.
 */
#include "veri/zaman.h"

#include <QRegularExpression>
#include <chrono>

namespace {

// Both the microseconds in a millisecond and the milliseconds in a second.
constexpr qint64 binde = 1000;
// The range of moments the document can hold: ±100,000,000 days around 1970, as in ISO tools.
constexpr qint64 enBuyukMilisaniye = 8'640'000'000'000'000;

// Rounds down where "/" rounds toward zero: -1 by 1000 gives -1, not 0. Moments before 1970 need
// this to keep a remainder of 0 to 999.
qint64 tabanBolum(qint64 a, qint64 b) { return a / b - ((a % b != 0 && (a < 0) != (b < 0)) ? 1 : 0); }

// QDate has no year 0 (1 BC is -1); ISO 8601 counts 0 for 1 BC.
int isoYili(int qYili) { return qYili < 0 ? qYili + 1 : qYili; }
int qYili(int isoYili) { return isoYili <= 0 ? isoYili - 1 : isoYili; }

// Writes the two year forms that bicim accepts: 2025 as "2025", 12025 as "+012025", -44 as
// "-000044".
QString yilYazisi(int yil) {
    if (yil >= 0 && yil <= 9999) return QStringLiteral("%1").arg(yil, 4, 10, QLatin1Char('0'));
    return (yil < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
           QStringLiteral("%1").arg(qAbs(yil), 6, 10, QLatin1Char('0'));
}

QString iki(int sayi) { return QStringLiteral("%1").arg(sayi, 2, 10, QLatin1Char('0')); }
QString uc(int sayi) { return QStringLiteral("%1").arg(sayi, 3, 10, QLatin1Char('0')); }

// Groups 1 to 3 are the date, 4 to 6 the clock, 7 the fraction and 8 the zone; coz reads them by
// these numbers. A zone can only follow a time.
const QRegularExpression& bicim() {
    static const QRegularExpression ifade(QStringLiteral(
        R"(^([+-]\d{6}|\d{4})-(\d{2})-(\d{2}))"
        R"((?:[Tt ](\d{2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,9}))?)?\s*([Zz]|[+-]\d{2}(?::?\d{2})?)?)?$)"));
    return ifade;
}

// Seconds east of UTC of a "+03:00", "-0130" or "+05" designator.
int farkSaniyesi(const QString& bolge) {
    // "-0130" gives -(1 * 3600 + 30 * 60) = -5400.
    const int isaret = bolge.startsWith(QLatin1Char('-')) ? -1 : 1;
    QString rakamlar = bolge.mid(1);
    rakamlar.remove(QLatin1Char(':'));
    const int saat = rakamlar.left(2).toInt();
    const int dakika = rakamlar.size() > 2 ? rakamlar.mid(2, 2).toInt() : 0;
    return isaret * (saat * 3600 + dakika * 60);
}

}  // namespace

Zaman Zaman::simdi() {
    const auto an = std::chrono::system_clock::now().time_since_epoch();
    return mikrosaniyeden(std::chrono::duration_cast<std::chrono::microseconds>(an).count());
}

Zaman Zaman::mikrosaniyeden(qint64 mikrosaniye, bool utc) {
    Zaman z;
    z.mikrosaniye_ = mikrosaniye;
    z.utc_ = utc;
    return z;
}

Zaman Zaman::qDateTimeden(const QDateTime& an) {
    return mikrosaniyeden(an.toMSecsSinceEpoch() * binde, an.timeSpec() == Qt::UTC);
}

QDateTime Zaman::qDateTime() const {
    const qint64 ms = tabanBolum(mikrosaniye_, binde);
    return utc_ ? QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC) : QDateTime::fromMSecsSinceEpoch(ms);
}

QString Zaman::yazi() const {
    const QDateTime an = qDateTime();
    const QDate gun = an.date();
    const QTime saat = an.time();
    // Measured from the same rounded-down millisecond as qDateTime, so the two parts join: -1
    // microsecond is millisecond 999 of the second before 1970 and remainder 999, written
    // ".999999".
    const int artanMikro = int(mikrosaniye_ - tabanBolum(mikrosaniye_, binde) * binde);
    QString metin = yilYazisi(isoYili(gun.year())) + QLatin1Char('-') + iki(gun.month()) + QLatin1Char('-') +
                    iki(gun.day()) + QLatin1Char('T') + iki(saat.hour()) + QLatin1Char(':') +
                    iki(saat.minute()) + QLatin1Char(':') + iki(saat.second()) + QLatin1Char('.') +
                    uc(saat.msec());
    if (artanMikro != 0) metin += uc(artanMikro);
    if (utc_) metin += QLatin1Char('Z');
    return metin;
}

std::optional<Zaman> Zaman::coz(const QString& metin) {
    const QRegularExpressionMatch eslesme = bicim().match(metin.trimmed());
    if (!eslesme.hasMatch()) return std::nullopt;
    // A group that took no part in the match is empty and reads as 0, so a date alone means
    // midnight.
    const auto sayi = [&](int grup) { return eslesme.captured(grup).toInt(); };
    const QDate gun(qYili(sayi(1)), sayi(2), sayi(3));
    const QTime saat(sayi(4), sayi(5), sayi(6));
    // The pattern only counts digits; a date such as 2025-02-30 or an hour of 24 is refused here.
    if (!gun.isValid() || !saat.isValid()) return std::nullopt;

    // Padded, then cut to microseconds: "5" becomes 500000.
    const QString kesir = (eslesme.captured(7) + QStringLiteral("000000")).left(6);
    const qint64 kesirMikro = kesir.toLongLong();
    const QString bolge = eslesme.captured(8);
    qint64 ms = 0;
    if (bolge.isEmpty()) {
        ms = QDateTime(gun, saat).toMSecsSinceEpoch();
    } else {
        ms = QDateTime(gun, saat, Qt::UTC).toMSecsSinceEpoch();
        // The offset is taken away to reach UTC: 08:30+03:00 is 05:30Z.
        if (bolge.compare(QStringLiteral("z"), Qt::CaseInsensitive) != 0) ms -= farkSaniyesi(bolge) * binde;
    }
    // Must stand before the multiplication: the limit times 1000 is 8.64e18, which still fits in
    // qint64.
    if (ms > enBuyukMilisaniye || ms < -enBuyukMilisaniye) return std::nullopt;
    return mikrosaniyeden(ms * binde + kesirMikro, !bolge.isEmpty());
}
