#pragma once

// The counters of the working state: placing and unplacing a block, the conflict test and the
// application of a move. Every update is incremental and touches only the block's own rows.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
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
inline std::uint64_t _doluSeritler(std::uint64_t w) {
    return ((w + 0x7FFF7FFF7FFF7FFFu) >> 15) & _sayacBirleri;
}

// 1 in each lane whose counter is above n, for 0 <= n < 2^15.
inline std::uint64_t _asanSeritler(std::uint64_t w, int n) {
    return ((w + static_cast<std::uint64_t>(0x7FFF - n) * _sayacBirleri) >> 15) & _sayacBirleri;
}

// The number of lanes that hold 1, for lanes of 0 or 1.
inline int _seritSay(std::uint64_t seritler) { return static_cast<int>((seritler * _sayacBirleri) >> 48); }

// The hours, as bits from 0, of the lanes that hold 1.
inline std::uint64_t _seritSaatleri(std::uint64_t seritler) {
    return (seritler | seritler >> 15 | seritler >> 30 | seritler >> 45) & 0xF;
}

// A block of five to eight hours reads a row as two words: all four lanes of the first and these
// of the second. The rows keep seven spare counters, so the second word never reads past them.
inline std::uint64_t _ikinciSeritler(int L) { return _sayacBirleri >> (16 * (8 - L)); }

// The excess of each lane: its counter less one, or 0 for an empty one.
inline std::uint64_t _seritAsimi(std::uint64_t w) { return w - _doluSeritler(w); }

inline _Satirlar Cozucu::satirlar() {
    return {sinifDolu.data(),     sinifHucreGirdisi.data(),
            ogretmenDolu.data(),  odaDolu.data(),
            asimlar.data(),       dersGunSayisi.data(),
            sinifMaskesi.data(),  ogretmenMaskesi.data(),
            hucreGunu.data(),     hucreSaati.data(),
            sinifListesi.data(),  ogretmenListesi.data(),
            kapasite.data(),      baslangic.data(),
            blokSecimleri.data(), girdiBaslangici.data(),
            girdiGunu.data(),     sinifGunGirdileri.data(),
            girdiBiti.data(),     blokGirdileri.data(),
            hucreSayisi,          gunSayisi};
}

// The block's fields the updates read, copied out once: the compiler would read them again after
// every counter store, which may alias anything.
struct _BlokAlanlari {
    std::uint64_t seritler;
    std::uint64_t saatDizisi;
    const int* siniflar;
    const int* girdiler;
    int sinifSayisi;
    const int* ogretmenler;
    int ogretmenSayisi;
    int uzunluk;
    int grup;
    int ortak;
    int ders;

    [[gnu::always_inline]] _BlokAlanlari(const _Satirlar& s, const _Blok& k)
        : seritler(k.seritler),
          saatDizisi(k.saatDizisi),
          siniflar(s.sinifListesi + k.siniflar.bas),
          girdiler(s.blokGirdileri + k.girdiBasi),
          sinifSayisi(k.siniflar.say),
          ogretmenler(s.ogretmenListesi + k.ogretmenler.bas),
          ogretmenSayisi(k.ogretmenler.say),
          uzunluk(k.uzunluk),
          grup(k.grup),
          ortak(k.ortak),
          ders(k.ders) {}
};

// Calls `f` with each room row of the block `k`: its group's, then the row its group shares with the
// groups that name its rooms too. None when it takes no room.
template <class Blok, class F>
[[gnu::always_inline]] inline void _odaSatirlarinda(const Blok& k, F&& f) {
    if (k.grup < 0) return;
    f(k.grup);
    if (k.ortak >= 0) f(k.ortak);
}

// Adds one block-hour to each of a row's L counters and the excess of each hour that was occupied
// already to the slots' excess counters; returns the number of such hours. Blocks of up to four
// hours, nearly all of them, take no loop and no branch.
[[gnu::always_inline]] inline int _arttir(std::int16_t* dolu, std::int16_t* asim, const _BlokAlanlari& k) {
    if (k.seritler != 0) {
        const std::uint64_t w = _dortSayac(dolu);
        _dortSayacYaz(dolu, w + k.seritler);
        const std::uint64_t dolan = _doluSeritler(w) & k.seritler;
        _dortSayacYaz(asim, _dortSayac(asim) + dolan);
        return _seritSay(dolan);
    }
    int artis = 0;
    for (int i = 0; i < k.uzunluk; ++i) {
        const bool doluydu = dolu[i]++ > 0;
        artis += doluydu;
        asim[i] += doluydu;
    }
    return artis;
}

// Subtracts one block-hour from each of a row's L counters, and from the slots' excess counters
// where the hour stays occupied; returns the hours that became empty and adds the change to fark.
[[gnu::always_inline]] inline std::uint64_t _azalt(std::int16_t* dolu, std::int16_t* asim,
                                                   const _BlokAlanlari& k, int& fark) {
    if (k.seritler != 0) {
        const std::uint64_t w = _dortSayac(dolu) - k.seritler;
        _dortSayacYaz(dolu, w);
        const std::uint64_t dolan = _doluSeritler(w) & k.seritler;
        _dortSayacYaz(asim, _dortSayac(asim) - dolan);
        fark -= _seritSay(dolan);
        return _seritSaatleri(k.seritler & ~dolan);
    }
    std::uint64_t bosalan = 0;
    for (int i = 0; i < k.uzunluk; ++i) {
        const bool dolan = --dolu[i] > 0;
        fark -= dolan;
        asim[i] -= dolan;
        bosalan |= std::uint64_t{!dolan} << i;
    }
    return bosalan;
}

