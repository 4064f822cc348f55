#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <exception>
#include <optional>

#include "tevrine_motor/model.h"
#include "tevrine_motor/motor.h"
#include "veri/kayitli_program.h"

struct Okul;

// The outcome of one distribution: a new stored timetable, or the reasons why none was made.
struct DagitimSonucu {
    std::optional<KayitliProgram> dagitilanProgram;
    QStringList sebepler;
};

// The solver settings of a distribution: the search time in seconds as the budget, the given seed or,
// without one, the lowest 31 bits of the current time in milliseconds.
tevrine_motor::CozumAyari dagitimAyari(int saniye, std::optional<int> tohum = std::nullopt);

// One distribution of the school's lesson blocks. The engine input, the settings and the signature are
// made here on the caller's thread; the solver and the checker run on a worker over copies of them, so
// the school may change or go away while the future runs. A failure of the conversion throws at once;
// one of the engine reaches the future (see hataMetni). The benchmark passes `istatistik` to read the
// search's figures; it must outlive the future.
QFuture<DagitimSonucu> programiDagit(const Okul& okul, int saniye, std::optional<int> tohum = std::nullopt,
                                     tevrine_motor::CozumIstatistigi* istatistik = nullptr);

// Ends every running distribution at the engine's next clock read, each with its best placement so far.
// Runs by itself when the application is about to quit, so quitting never waits for a search.
void dagitimlariDurdur();

// The user-facing text of a failure, also of one carried out of a worker by a future.
QString hataMetni(const std::exception_ptr& hata);
