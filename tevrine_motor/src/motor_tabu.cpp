#include <algorithm>

#include "motor_cozucu.h"

namespace tevrine_motor {

namespace {
constexpr int adayYok = 1 << 30;
}

// Steepest descent on the hard count over all window and day moves of the conflicting blocks;
// a block may not return to a start it just left for a few iterations.
void Cozucu::tabuOnarim(int sinir, std::int64_t sonZaman) {
    onarimEnIyiKesin = kesin;
    onarimEnIyi = baslangic;
    tabuTablosu.assign(static_cast<std::size_t>(blokSayisi()) * hucreSayisi, 0);
    for (int i = 1; i <= sinir && kesin > 0; ++i) {
        if (i % _sabit::tabuSaatAraligi == 0 && (_simdi() > sonZaman || durduruldu())) break;
        catisanlar.clear();
        for (int b = 0; b < blokSayisi(); ++b)
            if (cakisiyorMu(b) || (adliOdalar && odaEksigindeMi(b))) catisanlar.push_back(b);
        adayDegisimi = adayYok;
        adayBerabere = 0;
        for (int b : catisanlar) {
            for (int s : adaylari(bloklar[b])) {
                hamleKur();
                if (pencereHamlesi(b, s)) dene(i);
            }
            for (int gun = 0; gun < gunSayisi; ++gun) {
                hamleKur();
                if (gunHamlesi(b, gun)) dene(i);
            }
        }
        if (adayBerabere == 0) break;
        uygula(adayBloklari, adayHedefleri, adayGunDegisimi);
        for (std::size_t k = 0; k < adayBloklari.size(); ++k) {
            const std::size_t yer = static_cast<std::size_t>(adayBloklari[k]) * hucreSayisi + adayEskileri[k];
            tabuTablosu[yer] = i + 6 + rastgele.tamsayi(10);
        }
        if (kesin == 0) temizlikZamaniniNotEt();
        if (kesin < onarimEnIyiKesin) {
            onarimEnIyiKesin = kesin;
            onarimEnIyi = baslangic;
        }
    }
    if (onarimEnIyiKesin < kesin) baslangiclaraYerlestir(onarimEnIyi);
}

// The move's change is told without performing it.
void Cozucu::dene(int iterasyon) {
    int fark = 0;
    if (!kesinFarkiniBul(fark)) return;
    const int h1 = kesin + fark;
    for (std::size_t k = 0; k < hamleBloklari.size(); ++k) {
        const std::size_t yer = static_cast<std::size_t>(hamleBloklari[k]) * hucreSayisi + hamleHedefleri[k];
        if (tabuTablosu[yer] > iterasyon) {
            if (h1 < onarimEnIyiKesin) break;  // aspiration: a new best is taken even when tabu
            return;
        }
    }
    if (fark > adayDegisimi) return;
    if (fark == adayDegisimi) {
        ++adayBerabere;
        // Reservoir draw: each of k tied candidates is kept with probability 1/k.
        if (rastgele.sonraki() * adayBerabere >= 1) return;
    } else {
        adayDegisimi = fark;
        adayBerabere = 1;
    }
    adayBloklari.assign(hamleBloklari.begin(), hamleBloklari.end());
    adayHedefleri.assign(hamleHedefleri.begin(), hamleHedefleri.end());
    adayEskileri.assign(hamleEskileri.begin(), hamleEskileri.end());
    adayGunDegisimi = hamleGunDegisimi;
}

}  // namespace tevrine_motor
