#pragma once

#include <stdexcept>
#include <string>

#include "tevrine_motor/senaryolar.h"

// A built-in sample profile by its id, for the benchmarks over the sample schools.
inline tevrine_motor::OkulProfili ornekProfil(const std::string& kimlik) {
    for (const auto& p : tevrine_motor::ornekProfiller())
        if (p.kimlik == kimlik) return p;
    throw std::invalid_argument(kimlik);
}
