#pragma once

// The counters of the working state: placing and unplacing a block, the conflict test and the
// application of a move. Every update is incremental and touches only the block's own rows.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "motor_cozucu.h"

namespace tevrine_motor {

// Four counters of a row as one word. Counters stay below 2^15, so lanes never carry into each other.
inline std::uint64_t _dortSayac(const std::int16_t* dolu) {
    std::uint64_t w;
    std::memcpy(&w, dolu, sizeof w);
    return w;
}

inline void _dortSayacYaz(std::int16_t* dolu, std::uint64_t w) { std::memcpy(dolu, &w, sizeof w); }

// 1 in each lane whose counter is not 0.
inline std::uint64_t _doluSeritler(std::uint64_t w) { return ((w + 0x7FFF7FFF7FFF7FFFu) >> 15) & _sayacBirleri; }

// The number of lanes that hold 1, for lanes of 0 or 1.
inline int _seritSay(std::uint64_t seritler) { return static_cast<int>((seritler * _sayacBirleri) >> 48); }

// Adds one block-hour to each of a row's L counters; returns the hours that were occupied already.
// Blocks of up to four hours, nearly all of them, take no loop and no branch.
inline int _arttir(std::int16_t* dolu, const _Blok& k) {
    if (k.seritler != 0) {
        const std::uint64_t w = _dortSayac(dolu);
        _dortSayacYaz(dolu, w + k.seritler);
        return _seritSay(_doluSeritler(w) & k.seritler);
    }
    int artis = 0;
    for (int i = 0; i < k.uzunluk; ++i) artis += dolu[i]++ > 0;
    return artis;
}

inline void Cozucu::siniflaraEkle(const _Blok& k, int hucre) {
    const std::uint64_t dizi = k.saatDizisi << hucreSaati[hucre];
    const int gun = hucreGunu[hucre];
    for (int c : siniflari(k)) {
        kesin += _arttir(&sinifDolu[static_cast<std::size_t>(c) * hucreSayisi + hucre], k);
        sinifMaskesi[c * gunSayisi + gun] |= dizi;
    }
}

inline void Cozucu::ogretmenVeOdayaEkle(const _Blok& k, int hucre) {
    const std::uint64_t dizi = k.saatDizisi << hucreSaati[hucre];
    const int gun = hucreGunu[hucre];
    for (int t : ogretmenleri(k)) {
        kesin += _arttir(&ogretmenDolu[static_cast<std::size_t>(t) * hucreSayisi + hucre], k);
        ogretmenMaskesi[t * gunSayisi + gun] |= dizi;
    }
    if (k.grup >= 0) {
        std::int16_t* dolu = &odaDolu[static_cast<std::size_t>(k.grup) * hucreSayisi + hucre];
        const int n = kapasite[k.grup];
        for (int i = 0; i < k.uzunluk; ++i) kesin += dolu[i]++ >= n;
    }
}

inline void Cozucu::dersGununeEkle(const _Blok& k, int hucre) {
    std::int16_t& gunSay = dersGunSayisi[k.ders * gunSayisi + hucreGunu[hucre]];
    if (gunSay > 0) {
        ++kesin;
        ++ayniGun;
    }
    ++gunSay;
}

inline void Cozucu::ekle(int b, int hucre) {
    const _Blok& k = bloklar[b];
    siniflaraEkle(k, hucre);
    ogretmenVeOdayaEkle(k, hucre);
    dersGununeEkle(k, hucre);
    baslangic[b] = hucre;
}

// Subtracts one block-hour from each of a row's L counters; returns the hours that became empty.
inline std::uint64_t _azalt(std::int16_t* dolu, const _Blok& k, int& kesin) {
    if (k.seritler != 0) {
        const std::uint64_t w = _dortSayac(dolu) - k.seritler;
        _dortSayacYaz(dolu, w);
        const std::uint64_t dolan = _doluSeritler(w) & k.seritler;
        kesin -= _seritSay(dolan);
        const std::uint64_t bos = k.seritler & ~dolan;
        return (bos | bos >> 15 | bos >> 30 | bos >> 45) & 0xF;
    }
    std::uint64_t bosalan = 0;
    for (int i = 0; i < k.uzunluk; ++i) {
        kesin -= --dolu[i] > 0;
        bosalan |= std::uint64_t{dolu[i] == 0} << i;
    }
    return bosalan;
}

inline void Cozucu::siniflardanCikar(const _Blok& k, int hucre) {
    const int saat = hucreSaati[hucre];
    const int gun = hucreGunu[hucre];
    for (int c : siniflari(k)) {
        std::int16_t* dolu = &sinifDolu[static_cast<std::size_t>(c) * hucreSayisi + hucre];
        sinifMaskesi[c * gunSayisi + gun] &= ~(_azalt(dolu, k, kesin) << saat);
    }
}

inline void Cozucu::ogretmenVeOdadanCikar(const _Blok& k, int hucre) {
    const int saat = hucreSaati[hucre];
    const int gun = hucreGunu[hucre];
    for (int t : ogretmenleri(k)) {
        std::int16_t* dolu = &ogretmenDolu[static_cast<std::size_t>(t) * hucreSayisi + hucre];
        ogretmenMaskesi[t * gunSayisi + gun] &= ~(_azalt(dolu, k, kesin) << saat);
    }
    if (k.grup >= 0) {
        std::int16_t* dolu = &odaDolu[static_cast<std::size_t>(k.grup) * hucreSayisi + hucre];
        const int n = kapasite[k.grup];
        for (int i = 0; i < k.uzunluk; ++i) kesin -= --dolu[i] >= n;
    }
}

inline void Cozucu::dersGunundenCikar(const _Blok& k, int hucre) {
    std::int16_t& gunSay = dersGunSayisi[k.ders * gunSayisi + hucreGunu[hucre]];
    --gunSay;
    if (gunSay > 0) {
        --kesin;
        --ayniGun;
    }
}

inline void Cozucu::cikar(int b) {
    const _Blok& k = bloklar[b];
    const int hucre = baslangic[b];
    siniflardanCikar(k, hucre);
    ogretmenVeOdadanCikar(k, hucre);
    dersGunundenCikar(k, hucre);
    baslangic[b] = -1;
}

// 1 in each lane whose counter is above n, for 0 <= n < 2^15.
inline std::uint64_t _asanSeritler(std::uint64_t w, int n) {
    return ((w + static_cast<std::uint64_t>(0x7FFF - n) * _sayacBirleri) >> 15) & _sayacBirleri;
}

// Without early exits for blocks of up to four hours: the first phase asks this of up to nine
// random blocks per iteration, and branches on their counters would be guesses.
inline bool Cozucu::cakisiyorMu(int b) const {
    const _Blok& k = bloklar[b];
    const int hucre = baslangic[b];
    const int L = k.uzunluk;
    const bool ayniGunde = dersGunSayisi[k.ders * gunSayisi + hucreGunu[hucre]] > 1;
    const int n = k.grup >= 0 ? kapasite[k.grup] : 0;
    if (k.seritler != 0 && n >= 0 && n < 0x7FFF) {
        std::uint64_t asan = 0;
        for (int c : siniflari(k))
            asan |= _asanSeritler(_dortSayac(&sinifDolu[static_cast<std::size_t>(c) * hucreSayisi + hucre]), 1);
        for (int t : ogretmenleri(k))
            asan |=
                _asanSeritler(_dortSayac(&ogretmenDolu[static_cast<std::size_t>(t) * hucreSayisi + hucre]), 1);
        if (k.grup >= 0)
            asan |= _asanSeritler(_dortSayac(&odaDolu[static_cast<std::size_t>(k.grup) * hucreSayisi + hucre]), n);
        return ayniGunde | ((asan & k.seritler) != 0);
    }
    if (ayniGunde) return true;
    for (int c : siniflari(k)) {
        const std::int16_t* dolu = &sinifDolu[static_cast<std::size_t>(c) * hucreSayisi + hucre];
        for (int i = 0; i < L; ++i)
            if (dolu[i] > 1) return true;
    }
    for (int t : ogretmenleri(k)) {
        const std::int16_t* dolu = &ogretmenDolu[static_cast<std::size_t>(t) * hucreSayisi + hucre];
        for (int i = 0; i < L; ++i)
            if (dolu[i] > 1) return true;
    }
    if (k.grup >= 0) {
        const std::int16_t* dolu = &odaDolu[static_cast<std::size_t>(k.grup) * hucreSayisi + hucre];
        for (int i = 0; i < L; ++i)
            if (dolu[i] > n) return true;
    }
    return false;
}

inline void Cozucu::uygula(const std::vector<int>& hamle, const std::vector<int>& baslangiclar,
                           const _GunDegisimi& gun) {
    if (gun.kaynak >= 0) {
        gunleriDegistir(hamle, baslangiclar, gun);
        return;
    }
    const std::size_t n = hamle.size();
    for (std::size_t i = 0; i < n; ++i) cikar(hamle[i]);
    for (std::size_t i = 0; i < n; ++i) ekle(hamle[i], baslangiclar[i]);
}

// Performs the move in hand, its lessons' day counters first: a move that puts a further block of
// a lesson on one of its days is undone there, before any class or teacher row is touched, and
// false is returned. Either way the counters end as hamleUygula would leave them.
inline bool Cozucu::ayniGunArtmadanUygula() {
    // A day move swaps its lessons' two days and so never repeats a lesson on a day.
    if (hamleGunDegisimi.kaynak >= 0) {
        gunleriDegistir(hamleBloklari, hamleHedefleri, hamleGunDegisimi);
        return true;
    }
    const std::size_t n = hamleBloklari.size();
    const int onceki = ayniGun;
    for (std::size_t i = 0; i < n; ++i) dersGunundenCikar(bloklar[hamleBloklari[i]], hamleEskileri[i]);
    for (std::size_t i = 0; i < n; ++i) dersGununeEkle(bloklar[hamleBloklari[i]], hamleHedefleri[i]);
    if (ayniGun > onceki) {
        for (std::size_t i = 0; i < n; ++i) dersGunundenCikar(bloklar[hamleBloklari[i]], hamleHedefleri[i]);
        for (std::size_t i = 0; i < n; ++i) dersGununeEkle(bloklar[hamleBloklari[i]], hamleEskileri[i]);
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const _Blok& k = bloklar[hamleBloklari[i]];
        siniflardanCikar(k, hamleEskileri[i]);
        ogretmenVeOdadanCikar(k, hamleEskileri[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const _Blok& k = bloklar[hamleBloklari[i]];
        siniflaraEkle(k, hamleHedefleri[i]);
        ogretmenVeOdayaEkle(k, hamleHedefleri[i]);
        baslangic[hamleBloklari[i]] = hamleHedefleri[i];
    }
    return true;
}

// Ends in the state that cikar and ekle of every block would leave, with the same counts: the
// class and lesson-day sums do not change when two days' counters swap.
inline void Cozucu::gunleriDegistir(const std::vector<int>& hamle, const std::vector<int>& baslangiclar,
                                    const _GunDegisimi& gun) {
    const std::size_t n = hamle.size();
    for (std::size_t i = 0; i < n; ++i) ogretmenVeOdadanCikar(bloklar[hamle[i]], baslangic[hamle[i]]);
    dersDamgalari.yeni();
    for (std::size_t i = 0; i < n; ++i) {
        const _Blok& k = bloklar[hamle[i]];
        ogretmenVeOdayaEkle(k, baslangiclar[i]);
        baslangic[hamle[i]] = baslangiclar[i];
        if (dersDamgalari.ilkMi(k.ders))
            std::swap(dersGunSayisi[k.ders * gunSayisi + gun.gun1],
                      dersGunSayisi[k.ders * gunSayisi + gun.gun2]);
    }
    sinifDamgalari.yeni();
    for (int c : siniflari(bloklar[gun.kaynak])) {
        if (!sinifDamgalari.ilkMi(c)) continue;
        std::int16_t* satir = &sinifDolu[static_cast<std::size_t>(c) * hucreSayisi];
        std::swap_ranges(satir + gun.gun1 * saatSayisi, satir + (gun.gun1 + 1) * saatSayisi,
                         satir + gun.gun2 * saatSayisi);
        std::swap(sinifMaskesi[c * gunSayisi + gun.gun1], sinifMaskesi[c * gunSayisi + gun.gun2]);
    }
}

}  // namespace tevrine_motor
