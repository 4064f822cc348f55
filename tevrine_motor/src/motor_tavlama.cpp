#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>

#include "motor_cozucu.h"

namespace tevrine_motor {

namespace {

// u >= exp(-x), the rejection test of a draw u. Draws are multiples of 2^-32, and for x > 23 exp(-x)
// lies below 2^-32, so there any draw but 0 rejects without an exp; far out, exp would also take its
// slow underflow path.
bool reddedilir(double u, double x) {
    if (x > 23 && u != 0) return true;
    return u >= std::exp(-x);
}

}  // namespace

// Through raw stamps and lists: the compiler would read the members again after every store. A
// move of a block of one class has that class alone, met twice where it shifts more blocks.
void Cozucu::katilimcilariTopla() {
    const std::uint32_t ogretmenDamgasi = ogretmenTekrarlari.yeni();
    const std::uint32_t sinifDamgasi = sinifTekrarlari.yeni();
    const std::uint32_t grupDamgasi = grupTekrarlari.yeni();
    std::uint32_t* ogretmenDamga = ogretmenTekrarlari.veri();
    std::uint32_t* sinifDamga = sinifTekrarlari.veri();
    std::uint32_t* grupDamga = grupTekrarlari.veri();
    int* ogretmenler = hamleOgretmenleri.data();
    int* siniflar = hamleSiniflari.data();
    const int* ogretmenListe = ogretmenListesi.data();
    const int* sinifListe = sinifListesi.data();
    const int tekSinif = hamleSinifi;
    const _Blok* bl = bloklar.data();
    int ogretmenSay = 0;
    int sinifSay = 0;
    bool ogretmenVeyaGrup = false;
    bool sinif = false;
    for (int b : hamleBloklari) {
        const _Blok& k = bl[b];
        for (int i = 0; i < k.ogretmenler.say; ++i) {
            // Without a branch: whether a teacher comes again follows no pattern.
            const int t = ogretmenListe[k.ogretmenler.bas + i];
            const bool gorulmus = ogretmenDamga[t] - ogretmenDamgasi < 2;
            ogretmenVeyaGrup |= gorulmus;
            ogretmenDamga[t] = ogretmenDamgasi + gorulmus;
            ogretmenler[ogretmenSay] = t;
            ogretmenSay += !gorulmus;
        }
        if (tekSinif < 0) {
            for (int i = 0; i < k.siniflar.say; ++i) {
                const int c = sinifListe[k.siniflar.bas + i];
                if (sinifDamga[c] - sinifDamgasi < 2) {
                    sinif = true;
                    sinifDamga[c] = sinifDamgasi + 1;
                } else {
                    sinifDamga[c] = sinifDamgasi;
                    siniflar[sinifSay++] = c;
                }
            }
        }
        _odaSatirlarinda(k, [&](int g) {
            const bool gorulmus = grupDamga[g] - grupDamgasi < 2;
            ogretmenVeyaGrup |= gorulmus;
            grupDamga[g] = grupDamgasi + gorulmus;
        });
    }
    if (tekSinif >= 0) {
        siniflar[sinifSay++] = tekSinif;
        sinif = hamleBloklari.size() >= 2;
        sinifDamga[tekSinif] = sinifDamgasi + sinif;
    }
    hamleOgretmenSayisi = ogretmenSay;
    hamleSinifSayisi = sinifSay;
    ogretmenVeyaGrupTekrari = ogretmenVeyaGrup;
    sinifTekrari = sinif;
}

// With violations left, blocks that take part in one are preferred, without searching for one
// forever: a block is drawn, and drawn again while it takes part in none, at most eight times more.
// The nine draws are made ahead and their blocks told apart at once: most blocks are clear of the
// few violations, which their slots' excess counters and their lesson's day count show without a
// branch, and only the others have their rows looked at, in draw order. Then the draws that the one
// by one search would have taken are taken.
template <bool adliOdali>
int Cozucu::cakisanBlokCek() {
    constexpr int enFazla = 9;
    const int B = blokSayisi();
    int aday[enFazla];
#pragma GCC unroll 9
    for (int i = 0; i < enFazla; ++i) aday[i] = rastgele.ilerideTamsayi(i + 1, B);
    const _BlokSecimi* secim = blokSecimleri.data();
    const std::int16_t* dersGun = dersGunSayisi.data();
    const std::int16_t* asim = asimlar.data();
    unsigned ayniGunde = 0;
    unsigned bakilacak = 0;
#pragma GCC unroll 8
    for (int i = 0; i < enFazla - 1; ++i) {
        const _BlokSecimi& s = secim[aday[i]];
        ayniGunde |= static_cast<unsigned>(dersGun[s.dersGunu] > 1) << i;
        bakilacak |= static_cast<unsigned>(((_dortSayac(asim + s.hucre) | _uzunBiti) & s.asimSeritleri) != 0)
                     << i;
    }
    // A block of a day whose rooms by name run short takes part too, though no row of it exceeds.
    unsigned kesinCakisan = ayniGunde;
    if constexpr (adliOdali)
        for (int i = 0; i < enFazla - 1; ++i)
            kesinCakisan |= static_cast<unsigned>(odaEksigindeMi(aday[i])) << i;
    int secilen = enFazla - 1;
    for (unsigned m = kesinCakisan | bakilacak; m != 0; m &= m - 1) {
        const int i = std::countr_zero(m);
        if ((kesinCakisan >> i & 1) || satirlariAsiyorMu(aday[i])) {
            secilen = i;
            break;
        }
    }
    rastgele.atla(secilen + 1);
    return aday[secilen];
}

// The move just told by kesinFarkiniBul<adliOdali>, performed.
template <bool adliOdali>
[[gnu::always_inline]] inline void Cozucu::uygulaDenenen() {
    if constexpr (adliOdali)
        denenenHamleyiUygula();
    else
        ayniGunArtmadanUygula();
}

// The move performed by uygulaDenenen<adliOdali>, undone.
template <bool adliOdali>
[[gnu::always_inline]] inline void Cozucu::geriAlDenenen() {
    if constexpr (adliOdali)
        denenenHamleyiGeriAl();
    else
        satirlaraUygula(hamleBloklari, hamleEskileri, hamleGunDegisimi);
}

// One iteration without the clock: pick a block, build and try a move, keep or undo it. The move's
// change of the hard count, and for most moves that of the preferences, is found before it is
// performed, so a move rejected on those is never performed; the draws and the outcome are those
// of performing it.
template <bool adliOdali>
AdimSonucu Cozucu::tavlamaAdimi(double sicaklik) {
    const int b = kesin >= 1 ? cakisanBlokCek<adliOdali>() : rastgele.tamsayi(blokSayisi());
    hamleKur();
    const double r = rastgele.sonraki();
    const bool var = r < _sabit::tasimaSiniri    ? tasimaHamlesi(b)
                     : r < _sabit::pencereSiniri ? pencereHamlesi(b)
                                                 : gunHamlesi(b);
    if (!var) return AdimSonucu::hamleYok;

    const double oncekiMaliyet = maliyet();
    int kesinFarki = 0;
    if (!kesinFarkiniBul<adliOdali>(kesinFarki)) return AdimSonucu::ayniGunArtti;
    // When even the smallest possible change is positive the acceptance draw is due anyway, and
    // when it rejects that smallest change the move is not even performed.
    std::optional<double> u;
    const double altSinir = enKucukFark(kesinFarki);
    if (altSinir > _sabit::farkPayi) {
        u = rastgele.sonraki();
        if (reddedilir(*u, (altSinir - _sabit::farkPayi) / sicaklik)) return AdimSonucu::red;
    }
    // Where the preference change is told from the counters, a rejected move is never performed.
    std::int64_t tercihFarki = 0;
    if (tercihFarkiniBul(tercihFarki)) {
        const double sonrakiMaliyet =
            double(_sabit::kesin) * (kesin + kesinFarki) + carpan * double(tercihToplami + tercihFarki);
        const double fark = sonrakiMaliyet - oncekiMaliyet;
        if (fark > 0 && reddedilir(u ? *u : rastgele.sonraki(), fark / sicaklik)) return AdimSonucu::red;
        uygulaDenenen<adliOdali>();
        hamleTercihiniYenile({hamleOgretmenleri.data(), static_cast<std::size_t>(hamleOgretmenSayisi)},
                             {hamleSiniflari.data(), static_cast<std::size_t>(hamleSinifSayisi)});
        return AdimSonucu::kabul;
    }
    uygulaDenenen<adliOdali>();
    hamleTercihiniYenile({hamleOgretmenleri.data(), static_cast<std::size_t>(hamleOgretmenSayisi)},
                         {hamleSiniflari.data(), static_cast<std::size_t>(hamleSinifSayisi)});
    const double fark = maliyet() - oncekiMaliyet;
    if (fark > 0 && reddedilir(u ? *u : rastgele.sonraki(), fark / sicaklik)) {
        geriAlDenenen<adliOdali>();
        tercihGeriAl();
        return AdimSonucu::red;
    }
    return AdimSonucu::kabul;
}

// A lower bound of the cost change of the applied move: scores are never negative, and only the
// days of the move change, so a touched teacher's score falls at most by its score on those days
// and its free-day penalty, a class's by its score on those days, and a day move's classes keep
// theirs. Summed only here, as most moves never need it.
double Cozucu::enKucukFark(int kesinFarki) const {
    if (kesinFarki <= 0) return 0;
    const int g1 = hucreGunu[hamleEskileri[0]];
    const int g2 = hucreGunu[hamleHedefleri[0]];
    const int ikinciGun = g1 != g2 ? -1 : 0;  // all bits where the move's second day is another
    const int* ogretmenGunPuani = ogretmenGunPuanlari.data();
    const int* calisilan = ogretmenCalisilan.data();
    const std::uint8_t* bosGunIsteyen = bosGunIster.data();
    const int D = gunSayisi;
    std::int64_t dusus = 0;
    for (int i = 0; i < hamleOgretmenSayisi; ++i) {
        const int t = hamleOgretmenleri[i];
        const int* gunPuani = ogretmenGunPuani + t * D;
        dusus += (gunPuani[g1] >> 1) + ((gunPuani[g2] >> 1) & ikinciGun) +
                 _bosGunPuani(bosGunIsteyen[t], calisilan[t], D);
    }
    if (hamleGunDegisimi.kaynak < 0) {
        const int* sinifGunPuani = sinifGunPuanlari.data();
        for (int i = 0; i < hamleSinifSayisi; ++i) {
            const int* gunPuani = sinifGunPuani + hamleSiniflari[i] * D;
            dusus += gunPuani[g1] + (gunPuani[g2] & ikinciGun);
        }
    }
    return double(_sabit::kesin) * kesinFarki - carpan * double(dusus);
}

AdimSonucu Cozucu::tavlamaAdimi(double sicaklik) {
    return adliOdalar ? tavlamaAdimi<true>(sicaklik) : tavlamaAdimi<false>(sicaklik);
}

void Cozucu::tavlamaTuru(int butceMs) {
    if (adliOdalar)
        tavlamaTuru<true>(butceMs);
    else
        tavlamaTuru<false>(butceMs);
}

template <bool adliOdali>
void Cozucu::tavlamaTuru(int butceMs) {
    const double T0 = evre == 1 ? _sabit::baslangicSicakligi : _sabit::ikinciEvreSicakligi;
    const double q = std::pow(_sabit::bitisSicakligi / T0, 1.0 / _sabit::turAdimSayisi);
    double sicaklik = T0;
    int m = 0;
    for (; m < _sabit::turAdimSayisi; ++m) {
        sicaklik *= q;
        const AdimSonucu sonuc = tavlamaAdimi<adliOdali>(sicaklik);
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
