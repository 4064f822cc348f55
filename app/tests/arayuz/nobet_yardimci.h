#pragma once

#include <QPointer>
#include <optional>

#include "arayuz_yardimci.h"
#include "ekranlar/nobet/nobet_sayfasi.h"
#include "ekranlar/okul_ekrani.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

// The school screen over a temporary store, opened at its duty section, with the clicks and drags
// the duty page's tests drive it by.
class NobetEkraniTesti : public DepoluPencereTesti {
protected:
    NobetSayfasi* ac(Okul okul) {
        gezgin.resize(1000, 1600);  // every card and table in sight, for the clicks and drags
        ekran_ = new OkulEkrani(std::make_shared<Okul>(std::move(okul)), *depo);
        gezgin.sayfaAc(ekran_);
        bekle();
        ekran_->_git(Bolum::nobet);
        bekle();
        return gezgin.findChild<NobetSayfasi*>();
    }

    OkulDurumu& durum() const { return ekran_->durum(); }
    const Okul& okul() const { return *ekran_->okul(); }

    void tikla(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        bekle();
    }

    // A whole drag with the mouse: press on `kaynak`, move over `hedef` at `nokta` (its centre when
    // not given), release there.
    void surukle(QWidget* kaynak, QWidget* hedef, std::optional<QPoint> nokta = std::nullopt) {
        ASSERT_NE(kaynak, nullptr);
        ASSERT_NE(hedef, nullptr);
        const QPoint basis = kaynak->mapTo(&gezgin, QPoint(8, kaynak->height() / 2));
        const QPoint son = hedef->mapTo(&gezgin, nokta.value_or(hedef->rect().center()));
        QTest::mousePress(gezgin.windowHandle(), Qt::LeftButton, {}, basis);
        QTest::mouseMove(gezgin.windowHandle(), basis + QPoint(12, 12));
        QTest::mouseMove(gezgin.windowHandle(), son);
        QTest::mouseRelease(gezgin.windowHandle(), Qt::LeftButton, {}, son);
        bekle();
    }

    QPointer<OkulEkrani> ekran_;
};
