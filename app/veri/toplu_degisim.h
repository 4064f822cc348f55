#pragma once

#include <QList>
#include <functional>
#include <utility>

#include "veri/acik_okullar.h"
#include "veri/bitince.h"
#include "veri/dosya_deposu.h"

// Runs `is` on the store's thread as a change of many files (a restore, an import): every state of a
// school that `dokunulur` names is held while it runs, what they had not saved is written first
// (onceKaydet), and `bitti` hears the job's outcome here, even once the screen that asked has gone,
// with the call that tells the held states whether a file may have changed. Throws as
// AcikOkullar::degistirirken does, nothing started then.
template <class T>
void topluDegistir(AcikOkullar& acikOkullar, DosyaDeposu& depo, const AcikOkullar::Dokunulur& dokunulur,
                   std::function<T(DosyaDeposu& depo)> is,
                   std::function<void(DepoSonucu<T> sonuc, const AcikOkullar::Bitti& degistirildi)> bitti) {
    acikOkullar.degistirirken(dokunulur, [&](QList<Okul> oncekiler, AcikOkullar::Bitti degistirildi) {
        bitince(depo.arkada<T>(
                    [is, oncekiler = std::move(oncekiler)](DosyaDeposu& arka) {
                        onceKaydet(arka, oncekiler);
                        return is(arka);
                    },
                    DepoIsi::beklenir),
                &acikOkullar,
                [bitti, degistirildi](DepoSonucu<T> sonuc) { bitti(std::move(sonuc), degistirildi); });
    });
}
