/*
 * Builds a sample school from a profile. Classes and their lesson cards come first, grade by
 * grade; the cards' hours then size the teacher pools, and the assignment writes teacher ids into
 * the cards. Wishes and closed hours follow, since they depend on final loads and on who teaches
 * which class. The steps share the lists of classes, cards and teachers, and refer to teachers by
 * position, which holds because teachers are only appended. All random draws come from one
 * generator with a fixed seed, so the number and order of draws are part of the result.
 */
#include "tevrine_motor/senaryolar.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "birlestir.h"
#include "senaryolar_sablonlar.h"
#include "tevrine_motor/rastgele.h"

namespace tevrine_motor {

namespace {

using ic::Sablon;

constexpr int gunSayisi = 5;
// Fixed, so the same profile gives the same school each time; another seed changes the wishes and
// the closed hours.
constexpr std::int64_t tohum = 1;
// Indexed byte by byte, so only single-byte letters may stand here. Its length, 23, is also the
// limit of classes per grade.
constexpr std::string_view sinifHarfleri = "ABCDEFGHIJKLMNOPRSTUVYZ";
// A teacher may be given a lesson only while the week stays below this many hours.
constexpr int yukSiniri = 29;
// Only as many sport rooms as there are names for them.
constexpr std::string_view sporOdalari[] = {"Spor Salonu", "Bahçe", "Salon 2", "Salon 3"};
// Cards of this branch get no pool; rehberlikleriAta finds their teacher among those the class
// already has.
constexpr std::string_view rehberlik = "REH";
constexpr std::string_view alanOneki = "ALAN_";

struct BransKoku {
    std::string_view brans;
    std::string_view kok;
};

// A branch without an entry here is named by its code, see bransKoku.
constexpr BransKoku bransKokleri[] = {
    {"TDE", "Türk Dili"},   {"MAT", "Matematik"},     {"İNG", "İngilizce"},       {"TAR", "Tarih"},
    {"COĞ", "Coğrafya"},    {"FİZ", "Fizik"},         {"KİM", "Kimya"},           {"BİY", "Biyoloji"},
    {"DİN", "Din Kültürü"}, {"BED", "Beden Eğitimi"}, {"GÖR", "Görsel Sanatlar"}, {"ALM", "Almanca"},
    {"FRA", "Fransızca"},   {"FEL", "Felsefe"},
};

struct Laboratuvar {
    std::string_view id;
    std::string_view ad;
};

constexpr Laboratuvar laboratuvarlar[] = {
    {"lab_fizik", "Fizik Lab"}, {"lab_kimya", "Kimya Lab"}, {"lab_biyoloji", "Biyoloji Lab"}};

// A lesson while the school is being built; teachers are filled in by the assignment.
struct Kart {
    std::string id;
    std::string kod;
    std::string ad;
    // Several for a joint lesson; the first one alone steers the choice of teacher.
    std::vector<std::string> siniflar;
    std::vector<std::string> branslar;  // one per teacher needed
    // Block lengths in hours; their sum is the weekly load that each teacher of the card carries.
    std::vector<int> bloklar;
    std::optional<std::string> derslik;
    std::vector<std::string> ogretmenler;

