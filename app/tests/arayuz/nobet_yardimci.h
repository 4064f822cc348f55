#pragma once

#include "arayuz_yardimci.h"
#include "ekranlar/nobet/nobet_sayfasi.h"

// The school screen over a temporary store, opened at its duty section, tall enough for the clicks and
// drags the duty page's tests drive it by.
class NobetEkraniTesti : public BolumTesti {
protected:
    NobetSayfasi* ac(Okul okul) {
        gezgin.resize(1000, 1600);  // every card and table in sight, for the clicks and drags
        bolumuAc(std::move(okul), Bolum::nobet);
        return gezgin.findChild<NobetSayfasi*>();
    }
};
