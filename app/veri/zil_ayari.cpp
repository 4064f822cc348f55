/*
 * Reads a bell schedule from JSON, writes it back and works out lesson times from it. fromJson
 * starts oku at depth 0, which calls itself for the nested "cuma" schedule; toJson follows the
 * same nesting. saatler walks through the day from ilkDers, adding a lesson and a break at each
 * step.
 */
#include "veri/zil_ayari.h"

#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

namespace {

// The main schedule is level 0, its Friday schedule 1, and a Friday schedule's own "cuma" 2. Deeper
// ones are dropped, so that a crafted file cannot nest schedules without end.
constexpr int enDerinCuma = 2;

// Holds a value beyond int's range at the nearest limit instead of letting the conversion change
// it.
int intSiniri(qint64 deger) { return int(std::clamp<qint64>(deger, INT_MIN, INT_MAX)); }

// A long-break key counts when it is plain decimal digits within int's range.
std::optional<int> dersNumarasi(const std::string& anahtar) {
    // toInt alone would also take signs and surrounding blanks, so the digits are checked first;
    // after that it fails only on a number too large for int.
    const bool rakamlar = !anahtar.empty() && std::all_of(anahtar.begin(), anahtar.end(),
                                                          [](char c) { return c >= '0' && c <= '9'; });
    if (!rakamlar) return std::nullopt;
    bool tamam = false;
    const int numara = QString::fromStdString(anahtar).toInt(&tamam);
    return tamam ? std::optional<int>(numara) : std::nullopt;
}

SiraliHarita<int, int> uzunTeneffusOku(const Json& nesne) {
    SiraliHarita<int, int> uzun;
    const Json* harita = okuma::harita(nesne, "uzun");
    if (!harita) return uzun;
    for (const auto& [anahtar, deger] : harita->items()) {
        const std::optional<int> numara = dersNumarasi(anahtar);
        // A key that is no lesson number is skipped, while a value that is no number under a good
        // key is reported as an error.
        if (!numara) continue;
        if (!deger.is_number())
            okuma::hata(QStringLiteral("\"uzun\" içindeki \"%1\" bir sayı olmalı.")
                            .arg(QString::fromStdString(anahtar)));
        uzun.ekle(*numara, okuma::sayidanTamsayi(deger));
    }
    return uzun;
}

ZilAyari oku(const Json& nesne, int derinlik) {
    okuma::nesneOlmali(nesne, QStringLiteral("Zil ayarı"));
    // The fallbacks repeat the member defaults in the struct; a change to one needs the same
    // change in the other.
    ZilAyari zil{.ilkDers = okuma::tamsayi(nesne, "ilk", 510),
                 .dersSuresi = okuma::tamsayi(nesne, "sure", 40),
                 .teneffus = okuma::tamsayi(nesne, "teneffus", 10),
                 .ogleSonra = okuma::tamsayi(nesne, "ogleSonra", 0),
                 .ogleSuresi = okuma::tamsayi(nesne, "ogleSure", 45),
                 .uzunTeneffus = uzunTeneffusOku(nesne)};
    // Depths 0 and 1 read their "cuma"; at depth 2 the key is ignored, which ends the recursion.
    if (derinlik < enDerinCuma) {
        if (const Json* cuma = okuma::deger(nesne, "cuma"))
            zil.cuma = okuma::icinde(QStringLiteral("\"cuma\""), [&] { return oku(*cuma, derinlik + 1); });
    }
    return zil;
}

}  // namespace

QList<std::pair<int, int>> ZilAyari::saatler(int n) const {
    QList<std::pair<int, int>> sonuc;
    // Wide arithmetic: a schedule read from a file may hold any lengths.
    qint64 t = ilkDers;
    // With the defaults, lesson 1 is (510, 550) and lesson 2 (560, 600); with ogleSonra 1, lesson
    // 2 starts at 550 + 45 = 595. An n below 1 gives an empty list.
    for (int k = 1; k <= n; ++k) {
        sonuc.append({intSiniri(t), intSiniri(t + dersSuresi)});
        qint64 ara = teneffus;
        // The midday break replaces the ordinary break and wins over a long one set for the same
        // lesson. As k starts at 1, an ogleSonra of 0 never matches.
        if (k == ogleSonra)
            ara = ogleSuresi;
        else if (const int* uzun = uzunTeneffus.bul(k))
            ara = *uzun;
        t += qint64(dersSuresi) + ara;
    }
    return sonuc;
}

QList<std::pair<int, int>> ZilAyari::gunSaatleri(int n) const { return cuma ? cuma->saatler(n) : saatler(n); }

Json ZilAyari::toJson() const {
    Json nesne = {{"ilk", ilkDers},
                  {"sure", dersSuresi},
                  {"teneffus", teneffus},
                  {"ogleSonra", ogleSonra},
                  {"ogleSure", ogleSuresi}};
    // "uzun" and "cuma" are left out when unset. The lesson numbers become text because JSON keys
    // are strings.
    if (!uzunTeneffus.bosMu()) {
        Json uzun = Json::object();
        for (const auto& [numara, uzunluk] : uzunTeneffus) uzun[std::to_string(numara)] = uzunluk;
        nesne["uzun"] = uzun;
    }
    if (cuma) nesne["cuma"] = cuma->toJson();
    return nesne;
}

ZilAyari ZilAyari::fromJson(const Json& nesne) { return oku(nesne, 0); }

QString saatYazisi(int dakika) {
    // Widened before qAbs, since the absolute value of INT_MIN does not fit in int.
    const qint64 mutlak = qAbs(qint64(dakika));
    const auto iki = [](qint64 sayi) { return QStringLiteral("%1").arg(sayi, 2, 10, QLatin1Char('0')); };
    // 1500 minutes are 25 hours, written "01:00"; -90 gives "-01:30".
    const QString yazi = iki(mutlak / 60 % 24) + QLatin1Char(':') + iki(mutlak % 60);
    return dakika < 0 ? QLatin1Char('-') + yazi : yazi;
}