    int saat() const { return std::accumulate(bloklar.begin(), bloklar.end(), 0); }
    // Reads the first branch without a check, so a card needs at least one.
    bool rehberlikMi() const { return branslar.front() == rehberlik; }
};

// Ties keep their incoming order, so a choice by lowest score is fully determined; std::sort would
// leave tied elements in an unspecified order.
template <typename T, typename Once>
std::vector<T> _kararliSirala(std::vector<T> liste, Once once) {
    std::stable_sort(liste.begin(), liste.end(), once);
    return liste;
}

// Only builds the exception; the caller has to throw it.
std::invalid_argument uretimHatasi(const std::string& neden) {
    return std::invalid_argument("Örnek okul üretilemedi: " + neden);
}

template <typename T>
bool icerir(const std::vector<T>& liste, const T& deger) {
    return std::find(liste.begin(), liste.end(), deger) != liste.end();
}

// A program that is absent and a grade without an entry both count as zero classes, so callers can
// loop without checking.
int duzeydekiSayi(const std::optional<std::map<int, int>>& sayilar, int duzey) {
    if (!sayilar) return 0;
    const auto bulunan = sayilar->find(duzey);
    return bulunan == sayilar->end() ? 0 : bulunan->second;
}

// Must run before Uretici: mekanGruplari takes sporSayisi names from sporOdalari without a bound
// check, and sonuc dereferences alanAdi for each field. The upper limit in the message is fixed
// text and has to follow the size of sporOdalari.
void profiliDenetle(const OkulProfili& profil) {
    if (profil.sporSayisi < 1 || profil.sporSayisi > static_cast<int>(std::size(sporOdalari))) {
        throw uretimHatasi("spor alanı sayısı 1 ile 4 arasında olmalı (verilen: " +
                           std::to_string(profil.sporSayisi) + ").");
    }
    if (!profil.mtal) return;
    for (const auto& kod : profil.mtal->alanlar) {
        if (!alanAdi(kod)) throw uretimHatasi("\"" + kod + "\" kodlu bir meslek alanı yok.");
    }
}

// Good for one call of uret(), since each step appends to the same lists.
class Uretici {
public:
    explicit Uretici(const OkulProfili& profil) : profil(profil), H(profil.saatSayisi), rastgele(tohum) {}

    // The order matters. Pools need the cards of all grades, guidance needs the loads and classes
    // recorded by dersleriAta, and the closing steps need the final loads. ikiGunKapat comes
    // before yarimGunKapat, which passes over the teachers it marked.
    OkulVerisi uret() {
        for (int duzey = 9; duzey <= 12; ++duzey) duzeyiKur(duzey);
        havuzlariKur();
        dersleriAta();
        rehberlikleriAta();
        bosGunIstekleriniCek();
        const auto isletmeOgretmenleri = isletmeSinifiOgretmenleri();
        ikiGunKapat(isletmeOgretmenleri);
        yarimGunKapat(isletmeOgretmenleri);
        isletmeGunleriniKapat();
        return sonuc();
    }

private:
    // Numbers the hours of the week day by day: with H = 8, hour 2 of day 1 is slot 10.
    int slot(int gun, int saat) const { return gun * H + saat; }

    // Closes from ilkSaat to the end of the day, so 0 closes it whole. Slots are appended without
    // looking for duplicates.
    void gunuKapat(Ogretmen& ogretmen, int gun, int ilkSaat) const {
        for (int saat = ilkSaat; saat < H; ++saat) ogretmen.kapali.push_back(slot(gun, saat));
    }

    // --- classes and cards ---

    void duzeyiKur(int duzey) {
        // Letters run on through all programs of a grade and restart with the next one; the grade
        // in the id keeps 9-A and 10-A apart.
        sinifHarfi = 0;
        std::vector<std::string> anadoluSiniflari;
        const int anadoluSayisi = duzeydekiSayi(profil.anadolu, duzey);
        for (int j = 0; j < anadoluSayisi; ++j) {
            // The last eaSayisi classes of grades 11 and 12 take this track: with four classes and
            // eaSayisi 1, only j = 3 does.
            const bool ea = duzey >= 11 && j >= anadoluSayisi - profil.eaSayisi;
            const char* program = ea ? "Anadolu (EA)" : duzey <= 10 ? "Anadolu" : "Anadolu (Sayısal)";
            const auto id = yeniSinif(duzey, program, std::nullopt);
            anadoluSiniflari.push_back(id);
            anadoluKartlari(id, duzey, ea);
        }
        // Has to follow the loop above, because it removes German cards which that loop created.
        if (profil.karmaYabanciDil && duzey >= 11) ortakYabanciDil(anadoluSiniflari);
        for (int j = 0; j < duzeydekiSayi(profil.fen, duzey); ++j) {
            const auto id = yeniSinif(duzey, "Fen", std::nullopt);
            for (const auto& sablon : ic::_fen().at(duzey)) kartEkle({id}, sablon, std::nullopt);
        }
        if (!profil.mtal) return;
        const auto& alanlar = profil.mtal->alanlar;
        for (std::size_t i = 0; i < alanlar.size(); ++i) {
            for (int j = 0; j < profil.mtal->sinifSayisi; ++j) meslekSinifi(duzey, i, alanlar[i]);
        }
    }

