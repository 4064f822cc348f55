// Runs the solver on the built-in sample schools and prints one key=value line per run.
//   motor_bench [--profil AD] [--sure SN] [--tohum N] [--tekrar K]
#include <cmath>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tevrine_motor/kontrol.h"
#include "tevrine_motor/motor.h"
#include "tevrine_motor/senaryolar.h"

using namespace tevrine_motor;

namespace {

// Defaults stand for options not given, so a bare run solves each sample school once for 20
// seconds with seed 1.
struct Secenekler {
    std::string profil;  // empty: all eight
    double sureSn = 20;
    int tohum = 1;
    int tekrar = 1;
};

const char* const kullanim = "kullanım: motor_bench [--profil AD] [--sure SN] [--tohum N] [--tekrar K]";

// Rejects trailing text by comparing the characters std::stod consumed with the whole length:
// "12x" consumes 2 of 3 and throws. The option name is passed in only for the message.
double sayiOku(const std::string& ad, const std::string& metin) {
    std::size_t okunan = 0;
    double deger = 0;
    try {
        deger = std::stod(metin, &okunan);
    } catch (const std::exception&) {
        okunan = 0;
    }
    // std::stod also accepts "inf" and "nan", which would break the later range checks and
    // conversions.
    if (okunan != metin.size() || !std::isfinite(deger))
        throw std::invalid_argument(ad + " için geçersiz sayı: " + metin);
    return deger;
}

// Parses through sayiOku, so "1e3" is accepted as 1000, while "2.5" fails the floor comparison.
int tamsayiOku(const std::string& ad, const std::string& metin) {
    const double deger = sayiOku(ad, metin);
    // The range test must come before the cast, since converting a double outside int's range is
    // undefined behaviour.
    if (deger != std::floor(deger) || std::abs(deger) > 2147483647.0)
        throw std::invalid_argument(ad + " için geçersiz tamsayı: " + metin);
    return static_cast<int>(deger);
}

Secenekler secenekleriOku(int argc, char** argv) {
    Secenekler s;
    for (int i = 1; i < argc; ++i) {
        const std::string ad = argv[i];
        // Every option takes a value, so a last argument standing alone is reported as missing its
        // value, even when its name is unknown.
        if (i + 1 >= argc) throw std::invalid_argument(ad + " için değer eksik");
        const std::string deger = argv[++i];
        if (ad == "--profil") {
            s.profil = deger;
        } else if (ad == "--sure") {
            s.sureSn = sayiOku(ad, deger);
        } else if (ad == "--tohum") {
            s.tohum = tamsayiOku(ad, deger);
        } else if (ad == "--tekrar") {
            s.tekrar = tamsayiOku(ad, deger);
            if (s.tekrar < 1) throw std::invalid_argument("--tekrar en az 1 olmalı");
        } else {
            throw std::invalid_argument("bilinmeyen seçenek: " + ad);
        }
    }
    // Keeps the upper end of the budget within int, because main converts seconds to int
    // milliseconds; the limit is about 2147483 seconds.
    if (s.sureSn * 1000 > 2147483647.0) throw std::invalid_argument("--sure çok büyük");
    return s;
}

// Solves once and prints one line. The solver fills ist through the pointer in kancalar, so ist
// must outlive the coz call and is read only after it.
void calistir(const OkulProfili& profil, const OkulVerisi& veri, int butceMs, int tohum) {
    CozumAyari ayar;
    ayar.sureSiniriMs = butceMs;
    ayar.tohum = tohum;
    CozumIstatistigi ist;
    CozumKancalari kancalar;
    kancalar.istatistik = &ist;
    const CozumSonucu sonuc = coz(veri, ayar, kancalar);
    // Any message counts as a failed run: the first one is printed, and the placements are neither
    // checked nor timed.
    if (!sonuc.mesajlar.empty()) {
        std::printf("profil=%s tohum=%d hata=%s\n", profil.kimlik.c_str(), tohum,
                    sonuc.mesajlar.front().c_str());
        return;
    }
    // The idle-hour and free-day figures come from this separate check, whereas kesinIhlal is the
    // solver's own count.
    const DenetimSonucu denetim = denetle(veri, sonuc.yerlesimler);
    const std::string ilkTemiz = ist.ilkTemizMs < 0 ? "-" : std::to_string(ist.ilkTemizMs);
    // Multiplying before dividing keeps precision in integer arithmetic: 500 iterations in 20 ms
    // give 25000 a second. A run of 0 ms prints "-" instead of dividing by zero.
    const std::string hiz =
        sonuc.sureMs > 0 ? std::to_string(ist.iterasyon * 1000 / sonuc.sureMs) : std::string("-");
    std::printf(
        "profil=%s tohum=%d sureMs=%d kesinIhlal=%d ilkTemizMs=%s gecis=%d iterasyon=%lld iterasyonSn=%s "
        "ogretmenBosluk=%.2f tekSaatlikGun=%d bosGun=%d/%d\n",
        profil.kimlik.c_str(), tohum, sonuc.sureMs, sonuc.kesinIhlal, ilkTemiz.c_str(), ist.gecis,
        static_cast<long long>(ist.iterasyon), hiz.c_str(), denetim.ogretmenBasinaBosluk,
        denetim.tekSaatlikGun, denetim.bosGunVerilen, denetim.bosGunIsteyen);
    // Shows each result as its run ends, even when stdout is a pipe or file and so fully buffered.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Secenekler secenek;
    try {
        secenek = secenekleriOku(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n" << kullanim << "\n";
        return 2;
    }
    std::vector<const OkulProfili*> secilen;
    for (const OkulProfili& p : ornekProfiller())
        if (secenek.profil.empty() || p.kimlik == secenek.profil) secilen.push_back(&p);
    // With a name given, an empty selection means that no sample school has exactly that kimlik.
    if (secilen.empty()) {
        std::cerr << "bilinmeyen profil: " << secenek.profil << "\n" << kullanim << "\n";
        return 2;
    }
    const int butceMs = static_cast<int>(std::lround(secenek.sureSn * 1000));
    for (const OkulProfili* profil : secilen) {
        const OkulVerisi veri = okulUret(*profil);
        // The school is generated once and shared by its repeats, which differ only in seed:
        // --tohum 5 --tekrar 3 runs seeds 5, 6 and 7.
        for (int k = 0; k < secenek.tekrar; ++k) calistir(*profil, veri, butceMs, secenek.tohum + k);
    }
    return 0;
}
