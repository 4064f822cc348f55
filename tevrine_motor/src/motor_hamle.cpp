#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

#include "motor_cozucu.h"

namespace tevrine_motor {

void Cozucu::hamleKur() {
    hamleBloklari.clear();
    hamleHedefleri.clear();
    hamleEskileri.clear();
    hamleGunDegisimi = {};
    hamleSinifi = -1;
}

// Inlined always: the scans add a block in their inner loops.
[[gnu::always_inline]] inline void Cozucu::hamleEkle(int b, int hedef, int eski) {
    hamleBloklari.push_back(b);
    hamleHedefleri.push_back(hedef);
    hamleEskileri.push_back(eski);
}

[[gnu::always_inline]] inline void Cozucu::hamleEkle(int b, int hedef) { hamleEkle(b, hedef, baslangic[b]); }

inline _HamleYazici Cozucu::hamleYazici() {
    return {hamleBloklari.sonu(), hamleHedefleri.sonu(), hamleEskileri.sonu()};
}

inline void Cozucu::hamleyiTamamla(const _HamleYazici& yazici) {
    hamleBloklari.uzat(yazici.say);
    hamleHedefleri.uzat(yazici.say);
    hamleEskileri.uzat(yazici.say);
}

void Cozucu::kumeKur(int b) {
    for (int c : siniflari(bloklar[b])) sinifIsareti[c] = 1;
}

void Cozucu::kumeBosalt(int b) {
    for (int c : siniflari(bloklar[b])) sinifIsareti[c] = 0;
}

bool Cozucu::disariTasiyorMu(int b) const {
    for (int c : siniflari(bloklar[b]))
        if (!sinifIsareti[c]) return true;
    return false;
}

bool Cozucu::tasimaHamlesi(int b) {
    const _Blok& k = bloklar[b];
    const int hedef = adaylari(k)[rastgele.tamsayi(k.adaylar.say)];
    if (hedef == baslangic[b]) return false;
    hamleEkle(b, hedef);
    if (k.siniflar.say == 1) hamleSinifi = sinifListesi[k.siniflar.bas];
    return true;
}

bool Cozucu::pencereHamlesi(int b, int hedef) {
    const _Blok& k = bloklar[b];
    const int s = baslangic[b];
    const int L = k.uzunluk;
    if (hedef == -1) hedef = adaylari(k)[rastgele.tamsayi(k.adaylar.say)];
    if (hedef == s) return false;
    if (hucreGunu[hedef] == hucreGunu[s] && std::abs(s - hedef) < L) return false;
    hamleEkle(b, hedef);
    if (k.siniflar.say == 1) {
        hamleSinifi = sinifListesi[k.siniflar.bas];
        return pencereIcindekileriTasiTekSinif(b, hedef);
    }
    blokDamgalari.yeni();
    blokDamgalari.koy(b);
    kumeKur(b);
    const bool oldu = pencereIcindekileriTasi(b, hedef);
    kumeBosalt(b);
    return oldu;
}

// The blocks of b's classes inside the target window move into the window b leaves. A class free
// throughout the window has none there; for the others its entries in the window are found as for
// a block of one class. b lies outside the window and the blocks stamped before inside it, so no
// stamped block reaches out of it.
bool Cozucu::pencereIcindekileriTasi(int b, int hedef) {
    const _Blok& k = bloklar[b];
    const int kayma = baslangic[b] - hedef;
    const std::uint64_t pencere = k.saatDizisi << hucreSaati[hedef];
    const std::uint64_t* maske = sinifMaskesi.data() + hucreGunu[hedef];
    const int* bas = girdiBaslangici.data();
    for (int c : siniflari(k)) {
        const std::uint64_t dolu = maske[c * gunSayisi] & pencere;
        if (dolu == 0) continue;
        int m = 0;
        if (!penceredekiGirdiler(c, k, hedef, dolu, m)) return false;
        for (int j = 0; j < m; ++j) {
            const int e = sinifAdaylari[j];
            const int C = sinifBlokListesi[e];
            if (blokDamgalari.varMi(C)) continue;
            if (!tasinabilir(C, bas[e] + kayma)) return false;
            blokDamgalari.koy(C);
            hamleEkle(C, bas[e] + kayma);
        }
    }
    return true;
}

// Whether each hour of the window of k's length from hedef holds at most one of class c's blocks.
[[gnu::always_inline]] inline bool Cozucu::penceredeTekBlok(int c, const _Blok& k, int hedef) const {
    const std::int16_t* sayac = &sinifDolu[static_cast<std::size_t>(c) * hucreSayisi + hedef];
    return k.seritler != 0 ? (_asanSeritler(_dortSayac(sayac), 1) & k.seritler) == 0
                           : std::all_of(sayac, sayac + k.uzunluk, [](std::int16_t n) { return n <= 1; });
}

// The same for a block of one class: its class lists each block once, and b itself lies outside
// the target window, so no block needs a stamp. Where the class is free throughout the window, no
// block can overlap it. A block moves along only where it has no other class, so no class needs a
// mark either. Where each occupied hour of the window holds one block, the slot records name the
// blocks, which are tested and added as they are met, in hour order: a move's outcome does not
// depend on the order of its blocks. All without a branch, as the caller drops a move that comes
// out void; a block reaching out of the window voids it, and its start is tested as slot 0.
bool Cozucu::pencereIcindekileriTasiTekSinif(int b, int hedef) {
    const _Blok& k = bloklar[b];
    const int c = sinifListesi[k.siniflar.bas];
    std::uint64_t dolu = sinifMaskesi[c * gunSayisi + hucreGunu[hedef]] & (k.saatDizisi << hucreSaati[hedef]);
    if (dolu == 0) return true;
    const int kayma = baslangic[b] - hedef;
    const int* bas = girdiBaslangici.data();
    const int* girdiBloku = sinifBlokListesi.data();
    bool tasinir = true;
    _HamleYazici yaz = hamleYazici();
    if (penceredeTekBlok(c, k, hedef)) {
        const int* uzunluk = girdiUzunlugu.data();
        const int hedefSonu = hedef + k.uzunluk;
        const int gunBasi = hedef - hucreSaati[hedef];
        const std::int32_t* girdi = &sinifHucreGirdisi[static_cast<std::size_t>(c) * hucreSayisi + gunBasi];
        while (dolu != 0) {
            const int e = girdi[std::countr_zero(dolu)] - 1;
            const int son = bas[e] + uzunluk[e];
            const bool icinde = (bas[e] >= hedef) & (son <= hedefSonu);
            dolu &= ~std::uint64_t{0} << (son - 1 - gunBasi) << 1;
            const int yeni = (bas[e] + kayma) & -static_cast<int>(icinde);
            tasinir &= icinde & girdiTasinirMi(e, yeni);
            yaz.ekle(girdiBloku[e], yeni, bas[e]);
        }
        hamleyiTamamla(yaz);
        return tasinir;
    }
    int m = 0;
    if (!penceredekiGirdiler(c, k, hedef, dolu, m)) return false;
    for (int j = 0; j < m; ++j) {
        const int e = sinifAdaylari[j];
        tasinir &= girdiTasinirMi(e, bas[e] + kayma);
        yaz.ekle(girdiBloku[e], bas[e] + kayma, bas[e]);
    }
    hamleyiTamamla(yaz);
    return tasinir;
}

// Class c's entries whose blocks overlap the window of k's length from hedef, into sinifAdaylari;
// false where one of them reaches out of the window. `dolu` holds the class's occupied hours in the
// window. Where each of those holds one block, the slot records name the blocks; else the class's
// list is scanned, branch-free, from the list's own copy of the starts.
bool Cozucu::penceredekiGirdiler(int c, const _Blok& k, int hedef, std::uint64_t dolu, int& m) {
    const int hedefSonu = hedef + k.uzunluk;
    const int* bas = girdiBaslangici.data();
    const int* uzunluk = girdiUzunlugu.data();
    int* aday = sinifAdaylari.data();
    if (penceredeTekBlok(c, k, hedef)) {
        const int gunBasi = hedef - hucreSaati[hedef];
        const std::int32_t* girdi = &sinifHucreGirdisi[static_cast<std::size_t>(c) * hucreSayisi + gunBasi];
        bool icinde = true;
        while (dolu != 0) {
            const int e = girdi[std::countr_zero(dolu)] - 1;
            icinde &= (bas[e] >= hedef) & (bas[e] + uzunluk[e] <= hedefSonu);
            // Its hours are done with.
            dolu &= ~std::uint64_t{0} << (bas[e] + uzunluk[e] - 1 - gunBasi) << 1;
            aday[m++] = e;
        }
        return icinde;
    }
    for (int e = sinifBlokBasi[c]; e < sinifBlokBasi[c + 1]; ++e) {
        aday[m] = e;
        m += (bas[e] < hedefSonu) & (bas[e] + uzunluk[e] > hedef);
    }
    for (int j = 0; j < m; ++j)
        if (bas[aday[j]] < hedef || bas[aday[j]] + uzunluk[aday[j]] > hedefSonu) return false;
    return true;
}

// A day move of a block of one class: the class's blocks on the two days in list order, each tested
// and added as it is met in the class's day records where its list fits them, else gathered first
// from the list; without a branch, as above.
bool Cozucu::gunHamlesiTekSinif(int b, int d, int gun) {
    const int kayma = (gun - d) * saatSayisi;
    const int c = sinifListesi[bloklar[b].siniflar.bas];
    const int ilk = sinifBlokBasi[c];
    const int son = sinifBlokBasi[c + 1];
    const int* bas = girdiBaslangici.data();
    const int* gunu = girdiGunu.data();
    const int* girdiBloku = sinifBlokListesi.data();
    bool tasinir = true;
    _HamleYazici yaz = hamleYazici();
    // Forth from d, back from gun, without a branch: which it is follows no pattern.
    const auto ekle = [&](int e) __attribute__((always_inline)) {
        const int yeni = bas[e] - kayma + ((2 * kayma) & -static_cast<int>(gunu[e] == d));
        tasinir &= girdiTasinirMi(e, yeni);
        yaz.ekle(girdiBloku[e], yeni, bas[e]);
    };
    if (son - ilk <= 64) {
        const std::uint64_t* gunler = &sinifGunGirdileri[static_cast<std::size_t>(c) * gunSayisi];
        for (std::uint64_t secili = gunler[d] | gunler[gun]; secili != 0; secili &= secili - 1)
            ekle(ilk + std::countr_zero(secili));
    } else {
        int* aday = sinifAdaylari.data();
        int m = 0;
        for (int e = ilk; e < son; ++e) {
            aday[m] = e;
            m += (gunu[e] == d) | (gunu[e] == gun);
        }
        for (int j = 0; j < m; ++j) ekle(aday[j]);
    }
    hamleyiTamamla(yaz);
    return tasinir;
}

bool Cozucu::gunHamlesi(int b, int gun) {
    const int d = hucreGunu[baslangic[b]];
    if (gun == -1) {
        gun = rastgele.tamsayi(gunSayisi - 1);
        if (gun >= d) ++gun;
    }
    // In a one-day week the drawn day lies outside the week.
    if (gun == d || gun < 0 || gun >= gunSayisi) return false;
    if (bloklar[b].siniflar.say == 1) {
        hamleSinifi = sinifListesi[bloklar[b].siniflar.bas];
        if (!gunHamlesiTekSinif(b, d, gun) || hamleBloklari.empty()) return false;
        hamleGunDegisimi = {b, d, gun};
        return true;
    }
    const int kayma = (gun - d) * saatSayisi;
    blokDamgalari.yeni();
    kumeKur(b);
    // Through the class lists' own copies of the starts and days, one run per class.
    const int* girdiBas = girdiBaslangici.data();
    const int* girdiGun = girdiGunu.data();
    bool oldu = true;
    for (int c : siniflari(bloklar[b])) {
        for (int e = sinifBlokBasi[c]; e < sinifBlokBasi[c + 1]; ++e) {
            const int cGunu = girdiGun[e];
            if (cGunu != d && cGunu != gun) continue;
            const int C = sinifBlokListesi[e];
            if (blokDamgalari.varMi(C)) continue;
            const int bas = girdiBas[e];
            const int yeni = cGunu == d ? bas + kayma : bas - kayma;
            if (!tasinabilir(C, yeni)) {
                oldu = false;
                break;
            }
            blokDamgalari.koy(C);
            hamleEkle(C, yeni);
        }
        if (!oldu) break;
    }
    kumeBosalt(b);
    if (!oldu || hamleBloklari.empty()) return false;
    hamleGunDegisimi = {b, d, gun};
    return true;
}

// A block may be shifted to a start it is allowed at, and only along with all of its classes.
bool Cozucu::tasinabilir(int C, int yeni) const {
    if (!izinliMi(C, yeni)) return false;
    return bloklar[C].siniflar.say <= 1 || !disariTasiyorMu(C);
}

}  // namespace tevrine_motor
