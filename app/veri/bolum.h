#pragma once

// The sections of the school screen, in the order of its rail; a pre-check finding names the one
// where it is fixed.
enum class Bolum { genel, siniflar, ogretmenler, derslikler, dersler, program, nobet };

inline constexpr int bolumSayisi = 7;

constexpr int bolumSirasi(Bolum b) { return static_cast<int>(b); }
// The section at a rail position; positions outside the rail give the last section.
constexpr Bolum bolumSirada(int sira) {
    return sira < 0 || sira >= bolumSayisi ? Bolum::nobet : static_cast<Bolum>(sira);
}
