#pragma once

#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "bench/qt_bench.h"
#include "bilesenler/gezgin.h"
#include "ekranlar/okul_ekrani.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/dosya_deposu.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"

// A built-in sample-school profile by its id.
inline tevrine_motor::OkulProfili ornekProfil(const std::string& kimlik) {
    for (const auto& p : tevrine_motor::ornekProfiller())
        if (p.kimlik == kimlik) return p;
    throw std::invalid_argument(kimlik);
}

// Times one change, from the edit to a school screen that shows it: the screen opens on `bolum` (or
// where the school opens by itself) in a large window, and `degistir` makes the n-th change.
inline void ekranDegisikligiOlc(benchmark::State& durum, Okul okul, std::optional<Bolum> bolum,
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