// A room group's counters: over capacity n where more than n blocks share an hour.
[[gnu::always_inline]] inline int _odayaEkle(std::int16_t* dolu, std::int16_t* asim, const _BlokAlanlari& k,
                                             int n) {
    if (k.seritler != 0 && n >= 1 && n < 0x7FFF) {
        const std::uint64_t w = _dortSayac(dolu);
        _dortSayacYaz(dolu, w + k.seritler);
        const std::uint64_t dolan = _asanSeritler(w, n - 1) & k.seritler;
        _dortSayacYaz(asim, _dortSayac(asim) + dolan);
        return _seritSay(dolan);
    }
    int artis = 0;
    for (int i = 0; i < k.uzunluk; ++i) {
        const bool doluydu = dolu[i]++ >= n;
        artis += doluydu;
        asim[i] += doluydu;
    }
    return artis;
}

[[gnu::always_inline]] inline int _odadanCikar(std::int16_t* dolu, std::int16_t* asim, const _BlokAlanlari& k,
                                               int n) {
    if (k.seritler != 0 && n >= 1 && n < 0x7FFF) {
        const std::uint64_t w = _dortSayac(dolu) - k.seritler;
        _dortSayacYaz(dolu, w);
        const std::uint64_t dolan = _asanSeritler(w, n - 1) & k.seritler;
        _dortSayacYaz(asim, _dortSayac(asim) - dolan);
        return -_seritSay(dolan);
    }
    int fark = 0;
    for (int i = 0; i < k.uzunluk; ++i) {
        const bool dolan = --dolu[i] >= n;
        fark -= dolan;
        asim[i] -= dolan;
    }
    return fark;
}

// The updates of one block's rows at its start; each returns the change of the hard count. Inlined
// always: a move updates a few rows each, and the calls would cost more than the updates.
// `satirlar` names the block's rows of one kind, its classes or its teachers, with their day masks.
[[gnu::always_inline]] inline int _satirlaraEkle(const _Satirlar& s, std::int16_t* dolu, std::uint64_t* maske,
                                                 const int* satirlar, int say, const _BlokAlanlari& k,
                                                 int hucre) {
    const std::uint64_t dizi = k.saatDizisi << s.hucreSaati[hucre];
    const int gun = s.hucreGunu[hucre];
    int fark = 0;
    for (int i = 0; i < say; ++i) {
        const int r = satirlar[i];
        fark += _arttir(dolu + r * s.hucreSayisi + hucre, s.asim + hucre, k);
        maske[r * s.gunSayisi + gun] |= dizi;
    }
    return fark;
}

[[gnu::always_inline]] inline int _satirlardanCikar(const _Satirlar& s, std::int16_t* dolu,
                                                    std::uint64_t* maske, const int* satirlar, int say,
                                                    const _BlokAlanlari& k, int hucre) {
    const int saat = s.hucreSaati[hucre];
    const int gun = s.hucreGunu[hucre];
    int fark = 0;
    for (int i = 0; i < say; ++i) {
        const int r = satirlar[i];
        const std::uint64_t bosalan = _azalt(dolu + r * s.hucreSayisi + hucre, s.asim + hucre, k, fark);
        maske[r * s.gunSayisi + gun] &= ~(bosalan << saat);
    }
    return fark;
}

// The block's entries in its classes' slot records, in or out: XOR does both.
[[gnu::always_inline]] inline void _girdileriDegistir(const _Satirlar& s, const _BlokAlanlari& k, int hucre) {
    for (int i = 0; i < k.sinifSayisi; ++i) {
        std::int32_t* girdi = s.sinifGirdisi + k.siniflar[i] * s.hucreSayisi + hucre;
        const std::int32_t iz = k.girdiler[i] + 1;
        for (int j = 0; j < k.uzunluk; ++j) girdi[j] ^= iz;
    }
}

[[gnu::always_inline]] inline int _siniflaraEkle(const _Satirlar& s, const _BlokAlanlari& k, int hucre) {
    _girdileriDegistir(s, k, hucre);
    return _satirlaraEkle(s, s.sinif, s.sinifMaskesi, k.siniflar, k.sinifSayisi, k, hucre);
}

[[gnu::always_inline]] inline int _ogretmenVeOdayaEkle(const _Satirlar& s, const _BlokAlanlari& k,
                                                       int hucre) {
    int fark = _satirlaraEkle(s, s.ogretmen, s.ogretmenMaskesi, k.ogretmenler, k.ogretmenSayisi, k, hucre);
    _odaSatirlarinda(
        k, [&](int g) __attribute__((always_inline)) {
            fark += _odayaEkle(s.oda + g * s.hucreSayisi + hucre, s.asim + hucre, k, s.kapasite[g]);
        });
    return fark;
}

[[gnu::always_inline]] inline int _siniflardanCikar(const _Satirlar& s, const _BlokAlanlari& k, int hucre) {
    _girdileriDegistir(s, k, hucre);
    return _satirlardanCikar(s, s.sinif, s.sinifMaskesi, k.siniflar, k.sinifSayisi, k, hucre);
}

