#pragma once

#include <QPoint>
#include <QTest>
#include <optional>

#include "bilesenler/tanitim.h"
#include "bilesenler/tanitim_katmani.h"

// Where in its window to press the target of the tour's step so that both the target and the tour
// take the press: the target's middle, once the layer's hole stands over it as it is now. The hole
// follows the target at each measurement, and a screen still settling on a loaded machine moves the
// target in between. None when the hole does not come over it.
inline std::optional<QPoint> delikteBasilacakYer(const TanitimKatmani* katman) {
    const TanitimAdimi* adim = Tanitim::tur().adim();
    const QWidget* hedef = adim && adim->hedefAnahtari ? tanitimHedefiBul(*adim->hedefAnahtari) : nullptr;
    if (!hedef) return std::nullopt;
    const auto orta = [&] { return katman->mapFromGlobal(hedef->mapToGlobal(hedef->rect().center())); };
    if (!QTest::qWaitFor([&] { return katman->delik() && katman->delik()->contains(orta()); }, 5000))
        return std::nullopt;
    return katman->mapTo(katman->window(), orta());
}
