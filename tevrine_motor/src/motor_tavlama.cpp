#include <algorithm>
#include <cmath>
#include <optional>

#include "motor_cozucu.h"

namespace tevrine_motor {

namespace {

// u >= exp(-x), the rejection test of a draw u. Draws are multiples of 2^-32, and for 23 < x < 700
// exp(-x) lies strictly between 0 and 2^-32, so there only a draw of 0 passes: no exp is needed.
bool reddedilir(double u, double x) {
    if (x > 23 && x < 700) return u != 0;
    return u >= std::exp(-x);
}

}  // namespace

void Cozucu::katilimcilariTopla() {
    hamleOgretmenleri.clear();
    hamleSiniflari.clear();
    ogretmenDamgalari.yeni();
    sinifDamgalari.yeni();
    grupDamgalari.yeni();
    bool ogretmenVeyaGrup = false;
    bool sinif = false;
    for (int b : hamleBloklari) {
        const _Blok& k = bloklar[b];
        for (int t : ogretmenleri(k)) {
            if (ogretmenDamgalari.ilkMi(t))
                hamleOgretmenleri.push_back(t);
            else
                ogretmenVeyaGrup = true;
        }
        for (int c : siniflari(k)) {
            if (sinifDamgalari.ilkMi(c))
                hamleSiniflari.push_back(c);
            else
                sinif = true;
        }
        if (k.grup >= 0 && !grupDamgalari.ilkMi(k.grup)) ogretmenVeyaGrup = true;
    }
    ogretmenVeyaGrupTekrari = ogretmenVeyaGrup;
    sinifTekrari = sinif;
}

// One iteration without the clock: pick a block, build and try a move, keep or undo it. The move's
// change of the hard count is found before it is performed, so a move rejected on that alone is
// never performed; the draws and the outcome are those of performing it.
AdimSonucu Cozucu::tavlamaAdimi(double sicaklik) {
    const int B = blokSayisi();
    int b = rastgele.tamsayi(B);
    if (kesin >= 1) {
        // Prefer blocks that take part in a violation, without searching for one forever.
        for (int deneme = 0; deneme < 8 && !cakisiyorMu(b); ++deneme) b = rastgele.tamsayi(B);
    }
    hamleKur();
    const double r = rastgele.sonraki();
    const bool var = r < _sabit::tasimaSiniri    ? tasimaHamlesi(b)
                     : r < _sabit::pencereSiniri ? pencereHamlesi(b)
                                                 : gunHamlesi(b);
    if (!var) return AdimSonucu::hamleYok;

    const double oncekiMaliyet = maliyet();
    katilimcilariTopla();
    int kesinFarki = 0;
    if (!kesinFarkiniBul(kesinFarki)) return AdimSonucu::ayniGunArtti;
    // When even the smallest possible change is positive the acceptance draw is due anyway, and
    // when it rejects that smallest change the move is not even performed.
    std::optional<double> u;
    const double altSinir = enKucukFark(kesinFarki);
    if (altSinir > _sabit::farkPayi) {
        u = rastgele.sonraki();
        if (reddedilir(*u, (altSinir - _sabit::farkPayi) / sicaklik)) return AdimSonucu::red;
    }
    ayniGunArtmadanUygula();
    tercihYenile(hamleOgretmenleri, hamleSiniflari);
    const double fark = maliyet() - oncekiMaliyet;
    if (fark > 0 && reddedilir(u ? *u : rastgele.sonraki(), fark / sicaklik)) {
        hamleUygula(hamleEskileri);
        tercihGeriAl();
        return AdimSonucu::red;
    }
    return AdimSonucu::kabul;
}

// A lower bound of the cost change of the applied move: scores are never negative, so the
// preference total falls at most by the present scores of the touched teachers and classes.
double Cozucu::enKucukFark(int kesinFarki) const {
    if (kesinFarki <= 0) return 0;
    std::int64_t dusus = 0;
    for (int t : hamleOgretmenleri) dusus += ogretmenPuanlari[t];
    for (int c : hamleSiniflari) dusus += sinifPuanlari[c];
    return double(_sabit::kesin) * kesinFarki - carpan * double(dusus);
}

void Cozucu::tavlamaTuru(int butceMs) {
    const double T0 = evre == 1 ? _sabit::baslangicSicakligi : _sabit::ikinciEvreSicakligi;
    const double q = std::pow(_sabit::bitisSicakligi / T0, 1.0 / _sabit::turAdimSayisi);
    double sicaklik = T0;
    int m = 0;
    for (; m < _sabit::turAdimSayisi; ++m) {
        sicaklik *= q;
        const AdimSonucu sonuc = tavlamaAdimi(sicaklik);
        if (sonuc == AdimSonucu::hamleYok || sonuc == AdimSonucu::ayniGunArtti) continue;
        if (sonuc == AdimSonucu::kabul) {
            const double c = maliyet();
            // A clean state also replaces a best that still has violations, whatever its cost:
            // the pass ends here and the clean state would otherwise be lost.
            const bool ilkTemiz = evre == 1 && kesin == 0 && enIyiKesin > 0;
            if ((c < enIyiMaliyet && (evre == 1 || kesin == 0)) || ilkTemiz) enIyiyiKaydet();
            if (kesin == 0) temizlikZamaniniNotEt();
            if (evre == 1 && kesin == 0) {
                ++m;
                break;
            }
        }
        if (m % _sabit::saatOkumaAraligi == 0 && (_simdi() - t0 > butceMs || durduruldu())) {
            ++m;
            break;
        }
    }
    if (kancalar.istatistik) {
        ++kancalar.istatistik->gecis;
        kancalar.istatistik->iterasyon += m;
    }
}

void Cozucu::enIyiyiKaydet() {
    std::copy(baslangic.begin(), baslangic.end(), enIyiBaslangic.begin());
    enIyiKesin = kesin;
    enIyiMaliyet = maliyet();
}

void Cozucu::enIyiyeDon() { baslangiclaraYerlestir(enIyiBaslangic); }

}  // namespace tevrine_motor
