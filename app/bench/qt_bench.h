#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

// The main of a benchmark over widgets: an offscreen application, then the benchmarks asked for.
inline int qtBenchmarklariniCalistir(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
