#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "tevrine_motor/model.h"

namespace tevrine_motor {

// Places every block of every lesson into the week within the time budget of the settings.
// Throws std::invalid_argument for an input the engine cannot represent (a lesson naming an
// unknown class, teacher or room group, a block shorter than one hour, more than 64 hours a day).
CozumSonucu coz(const OkulVerisi& verisi, const CozumAyari& ayari);

// Engine-internal, not part of the product's interface: lets the application end a run when it
// quits, tests replay a run with their own clock, and the benchmark read the search figures.
struct CozumIstatistigi {
    int gecis = 0;               // annealing passes run
    std::int64_t iterasyon = 0;  // annealing iterations run
    // Steady-clock milliseconds until the first placement without hard violations, -1 if never.
    std::int64_t ilkTemizMs = -1;
};

struct CozumKancalari {
    // Milliseconds on any monotonic time line; only differences matter. Empty: the steady clock.
    std::function<std::int64_t()> saat;
    // Once true, the run stops at its next clock read and returns its best placement so far.
    const std::atomic<bool>* durdur = nullptr;
    // Filled during the run when given; never influences the search.
    CozumIstatistigi* istatistik = nullptr;
};

CozumSonucu coz(const OkulVerisi& verisi, const CozumAyari& ayari, const CozumKancalari& kancalar);

}  // namespace tevrine_motor