[[gnu::always_inline]] inline int _ogretmenVeOdadanCikar(const _Satirlar& s, const _BlokAlanlari& k,
                                                         int hucre) {
    int fark = _satirlardanCikar(s, s.ogretmen, s.ogretmenMaskesi, k.ogretmenler, k.ogretmenSayisi, k, hucre);
    _odaSatirlarinda(
        k, [&](int g) __attribute__((always_inline)) {
            fark += _odadanCikar(s.oda + g * s.hucreSayisi + hucre, s.asim + hucre, k, s.kapasite[g]);
        });
    return fark;
}

// A lesson's count on the start's day; 1 where the block repeats the lesson there, else 0.
[[gnu::always_inline]] inline int _dersGununeEkle(const _Satirlar& s, const _BlokAlanlari& k, int hucre) {
    return s.dersGun[k.ders * s.gunSayisi + s.hucreGunu[hucre]]++ > 0;
}

[[gnu::always_inline]] inline int _dersGunundenCikar(const _Satirlar& s, const _BlokAlanlari& k, int hucre) {
    return --s.dersGun[k.ders * s.gunSayisi + s.hucreGunu[hucre]] > 0;
}

// The block's start, also in its classes' lists.
[[gnu::always_inline]] inline void _baslangiciYaz(const _Satirlar& s, const _BlokAlanlari& k, int b,
                                                  int hucre) {
    const int eski = s.baslangic[b];
    const int eskiGun = eski >= 0 ? s.hucreGunu[eski] : -1;
    s.baslangic[b] = hucre;
    const int gun = hucre >= 0 ? s.hucreGunu[hucre] : -1;
    s.secim[b].hucre = hucre;
    s.secim[b].dersGunu = k.ders * s.gunSayisi + gun;
    for (int i = 0; i < k.sinifSayisi; ++i) {
        const int e = k.girdiler[i];
        s.girdiBaslangici[e] = hucre;
        s.girdiGunu[e] = gun;
        std::uint64_t* gunler = s.sinifGunGirdileri + k.siniflar[i] * s.gunSayisi;
        if (eskiGun >= 0) gunler[eskiGun] &= ~s.girdiBiti[e];
        if (gun >= 0) gunler[gun] |= s.girdiBiti[e];
    }
}

inline void Cozucu::ekle(int b, int hucre) {
    const _Satirlar s = satirlar();
    const _BlokAlanlari k(s, bloklar[b]);
    const int tekrar = _dersGununeEkle(s, k, hucre);
    kesin += _siniflaraEkle(s, k, hucre) + _ogretmenVeOdayaEkle(s, k, hucre) + tekrar;
    ayniGun += tekrar;
    _baslangiciYaz(s, k, b, hucre);
}

inline void Cozucu::cikar(int b) {
    const _Satirlar s = satirlar();
    const _BlokAlanlari k(s, bloklar[b]);
    const int hucre = baslangic[b];
    const int tekrar = _dersGunundenCikar(s, k, hucre);
    kesin += _siniflardanCikar(s, k, hucre) + _ogretmenVeOdadanCikar(s, k, hucre) - tekrar;
    ayniGun -= tekrar;
    _baslangiciYaz(s, k, b, -1);
}

// Whether a row of the block exceeds at one of its hours, from the rows themselves. Without early
// exits for blocks of up to four hours, as branches on the counters would be guesses; a block
// without a room group reads the first group's row and drops what it finds, as whether a block has
// one follows no pattern either. Longer blocks are looked at out of line.
[[gnu::always_inline]] inline bool Cozucu::satirlariAsiyorMu(int b) const {
    const _Blok& k = bloklar[b];
    const int hucre = baslangic[b];
    const bool odali = k.grup >= 0;
    const int grup = odali ? k.grup : 0;
    const int n = kapasite[grup];
    const int no = k.ortak >= 0 ? kapasite[k.ortak] : 0;
    if (k.seritler != 0 && n >= 0 && n < 0x7FFF && no < 0x7FFF) {
        std::uint64_t asan = 0;
        for (int c : siniflari(k))
            asan |=
                _asanSeritler(_dortSayac(&sinifDolu[static_cast<std::size_t>(c) * hucreSayisi + hucre]), 1);
        for (int t : ogretmenleri(k))
            asan |= _asanSeritler(
                _dortSayac(&ogretmenDolu[static_cast<std::size_t>(t) * hucreSayisi + hucre]), 1);
        asan |= _asanSeritler(_dortSayac(&odaDolu[static_cast<std::size_t>(grup) * hucreSayisi + hucre]), n) &
                (0 - static_cast<std::uint64_t>(odali));
        if (k.ortak >= 0)
            asan |= _asanSeritler(
                _dortSayac(&odaDolu[static_cast<std::size_t>(k.ortak) * hucreSayisi + hucre]), no);
        return (asan & k.seritler) != 0;
    }
    return uzunSatirlariAsiyorMu(b);
}

