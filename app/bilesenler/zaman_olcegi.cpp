/*
 * Shares two process-wide settings by reference, so a write affects later calls.
 */
#include "bilesenler/zaman_olcegi.h"

#include <algorithm>
#include <cmath>

double& zamanOlcegi() {
    static double olcek = 1.0;
    return olcek;
}

bool& kendiligindenGitmeTutulur() {
    static bool tutulur = false;
    return tutulur;
}

// At scale 0.01, 40 ms rounds to 0 and becomes 1.
int olcekli(int ms) { return std::max(1, static_cast<int>(std::lround(ms * zamanOlcegi()))); }
