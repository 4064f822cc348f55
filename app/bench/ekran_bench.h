#pragma once

// One measured change on an open school screen, for the benchmarks over screens.
#include <functional>
#include <memory>
#include <optional>

#include "ekranlar/okul_ekrani.h"
#include "ornek_profil.h"
#include "qt_bench.h"
#include "veri/nobet_dagitimi.h"
#include "veri/okul_durumu.h"

// The largest sample school with a timetable of the first placement, twelve posts in two blocks and
// a distributed roster, built once.
inline const Okul& nobetliBuyukOkul() {
    static const Okul okul = [] {
        Okul o = dagitilmisOrnekOkul("anadolu-buyuk", 0);
        o.nobetBloklari = {NobetBlogu{.id = QStringLiteral("a"), .ad = QStringLiteral("A Blok")},
                           NobetBlogu{.id = QStringLiteral("b"), .ad = QStringLiteral("B Blok")}};
        for (int i = 0; i < 12; ++i)
            o.nobetYerleri.append(NobetYeri{.id = QStringLiteral("y%1").arg(i),
                                            .ad = QStringLiteral("Yer %1").arg(i),
                                            .kisi = 1 + i % 2,
                                            .blok = i < 6 ? QStringLiteral("a") : QStringLiteral("b")});
        o.nobet = nobetDagit(o, 1).atamalar;
        return o;
    }();
    return okul;
}

// A section page of type `Sayfa` on its own over the largest sample school, in a desktop-size window.
template <class Sayfa>
struct BuyukOkulSayfasi {
    BuyukOkulSayfasi() {
        pencere.gezgin.sayfaAc(sayfa);
        QCoreApplication::processEvents();
    }
    ~BuyukOkulSayfasi() { durum->dispose(); }

    BenchPenceresi pencere;
    std::shared_ptr<OkulDurumu> durum = std::make_shared<OkulDurumu>(
        std::make_shared<Okul>(ornekOkul(ornekProfil("anadolu-buyuk"))), pencere.depo);
    Sayfa* sayfa = new Sayfa(durum, [](Bolum) {});
};

// Opens the school screen over `okul` (on `bolum` when given) in a desktop-size window; each iteration
// makes one change, handed a running number from 1, and lets the screen show it.
inline void ekranDegisikligi(benchmark::State& durum, Okul okul, std::optional<Bolum> bolum,
                             const std::function<void(OkulDurumu&, int)>& degistir) {
    BenchPenceresi pencere;
    auto* ekran = new OkulEkrani(std::make_shared<Okul>(std::move(okul)), pencere.depo);
    pencere.gezgin.sayfaAc(ekran);
    if (bolum) ekran->_git(*bolum);
    // The page left behind goes now, as the event loop would delete it; alive, it would refresh too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    int n = 0;
    for (auto _ : durum) {
        degistir(ekran->durum(), ++n);
        olaylariIsle();
    }
    ekran->durum().dispose();
}
