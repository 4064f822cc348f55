/*
 * Lets the solver's tests build a school in a few calls, run it under a controlled clock and
 * compare the solver's running state with one derived afresh. A school starts from bosOkul and
 * grows through the adding functions, with pins set on the lesson just added. sayacKancasi hands a
 * shared clock to the solver as its time source. yenidenSay reads the block starts and the
 * school's fixed tables from a Cozucu, with adliOdaEksigi for the shared room rows, and
 * tutarliOlmali holds its result against the counters, masks and records kept by the solver.
 */
#pragma once

// Small school fixtures, a ticking clock and an independent recount of the solver's counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "motor_cozucu.h"
#include "tevrine_motor/model.h"
#include "tevrine_motor/motor.h"

namespace motor_test {

using namespace tevrine_motor;

inline OkulVerisi bosOkul(int gun, int saat) {
    OkulVerisi v;
    v.gunSayisi = gun;
    v.saatSayisi = saat;
    return v;
}

inline void sinifEkle(OkulVerisi& v, const std::string& id, std::vector<int> kapali = {}) {
    Sinif s;
    s.id = id;
    s.ad = id;
    s.duzey = 9;
    s.kapali = std::move(kapali);
    v.siniflar.push_back(s);
}

inline void ogretmenEkle(OkulVerisi& v, const std::string& id, std::vector<int> kapali = {},
                         bool bosGun = false, std::optional<int> enFazla = std::nullopt) {
    Ogretmen o;
    o.id = id;
    o.ad = id;
    o.brans = "X";
    o.kapali = std::move(kapali);
    o.bosGunIster = bosGun;
    o.gunlukEnFazla = enFazla;
    v.ogretmenler.push_back(o);
}

// The id doubles as the kind's name. There may be fewer names than rooms.
inline void grupEkle(OkulVerisi& v, const std::string& id, int adet, std::vector<std::string> adlar) {
    v.mekanGruplari.push_back({id, id, adet, std::move(adlar)});
}

// The returned reference points into v.dersler, and adding another lesson can move that vector's
// elements. Use it at once, as in sabitle(dersEkle(...), ...), and do not keep it.
inline Ders& dersEkle(OkulVerisi& v, const std::string& id, std::vector<std::string> siniflar,
                      std::vector<std::string> ogretmenler, std::vector<int> bloklar,
                      std::optional<std::string> derslik = std::nullopt) {
    Ders d;
    d.id = id;
    d.kisa = id;
    d.ad = "Ders " + id;
    d.siniflar = std::move(siniflar);
    d.ogretmenler = std::move(ogretmenler);
    d.bloklar = std::move(bloklar);
    d.derslik = std::move(derslik);
    v.dersler.push_back(d);
    return v.dersler.back();
}

// One entry per block, in block order, each a slot counted over the whole week: with 5 hours a
// day, 7 is hour 2 of day 1.
inline void sabitle(Ders& d, std::vector<std::optional<int>> sabitler) { d.sabitler = std::move(sabitler); }

// A clock that advances by a fixed step at every reading, so a run does not depend on the machine.
struct SayacSaat {
    std::int64_t adimMs = 1;
    // The step is added before the value is returned, so with a step of 7 the first reading is
    // 1007 and the second 1014.
    std::int64_t simdi = 1000;
    int okuma = 0;
};

inline CozumKancalari sayacKancasi(const std::shared_ptr<SayacSaat>& saat) {
    CozumKancalari k;
    // The hook holds its own share of the clock, so the clock outlives the caller's pointer if
    // need be, while the caller can still change the step or read okuma.
    k.saat = [saat] {
        ++saat->okuma;
        saat->simdi += saat->adimMs;
        return saat->simdi;
    };
    return k;
}

inline CozumAyari ayar(int butceMs, int tohum = 1) {
    CozumAyari a;
    a.sureSiniriMs = butceMs;
    a.tohum = tohum;
    return a;
}

// The fewest hours of the blocks of one day of a shared row left without a room by name, a block
// keeping one room over its hours, by trying every choice: fixtures keep such days small.
inline int adliOdaEksigi(const Cozucu& z, int satir, int gun) {
    struct Adayli {
        int bas, uzunluk;
        std::vector<std::string> adlar;
    };
    std::vector<Adayli> gunun;
    for (int b = 0; b < z.blokSayisi(); ++b) {
        const _Blok& k = z.bloklar[b];
        // Blocks not yet placed have a negative start and take no room.
        if (k.ortak != satir || z.baslangic[b] < 0 || z.baslangic[b] / z.saatSayisi != gun) continue;
        Adayli a{z.baslangic[b], k.uzunluk, {}};
        // The candidates are the rooms of the block's own kind, which may be fewer than those of
        // the whole shared row.
        for (int j = 0; j < z.veri.mekanGruplari[k.grup].adet; ++j) a.adlar.push_back(z.odaAdi(k.grup, j));
        gunun.push_back(a);
    }
    std::vector<std::pair<std::string, int>> verilen;  // name and block
    int enAz = 1 << 30;
    const auto ara = [&](auto&& kendi, std::size_t i, int odasiz) -> void {
        // A branch that is already no better than the best full choice cannot improve on it. On a
        // day without blocks the first call gets past this test and sets the result to 0.
        if (odasiz >= enAz) return;
        if (i == gunun.size()) {
            enAz = odasiz;
            return;
        }
        const Adayli& a = gunun[i];
        for (const std::string& ad : a.adlar) {
            // Hours are half-open ranges: a block at 0 of length 2 leaves its room free for one
            // starting at 2, since 2 < 0 + 2 is false.
            const bool bos = std::none_of(verilen.begin(), verilen.end(), [&](const auto& v) {
                const Adayli& o = gunun[v.second];
                return v.first == ad && o.bas < a.bas + a.uzunluk && a.bas < o.bas + o.uzunluk;
            });
            if (!bos) continue;
            // Added for the deeper calls and taken off again, so the list holds just the choices
            // made for blocks before i.
            verilen.emplace_back(ad, static_cast<int>(i));
            kendi(kendi, i + 1, odasiz);
            verilen.pop_back();
        }
        // Going without a room is tried even when one is free, because a short block may have to
        // give way to a longer one. It costs the block's full length.
        kendi(kendi, i + 1, odasiz + a.uzunluk);
    };
    ara(ara, 0, 0);
    return enAz;
}

// Counters and violation counts rebuilt from the block starts alone.
struct Sayim {
    // Rows of slots follow each other, so class c at slot t is sinif[c * S + t]; dersGun has one
    // entry per lesson and day.
    std::vector<int> sinif, ogretmen, oda, dersGun;
    std::vector<int> asim;  // per slot, the violations of all rows there
    int kesin = 0;
    int ayniGun = 0;
};

inline Sayim yenidenSay(const Cozucu& z) {
    const int S = z.hucreSayisi, D = z.gunSayisi;
    Sayim s;
    s.sinif.assign(z.sinifSayisi * S, 0);
    s.ogretmen.assign(z.ogretmenSayisi * S, 0);
    s.oda.assign(z.grupSayisi * S, 0);
    s.dersGun.assign(z.dersSayisi * D, 0);
    for (int b = 0; b < z.blokSayisi(); ++b) {
        const int bas = z.baslangic[b];
        if (bas < 0) continue;
        const _Blok& k = z.bloklar[b];
        for (int i = 0; i < k.uzunluk; ++i) {
            for (int c : z.siniflari(k)) ++s.sinif[c * S + bas + i];
            for (int t : z.ogretmenleri(k)) ++s.ogretmen[t * S + bas + i];
            if (k.grup >= 0) ++s.oda[k.grup * S + bas + i];
            // A block of a kind in a shared row counts twice, once in its kind's own row and once
            // in the shared one.
            if (k.ortak >= 0) ++s.oda[k.ortak * S + bas + i];
        }
        // Counted once per block, by its start, however long the block is.
        ++s.dersGun[k.ders * D + bas / z.saatSayisi];
    }
    s.asim.assign(S, 0);
    // The remainder by S brings an index back to its slot. Three blocks of one class in one slot
    // make 2 violations.
    for (std::size_t i = 0; i < s.sinif.size(); ++i) s.asim[i % S] += std::max(0, s.sinif[i] - 1);
    for (std::size_t i = 0; i < s.ogretmen.size(); ++i) s.asim[i % S] += std::max(0, s.ogretmen[i] - 1);
    for (int g = 0; g < z.grupSayisi; ++g)
        for (int t = 0; t < S; ++t) s.asim[t] += std::max(0, s.oda[g * S + t] - z.kapasite[g]);
    for (int x : s.asim) s.kesin += x;
    for (int x : s.dersGun) s.ayniGun += x > 1 ? x - 1 : 0;
    s.kesin += s.ayniGun;
    // Slot counts cannot tell that a long block must keep one room over all its hours, so shared
    // rows are also searched day by day.
    for (int satir = z.ilkOrtakSatir; satir < z.grupSayisi; ++satir)
        for (int gun = 0; gun < D; ++gun) s.kesin += adliOdaEksigi(z, satir, gun);
    return s;
}

// Whether a block takes part in a hard violation, read from a recount.
inline bool cakisiyor(const Cozucu& z, const Sayim& s, int b) {
    const _Blok& k = z.bloklar[b];
    const int bas = z.baslangic[b], S = z.hucreSayisi;
    if (s.dersGun[k.ders * z.gunSayisi + bas / z.saatSayisi] > 1) return true;
    for (int i = 0; i < k.uzunluk; ++i) {
        for (int c : z.siniflari(k))
            if (s.sinif[c * S + bas + i] > 1) return true;
        for (int t : z.ogretmenleri(k))
            if (s.ogretmen[t * S + bas + i] > 1) return true;
        if (k.grup >= 0 && s.oda[k.grup * S + bas + i] > z.kapasite[k.grup]) return true;
        if (k.ortak >= 0 && s.oda[k.ortak * S + bas + i] > z.kapasite[k.ortak]) return true;
    }
    return false;
}

// Every incremental counter, day mask and the two counts agree with a recount.
inline void tutarliOlmali(const Cozucu& z) {
    const Sayim s = yenidenSay(z);
    ASSERT_EQ(z.kesin, s.kesin);
    ASSERT_EQ(z.ayniGun, s.ayniGun);
    // The rows end with seven spare counters that must stay 0.
    ASSERT_EQ(std::vector<int>(z.sinifDolu.begin(), z.sinifDolu.end()), [&] {
        std::vector<int> d = s.sinif;
        d.resize(d.size() + 7);
        return d;
    }());
    ASSERT_EQ(std::vector<int>(z.ogretmenDolu.begin(), z.ogretmenDolu.end()), [&] {
        std::vector<int> d = s.ogretmen;
        d.resize(d.size() + 7);
        return d;
    }());
    ASSERT_EQ(std::vector<int>(z.odaDolu.begin(), z.odaDolu.end()), [&] {
        std::vector<int> d = s.oda;
        d.resize(d.size() + 7);
        return d;
    }());
    ASSERT_EQ(std::vector<int>(z.dersGunSayisi.begin(), z.dersGunSayisi.end()), s.dersGun);
    ASSERT_EQ(std::vector<int>(z.asimlar.begin(), z.asimlar.end()), [&] {
        std::vector<int> d = s.asim;
        d.resize(d.size() + 7);
        return d;
    }());
    const int S = z.hucreSayisi, D = z.gunSayisi, H = z.saatSayisi;
    // Bit h of a day's mask says whether the hour is in use at all, so a count of 2 still gives 1.
    for (int c = 0; c < z.sinifSayisi; ++c)
        for (int g = 0; g < D; ++g)
            for (int h = 0; h < H; ++h)
                ASSERT_EQ((z.sinifMaskesi[c * D + g] >> h) & 1, s.sinif[c * S + g * H + h] > 0 ? 1u : 0u);
    for (int t = 0; t < z.ogretmenSayisi; ++t)
        for (int g = 0; g < D; ++g)
            for (int h = 0; h < H; ++h)
                ASSERT_EQ((z.ogretmenMaskesi[t * D + g] >> h) & 1,
                          s.ogretmen[t * S + g * H + h] > 0 ? 1u : 0u);
    // The slot records: the XOR of one plus the class-list entry of every block of the class there.
    std::vector<std::int32_t> girdiler(z.sinifHucreGirdisi.size(), 0);
    // One is added because entry 0 would otherwise leave no trace in the XOR. A slot holding
    // entries 0 and 1 reads 1 ^ 2 = 3, and taking entry 1 out with another XOR of 2 gives 1 again.
    for (int b = 0; b < z.blokSayisi(); ++b) {
        const _Blok& k = z.bloklar[b];
        if (z.baslangic[b] < 0) continue;
        for (int i = 0; i < k.siniflar.say; ++i)
            for (int j = 0; j < k.uzunluk; ++j)
                girdiler[z.siniflari(k)[i] * S + z.baslangic[b] + j] ^= z.blokGirdileri[k.girdiBasi + i] + 1;
    }
    ASSERT_EQ(z.sinifHucreGirdisi, girdiler);
    // The class lists' copies of the starts.
    for (std::size_t e = 0; e < z.sinifBlokListesi.size(); ++e)
        ASSERT_EQ(z.girdiBaslangici[e], z.baslangic[z.sinifBlokListesi[e]]) << e;
    for (std::size_t e = 0; e < z.sinifBlokListesi.size(); ++e) {
        const int bas = z.baslangic[z.sinifBlokListesi[e]];
        // The unplaced case needs its own value: -1 / H rounds to 0 and would pass for the first
        // day.
        ASSERT_EQ(z.girdiGunu[e], bas >= 0 ? bas / H : -1) << e;
    }
    // The day records: each class's entries started on each day, one bit an entry of a short list.
    for (int c = 0; c < z.sinifSayisi; ++c) {
        const int ilk = z.sinifBlokBasi[c], son = z.sinifBlokBasi[c + 1];
        for (int g = 0; g < D; ++g) {
            std::uint64_t beklenen = 0;
            // Bits count from the start of the class's own list, so with ilk = 3 entry 5 is bit 2.
            // A list of more than 64 entries does not fit the word, and its records are expected
            // to stay 0.
            for (int e = ilk; e < son && son - ilk <= 64; ++e)
                if (z.girdiGunu[e] == g) beklenen |= std::uint64_t{1} << (e - ilk);
            ASSERT_EQ(z.sinifGunGirdileri[c * D + g], beklenen) << c << " " << g;
        }
    }
    for (int b = 0; b < z.blokSayisi(); ++b) {
        if (z.baslangic[b] >= 0) {
            ASSERT_EQ(z.cakisiyorMu(b), cakisiyor(z, s, b)) << b;
        }
    }
}

inline int toplamBlok(const OkulVerisi& v) {
    int n = 0;
    for (const Ders& d : v.dersler) n += static_cast<int>(d.bloklar.size());
    return n;
}

}  // namespace motor_test
