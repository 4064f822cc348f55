#pragma once

#include <QDateTime>
#include <QString>
#include <compare>
#include <optional>

// A moment with microsecond resolution. QDateTime stops at milliseconds, and the school document
// keeps update times to the microsecond. A value is local time unless it was read with a zone,
// in which case it stays UTC, as the written form then ends in "Z".
class Zaman {
public:
    Zaman() = default;

    static Zaman simdi();
    static Zaman mikrosaniyeden(qint64 mikrosaniye, bool utc = false);
    static Zaman qDateTimeden(const QDateTime& an);

    // Accepts the written form exactly, plus a date alone, a blank instead of "T", one to nine
    // fraction digits (beyond six they are dropped), and a "Z" or ±hh[:mm] zone.
    static std::optional<Zaman> coz(const QString& metin);

    // ISO 8601 extended form: 2025-09-01T08:30:00.000, or .123456 when the microseconds are not zero.
    QString yazi() const;

    qint64 mikrosaniye() const { return mikrosaniye_; }
    bool utcMi() const { return utc_; }
    // The moment at millisecond resolution, in local time or UTC as the value holds it.
    QDateTime qDateTime() const;

    bool operator==(const Zaman&) const = default;
    // Ordered by the moment alone; a local and a UTC value of the same moment are equivalent.
    std::weak_ordering operator<=>(const Zaman& diger) const { return mikrosaniye_ <=> diger.mikrosaniye_; }

private:
    qint64 mikrosaniye_ = 0;  // since 1970-01-01 00:00 UTC
    bool utc_ = false;
};
