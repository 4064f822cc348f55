#pragma once

// Preference scores read from the day masks: one step per day instead of one per hour.
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

#include "motor_cozucu.h"

namespace tevrine_motor {

// The baseline x86-64 target has no popcount instruction, and the library call costs more than this.
inline int _saatSay(std::uint64_t m) {
    m -= (m >> 1) & 0x5555555555555555u;
    m = (m & 0x3333333333333333u) + ((m >> 2) & 0x3333333333333333u);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((m * 0x0101010101010101u) >> 56);
}

inline int Cozucu::ogretmenPuani(int t) const {
    const std::uint64_t* maske = &ogretmenMaskesi[t * gunSayisi];
    const int enFazla = gunlukEnFazla[t];
    int puan = 0;
    int calisilan = 0;
    for (int g = 0; g < gunSayisi; ++g) {
        const std::uint64_t m = maske[g];
        if (m == 0) continue;
        const int k = _saatSay(m);
        const int ilk = std::countr_zero(m);
        const int son = 63 - std::countl_zero(m);
        puan += _sabit::ogretmenBosluk * (son - ilk + 1 - k);
        if (k == 1) puan += _sabit::tekSaat;
        if (k > enFazla) puan += _sabit::gunlukFazla * (k - enFazla);
        ++calisilan;
    }
    if (bosGunIster[t] && calisilan == gunSayisi) puan += _sabit::bosGun;
    return puan;
}

inline int Cozucu::sinifPuani(int c) const {
    const std::uint64_t* maske = &sinifMaskesi[c * gunSayisi];
    int puan = 0;
    for (int g = 0; g < gunSayisi; ++g) {
        const std::uint64_t m = maske[g];
        if (m == 0) continue;
        const int son = 63 - std::countl_zero(m);
        puan += _sabit::sinifBosluk * (son + 1 - _saatSay(m));
    }
    return puan;
}

inline void Cozucu::tercihYenile(std::span<const int> ogretmenKumesi, std::span<const int> sinifKumesi) {
    geriOgretmenler.clear();
    geriSiniflar.clear();
    for (int t : ogretmenKumesi) {
        const int eski = ogretmenPuanlari[t];
        geriOgretmenler.emplace_back(t, eski);
        const int yeni = ogretmenPuani(t);
        ogretmenPuanlari[t] = yeni;
        tercihToplami += yeni - eski;
    }
    for (int c : sinifKumesi) {
        const int eski = sinifPuanlari[c];
        geriSiniflar.emplace_back(c, eski);
        const int yeni = sinifPuani(c);
        sinifPuanlari[c] = yeni;
        tercihToplami += yeni - eski;
    }
}

inline void Cozucu::tercihGeriAl() {
    for (const auto& [t, eski] : geriOgretmenler) {
        tercihToplami += eski - ogretmenPuanlari[t];
        ogretmenPuanlari[t] = eski;
    }
    for (const auto& [c, eski] : geriSiniflar) {
        tercihToplami += eski - sinifPuanlari[c];
        sinifPuanlari[c] = eski;
    }
}

}  // namespace tevrine_motor
