#pragma once

#include <QList>
#include <functional>
#include <utility>

#include "veri/acik_okullar.h"
#include "veri/bitince.h"
#include "veri/dosya_deposu.h"

// Runs `is` on the store's thread as a change of many files (a restore, an import, the way out of a cut
// one): every state of a school that `dokunulur` names is held while it runs, and `is` gets what they had
// not saved, to write first (onceKaydet) or keep in its backup. `bitti` hears the job's outcome here, even
// once the screen that asked has gone, after every copy of a school has heard what the job changed, and
// lets the held states go on. Throws as AcikOkullar::degistirirken does, nothing started then.
template <class T>
void topluDegistir(AcikOkullar& acikOkullar, DosyaDeposu& depo, const AcikOkullar::Dokunulur& dokunulur,
                   std::function<T(DosyaDeposu& depo, const QList<Okul>& oncekiler)> is,
                   std::function<void(DepoSonucu<T> sonuc)> bitti) {
    acikOkullar.degistirirken(dokunulur, [&](QList<Okul> oncekiler, AcikOkullar::Bitti tutmaBitti) {
        bitince(depo.arkada<T>(
                    [is, oncekiler = std::move(oncekiler)](DosyaDeposu& arka) { return is(arka, oncekiler); },
                    DepoIsi::beklenir),
                &acikOkullar, [bitti, tutmaBitti](DepoSonucu<T> sonuc) {
                    tutmaBitti();
                    bitti(std::move(sonuc));
                });
    });
}
