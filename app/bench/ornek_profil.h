#pragma once

#include <stdexcept>
#include <string>

#include "tevrine_motor/senaryolar.h"
#include "veri/ornek_okul.h"

// A built-in sample profile by its id; a benchmark asking for another is a mistake in the benchmark.
inline tevrine_motor::OkulProfili ornekProfil(const std::string& kimlik) {
    const tevrine_motor::OkulProfili* profil = ornekProfili(kimlik);
    if (!profil) throw std::invalid_argument(kimlik);
    return *profil;
}
