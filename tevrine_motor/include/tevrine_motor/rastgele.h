#pragma once

#include <cstdint>

namespace tevrine_motor {

// Mulberry32: the one seeded random source of the engine and the duty roster.
class Rastgele {
public:
    explicit Rastgele(std::int64_t tohum) : durum(static_cast<std::uint32_t>(tohum)) {}

    // A value in [0, 1).
    double sonraki() {
        durum += 0x6D2B79F5u;
        std::uint32_t t = durum;
        t = (t ^ (t >> 15)) * (t | 1u);
        t ^= t + (t ^ (t >> 7)) * (t | 61u);
        return static_cast<double>(t ^ (t >> 14)) / 4294967296.0;
    }

    // floor(sonraki() * n); always one draw, also for n == 0.
    int tamsayi(int n) { return static_cast<int>(sonraki() * n); }

    std::uint32_t durum;
};

}  // namespace tevrine_motor
