#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "arayuz_yardimci.h"
#include "bilesenler/gezgin.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/okul_ekrani.h"
#include "tema/stil_sayfasi.h"
#include "uygulama.h"
#include "veri/dosya_deposu.h"

// The whole program as the host runs it, in a main window over a store in a temporary folder that
// outlives the window, so that a test can quit and start again on the same data.
class CalisanProgramTesti : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(klasor.isValid());
        temaUygula(false);
    }

    void TearDown() override { kapat(); }

    // Starts the program and waits until its home screen has read the store.
    void baslat() {
        pencere = std::make_unique<QMainWindow>();
        pencere->resize(1280, 960);
        uygulamayiKur(*pencere, std::make_unique<DosyaDeposu>(klasor.path()));
        pencere->show();
        pencere->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return ana() && ana()->okulListesi().okullar().has_value() &&
                       !ana()->okulListesi().yukleniyor();
            },
            10000));
        bekle();
    }

    // Quits: the window goes, and with it every screen, each handing what it has to the store.
    void kapat() {
        if (!pencere) return;
        pencere->close();
        pencere.reset();
        bekle();
    }

    static void bekle() { olaylariIsle(); }

    Gezgin* gezgin() const { return qobject_cast<TevrineUygulamasi*>(pencere->centralWidget())->gezgin(); }
    AnaEkran* ana() const { return pencere->findChild<AnaEkran*>(); }
    OkulEkrani* ekran() const { return pencere->findChild<OkulEkrani*>(); }

    // A control of the route on top, the page or dialog in front of the user; the route's own content
    // counts too.
    template <class T = QWidget>
    T* ogesi(const QString& ad) const {
        Rota* rota = gezgin()->ustRota();
        if (!rota) return nullptr;
        if (rota->icerik()->objectName() == ad) return qobject_cast<T*>(rota->icerik());
        return rota->icerik()->findChild<T*>(ad);
    }

    void tikla(QWidget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        ASSERT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        bekle();
    }
    void tikla(const QString& ad) {
        QWidget* w = ogesi(ad);
        ASSERT_NE(w, nullptr) << ad.toStdString();
        tikla(w);
    }

    QTemporaryDir klasor;
    std::unique_ptr<QMainWindow> pencere;
};
