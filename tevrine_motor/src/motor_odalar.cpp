#include <algorithm>
#include <string>

#include "motor_cozucu.h"

namespace tevrine_motor {

// Per group and day, blocks in order of their start take the first room that is free by then.
std::vector<std::optional<std::string>> Cozucu::odalariAta() const {
    std::vector<std::optional<std::string>> odalar(bloklar.size());
    std::vector<int> gunun;
    std::vector<int> bosalma;
    for (int g = 0; g < static_cast<int>(veri.mekanGruplari.size()); ++g) {
        const MekanGrubu& grup = veri.mekanGruplari[g];
        const int n = std::max(0, grup.adet);
        for (int gun = 0; gun < gunSayisi; ++gun) {
            gunun.clear();
            for (int b = 0; b < blokSayisi(); ++b)
                if (bloklar[b].grup == g && hucreGunu[baslangic[b]] == gun) gunun.push_back(b);
            std::stable_sort(gunun.begin(), gunun.end(),
                             [this](int x, int y) { return baslangic[x] < baslangic[y]; });
            bosalma.assign(n, -1);
            for (int b : gunun) {
                const int s = baslangic[b];
                const auto oda = std::find_if(bosalma.begin(), bosalma.end(), [s](int f) { return f <= s; });
                if (oda == bosalma.end()) continue;
                *oda = s + bloklar[b].uzunluk;
                const std::size_t j = static_cast<std::size_t>(oda - bosalma.begin());
                odalar[b] =
                    j < grup.odaAdlari.size() ? grup.odaAdlari[j] : grup.ad + " " + std::to_string(j + 1);
            }
        }
    }
    return odalar;
}

CozumSonucu Cozucu::sonucKur() {
    CozumSonucu sonuc;
    const std::vector<std::optional<std::string>> odalar = odalariAta();
    sonuc.yerlesimler.reserve(bloklar.size());
    for (int b = 0; b < blokSayisi(); ++b) {
        const _Blok& k = bloklar[b];
        const int s = baslangic[b];
        sonuc.yerlesimler.push_back(
            {veri.dersler[k.ders].id, k.blok, hucreGunu[s], hucreSaati[s], k.uzunluk, odalar[b]});
    }
    sonuc.kesinIhlal = kesin;
    sonuc.sureMs = static_cast<int>(_simdi() - t0);
    return sonuc;
}

}  // namespace tevrine_motor
