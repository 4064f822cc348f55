#pragma once

#include <string_view>

#include "tevrine_motor/senaryolar.h"
#include "veri/okul.h"

// A complete, unsaved sample school made from a built-in profile by the engine's generator: readable
// teacher names, full branch names, the generated closed hours as cell codes and workplace days. Two
// calls with one profile give schools that differ only in id and update time. Throws VeriHatasi for a
// profile beyond the generator's limits.
Okul ornekOkul(const tevrine_motor::OkulProfili& profil);

// The built-in profile with that id ("anadolu-buyuk"), or nullptr.
const tevrine_motor::OkulProfili* ornekProfili(std::string_view kimlik);