// Most blocks are clear of the few violations: where no row exceeds at any of the block's hours,
// its rows need no look.
[[gnu::always_inline]] inline bool Cozucu::cakisiyorMu(int b) const {
    const _Blok& k = bloklar[b];
    const int hucre = baslangic[b];
    if (dersGunSayisi[k.ders * gunSayisi + hucreGunu[hucre]] > 1) return true;
    if (k.seritler != 0 && (_dortSayac(&asimlar[hucre]) & (k.seritler * 0x7FFF)) == 0) return false;
    return satirlariAsiyorMu(b);
}

inline void Cozucu::uygula(std::span<const int> hamle, std::span<const int> baslangiclar,
                           const _GunDegisimi& gun) {
    if (adliOdalar) [[unlikely]] {
        eksikGunleriniNotEt(hamle, baslangiclar);
        satirlaraUygula(hamle, baslangiclar, gun);
        eksikleriYenile();
        return;
    }
    satirlaraUygula(hamle, baslangiclar, gun);
}

inline void Cozucu::satirlaraUygula(std::span<const int> hamle, std::span<const int> baslangiclar,
                                    const _GunDegisimi& gun) {
    if (gun.kaynak >= 0) {
        gunleriDegistir(hamle, baslangiclar, gun);
        return;
    }
    const _Satirlar s = satirlar();
    const std::size_t n = hamle.size();
    const int* blok = hamle.data();
    const int* yeni = baslangiclar.data();
    const _Blok* k = bloklar.data();
    int fark = 0;
    int tekrar = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const _BlokAlanlari a(s, k[blok[i]]);
        const int hucre = s.baslangic[blok[i]];
        tekrar -= _dersGunundenCikar(s, a, hucre);
        fark += _siniflardanCikar(s, a, hucre) + _ogretmenVeOdadanCikar(s, a, hucre);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const _BlokAlanlari a(s, k[blok[i]]);
        tekrar += _dersGununeEkle(s, a, yeni[i]);
        fark += _siniflaraEkle(s, a, yeni[i]) + _ogretmenVeOdayaEkle(s, a, yeni[i]);
        _baslangiciYaz(s, a, blok[i], yeni[i]);
    }
    kesin += fark + tekrar;
    ayniGun += tekrar;
}

// Moves the blocks' lessons from the days of their starts in `kaynak` to those in `hedef`; returns
// how many more blocks now repeat a lesson on a day.
[[gnu::always_inline]] inline int _dersGunleriniTasi(const _Satirlar& s, const _Blok* bloklar,
                                                     const int* blok, std::size_t n, const int* kaynak,
                                                     const int* hedef) {
    int tekrar = 0;
    for (std::size_t i = 0; i < n; ++i)
        tekrar -= _dersGunundenCikar(s, _BlokAlanlari(s, bloklar[blok[i]]), kaynak[i]);
    for (std::size_t i = 0; i < n; ++i)
        tekrar += _dersGununeEkle(s, _BlokAlanlari(s, bloklar[blok[i]]), hedef[i]);
    return tekrar;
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
    const _Satirlar s = satirlar();
    const std::size_t n = hamleBloklari.size();
    const int* blok = hamleBloklari.data();
    const int* yeni = hamleHedefleri.data();
    const int* eski = hamleEskileri.data();
    const _Blok* k = bloklar.data();
    const int tekrar = _dersGunleriniTasi(s, k, blok, n, eski, yeni);
    if (tekrar > 0) {
        _dersGunleriniTasi(s, k, blok, n, yeni, eski);
        return false;
    }
    int fark = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const _BlokAlanlari a(s, k[blok[i]]);
        fark += _siniflardanCikar(s, a, eski[i]) + _ogretmenVeOdadanCikar(s, a, eski[i]);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const _BlokAlanlari a(s, k[blok[i]]);
        fark += _siniflaraEkle(s, a, yeni[i]) + _ogretmenVeOdayaEkle(s, a, yeni[i]);
        _baslangiciYaz(s, a, blok[i], yeni[i]);
    }
    kesin += fark + tekrar;
    ayniGun += tekrar;
    return true;
}

// The reads and tries of the rows for blocks longer than four hours, and for rooms without a usable
// capacity, are out of line: few blocks are long, and inlined their paths cost the others
// instructions.
[[gnu::noinline]] inline int _uzunEklemeFarki(const std::int16_t* dolu, int L, int n) {
    if (L <= 8 && n >= 1 && n < 0x7FFF)
        return _seritSay(_asanSeritler(_dortSayac(dolu), n - 1) +
                         (_asanSeritler(_dortSayac(dolu + 4), n - 1) & _ikinciSeritler(L)));
    int fark = 0;
    for (int i = 0; i < L; ++i) fark += dolu[i] >= n;
    return fark;
}

// How many of a row's L counters from dolu hold at least n blocks: what a block placed there adds to
// the hard count, with n 1 in a class's or teacher's row and the capacity in a room group's.
[[gnu::always_inline]] inline int _eklemeFarki(const std::int16_t* dolu, std::uint64_t seritler, int L,
                                               int n) {
    if (seritler != 0 && n >= 1 && n < 0x7FFF)
        return _seritSay(_asanSeritler(_dortSayac(dolu), n - 1) & seritler);
    return _uzunEklemeFarki(dolu, L, n);
}

