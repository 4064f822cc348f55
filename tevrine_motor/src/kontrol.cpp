/*
 * Audits a finished timetable against the school data and returns the error messages with figures
 * on teachers' gaps and free days. Each call of denetle runs one Denetci, whose constructor
 * indexes lessons, room groups and closed hours by id. It first compares block counts per lesson,
 * then walks the placements hour by hour, filling the occupancy maps of classes, teachers and
 * rooms. The figures come last because they read the teacher map that this walk fills. An error is
 * added to the list and the check goes on, so one run reports many faults.
 */
#include "tevrine_motor/kontrol.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "birlestir.h"

namespace tevrine_motor {
namespace {

const char* const gunAdlari[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};

std::string gunAdi(int gun) {
    if (gun >= 0 && gun < 7) return gunAdlari[gun];
    return std::to_string(gun + 1) + ". gün";
}

// Slot -> text of the first placement recorded there, per class, teacher or room.
using SaatHaritasi = std::map<int, std::string>;
// Rooms are keyed by name alone: two groups that name a room alike name one room, so their
// blocks clash there even though the solver counts each group's rooms on its own.
using DolulukHaritasi = std::unordered_map<std::string, SaatHaritasi>;

// Serves one run: the occupancy maps only grow and calistir moves the result out. It holds a
// reference and pointers into the school data, which must outlive it.
class Denetci {
public:
    explicit Denetci(const OkulVerisi& veri) : veri_(veri), H_(veri.saatSayisi), D_(veri.gunSayisi) {
        for (const auto& d : veri.dersler) dersler_.emplace(d.id, &d);
        for (const auto& m : veri.mekanGruplari) gruplar_.emplace(m.id, &m);
        for (const auto& s : veri.siniflar) sinifKapali_[s.id].insert(s.kapali.begin(), s.kapali.end());
        for (const auto& o : veri.ogretmenler) ogretmenKapali_[o.id].insert(o.kapali.begin(), o.kapali.end());
    }

    DenetimSonucu calistir(const std::vector<Yerlesim>& yerlesimler) {
        eksikBloklar(yerlesimler);
        for (const auto& y : yerlesimler) yerlesimiDenetle(y);
        istatistikler();
        return std::move(sonuc_);
    }

private:
    void hata(std::string mesaj) { sonuc_.hatalar.push_back(std::move(mesaj)); }

    // Turns a slot into day and one-based hour: with 8 hours a day, slot 19 is day 2, hour index
    // 3, so "Çar 4. saat".
    std::string yer(int t) const { return gunAdi(t / H_) + " " + std::to_string(t % H_ + 1) + ". saat"; }

    // Compares totals only, and a surplus gives the same message as a shortage. One block placed
    // twice in place of another keeps the total right; blokuDenetle catches that.
    void eksikBloklar(const std::vector<Yerlesim>& yerlesimler) {
        std::unordered_map<std::string, std::size_t> sayac;
        for (const auto& y : yerlesimler) ++sayac[y.ders];
        for (const auto& d : veri_.dersler) {
            if (sayac[d.id] != d.bloklar.size()) hata(d.id + " eksik blok");
        }
    }

    // A corrupted timetable must not pass as clean: unknown blocks, wrong lengths
    // and a block placed twice are reported.
    void blokuDenetle(const Yerlesim& y, const Ders& ders) {
        const std::string blokAdi = ders.id + " blok " + std::to_string(y.blok + 1);
        // The index must be checked before the length comparison below reads ders.bloklar with it.
        if (y.blok < 0 || y.blok >= static_cast<int>(ders.bloklar.size())) {
            hata(blokAdi + " derste yok");
            return;
        }
        if (y.uzunluk != ders.bloklar[y.blok]) hata(blokAdi + " uzunluğu yanlış");
        if (!gorulenBloklar_.insert({ders.id, y.blok}).second) hata(blokAdi + " iki kez yerleşmiş");
    }

    void yerlesimiDenetle(const Yerlesim& y) {
        const auto bulunan = dersler_.find(y.ders);
        if (bulunan == dersler_.end()) {
            hata(y.ders + " bilinmeyen ders");
            return;
        }
        const Ders& ders = *bulunan->second;
        blokuDenetle(y, ders);
        // A block past the day's end would spill into the next day's slots: with 8 hours, day 0,
        // hour 7, length 2 gives slots 7 and 8, and 8 is day 1's first hour. Such a placement is
        // reported and takes no part in the clash checks.
        if (y.gun < 0 || y.gun >= D_ || y.saat < 0 || y.saat + y.uzunluk > H_) {
            hata(ders.id + " gün dışına taşıyor");
            return;
        }
        const std::string siniflar = birlestir(ders.siniflar, ",");
        if (!gunlerDers_[ders.id].insert(y.gun).second) {
            hata(ders.ad + " (" + siniflar + ") aynı gün iki blok: " + gunAdi(y.gun));
        }
        const std::string ayrintili = ders.ad + " " + siniflar;
        for (int k = 0; k < y.uzunluk; ++k) saatiDenetle(y, ders, y.gun * H_ + y.saat + k, ayrintili);
    }

