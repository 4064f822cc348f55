/*
 * Carries a school through the engine: coz takes an OkulVerisi and a CozumAyari and returns a
 * CozumSonucu, whose Yerlesim list denetle checks against the same OkulVerisi to fill a
 * DenetimSonucu. Records refer to one another by strings and not by pointers, so a copy stays
 * valid on its own. The defaulted comparisons cover every member, so a field added later joins
 * them unasked, and doubles must match exactly.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

// Plain value records of the engine. They hold only values so that an input
// can be copied into a background worker and a result copied back.
namespace tevrine_motor {

struct Alan {
    std::string kod;
    std::string ad;
    bool operator==(const Alan&) const = default;
};

struct Sinif {
    std::string id;
    std::string ad;
    int duzey = 0;
    std::optional<std::string> program;
    std::optional<std::string> alan;
    std::vector<int> kapali;
    // An absent list and an empty one are different values, also under operator==.
    std::optional<std::vector<int>> okulGunleri;
    bool operator==(const Sinif&) const = default;
};

struct Ogretmen {
    std::string id;
    std::string ad;
    std::string brans;
    std::vector<int> kapali;
    bool bosGunIster = false;
    // Absent means the day's hours (saatSayisi).
    std::optional<int> gunlukEnFazla;
    int yuk = 0;
    bool gunKapatildi = false;
    bool isletmeGunuKapatildi = false;
    bool operator==(const Ogretmen&) const = default;
};

struct MekanGrubu {
    std::string id;
    std::string ad;
    int adet = 1;
    std::vector<std::string> odaAdlari;
    bool operator==(const MekanGrubu&) const = default;
};

struct Ders {
    std::string id;
    std::string kisa;
    std::string ad;
    std::vector<std::string> siniflar;
    std::vector<std::string> ogretmenler;
    std::optional<std::string> derslik;
    // Runs parallel to sabitler by index: with bloklar {2, 2, 1} and sabitler {4}, the first block
    // is pinned to slot 4 and the other two stay free.
    std::vector<int> bloklar;
    // Pinned start slot per block; a shorter list or an empty entry leaves the block free.
    std::optional<std::vector<std::optional<int>>> sabitler;
    bool operator==(const Ders&) const = default;
};

struct OkulVerisi {
    int gunSayisi = 5;
    int saatSayisi = 8;
    std::vector<Alan> alanlar;
    std::vector<Sinif> siniflar;
    std::vector<Ogretmen> ogretmenler;
    std::vector<MekanGrubu> mekanGruplari;
    std::vector<Ders> dersler;
    bool operator==(const OkulVerisi&) const = default;
};

struct Yerlesim {
    std::string ders;
    int blok = 0;
    int gun = 0;
    int saat = 0;
    int uzunluk = 1;
    std::optional<std::string> oda;
    bool operator==(const Yerlesim&) const = default;
};

struct Agirlik {
    double kesin = 30;
    double ogretmenBosluk = 1;
    double bosGun = 6;
    double tekSaat = 2;
    double gunlukFazla = 10;
    double sinifBosluk = 30;
    bool operator==(const Agirlik&) const = default;
};

// motor_bench sets only the time limit and the seed, so changing any other default here also
// changes what it measures.
struct CozumAyari {
    int sureSiniriMs = 60000;
    int tohum = 1;
    Agirlik agirlik;
    // The step benchmark passes its temperatures as hundredths written by hand, 800, 300 and 5
    // matching the defaults 8.0, 3.0 and 0.05 here, so it does not follow a change to them.
    double baslangicSicakligi = 8.0;
    double bitisSicakligi = 0.05;
    double ikinciEvreSicakligi = 3.0;
    double ilkEvreTercihCarpani = 0.05;
    int turAdimSayisi = 2000000;
    int tabuSureMs = 4000;
    int tabuAdimSayisi = 4000;
    double tasimaOlasiligi = 0.15;
    double pencereOlasiligi = 0.65;
    bool operator==(const CozumAyari&) const = default;
};

// Callers should look at mesajlar first: motor_bench treats a non-empty list as failure and
// ignores the other fields.
struct CozumSonucu {
    int kesinIhlal = 0;
    int sureMs = 0;
    std::vector<Yerlesim> yerlesimler;
    std::vector<std::string> mesajlar;
    bool operator==(const CozumSonucu&) const = default;
};

struct DenetimSonucu {
    std::vector<std::string> hatalar;
    double ogretmenBasinaBosluk = 0;
    int enCokBosluk = 0;
    int tekSaatlikGun = 0;
    int bosGunIsteyen = 0;
    int bosGunVerilen = 0;
    bool operator==(const DenetimSonucu&) const = default;
};

}  // namespace tevrine_motor