    // Appends the class and returns its id; meslekSinifi relies on the new class being the last in
    // the list.
    std::string yeniSinif(int duzey, const std::string& program, const std::optional<std::string>& alan) {
        if (sinifHarfi >= sinifHarfleri.size()) {
            throw uretimHatasi(std::to_string(duzey) + ". sınıf düzeyinde en fazla " +
                               std::to_string(sinifHarfleri.size()) + " şube olabilir.");
        }
        const auto id = std::to_string(duzey) + "-" + sinifHarfleri[sinifHarfi++];
        Sinif sinif;
        sinif.id = id;
        sinif.ad = id;
        sinif.duzey = duzey;
        sinif.program = program;
        sinif.alan = alan;
        siniflar.push_back(std::move(sinif));
        return id;
    }

    void anadoluKartlari(const std::string& sinif, int duzey, bool ea) {
        const auto no = std::to_string(duzey);
        std::vector<std::string> anahtarlar = {"ortak" + no};
        // From grade 11 on, a class gets the cards of its track on top of the common ones: an EA
        // class of grade 11 reads ortak11 and then ea11.
        if (duzey >= 11) anahtarlar.push_back((ea ? "ea" : "sayisal") + no);
        for (const auto& anahtar : anahtarlar) {
            for (const auto& sablon : ic::_anadolu().at(anahtar)) kartEkle({sinif}, sablon, std::nullopt);
        }
    }

    // Neighbouring classes share one second-language lesson in place of their own German.
    void ortakYabanciDil(const std::vector<std::string>& anadoluSiniflari) {
        // Pairs are disjoint, so with five classes the fifth keeps its own German. The bound is
        // written as i + 1 because size() - 1 would wrap around for an empty list.
        for (std::size_t i = 0; i + 1 < anadoluSiniflari.size(); i += 2) {
            const auto& a = anadoluSiniflari[i];
            const auto& b = anadoluSiniflari[i + 1];
            // Relies on the id format of kartEkle: class id, colon, lesson code.
            std::erase_if(kartlar, [&](const Kart& k) { return k.id == a + ":ALM" || k.id == b + ":ALM"; });
            Kart kart;
            kart.id = a + "+" + b + ":YD2";
            kart.kod = "YD2";
            kart.ad = "2. Yabancı Dil (Almanca / Fransızca)";
            kart.siniflar = {a, b};
            // Two branches mean two teachers at once, one from each pool, and both carry the full
            // two hours.
            kart.branslar = {"ALM", "FRA"};
            kart.bloklar = {2};
            kartlar.push_back(std::move(kart));
        }
    }

    void meslekSinifi(int duzey, std::size_t alanSirasi, const std::string& alan) {
        const auto id = yeniSinif(duzey, "MTAL", alan);
        // back() is the class yeniSinif has just appended; the reference is used only before the
        // next append, which could move the list.
        if (duzey == 12) isletmeyeGonder(siniflar.back(), alanSirasi);
        for (const auto& sablon : ic::_mtal().at(duzey)) kartEkle({id}, sablon, alan);
    }

    // Grade-12 vocational classes are at school on their field's days and at a workplace on the others.
    void isletmeyeGonder(Sinif& sinif, std::size_t alanSirasi) const {
        const auto& tumGunler = profil.mtal->okulGunleri;
        if (tumGunler.empty()) throw uretimHatasi("12. sınıf meslek sınıflarının okul günleri verilmemiş.");
        // Fields beyond the end of the list start over: with two sets of school days, the third
        // field (index 2) takes set 0.
        const auto& okulGunleri = tumGunler[alanSirasi % tumGunler.size()];
        sinif.okulGunleri = okulGunleri;
        for (int gun = 0; gun < gunSayisi; ++gun) {
            if (icerir(okulGunleri, gun)) continue;
            // These closed slots are also how isletmeSinifiOgretmenleri later recognises a class
            // with workplace days.
            for (int saat = 0; saat < H; ++saat) sinif.kapali.push_back(slot(gun, saat));
        }
    }

