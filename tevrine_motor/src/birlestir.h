#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tevrine_motor {

// The parts joined by the separator, as the engine's ids and messages name several classes.
inline std::string birlestir(const std::vector<std::string>& parcalar, std::string_view ayrac) {
    std::string sonuc;
    for (const auto& parca : parcalar) {
        if (!sonuc.empty()) sonuc += ayrac;
        sonuc += parca;
    }
    return sonuc;
}

}  // namespace tevrine_motor
