#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "bilesenler/geri_al_tuslari.h"
#include "bilesenler/onay.h"
#include "bilesenler/tanitim.h"
#include "bilesenler/zaman_olcegi.h"
#include "ekranlar/baglanti_acici.h"
#include "ekranlar/cikti_penceresi.h"
#include "ekranlar/dersler/meb_penceresi.h"
#include "ekranlar/yedekler_penceresi.h"
#include "platform/platform.h"
#include "tema/stil_sayfasi.h"
#include "tema/tema_modu.h"
#include "veri/guncelleme.h"
#include "veri/guncelleme_aktarimi.h"

// Widget tests wait a fifth of the real tour pauses and animations; their notices stay until closed or
// replaced.
inline constexpr double testZamanOlcegi = 0.2;

// Every process-wide hook and seam as the test program starts, put back after each test, so that
// no test leaves a fake, a tour, a theme or an undo target behind for the next.
class SurecKancalari : public ::testing::EmptyTestEventListener {
public:
    SurecKancalari()
        : onay_(onayKancasi()),
          servisler_(platformServisleri()),
          aktarim_(guncellemeAktarimi()),
          baglanti_(baglantiAcici()),
          dosyaSec_(okulDosyasiSec()),
          kayitYeri_(kayitYeriSec()),
          cikti_(ciktiUretici()) {}

    void OnTestEnd(const ::testing::TestInfo&) override { sifirla(); }

    void sifirla() const {
        Tanitim::tur().bitir();
        onayKancasi() = onay_;
        platformServisleri() = servisler_;
        guncellemeAktarimi() = aktarim_;
        baglantiAcici() = baglanti_;
        okulDosyasiSec() = dosyaSec_;
        kayitYeriSec() = kayitYeri_;
        ciktiUretici() = cikti_;
        guncellemeDurumu().ayarla(std::nullopt);
        sonMebTuru().reset();
        if (GeriAlHedefi* hedef = etkinHedef()) etkinHedefiBirak(hedef);
        if (temaModu().deger() != TemaSecimi::sistem) temaModu().ayarla(TemaSecimi::sistem);
        temaUygula(false);
        zamanOlcegi() = testZamanOlcegi;
        kendiligindenGitmeTutulur() = true;
        QCoreApplication::processEvents();
    }

private:
    OnayKancasi onay_;
    PlatformServisleri servisler_;
    GuncellemeAktarimi aktarim_;
    BaglantiAcici baglanti_;
    OkulDosyasiSecici dosyaSec_;
    KayitYeriSecici kayitYeri_;
    CiktiUretici cikti_;
};
