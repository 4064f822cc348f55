#pragma once

#include <vector>

#include "tevrine_motor/model.h"

namespace tevrine_motor {

// Checks placements against the input independently of the solver: violation
// messages in the order found, and the teachers' idle-hour figures.
DenetimSonucu denetle(const OkulVerisi& veri, const std::vector<Yerlesim>& yerlesimler);

}  // namespace tevrine_motor