[[gnu::noinline]] inline int _uzunCikarmaFarki(const std::int16_t* dolu, int L, int n) {
    if (L <= 8 && n >= 0 && n < 0x7FFF)
        return _seritSay(_asanSeritler(_dortSayac(dolu), n) +
                         (_asanSeritler(_dortSayac(dolu + 4), n) & _ikinciSeritler(L)));
    int fark = 0;
    for (int i = 0; i < L; ++i) fark += dolu[i] > n;
    return fark;
}

// How many hold more than n: what the hard count loses when a block there leaves.
[[gnu::always_inline]] inline int _cikarmaFarki(const std::int16_t* dolu, std::uint64_t seritler, int L,
                                                int n) {
    if (seritler != 0 && n >= 0 && n < 0x7FFF)
        return _seritSay(_asanSeritler(_dortSayac(dolu), n) & seritler);
    return _uzunCikarmaFarki(dolu, L, n);
}

// The change of the hard count when a block leaves eski for yeni in a row, read off the counters:
// exact where no other part of the move meets the row at these hours and the two starts' hours do
// not overlap.
[[gnu::always_inline]] inline int _satirFarki(const std::int16_t* satir, const _BlokAlanlari& k, int eski,
                                              int yeni, int n) {
    return _eklemeFarki(satir + yeni, k.seritler, k.uzunluk, n) -
           _cikarmaFarki(satir + eski, k.seritler, k.uzunluk, n);
}

// The hard violations of a row's counters in the lanes that hold them: their sum less the lanes in use.
inline int _seritAsimToplami(std::uint64_t w, std::uint64_t seritler) {
    return static_cast<int>((w * _sayacBirleri) >> 48) - _seritSay(_doluSeritler(w) & seritler);
}

// The one class of a window move whose blocks all have that class alone; -1 otherwise.
inline int Cozucu::pencereninTekSinifi() const {
    const std::size_t n = hamleBloklari.size();
    const _Blok& k = bloklar[hamleBloklari[0]];
    if (n < 2 || k.seritler == 0 || k.siniflar.say != 1) return -1;
    const int c = sinifListesi[k.siniflar.bas];
    for (std::size_t i = 1; i < n; ++i) {
        const _Blok& o = bloklar[hamleBloklari[i]];
        if (o.siniflar.say != 1 || sinifListesi[o.siniflar.bas] != c) return -1;
    }
    return c;
}

// A window move of a block of one class and up to four hours, first in the move: every block of
// that class in the window moves into the hours the block leaves, so the class's row holds there
// what it held, less the block, plus all the window held, and in the window the block alone. Where
// each block of the move has that class alone, its change is told from the two words; false
// otherwise.
inline bool Cozucu::pencereSinifFarki(int& fark) const {
    const int c = pencereninTekSinifi();
    if (c < 0) return false;
    const _Blok& k = bloklar[hamleBloklari[0]];
    const std::int16_t* satir = &sinifDolu[static_cast<std::size_t>(c) * hucreSayisi];
    const std::uint64_t seritler = k.seritler * 0xFFFF;
    const std::uint64_t eskiSaatler = _dortSayac(satir + hamleEskileri[0]) & seritler;
    const std::uint64_t pencere = _dortSayac(satir + hamleHedefleri[0]) & seritler;
    const std::uint64_t sonra = eskiSaatler - k.seritler + pencere;
    fark = _seritAsimToplami(sonra, k.seritler) - _seritAsimToplami(eskiSaatler, k.seritler) -
           _seritAsimToplami(pencere, k.seritler);
    return true;
}

[[gnu::noinline]] inline int _uzunSayacEkle(std::int16_t* dolu, int L, int n) {
    if (L <= 8 && n >= 1 && n < 0x7FFF) {
        const std::uint64_t ikinci = _ikinciSeritler(L);
        const std::uint64_t w = _dortSayac(dolu);
        const std::uint64_t v = _dortSayac(dolu + 4);
        _dortSayacYaz(dolu, w + _sayacBirleri);
        _dortSayacYaz(dolu + 4, v + ikinci);
        return _seritSay(_asanSeritler(w, n - 1) + (_asanSeritler(v, n - 1) & ikinci));
    }
    int fark = 0;
    for (int i = 0; i < L; ++i) fark += dolu[i]++ >= n;
    return fark;
}

[[gnu::noinline]] inline int _uzunSayacCikar(std::int16_t* dolu, int L, int n) {
    if (L <= 8 && n >= 1 && n < 0x7FFF) {
        const std::uint64_t ikinci = _ikinciSeritler(L);
        const std::uint64_t w = _dortSayac(dolu) - _sayacBirleri;
        const std::uint64_t v = _dortSayac(dolu + 4) - ikinci;
        _dortSayacYaz(dolu, w);
        _dortSayacYaz(dolu + 4, v);
        return -_seritSay(_asanSeritler(w, n - 1) + (_asanSeritler(v, n - 1) & ikinci));
    }
    int fark = 0;
    for (int i = 0; i < L; ++i) fark -= --dolu[i] >= n;
    return fark;
}

[[gnu::noinline]] inline void _uzunSayacGeriAl(std::int16_t* dolu, int L, int adim) {
    if (L <= 8) {
        const std::uint64_t ikinci = _ikinciSeritler(L);
        _dortSayacYaz(dolu, _dortSayac(dolu) + (adim > 0 ? _sayacBirleri : 0 - _sayacBirleri));
        _dortSayacYaz(dolu + 4, _dortSayac(dolu + 4) + (adim > 0 ? ikinci : 0 - ikinci));
        return;
    }
    for (int i = 0; i < L; ++i) dolu[i] = static_cast<std::int16_t>(dolu[i] + adim);
}

