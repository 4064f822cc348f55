/*
 * Rebuilds the preference totals from the day masks, which must already match the placement
 * because they are only read here. Day scores feed the sums of teachers and classes, and these
 * feed the total.
 */
#include "motor_cozucu.h"

namespace tevrine_motor {

void Cozucu::tercihleriHesapla() {
    tercihToplami = 0;
    for (int t = 0; t < ogretmenSayisi; ++t) {
        const std::uint64_t* maske = &ogretmenMaskesi[t * gunSayisi];
        int* gunPuani = &ogretmenGunPuanlari[t * gunSayisi];
        int puan = 0;
        int calisilan = 0;
        for (int g = 0; g < gunSayisi; ++g) {
            // Bit 0 marks a worked day and the rest is the score: 7 gives score 3 and one worked
            // day.
            gunPuani[g] = _ogretmenGunu(maske[g], gunlukEnFazla[t]);
            puan += gunPuani[g] >> 1;
            calisilan += gunPuani[g] & 1;
        }
        ogretmenCalisilan[t] = calisilan;
        ogretmenPuanlari[t] = puan + bosGunPuani(t, calisilan);
        tercihToplami += ogretmenPuanlari[t];
    }
    for (int c = 0; c < sinifSayisi; ++c) {
        int* gunPuani = &sinifGunPuanlari[c * gunSayisi];
        int puan = 0;
        for (int g = 0; g < gunSayisi; ++g) {
            gunPuani[g] = _sinifGunu(sinifMaskesi[c * gunSayisi + g]);
            puan += gunPuani[g];
        }
        sinifPuanlari[c] = puan;
        tercihToplami += puan;
    }
}

}  // namespace tevrine_motor