    void kartEkle(const std::vector<std::string>& kartSiniflari, const Sablon& sablon,
                  const std::optional<std::string>& alan) {
        Kart kart;
        kart.id = birlestir(kartSiniflari, "+") + ":" + sablon.kod;
        kart.kod = sablon.kod;
        kart.ad = sablon.ad;
        kart.siniflar = kartSiniflari;
        // A field lesson gets a branch per field, so each field has its own pool. value() throws
        // if such a template is used for a class without a field.
        const auto brans = sablon.brans == "ALAN" ? std::string(alanOneki) + alan.value() : sablon.brans;
        // The branch is repeated once per teacher needed, so the same pool is asked several times
        // for one card.
        kart.branslar.assign(sablon.ogretmenSayisi, brans);
        kart.bloklar = sablon.bloklar;
        if (sablon.derslik == "atolye") {
            // The id must be built the same way as in mekanGruplari, where the workshop groups are
            // created.
            kart.derslik = "atolye_" + alan.value();
        } else {
            kart.derslik = sablon.derslik;
        }
        kartlar.push_back(std::move(kart));
    }

    // --- teachers ---

    void havuzlariKur() {
        // A list of pairs rather than a map keeps branches in the order the cards bring them, and
        // that order decides teacher ids and positions.
        std::vector<std::pair<std::string, int>> bransSaatleri;
        for (const auto& kart : kartlar) {
            for (const auto& brans : kart.branslar) {
                if (brans == rehberlik) continue;
                auto bulunan = std::find_if(bransSaatleri.begin(), bransSaatleri.end(),
                                            [&](const auto& bs) { return bs.first == brans; });
                if (bulunan == bransSaatleri.end()) bulunan = bransSaatleri.insert(bulunan, {brans, 0});
                // Runs once per teacher needed, so a two-hour lesson with two teachers of one
                // branch adds four hours.
                bulunan->second += kart.saat();
            }
        }
        for (const auto& [brans, saat] : bransSaatleri) {
            std::vector<std::size_t> havuz;
            // Rounds up to one teacher per 22 hours: 44 hours give 65 / 22 = 2, and 45 give 66 /
            // 22 = 3. This is only a starting size; sec enlarges the pool when nobody has room.
            const int adet = std::max(1, (saat + 21) / 22);
            for (int i = 0; i < adet; ++i) havuz.push_back(yeniOgretmen(brans));
            havuzlar.emplace_back(brans, std::move(havuz));
        }
    }

    std::size_t yeniOgretmen(const std::string& brans) {
        const auto ayniBrans = std::count_if(ogretmenler.begin(), ogretmenler.end(),
                                             [&](const Ogretmen& o) { return o.brans == brans; });
        // The number in the name counts within the branch, while the id counts over all teachers.
        const auto sira = std::to_string(ayniBrans + 1);
        Ogretmen ogretmen;
        ogretmen.id = "O" + std::to_string(ogretmenler.size() + 1);
        if (brans.starts_with(alanOneki)) {
            ogretmen.ad = brans.substr(alanOneki.size()) + " Alan-" + sira;
        } else {
            ogretmen.ad = bransKoku(brans) + "-" + sira;
        }
        ogretmen.brans = brans;
        ogretmen.gunlukEnFazla = H;
        ogretmenler.push_back(std::move(ogretmen));
        // Keeps this list in step with ogretmenler, as both are indexed by the same position.
        ogrettigiSiniflar.emplace_back();
        return ogretmenler.size() - 1;
    }

    static std::string bransKoku(const std::string& brans) {
        for (const auto& [b, kok] : bransKokleri) {
            if (b == brans) return std::string(kok);
        }
        return brans;
    }

    // The branch must have a pool, which havuzlariKur ensures for all card branches but guidance.
    // The reference stays valid in sec while yeniOgretmen runs, because that never touches
    // havuzlar.
    std::vector<std::size_t>& havuz(const std::string& brans) {
        return std::find_if(havuzlar.begin(), havuzlar.end(), [&](const auto& h) { return h.first == brans; })
            ->second;
    }