// One block-hour more or less in each of a row's L counters, counts only: the hard count rises by
// the hours that held at least n blocks before, or falls by those that still hold n.
[[gnu::always_inline]] inline int _sayacEkle(std::int16_t* dolu, std::uint64_t seritler, int L, int n) {
    if (seritler != 0 && n >= 1 && n < 0x7FFF) {
        const std::uint64_t w = _dortSayac(dolu);
        _dortSayacYaz(dolu, w + seritler);
        return _seritSay(_asanSeritler(w, n - 1) & seritler);
    }
    return _uzunSayacEkle(dolu, L, n);
}

[[gnu::always_inline]] inline int _sayacCikar(std::int16_t* dolu, std::uint64_t seritler, int L, int n) {
    if (seritler != 0 && n >= 1 && n < 0x7FFF) {
        const std::uint64_t w = _dortSayac(dolu) - seritler;
        _dortSayacYaz(dolu, w);
        return -_seritSay(_asanSeritler(w, n - 1) & seritler);
    }
    return _uzunSayacCikar(dolu, L, n);
}

// Undoes either, with no count.
[[gnu::always_inline]] inline void _sayacGeriAl(std::int16_t* dolu, std::uint64_t seritler, int L, int adim) {
    if (seritler != 0) {
        _dortSayacYaz(dolu, _dortSayac(dolu) + (adim > 0 ? seritler : 0 - seritler));
        return;
    }
    _uzunSayacGeriAl(dolu, L, adim);
}

// The block's class, teacher and room rows at a start, counts only; `adim` +1 places, -1 removes.
[[gnu::always_inline]] inline int _satirlariDene(const _Satirlar& s, const _BlokAlanlari& k, int hucre,
                                                 int adim, bool siniflarDa) {
    int fark = 0;
    const auto satir = [&](std::int16_t* dolu, int n) {
        fark += adim > 0 ? _sayacEkle(dolu, k.seritler, k.uzunluk, n)
                         : _sayacCikar(dolu, k.seritler, k.uzunluk, n);
    };
    if (siniflarDa)
        for (int i = 0; i < k.sinifSayisi; ++i) satir(s.sinif + k.siniflar[i] * s.hucreSayisi + hucre, 1);
    for (int i = 0; i < k.ogretmenSayisi; ++i)
        satir(s.ogretmen + k.ogretmenler[i] * s.hucreSayisi + hucre, 1);
    _odaSatirlarinda(
        k, [&](int g)
               __attribute__((always_inline)) { satir(s.oda + g * s.hucreSayisi + hucre, s.kapasite[g]); });
    return fark;
}

[[gnu::always_inline]] inline void _satirlariGeriAl(const _Satirlar& s, const _BlokAlanlari& k, int hucre,
                                                    int adim, bool siniflarDa) {
    if (siniflarDa)
        for (int i = 0; i < k.sinifSayisi; ++i)
            _sayacGeriAl(s.sinif + k.siniflar[i] * s.hucreSayisi + hucre, k.seritler, k.uzunluk, -adim);
    for (int i = 0; i < k.ogretmenSayisi; ++i)
        _sayacGeriAl(s.ogretmen + k.ogretmenler[i] * s.hucreSayisi + hucre, k.seritler, k.uzunluk, -adim);
    _odaSatirlarinda(
        k, [&](int g) __attribute__((always_inline)) {
            _sayacGeriAl(s.oda + g * s.hucreSayisi + hucre, k.seritler, k.uzunluk, -adim);
        });
}

