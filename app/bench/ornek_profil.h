#pragma once

#include <stdexcept>
#include <string>

#include "tevrine_motor/senaryolar.h"
#include "veri/dagitim.h"
#include "veri/ornek_okul.h"

// A built-in sample profile by its id; a benchmark asking for another is a mistake in the benchmark.
inline tevrine_motor::OkulProfili ornekProfil(const std::string& kimlik) {
    const tevrine_motor::OkulProfili* profil = ornekProfili(kimlik);
    if (!profil) throw std::invalid_argument(kimlik);
    return *profil;
}

// A sample school with the timetable that a distribution of `saniye` seconds under seed 1 makes
// (0: the first placement only).
inline Okul dagitilmisOrnekOkul(const std::string& kimlik, int saniye) {
    Okul okul = ornekOkul(ornekProfil(kimlik));
    QFuture<DagitimSonucu> is = programiDagit(okul, saniye, 1);
    is.waitForFinished();
    okul.program = is.result().dagitilanProgram;
    return okul;
}
