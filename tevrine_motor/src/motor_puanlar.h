#pragma once

// Preference scores read from the day masks: one step per day instead of one per hour.
#include <bit>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "motor_cozucu.h"
#include "motor_sayaclar.h"  // the counter helpers the previews read

namespace tevrine_motor {

// The baseline x86-64 target has no popcount instruction, and the library call costs more than this.
inline int _saatSay(std::uint64_t m) {
    m -= (m >> 1) & 0x5555555555555555u;
    m = (m & 0x3333333333333333u) + ((m >> 2) & 0x3333333333333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((m * 0x0101010101010101u) >> 56);
}

// A teacher's day: its score times two, plus one where the teacher works that day.
inline int _ogretmenGunu(std::uint64_t m, int enFazla) {
    if (m == 0) return 0;
    const int k = _saatSay(m);
    const int ilk = std::countr_zero(m);
    const int son = 63 - std::countl_zero(m);
    int puan = _sabit::ogretmenBosluk * (son - ilk + 1 - k);
    if (k == 1) puan += _sabit::tekSaat;
    if (k > enFazla) puan += _sabit::gunlukFazla * (k - enFazla);
    return 2 * puan + 1;
}

inline int _sinifGunu(std::uint64_t m) {
    if (m == 0) return 0;
    return _sabit::sinifBosluk * (64 - std::countl_zero(m) - _saatSay(m));
}

// Without a branch: which teachers are owed a free day follows no pattern.
inline int _bosGunPuani(std::uint8_t ister, int calisilan, int gunSayisi) {
    return _sabit::bosGun & -static_cast<int>(ister & (calisilan == gunSayisi));
}

inline int Cozucu::bosGunPuani(int t, int calisilan) const {
    return _bosGunPuani(bosGunIster[t], calisilan, gunSayisi);
}

inline int Cozucu::ogretmenPuani(int t) const {
    const std::uint64_t* maske = &ogretmenMaskesi[t * gunSayisi];
    const int enFazla = gunlukEnFazla[t];
    int puan = 0;
    int calisilan = 0;
    for (int g = 0; g < gunSayisi; ++g) {
        const int gun = _ogretmenGunu(maske[g], enFazla);
        puan += gun >> 1;
        calisilan += gun & 1;
    }
    return puan + bosGunPuani(t, calisilan);
}

inline int Cozucu::sinifPuani(int c) const {
    const std::uint64_t* maske = &sinifMaskesi[c * gunSayisi];
    int puan = 0;
    for (int g = 0; g < gunSayisi; ++g) puan += _sinifGunu(maske[g]);
    return puan;
}

// The hours from a block's start at which a row holds that block alone: they empty when it leaves.
[[gnu::always_inline]] inline std::uint64_t _yalnizSaatler(const std::int16_t* dolu, const _Blok& k) {
    if (k.seritler != 0) return _seritSaatleri(k.seritler & ~_doluSeritler(_dortSayac(dolu) - k.seritler));
    std::uint64_t saatler = 0;
    for (int i = 0; i < k.uzunluk; ++i) saatler |= std::uint64_t{dolu[i] == 1} << i;
    return saatler;
}

// A teacher's score change when one of its blocks leaves eski for yeni and none other of its blocks
// moves, told from its row and day masks without performing the move.
inline int Cozucu::ogretmenTasimaFarki(int t, const _Blok& k, int eski, int yeni) const {
    const std::uint64_t bosalan =
        _yalnizSaatler(&ogretmenDolu[static_cast<std::size_t>(t) * hucreSayisi + eski], k)
        << hucreSaati[eski];
    const std::uint64_t dolan = k.saatDizisi << hucreSaati[yeni];
    const int g1 = hucreGunu[eski];
    const int g2 = hucreGunu[yeni];
    const std::uint64_t* maske = &ogretmenMaskesi[t * gunSayisi];
    const int* gunPuani = &ogretmenGunPuanlari[t * gunSayisi];
    const int enFazla = gunlukEnFazla[t];
    int fark = 0;
    int calisilanFarki = 0;
    const auto gun = [&](int once, int sonra) {
        fark += (sonra >> 1) - (once >> 1);
        calisilanFarki += (sonra & 1) - (once & 1);
    };
    if (g1 == g2) {
        gun(gunPuani[g1], _ogretmenGunu((maske[g1] & ~bosalan) | dolan, enFazla));
    } else {
        gun(gunPuani[g1], _ogretmenGunu(maske[g1] & ~bosalan, enFazla));
        gun(gunPuani[g2], _ogretmenGunu(maske[g2] | dolan, enFazla));
    }
    const int calisilan = ogretmenCalisilan[t];
    return fark + bosGunPuani(t, calisilan + calisilanFarki) - bosGunPuani(t, calisilan);
}

// The same for a class.
inline int Cozucu::sinifTasimaFarki(int c, const _Blok& k, int eski, int yeni) const {
    const std::uint64_t bosalan =
        _yalnizSaatler(&sinifDolu[static_cast<std::size_t>(c) * hucreSayisi + eski], k) << hucreSaati[eski];
    const std::uint64_t dolan = k.saatDizisi << hucreSaati[yeni];
    const int g1 = hucreGunu[eski];
    const int g2 = hucreGunu[yeni];
    const std::uint64_t* maske = &sinifMaskesi[c * gunSayisi];
    const int* gunPuani = &sinifGunPuanlari[c * gunSayisi];
    if (g1 == g2) return _sinifGunu((maske[g1] & ~bosalan) | dolan) - gunPuani[g1];
    return _sinifGunu(maske[g1] & ~bosalan) + _sinifGunu(maske[g2] | dolan) - gunPuani[g1] - gunPuani[g2];
}

// A window move of a block of one class and up to four hours, every block of the move having that
// class alone (as pencereSinifFarki): the class's score change, from its row and day masks. In the
// target window the block alone remains; the hours it leaves hold what they held, less the block,
// plus all the window held.
inline bool Cozucu::tekSinifPenceresiFarki(std::int64_t& fark) const {
    const int c = pencereninTekSinifi();
    if (c < 0) return false;
    const _Blok& k = bloklar[hamleBloklari[0]];
    const int s = hamleEskileri[0];
    const int hedef = hamleHedefleri[0];
    const std::int16_t* satir = &sinifDolu[static_cast<std::size_t>(c) * hucreSayisi];
    const std::uint64_t seritler = k.seritler * 0xFFFF;
    const std::uint64_t sonra =
        (_dortSayac(satir + s) & seritler) - k.seritler + (_dortSayac(satir + hedef) & seritler);
    const std::uint64_t eskiPencere = k.saatDizisi << hucreSaati[s];
    const std::uint64_t eskiPencereSonra = _seritSaatleri(_doluSeritler(sonra) & k.seritler) << hucreSaati[s];
    const std::uint64_t yeniPencere = k.saatDizisi << hucreSaati[hedef];
    const int g1 = hucreGunu[s];
    const int g2 = hucreGunu[hedef];
    const std::uint64_t* maske = &sinifMaskesi[c * gunSayisi];
    const int* gunPuani = &sinifGunPuanlari[c * gunSayisi];
    if (g1 == g2) {
        fark += _sinifGunu((maske[g1] & ~eskiPencere) | eskiPencereSonra | yeniPencere) - gunPuani[g1];
    } else {
        fark += _sinifGunu((maske[g1] & ~eskiPencere) | eskiPencereSonra) +
                _sinifGunu(maske[g2] | yeniPencere) - gunPuani[g1] - gunPuani[g2];
    }
    return true;
}

// The move in hand's change of the preference total, told without performing it: where no teacher
// serves two of its blocks, and its classes are a day move's (their days swap whole), each in one
// block, or one class's in a window move as above. Needs katilimcilariTopla. False otherwise.
inline bool Cozucu::tercihFarkiniBul(std::int64_t& fark) const {
    if (ogretmenVeyaGrupTekrari) return false;
    const std::size_t n = hamleBloklari.size();
    std::int64_t toplam = 0;
    if (hamleGunDegisimi.kaynak < 0) {
        if (sinifTekrari) {
            if (!tekSinifPenceresiFarki(toplam)) return false;
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                const _Blok& k = bloklar[hamleBloklari[i]];
                for (int c : siniflari(k))
                    toplam += sinifTasimaFarki(c, k, hamleEskileri[i], hamleHedefleri[i]);
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const _Blok& k = bloklar[hamleBloklari[i]];
        for (int t : ogretmenleri(k))
            toplam += ogretmenTasimaFarki(t, k, hamleEskileri[i], hamleHedefleri[i]);
    }
    fark = toplam;
    return true;
}

// Rescores a teacher on the days in yenilenGunler, remembering what it had there.
[[gnu::always_inline]] inline void Cozucu::ogretmeniYenile(int t, int& geriGun) {
    const int eski = ogretmenPuanlari[t];
    const int eskiCalisilan = ogretmenCalisilan[t];
    geriOgretmenler[geriOgretmenSayisi++] = {t, eski, eskiCalisilan};
    int* gunPuani = &ogretmenGunPuanlari[t * gunSayisi];
    const std::uint64_t* maske = &ogretmenMaskesi[t * gunSayisi];
    const int enFazla = gunlukEnFazla[t];
    int fark = 0;
    int calisilan = eskiCalisilan;
    for (int i = 0; i < yenilenGunSayisi; ++i) {
        const int g = yenilenGunler[i];
        const int once = gunPuani[g];
        const int sonra = _ogretmenGunu(maske[g], enFazla);
        geriGunPuanlari[geriGun++] = once;
        gunPuani[g] = sonra;
        fark += (sonra >> 1) - (once >> 1);
        calisilan += (sonra & 1) - (once & 1);
    }
    fark += bosGunPuani(t, calisilan) - bosGunPuani(t, eskiCalisilan);
    ogretmenCalisilan[t] = calisilan;
    ogretmenPuanlari[t] = eski + fark;
    tercihToplami += fark;
}

// Rescores a class on the days in yenilenGunler; where the move swapped those two days whole, only
// their scores swap.
[[gnu::always_inline]] inline void Cozucu::sinifiYenile(int c, bool gunlerDegisti, int& geriGun) {
    const int eski = sinifPuanlari[c];
    geriSiniflar[geriSinifSayisi++] = {c, eski, 0};
    int* gunPuani = &sinifGunPuanlari[c * gunSayisi];
    if (gunlerDegisti) {
        const int g1 = yenilenGunler[0];
        const int g2 = yenilenGunler[1];
        geriGunPuanlari[geriGun++] = gunPuani[g1];
        geriGunPuanlari[geriGun++] = gunPuani[g2];
        std::swap(gunPuani[g1], gunPuani[g2]);
        return;
    }
    const std::uint64_t* maske = &sinifMaskesi[c * gunSayisi];
    int fark = 0;
    for (int i = 0; i < yenilenGunSayisi; ++i) {
        const int g = yenilenGunler[i];
        const int once = gunPuani[g];
        const int sonra = _sinifGunu(maske[g]);
        geriGunPuanlari[geriGun++] = once;
        gunPuani[g] = sonra;
        fark += sonra - once;
    }
    sinifPuanlari[c] = eski + fark;
    tercihToplami += fark;
}

inline void Cozucu::tercihleriYenile(std::span<const int> ogretmenKumesi, std::span<const int> sinifKumesi,
                                     bool gunlerDegisti) {
    geriOgretmenSayisi = 0;
    geriSinifSayisi = 0;
    int geriGun = 0;
    for (int t : ogretmenKumesi) ogretmeniYenile(t, geriGun);
    for (int c : sinifKumesi) sinifiYenile(c, gunlerDegisti, geriGun);
}

inline void Cozucu::tercihYenile(std::span<const int> ogretmenKumesi, std::span<const int> sinifKumesi) {
    for (int g = 0; g < gunSayisi; ++g) yenilenGunler[g] = g;
    yenilenGunSayisi = gunSayisi;
    tercihleriYenile(ogretmenKumesi, sinifKumesi, false);
}

// A move shifts blocks only between the days its first block leaves and enters.
inline void Cozucu::hamleGunleriniKur() {
    yenilenGunler[0] = hucreGunu[hamleEskileri[0]];
    yenilenGunler[1] = hucreGunu[hamleHedefleri[0]];
    yenilenGunSayisi = yenilenGunler[0] == yenilenGunler[1] ? 1 : 2;
}

inline void Cozucu::hamleTercihiniYenile(std::span<const int> ogretmenKumesi,
                                         std::span<const int> sinifKumesi) {
    hamleGunleriniKur();
    tercihleriYenile(ogretmenKumesi, sinifKumesi, hamleGunDegisimi.kaynak >= 0);
}

inline void Cozucu::tercihGeriAl() {
    int geriGun = 0;
    for (int i = 0; i < geriOgretmenSayisi; ++i) {
        const _GeriPuan& e = geriOgretmenler[i];
        tercihToplami += e.puan - ogretmenPuanlari[e.satir];
        ogretmenPuanlari[e.satir] = e.puan;
        ogretmenCalisilan[e.satir] = e.calisilan;
        int* gunPuani = &ogretmenGunPuanlari[e.satir * gunSayisi];
        for (int k = 0; k < yenilenGunSayisi; ++k) gunPuani[yenilenGunler[k]] = geriGunPuanlari[geriGun++];
    }
    for (int i = 0; i < geriSinifSayisi; ++i) {
        const _GeriPuan& e = geriSiniflar[i];
        tercihToplami += e.puan - sinifPuanlari[e.satir];
        sinifPuanlari[e.satir] = e.puan;
        int* gunPuani = &sinifGunPuanlari[e.satir * gunSayisi];
        for (int k = 0; k < yenilenGunSayisi; ++k) gunPuani[yenilenGunler[k]] = geriGunPuanlari[geriGun++];
    }
}

}  // namespace tevrine_motor