    // Longest lessons first, so the big blocks spread over the pool before the small ones fill gaps.
    void dersleriAta() {
        std::vector<std::size_t> sira(kartlar.size());
        std::iota(sira.begin(), sira.end(), 0);
        sira = _kararliSirala(
            sira, [&](std::size_t a, std::size_t b) { return kartlar[a].saat() > kartlar[b].saat(); });
        for (const auto k : sira) {
            auto& kart = kartlar[k];
            if (kart.rehberlikMi()) continue;
            std::vector<std::size_t> secilenler;
            for (const auto& brans : kart.branslar) {
                // Passing the teachers chosen so far keeps one teacher from filling two places of
                // the same card.
                secilenler.push_back(sec(brans, kart.saat(), kart.siniflar.front(), secilenler));
            }
            for (const auto o : secilenler) {
                ogretmenler[o].yuk += kart.saat();
                // All classes of a joint card are recorded, so each counts as known to the teacher
                // in later choices and for guidance.
                ogrettigiSiniflar[o].insert(kart.siniflar.begin(), kart.siniflar.end());
                kart.ogretmenler.push_back(ogretmenler[o].id);
            }
        }
    }

    // The least loaded teacher of the branch, preferring one new to the class.
    std::size_t sec(const std::string& brans, int saat, const std::string& sinif,
                    const std::vector<std::size_t>& secilenler) {
        auto& bransHavuzu = havuz(brans);
        std::vector<std::size_t> adaylar;
        for (const auto o : bransHavuzu) {
            // The sum must stay below 29: a teacher with 26 hours can take a lesson of 2 but not
            // one of 3.
            if (!icerir(secilenler, o) && ogretmenler[o].yuk + saat < yukSiniri) adaylar.push_back(o);
        }
        // With nobody free the pool grows by one teacher, who takes the lesson without a load
        // check, so this step cannot fail for lack of staff.
        if (adaylar.empty()) {
            const auto yeni = yeniOgretmen(brans);
            bransHavuzu.push_back(yeni);
            return yeni;
        }
        const auto puan = [&](std::size_t o) {
            // Knowing the class weighs like three extra hours: 10 hours with the class score 13
            // and lose to a newcomer with 12, but win against one with 14. On a tie the earlier
            // teacher in the pool is taken.
            return ogretmenler[o].yuk + (ogrettigiSiniflar[o].contains(sinif) ? 3 : 0);
        };
        return _kararliSirala(adaylar, [&](std::size_t a, std::size_t b) { return puan(a) < puan(b); })
            .front();
    }

    // Guidance goes to a teacher who already teaches the class; it has no branch of its own.
    void rehberlikleriAta() {
        for (auto& kart : kartlar) {
            if (!kart.rehberlikMi()) continue;
            const auto& sinif = kart.siniflar.front();
            std::vector<std::size_t> adaylar;
            for (std::size_t o = 0; o < ogretmenler.size(); ++o) {
                // The load is compared without the new hour, so guidance may lift a teacher from
                // 28 to 29, which the check in sec would refuse.
                if (ogrettigiSiniflar[o].contains(sinif) && ogretmenler[o].yuk < yukSiniri)
                    adaylar.push_back(o);
            }
            // A new teacher would not help here, as one who teaches the class is required.
            if (adaylar.empty()) {
                throw uretimHatasi(sinif + " sınıfının rehberlik dersini alabilecek, haftalık yükü " +
                                   std::to_string(yukSiniri) + " saatin altında bir öğretmeni yok.");
            }
            const auto secilen = _kararliSirala(adaylar, [&](std::size_t a, std::size_t b) {
                                     return ogretmenler[a].yuk < ogretmenler[b].yuk;
                                 }).front();
            ogretmenler[secilen].yuk += 1;
            kart.ogretmenler = {ogretmenler[secilen].id};
        }
    }

    // --- wishes and closed hours ---

    void bosGunIstekleriniCek() {
        // Each teacher costs one draw whatever the ratio is, so changing bosGunOrani does not
        // shift the draws of the later steps.
        for (auto& ogretmen : ogretmenler) ogretmen.bosGunIster = rastgele.sonraki() < profil.bosGunOrani;
    }

    // Runs after guidance is assigned, so guidance teachers of such classes are included. The
    // result keeps these teachers out of the random closings, since their classes already offer
    // fewer days.
    std::set<std::string> isletmeSinifiOgretmenleri() const {
        std::set<std::string> isletmeSiniflari;
        for (const auto& sinif : siniflar) {
            if (!sinif.kapali.empty()) isletmeSiniflari.insert(sinif.id);
        }
        std::set<std::string> sonuc;
        for (const auto& kart : kartlar) {
            const bool isletmeli = std::any_of(kart.siniflar.begin(), kart.siniflar.end(),
                                               [&](const auto& s) { return isletmeSiniflari.contains(s); });
            if (isletmeli) sonuc.insert(kart.ogretmenler.begin(), kart.ogretmenler.end());
        }
        return sonuc;
    }

