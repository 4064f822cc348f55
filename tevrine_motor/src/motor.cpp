#include "tevrine_motor/motor.h"

#include <algorithm>
#include <chrono>

#include "motor_cozucu.h"

namespace tevrine_motor {

namespace {

std::int64_t sabitSaatMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::int64_t Cozucu::_simdi() { return kancalar.saat ? kancalar.saat() : sabitSaatMs(); }

void Cozucu::temizlikZamaniniNotEt() {
    CozumIstatistigi* ist = kancalar.istatistik;
    if (ist && ist->ilkTemizMs < 0 && kesin == 0) ist->ilkTemizMs = sabitSaatMs() - istatistikBasi;
}

void Cozucu::istatistigiBaslat() {
    if (!kancalar.istatistik) return;
    *kancalar.istatistik = {};
    istatistikBasi = sabitSaatMs();
}

// Passes restart from the best state of all passes before them. Phase 1 fights the hard
// violations, with a tabu repair after each pass; phase 2 polishes preferences on clean states.
void Cozucu::ara(int butceMs) {
    while (_simdi() - t0 < butceMs && !durduruldu()) {
        tavlamaTuru(butceMs);
        enIyiyeDon();
        if (evre == 1 && kesin > 0) {
            const std::int64_t sonZaman = std::min(t0 + butceMs, _simdi() + _sabit::tabuSureMs);
            if (!durduruldu()) {
                tabuOnarim(_sabit::tabuAdimSayisi, sonZaman);
                tercihleriHesapla();
                enIyiyiKaydet();
            }
        }
        tercihleriHesapla();
        if (evre == 1 && enIyiKesin == 0) ikinciEvreyeGec();
    }
}

void Cozucu::ikinciEvreyeGec() {
    carpan = 1.0;
    enIyiMaliyet = maliyet();
    evre = 2;
}

CozumSonucu coz(const OkulVerisi& verisi, const CozumAyari& ayari) { return coz(verisi, ayari, {}); }

CozumSonucu coz(const OkulVerisi& verisi, const CozumAyari& ayari, const CozumKancalari& kancalar) {
    Cozucu cozucu(verisi, ayari.tohum, kancalar);
    std::vector<std::string> mesajlar = cozucu.yerlesemeyenBloklar();
    if (!mesajlar.empty()) {
        CozumSonucu basarisiz;
        basarisiz.mesajlar = std::move(mesajlar);
        return basarisiz;
    }
    // Without blocks there is nothing to search, and a pass would draw from an empty list.
    if (cozucu.blokSayisi() == 0) return cozucu.sonucKur();
    cozucu.ilkYerlesim();
    cozucu.tercihleriHesapla();
    cozucu.enIyiyiKaydet();
    cozucu.ara(ayari.sureSiniriMs);
    return cozucu.sonucKur();
}

}  // namespace tevrine_motor
