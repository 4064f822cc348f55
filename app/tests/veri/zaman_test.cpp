#include "veri/zaman.h"

#include <gtest/gtest.h>

namespace {

QString gidipGel(const char* metin) {
    const std::optional<Zaman> zaman = Zaman::coz(QString::fromUtf8(metin));
    return zaman ? zaman->yazi() : QStringLiteral("(okunamadı)");
}

TEST(Zaman, YazarinBicimiAynenOkunur) {
    for (const char* metin :
         {"2025-09-01T08:30:00.000", "2025-09-01T08:30:00.123456", "2025-01-09T08:05:07.123",
          "2025-09-01T08:30:00.000001", "2024-02-29T23:59:59.999999", "2025-09-01T08:30:00.000Z",
          "0000-01-01T00:00:00.000Z", "+010000-01-01T00:00:00.000Z", "-000001-12-31T23:59:59.999Z"})
        EXPECT_EQ(gidipGel(metin), QString::fromUtf8(metin));
}

TEST(Zaman, YerelAnMikrosaniyesiyleTutulur) {
    const Zaman zaman = *Zaman::coz(QStringLiteral("2025-09-01T08:30:00.123456"));
    const qint64 yerelMs = QDateTime(QDate(2025, 9, 1), QTime(8, 30)).toMSecsSinceEpoch();

    EXPECT_EQ(zaman.mikrosaniye(), yerelMs * 1000 + 123456);
    EXPECT_FALSE(zaman.utcMi());
    EXPECT_EQ(zaman.qDateTime(), QDateTime(QDate(2025, 9, 1), QTime(8, 30, 0, 123)));
}

TEST(Zaman, MikrosaniyeSifirsaYazilmaz) {
    EXPECT_EQ(gidipGel("2025-09-01T08:30:00.123000"), QStringLiteral("2025-09-01T08:30:00.123"));
    EXPECT_EQ(Zaman::mikrosaniyeden(1'000'001, true).yazi(), QStringLiteral("1970-01-01T00:00:01.000001Z"));
}

TEST(Zaman, BolgeliAnUtcOlarakKalir) {
    const Zaman zaman = *Zaman::coz(QStringLiteral("2025-09-01T11:30:00.250+03:00"));

    EXPECT_TRUE(zaman.utcMi());
    EXPECT_EQ(zaman.yazi(), QStringLiteral("2025-09-01T08:30:00.250Z"));
    EXPECT_EQ(zaman.mikrosaniye(), Zaman::coz(QStringLiteral("2025-09-01T08:30:00.250Z"))->mikrosaniye());
}

TEST(Zaman, DahaSerbestBicimlerOkunur) {
    const struct {
        const char* metin;
        const char* yazi;
    } ornekler[] = {
        {"2025-09-01", "2025-09-01T00:00:00.000"},
        {"2025-09-01 08:30", "2025-09-01T08:30:00.000"},
        {"2025-09-01T08:30:15", "2025-09-01T08:30:15.000"},
        {"2025-09-01T08:30:15.5", "2025-09-01T08:30:15.500"},
        {"2025-09-01T08:30:15.123456789", "2025-09-01T08:30:15.123456"},
        {"2025-09-01T08:30:00-0130", "2025-09-01T10:00:00.000Z"},
        {"2025-09-01T08:30:00+05", "2025-09-01T03:30:00.000Z"},
        {" 2025-09-01T08:30:00.000 ", "2025-09-01T08:30:00.000"},
    };
    for (const auto& ornek : ornekler)
        EXPECT_EQ(gidipGel(ornek.metin), QString::fromUtf8(ornek.yazi)) << ornek.metin;
}

TEST(Zaman, BozukMetinOkunmaz) {
    for (const char* metin :
         {"", "dun", "2025-13-01", "2025-02-30", "2025-09-01T25:00", "2025-9-1", "2025-09-01T08:30:00.000+3",
          "2025-09-01T08:61", "2025-09-01T08:30:00.", "12345"})
        EXPECT_FALSE(Zaman::coz(QString::fromUtf8(metin))) << metin;
}

TEST(Zaman, DonemBasindanOnceDogruYazilir) {
    const Zaman zaman = *Zaman::coz(QStringLiteral("1969-12-31T23:59:59.999999Z"));

    EXPECT_EQ(zaman.mikrosaniye(), -1);
    EXPECT_EQ(zaman.yazi(), QStringLiteral("1969-12-31T23:59:59.999999Z"));
}

TEST(Zaman, SimdiGercekSaattir) {
    const qint64 once = QDateTime::currentMSecsSinceEpoch();
    const Zaman simdi = Zaman::simdi();
    const qint64 sonra = QDateTime::currentMSecsSinceEpoch();

    EXPECT_GE(simdi.mikrosaniye(), once * 1000);
    EXPECT_LT(simdi.mikrosaniye(), (sonra + 1) * 1000);
    EXPECT_FALSE(simdi.utcMi());
}

TEST(Zaman, AnaGoreSiralanir) {
    const Zaman erken = Zaman::mikrosaniyeden(5);
    const Zaman gec = Zaman::mikrosaniyeden(6);

    EXPECT_LT(erken, gec);
    EXPECT_TRUE(Zaman::mikrosaniyeden(5, true) <= erken && Zaman::mikrosaniyeden(5, true) >= erken);
    EXPECT_NE(Zaman::mikrosaniyeden(5, true), erken);
}

}  // namespace