// The move's change in the rows of its blocks, the class rows only where `siniflarDa`. A row that
// one block meets is read, as no block's hours before and after overlap; the rows met twice are
// tried on the counts and taken back. Needs the repeats from katilimcilariTopla.
[[gnu::always_inline]] inline int Cozucu::satirFarklari(const _Satirlar& s, bool siniflarDa) {
    const std::size_t n = hamleBloklari.size();
    const int* blok = hamleBloklari.data();
    const int* yeni = hamleHedefleri.data();
    const int* eski = hamleEskileri.data();
    const _Blok* bl = bloklar.data();
    const bool siniflarDenenir = siniflarDa && sinifTekrari;
    const bool ogretmenlerDenenir = ogretmenVeyaGrupTekrari;
    int fark = 0;
    if (!siniflarDenenir && !ogretmenlerDenenir) {
        for (std::size_t i = 0; i < n; ++i) {
            const _BlokAlanlari k(s, bl[blok[i]]);
            if (siniflarDa)
                for (int j = 0; j < k.sinifSayisi; ++j)
                    fark += _satirFarki(s.sinif + k.siniflar[j] * s.hucreSayisi, k, eski[i], yeni[i], 1);
            for (int j = 0; j < k.ogretmenSayisi; ++j)
                fark += _satirFarki(s.ogretmen + k.ogretmenler[j] * s.hucreSayisi, k, eski[i], yeni[i], 1);
            _odaSatirlarinda(
                k, [&](int g) __attribute__((always_inline)) {
                    fark += _satirFarki(s.oda + g * s.hucreSayisi, k, eski[i], yeni[i], s.kapasite[g]);
                });
        }
        return fark;
    }
    // The rows met twice are listed without a branch, as whether a row is met twice follows no
    // pattern; the others are read.
    _DenenenSatir* denenen = denenenSatirlar.data();
    const std::uint32_t* sinifDamga = sinifTekrarlari.veri();
    const std::uint32_t* ogretmenDamga = ogretmenTekrarlari.veri();
    const std::uint32_t* grupDamga = grupTekrarlari.veri();
    const std::uint32_t sinifTekrar = sinifTekrarlari.tekrarDamgasi();
    const std::uint32_t ogretmenTekrar = ogretmenTekrarlari.tekrarDamgasi();
    const std::uint32_t grupTekrar = grupTekrarlari.tekrarDamgasi();
    std::size_t m = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const _BlokAlanlari k(s, bl[blok[i]]);
        const auto satir = [&](std::int16_t * dolu, bool tekrar, int kapasite)
            __attribute__((always_inline)) {
            denenen[m] = {dolu + eski[i], dolu + yeni[i], k.seritler, k.uzunluk, kapasite};
            m += tekrar;
            fark += _satirFarki(dolu, k, eski[i], yeni[i], kapasite) & -static_cast<int>(!tekrar);
        };
        if (siniflarDa)
            for (int j = 0; j < k.sinifSayisi; ++j)
                satir(s.sinif + k.siniflar[j] * s.hucreSayisi,
                      siniflarDenenir & (sinifDamga[k.siniflar[j]] == sinifTekrar), 1);
        for (int j = 0; j < k.ogretmenSayisi; ++j)
            satir(s.ogretmen + k.ogretmenler[j] * s.hucreSayisi,
                  ogretmenlerDenenir & (ogretmenDamga[k.ogretmenler[j]] == ogretmenTekrar), 1);
        _odaSatirlarinda(
            k, [&](int g) __attribute__((always_inline)) {
                satir(s.oda + g * s.hucreSayisi, ogretmenlerDenenir & (grupDamga[g] == grupTekrar),
                      s.kapasite[g]);
            });
    }
    for (std::size_t j = 0; j < m; ++j)
        fark += _sayacCikar(denenen[j].eski, denenen[j].seritler, denenen[j].uzunluk, denenen[j].kapasite);
    for (std::size_t j = 0; j < m; ++j)
        fark += _sayacEkle(denenen[j].yeni, denenen[j].seritler, denenen[j].uzunluk, denenen[j].kapasite);
    for (std::size_t j = 0; j < m; ++j) {
        _sayacGeriAl(denenen[j].eski, denenen[j].seritler, denenen[j].uzunluk, +1);
        _sayacGeriAl(denenen[j].yeni, denenen[j].seritler, denenen[j].uzunluk, -1);
    }
    return fark;
}

// The change of the number of blocks that repeat a lesson on a day, for a move that is not a day
// move: blocks of distinct lessons are read off the lessons' day counts, else the move's lessons
// are tried on them and taken back.
inline int Cozucu::dersGunuFarki() {
    const std::size_t n = hamleBloklari.size();
    const int* blok = hamleBloklari.data();
    const int* yeni = hamleHedefleri.data();
    const int* eski = hamleEskileri.data();
    const _Blok* bl = bloklar.data();
    const int* gunu = hucreGunu.data();
    const std::int16_t* dersGun = dersGunSayisi.data();
    const int D = gunSayisi;
    const std::uint32_t damga = dersDamgalari.yeni();
    std::uint32_t* dersDamga = dersDamgalari.veri();
    bool tekrarli = false;
    int tekrar = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int ders = bl[blok[i]].ders;
        tekrarli |= dersDamga[ders] == damga;
        dersDamga[ders] = damga;
        const int eskiGun = gunu[eski[i]];
        const int yeniGun = gunu[yeni[i]];
        const std::int16_t* gunSay = dersGun + ders * D;
        // Without a branch: whether a block changes its day follows no pattern.
        tekrar += ((gunSay[yeniGun] >= 1) - (gunSay[eskiGun] >= 2)) & -static_cast<int>(eskiGun != yeniGun);
    }
    if (!tekrarli) return tekrar;
    const _Satirlar s = satirlar();
    tekrar = _dersGunleriniTasi(s, bl, blok, n, eski, yeni);
    _dersGunleriniTasi(s, bl, blok, n, yeni, eski);
    return tekrar;
}

// The move in hand's change of the hard count, told without performing it: false where it would put
// a further block of a lesson on a day, as ayniGunArtmadanUygula would find. That is told first,
// and only a move that passes has its participants gathered (katilimcilariTopla), for the rows and
// for the caller. A day move leaves its classes' and lessons' counts as they were; a window move of
// one class's blocks has its class row told by pencereSinifFarki. Only a move of one block within
// its own hours is tried whole on the counts and taken back. Where kinds share room names, the
// shortage of rooms by name on the days the move touches is told as well.
template <bool adliOdali>
inline bool Cozucu::kesinFarkiniBul(int& kesinFarki) {
    if (!satirlarinFarkiniBul(kesinFarki)) return false;
    if constexpr (adliOdali) kesinFarki += odaEksigiFarki();
    return true;
}

