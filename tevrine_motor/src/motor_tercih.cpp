#include "motor_cozucu.h"

namespace tevrine_motor {

void Cozucu::tercihleriHesapla() {
    tercihToplami = 0;
    for (int t = 0; t < ogretmenSayisi; ++t) {
        ogretmenPuanlari[t] = ogretmenPuani(t);
        tercihToplami += ogretmenPuanlari[t];
    }
    for (int c = 0; c < sinifSayisi; ++c) {
        sinifPuanlari[c] = sinifPuani(c);
        tercihToplami += sinifPuanlari[c];
    }
}

}  // namespace tevrine_motor