    // Gives each element a draw and sorts by it: draws 0.7, 0.1, 0.4 for a, b, c yield b, c, a. It
    // uses one draw per element, so the length of the list shifts all later draws.
    std::vector<std::size_t> karistir(const std::vector<std::size_t>& liste) {
        std::vector<double> cekilen;
        for (std::size_t i = 0; i < liste.size(); ++i) cekilen.push_back(rastgele.sonraki());
        std::vector<std::size_t> sira(liste.size());
        std::iota(sira.begin(), sira.end(), 0);
        sira = _kararliSirala(sira, [&](std::size_t a, std::size_t b) { return cekilen[a] < cekilen[b]; });
        std::vector<std::size_t> sonuc;
        for (const auto i : sira) sonuc.push_back(liste[i]);
        return sonuc;
    }

    std::vector<std::size_t> karistirIlkleri(const std::vector<std::size_t>& adaylar, int kac) {
        auto karisik = karistir(adaylar);
        // A negative count becomes 0 before the cast, which would otherwise turn it into a huge
        // number; a count above the list's length takes the whole list.
        karisik.resize(std::min(karisik.size(), static_cast<std::size_t>(std::max(kac, 0))));
        return karisik;
    }

    void ikiGunKapat(const std::set<std::string>& isletmeOgretmenleri) {
        std::vector<std::size_t> adaylar;
        for (std::size_t o = 0; o < ogretmenler.size(); ++o) {
            const auto& ogretmen = ogretmenler[o];
            // Two closed days leave three open ones with 3 * H hours, and at least four of those
            // must stay free: with H = 8 the load may be 20 at most.
            if (ogretmen.yuk <= 3 * H - 4 && !ogretmen.brans.starts_with(alanOneki) &&
                !isletmeOgretmenleri.contains(ogretmen.id)) {
                adaylar.push_back(o);
            }
        }
        for (const auto o : karistirIlkleri(adaylar, profil.ikiGunKapali)) {
            const int ilk = rastgele.tamsayi(gunSayisi);
            // The offset runs from 1 to 4, so the second day always differs from the first: ilk =
            // 3 and a draw of 2 give 6 % 5 = 1.
            const int ikinci = (ilk + 1 + rastgele.tamsayi(gunSayisi - 1)) % gunSayisi;
            gunuKapat(ogretmenler[o], ilk, 0);
            gunuKapat(ogretmenler[o], ikinci, 0);
            ogretmenler[o].gunKapatildi = true;
        }
    }

    void yarimGunKapat(const std::set<std::string>& isletmeOgretmenleri) {
        std::vector<std::size_t> adaylar;
        for (std::size_t o = 0; o < ogretmenler.size(); ++o) {
            if (!ogretmenler[o].gunKapatildi && !isletmeOgretmenleri.contains(ogretmenler[o].id)) {
                adaylar.push_back(o);
            }
        }
        for (const auto o : karistirIlkleri(adaylar, profil.yarimGunKapali)) {
            // Closes the later part of the day, and an odd day keeps the longer part open: H = 7
            // closes hours 4 to 6, H = 8 closes hours 4 to 7.
            gunuKapat(ogretmenler[o], rastgele.tamsayi(gunSayisi), (H + 1) / 2);
        }
    }

    // The vocational theory teacher of a grade-12 class gets one of its workplace days off.
    void isletmeGunleriniKapat() {
        if (!profil.mtal) return;
        for (const auto& sinif : siniflar) {
            if (sinif.duzey != 12 || sinif.program != "MTAL") continue;
            // Neither lookup checks for a miss, so each grade-12 vocational class needs an MTE
            // card with a teacher assigned.
            auto& ogretmen = ogretmenBul(kartBul(sinif.id + ":MTE").ogretmenler.front());
            // A teacher shared by several classes gets just one such day, from the first class
            // that has one to give.
            if (ogretmen.isletmeGunuKapatildi) continue;
            std::vector<int> isletmeGunleri;
            for (int gun = 0; gun < gunSayisi; ++gun) {
                // Set for these classes by isletmeyeGonder, so the optional holds a value.
                if (!icerir(*sinif.okulGunleri, gun)) isletmeGunleri.push_back(gun);
            }
            // A class at school all week has no workplace day to hand out.
            if (isletmeGunleri.empty()) continue;
            const int gun = isletmeGunleri[rastgele.tamsayi(static_cast<int>(isletmeGunleri.size()))];
            // The first slot stands for the whole day in this test.
            if (!icerir(ogretmen.kapali, slot(gun, 0))) gunuKapat(ogretmen, gun, 0);
            ogretmen.isletmeGunuKapatildi = true;
        }
    }