inline bool Cozucu::kesinFarkiniBul(int& kesinFarki) {
    return adliOdalar ? kesinFarkiniBul<true>(kesinFarki) : kesinFarkiniBul<false>(kesinFarki);
}

[[gnu::always_inline]] inline bool Cozucu::satirlarinFarkiniBul(int& kesinFarki) {
    const bool gunDegisimi = hamleGunDegisimi.kaynak >= 0;
    const int tekrar = gunDegisimi ? 0 : dersGunuFarki();
    if (tekrar > 0) return false;
    katilimcilariTopla();
    const _Satirlar s = satirlar();
    if (gunDegisimi) {
        kesinFarki = satirFarklari(s, false);
        return true;
    }
    const int* blok = hamleBloklari.data();
    const int* yeni = hamleHedefleri.data();
    const int* eski = hamleEskileri.data();
    const _Blok* bl = bloklar.data();
    if (hamleBloklari.size() == 1 && hucreGunu[eski[0]] == hucreGunu[yeni[0]] &&
        std::abs(eski[0] - yeni[0]) < bl[blok[0]].uzunluk) {
        const _BlokAlanlari k(s, bl[blok[0]]);
        kesinFarki =
            tekrar + _satirlariDene(s, k, eski[0], -1, true) + _satirlariDene(s, k, yeni[0], +1, true);
        _satirlariGeriAl(s, k, eski[0], -1, true);
        _satirlariGeriAl(s, k, yeni[0], +1, true);
        return true;
    }
    int sinifFarki = 0;
    const bool siniflarDa = !pencereSinifFarki(sinifFarki);
    kesinFarki = tekrar + sinifFarki + satirFarklari(s, siniflarDa);
    return true;
}

// A class row's two days are about to swap: their excess moves with them in the slots' counters.
// Four hours at a time; lanes past the day's last hour stay as they are.
inline void Cozucu::asimlariDegistir(const std::int16_t* satir, const _GunDegisimi& gun) {
    std::int16_t* asim1 = &asimlar[gun.gun1 * saatSayisi];
    std::int16_t* asim2 = &asimlar[gun.gun2 * saatSayisi];
    const std::int16_t* satir1 = satir + gun.gun1 * saatSayisi;
    const std::int16_t* satir2 = satir + gun.gun2 * saatSayisi;
    for (int h = 0; h < saatSayisi; h += 4) {
        const int kalan = saatSayisi - h;
        const std::uint64_t seritler = kalan >= 4 ? ~std::uint64_t{0} : ~(~std::uint64_t{0} << (16 * kalan));
        const std::uint64_t a1 = _seritAsimi(_dortSayac(satir1 + h)) & seritler;
        const std::uint64_t a2 = _seritAsimi(_dortSayac(satir2 + h)) & seritler;
        if ((a1 | a2) == 0) continue;
        // Each slot's counter holds at least this row's own excess there, so no lane borrows.
        _dortSayacYaz(asim1 + h, _dortSayac(asim1 + h) + a2 - a1);
        _dortSayacYaz(asim2 + h, _dortSayac(asim2 + h) + a1 - a2);
    }
}

// Ends in the state that cikar and ekle of every block would leave, with the same counts: the
// class and lesson-day sums do not change when two days' counters swap. Each block leaves and
// enters its teachers' and room's rows in one go; the order of the updates does not change the
// counters they end with.
inline void Cozucu::gunleriDegistir(std::span<const int> hamle, std::span<const int> baslangiclar,
                                    const _GunDegisimi& gun) {
    const _Satirlar s = satirlar();
    const std::size_t n = hamle.size();
    const int* blok = hamle.data();
    const int* yeni = baslangiclar.data();
    const _Blok* k = bloklar.data();
    int fark = 0;
    dersDamgalari.yeni();
    for (std::size_t i = 0; i < n; ++i) {
        const _BlokAlanlari a(s, k[blok[i]]);
        fark += _ogretmenVeOdadanCikar(s, a, s.baslangic[blok[i]]) + _ogretmenVeOdayaEkle(s, a, yeni[i]);
        _baslangiciYaz(s, a, blok[i], yeni[i]);
        if (dersDamgalari.ilkMi(a.ders))
            std::swap(s.dersGun[a.ders * gunSayisi + gun.gun1], s.dersGun[a.ders * gunSayisi + gun.gun2]);
    }
    kesin += fark;
    sinifTekrarlari.yeni();
    for (int c : siniflari(bloklar[gun.kaynak])) {
        if (!sinifTekrarlari.ilkMi(c)) continue;
        std::int16_t* satir = &sinifDolu[static_cast<std::size_t>(c) * hucreSayisi];
        asimlariDegistir(satir, gun);
        std::swap_ranges(satir + gun.gun1 * saatSayisi, satir + (gun.gun1 + 1) * saatSayisi,
                         satir + gun.gun2 * saatSayisi);
        std::int32_t* girdi = &sinifHucreGirdisi[static_cast<std::size_t>(c) * hucreSayisi];
        std::swap_ranges(girdi + gun.gun1 * saatSayisi, girdi + (gun.gun1 + 1) * saatSayisi,
                         girdi + gun.gun2 * saatSayisi);
        std::swap(sinifMaskesi[c * gunSayisi + gun.gun1], sinifMaskesi[c * gunSayisi + gun.gun2]);
    }
}

}  // namespace tevrine_motor
