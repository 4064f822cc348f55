#pragma once

// What the benchmarks over screens share: the sample schools by name and one measured change on an
// open school screen.
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "bilesenler/gezgin.h"
#include "ekranlar/okul_ekrani.h"
#include "ornek_profil.h"
#include "qt_bench.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/dosya_deposu.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"

// Opens the school screen over `okul` (on `bolum` when given) in a 1440×900 window; each iteration
// makes one change, handed a running number from 1, and lets the screen show it.
inline void ekranDegisikligi(benchmark::State& durum, Okul okul, std::optional<Bolum> bolum,
                             const std::function<void(OkulDurumu&, int)>& degistir) {
    QTemporaryDir klasor;
    DosyaDeposu depo(klasor.path());
    Gezgin gezgin;
    gezgin.resize(1440, 900);
    gezgin.show();
    auto* ekran = new OkulEkrani(std::make_shared<Okul>(std::move(okul)), depo);
    gezgin.sayfaAc(ekran);
    if (bolum) ekran->_git(*bolum);
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : durum) {
        degistir(ekran->durum(), ++n);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    ekran->durum().dispose();
}
