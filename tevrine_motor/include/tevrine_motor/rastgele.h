#pragma once

#include <cstdint>

namespace tevrine_motor {

// Mulberry32: the one seeded random source of the engine and the duty roster.
class Rastgele {
public:
    explicit Rastgele(std::int64_t tohum) : durum(static_cast<std::uint32_t>(tohum)) {}

    // A value in [0, 1).
    double sonraki() {
        durum += adim;
        return static_cast<double>(karistir(durum)) / 4294967296.0;
    }

    // floor(sonraki() * n); always one draw, also for n == 0.
    int tamsayi(int n) {
        durum += adim;
        return olcekle(karistir(durum), n);
    }

    // What tamsayi(n) would give as the k-th draw from now, k >= 1, without drawing; atla(k) then
    // takes k draws.
    int ilerideTamsayi(int k, int n) const {
        return olcekle(karistir(durum + static_cast<std::uint32_t>(k) * adim), n);
    }
    void atla(int k) { durum += static_cast<std::uint32_t>(k) * adim; }

    std::uint32_t durum;

private:
    static constexpr std::uint32_t adim = 0x6D2B79F5u;

    static std::uint32_t karistir(std::uint32_t t) {
        t = (t ^ (t >> 15)) * (t | 1u);
        t ^= t + (t ^ (t >> 7)) * (t | 61u);
        return t ^ (t >> 14);
    }

    // Below 2^21 a 32-bit draw times n is exact in a double, so its floor is the integer product's
    // high word, without the conversions.
    static int olcekle(std::uint32_t x, int n) {
        if (static_cast<std::uint32_t>(n) < (std::uint32_t{1} << 21))
            return static_cast<int>((std::uint64_t{x} * static_cast<std::uint32_t>(n)) >> 32);
        return static_cast<int>(static_cast<double>(x) / 4294967296.0 * n);
    }
};

}  // namespace tevrine_motor
