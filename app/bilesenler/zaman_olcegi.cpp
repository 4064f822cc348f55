#include "bilesenler/zaman_olcegi.h"

#include <algorithm>
#include <cmath>

double& zamanOlcegi() {
    static double olcek = 1.0;
    return olcek;
}

int olcekli(int ms) { return std::max(1, static_cast<int>(std::lround(ms * zamanOlcegi()))); }
