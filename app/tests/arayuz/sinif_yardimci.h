#pragma once

#include <QPointer>
#include <QPushButton>
#include <memory>

#include "arayuz_yardimci.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/onay.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

// A window test over one school in a temporary store, edited through its own edit state.
class OkulluPencereTesti : public DepoluPencereTesti {
public:
    void SetUp() override {
        DepoluPencereTesti::SetUp();
        okul.id = QStringLiteral("okul_test");
    }

    void TearDown() override {
        DepoluPencereTesti::TearDown();
        if (durum) durum->dispose();
        durum.reset();
    }

    OkulDurumu& durumuKur() {
        durum = std::make_unique<OkulDurumu>(okul, *depo);
        return *durum;
    }

    // Opens a dialog above an empty page, as the pages do.
    template <class T>
    T* pencereyiAc(T* pencere) {
        gezgin.sayfaAc(new QWidget);
        pencereAc<bool>(gezgin.ustRota(), pencere, nullptr);
        bekle();
        return pencere;
    }

    // Answers every confirmation with `cevap` and keeps what was asked.
    void onaylari(bool cevap) {
        onayKancasi() = [this, cevap](QWidget*, const OnayIstegi& istek, OnayCevabi yanit) {
            sorulanlar.append(istek);
            yanit(cevap);
        };
    }

    static Sinif sinif(const QString& id, const QString& ad, int duzey = 9) {
        Sinif s;
        s.id = id;
        s.ad = ad;
        s.duzey = duzey;
        return s;
    }

    static Ders ders(const QString& id, QStringList siniflar, int saat) {
        Ders d;
        d.id = id;
        d.ad = id;
        d.siniflar = std::move(siniflar);
        d.bloklar = {saat};
        return d;
    }

    void tikla(const QString& ad) {
        auto* d = gezgin.findChild<QAbstractButton*>(ad);
        ASSERT_NE(d, nullptr) << ad.toStdString();
        ASSERT_TRUE(d->isEnabled()) << ad.toStdString();
        QTest::mouseClick(d, Qt::LeftButton);
        bekle();
    }

    template <class T>
    static bool acikMi(const QPointer<T>& pencere) {
        return pencere && Gezgin::gosteriliyor(pencere);
    }

    Okul okul;
    std::unique_ptr<OkulDurumu> durum;
    QList<OnayIstegi> sorulanlar;
};
