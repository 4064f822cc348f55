#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "bilesenler/gezgin.h"
#include "tema/stil_sayfasi.h"
#include "veri/dosya_deposu.h"

// The main of a benchmark over widgets: an offscreen application, then the benchmarks asked for.
inline int qtBenchmarklariniCalistir(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    // The style and style sheet the program runs with: polishing widgets under it costs a good part
    // of every rebuild.
    temaUygula(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A shown window of desktop size over a store in a temporary folder.
struct BenchPenceresi {
    BenchPenceresi() {
        gezgin.resize(1440, 900);
        gezgin.show();
    }

    QTemporaryDir klasor;
    DosyaDeposu depo{klasor.path()};
    Gezgin gezgin;
};

// Runs what one change sent (notifications, layouts) as the event loop would, deleting what it
// retired too: left alive, replaced widgets pile up from one iteration to the next.
inline void olaylariIsle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
