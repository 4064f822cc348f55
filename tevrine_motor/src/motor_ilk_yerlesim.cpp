/*
 * Builds the first timetable greedily: each block in turn is tried at its allowed starts with ekle
 * and cikar, then stays where it adds least to kesin, given the blocks placed before it.
 */
#include <algorithm>
#include <limits>
#include <numeric>

#include "motor_cozucu.h"

namespace tevrine_motor {

// Hard-to-place blocks first: those that need a room, then the longer ones, then those with
// fewer allowed starts.
void Cozucu::ilkYerlesim() {
    std::vector<int> sira(bloklar.size());
    std::iota(sira.begin(), sira.end(), 0);
    std::sort(sira.begin(), sira.end(), [this](int a, int b) {
        const _Blok& x = bloklar[a];
        const _Blok& y = bloklar[b];
        if ((x.grup >= 0) != (y.grup >= 0)) return x.grup >= 0;
        if (x.uzunluk != y.uzunluk) return x.uzunluk > y.uzunluk;
        if (x.adaylar.say != y.adaylar.say) return x.adaylar.say < y.adaylar.say;
        return a < b;
    });
    for (int b : sira) {
        const _Blok& k = bloklar[b];
        double enIyiPuan = std::numeric_limits<double>::infinity();
        int enIyi = -1;
        for (int s : adaylari(k)) {
            const int onceki = kesin;
            ekle(b, s);
            double puan = (kesin - onceki) + 0.5 * rastgele.sonraki();
            // Read while b is still placed, so a count of 2 means another block of the lesson is
            // already on that day.
            if (dersGunSayisi[k.ders * gunSayisi + hucreGunu[s]] > 1) puan += 100;
            cikar(b);
            if (puan < enIyiPuan) {
                enIyiPuan = puan;
                enIyi = s;
            }
        }
        ekle(b, enIyi);
    }
    // ekle does not update odaEksikleri, so the shortage of rooms by name joins kesin here, once
    // the blocks have their starts.
    if (adliOdalar) eksikleriBastanHesapla();
    temizlikZamaniniNotEt();
}

}  // namespace tevrine_motor