    const Kart& kartBul(const std::string& id) const {
        return *std::find_if(kartlar.begin(), kartlar.end(), [&](const Kart& k) { return k.id == id; });
    }

    Ogretmen& ogretmenBul(const std::string& id) {
        return *std::find_if(ogretmenler.begin(), ogretmenler.end(),
                             [&](const Ogretmen& o) { return o.id == id; });
    }

    // --- result ---

    std::vector<MekanGrubu> mekanGruplari() const {
        std::vector<MekanGrubu> gruplar;
        MekanGrubu spor{"spor", "Spor alanı", profil.sporSayisi, {}};
        // Stays inside the array because profiliDenetle has limited sporSayisi.
        spor.odaAdlari.assign(std::begin(sporOdalari), std::begin(sporOdalari) + profil.sporSayisi);
        gruplar.push_back(std::move(spor));
        if (profil.fen) {
            for (const auto& [id, ad] : laboratuvarlar) {
                gruplar.push_back(
                    numaraliGrup(std::string(id), std::string(ad), std::string(ad), profil.labSayisi));
            }
        }
        if (profil.mtal) {
            for (const auto& kod : profil.mtal->alanlar) {
                gruplar.push_back(numaraliGrup("atolye_" + kod, kod + " Atölyesi", kod + " Atölye",
                                               profil.mtal->atolyeSayisi));
            }
        }
        return gruplar;
    }

    // Names the rooms from 1 up, so adet = 2 with the root Fizik Lab gives Fizik Lab 1 and Fizik
    // Lab 2.
    static MekanGrubu numaraliGrup(std::string id, std::string ad, const std::string& odaKoku, int adet) {
        MekanGrubu grup{std::move(id), std::move(ad), adet, {}};
        for (int i = 1; i <= adet; ++i) grup.odaAdlari.push_back(odaKoku + " " + std::to_string(i));
        return grup;
    }

    // Copies the lists in the order they were built. Lessons carry teacher ids and no longer the
    // branches, which served only the assignment.
    OkulVerisi sonuc() const {
        OkulVerisi veri;
        veri.gunSayisi = gunSayisi;
        veri.saatSayisi = H;
        if (profil.mtal) {
            // Dereferenced without a check, as profiliDenetle has already refused unknown codes.
            for (const auto& kod : profil.mtal->alanlar) veri.alanlar.push_back({kod, *alanAdi(kod)});
        }
        veri.siniflar = siniflar;
        veri.ogretmenler = ogretmenler;
        veri.mekanGruplari = mekanGruplari();
        for (const auto& kart : kartlar) {
            veri.dersler.push_back({kart.id, kart.kod, kart.ad, kart.siniflar, kart.ogretmenler, kart.derslik,
                                    kart.bloklar, std::nullopt});
        }
        return veri;
    }

    // Held by reference, so the profile must outlive this object.
    const OkulProfili& profil;
    const int H;
    Rastgele rastgele;
    std::size_t sinifHarfi = 0;
    std::vector<Sinif> siniflar;
    std::vector<Kart> kartlar;
    std::vector<Ogretmen> ogretmenler;
    std::vector<std::set<std::string>> ogrettigiSiniflar;  // by teacher position
    // Teacher positions per branch, in the order the branches were first met.
    std::vector<std::pair<std::string, std::vector<std::size_t>>> havuzlar;
};

}  // namespace

// The check comes first because the generator relies on its limits; the temporary Uretici ends
// before the profile it refers to.
OkulVerisi okulUret(const OkulProfili& profil) {
    profiliDenetle(profil);
    return Uretici(profil).uret();
}

}  // namespace tevrine_motor