    void saatiDenetle(const Yerlesim& y, const Ders& ders, int t, const std::string& ayrintili) {
        for (const auto& s : ders.siniflar) {
            if (sinifKapali_[s].count(t)) hata("Sınıf " + s + " kapalı saatte ders: " + yer(t));
            // The class is already named in the message, so the lesson name suffices here; teacher
            // and room clashes need the classes too.
            yaz(sinifHaritasi_[s], s, t, ders.ad, "Sınıf");
        }
        for (const auto& o : ders.ogretmenler) {
            if (ogretmenKapali_[o].count(t)) hata("Öğretmen " + o + " kapalı saatte ders: " + yer(t));
            yaz(ogretmenHaritasi_[o], o, t, ayrintili, "Öğretmen");
        }
        if (!ders.derslik) return;
        // Runs per hour, so a two-hour block without a room is reported twice.
        if (!y.oda) {
            hata(ayrintili + " için oda atanmamış");
            return;
        }
        // The room is recorded before its group is checked, so a room of the wrong group still
        // shows its clashes.
        yaz(odaHaritasi_[*y.oda], *y.oda, t, ayrintili, "Oda");
        if (!odaGruptaMi(*ders.derslik, *y.oda)) hata(*y.oda + " yanlış grupta");
    }

    bool odaGruptaMi(const std::string& grupId, const std::string& oda) const {
        const auto grup = gruplar_.find(grupId);
        if (grup == gruplar_.end()) return false;
        const auto& adlar = grup->second->odaAdlari;
        return std::find(adlar.begin(), adlar.end(), oda) != adlar.end();
    }

    void yaz(SaatHaritasi& saatler, const std::string& ad, int t, const std::string& metin, const char* tur) {
        // emplace keeps the first text, so with A, B and C in one slot the messages are A / B and
        // A / C, never B / C.
        auto [yerlesen, yeni] = saatler.emplace(t, metin);
        if (!yeni) {
            hata(std::string(tur) + " " + ad + ": " + yer(t) + " çakışma (" + yerlesen->second + " / " +
                 metin + ")");
        }
    }

    void istatistikler() {
        int toplamBosluk = 0;
        for (const auto& o : veri_.ogretmenler) {
            const auto& saatler = ogretmenHaritasi_[o.id];
            int haftalik = 0;
            int calisilanGun = 0;
            for (int gun = 0; gun < D_; ++gun) {
                int ilk = -1, son = -1, adet = 0;
                for (int h = 0; h < H_; ++h) {
                    if (!saatler.count(gun * H_ + h)) continue;
                    if (ilk < 0) ilk = h;
                    son = h;
                    ++adet;
                }
                if (adet == 0) continue;
                ++calisilanGun;
                // Gaps are the span from first to last lesson less the hours taught: hours 1, 2
                // and 5 give 5 - 1 + 1 - 3 = 2. Clashing lessons share one map entry and count as
                // one hour.
                haftalik += son - ilk + 1 - adet;
                if (adet == 1) ++sonuc_.tekSaatlikGun;
            }
            toplamBosluk += haftalik;
            sonuc_.enCokBosluk = std::max(sonuc_.enCokBosluk, haftalik);
            if (o.bosGunIster) {
                ++sonuc_.bosGunIsteyen;
                // One day without lessons is enough, so a teacher with no lessons at all counts as
                // served.
                if (calisilanGun < D_) ++sonuc_.bosGunVerilen;
            }
        }
        if (!veri_.ogretmenler.empty()) {
            const double ortalama = static_cast<double>(toplamBosluk) / veri_.ogretmenler.size();
            // Rounds to two decimals: 10 gap hours over 3 teachers give 3.33.
            sonuc_.ogretmenBasinaBosluk = std::round(ortalama * 100) / 100;
        }
    }

    const OkulVerisi& veri_;
    const int H_;
    const int D_;
    std::unordered_map<std::string, const Ders*> dersler_;
    std::unordered_map<std::string, const MekanGrubu*> gruplar_;
    std::unordered_map<std::string, std::unordered_set<int>> sinifKapali_;
    std::unordered_map<std::string, std::unordered_set<int>> ogretmenKapali_;
    std::unordered_map<std::string, std::set<int>> gunlerDers_;
    std::set<std::pair<std::string, int>> gorulenBloklar_;
    DolulukHaritasi sinifHaritasi_;
    DolulukHaritasi ogretmenHaritasi_;
    DolulukHaritasi odaHaritasi_;
    DenetimSonucu sonuc_;
};

}  // namespace

DenetimSonucu denetle(const OkulVerisi& veri, const std::vector<Yerlesim>& yerlesimler) {
    return Denetci(veri).calistir(yerlesimler);
}

}  // namespace tevrine_motor
