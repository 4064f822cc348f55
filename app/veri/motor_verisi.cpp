/*
 * Translates the stored school into the engine's input and, separately, digests the data that
 * decides a timetable into a signature. motorVerisi() runs the steps of Donusturucu, where
 * classes, teachers and rooms fill the id sets that dersler() uses to drop unknown references, so
 * lessons must come last. imzaMetni() does not go through that conversion: it writes the stored
 * values as they are, and programImzasi() hashes the text. The school itself is only read.
 */
#include "veri/motor_verisi.h"

#include <QSet>
#include <set>

#include "veri/anahtarlar.h"
#include "veri/imza.h"
#include "veri/metin.h"
#include "veri/okul.h"

namespace {

namespace motor = tevrine_motor;

// The size of the school's week, used to turn stored cell codes into engine slots. Codes use the
// fixed stride enFazlaSaat, while slots use the real number of hours per day, so the two must not
// be mixed.
struct Hafta {
    int gunSayisi;
    int saatSayisi;

    // The slot of a cell code, or none for a code outside the week (negative codes included).
    std::optional<int> slot(int kod, int uzunluk = 1) const {
        // Division truncates toward zero, so without this test code -1 would become day 0, hour -1
        // and pass the check below as slot -1.
        if (kod < 0) return std::nullopt;
        // With 8 hours a day, code 35 is day 2, hour 3, and so slot 2 × 8 + 3 = 19.
        const int gun = kod / enFazlaSaat;
        const int saat = kod % enFazlaSaat;
        // The length test also catches an hour past the end of the day, as the remainder is then 0
        // or less. With 8 hours, a block of 3 at hour 6 has only 2 hours left and is refused.
        if (gun >= gunSayisi || uzunluk > saatSayisi - saat)
            return std::nullopt;  // no overflow for long blocks
        return gun * saatSayisi + saat;
    }

    std::vector<int> slotlar(const std::set<int>& kodlar, const std::set<int>& gunler = {}) const {
        // Collecting into a set lists a cell once even when its whole day is closed too, and gives
        // the slots in ascending order.
        std::set<int> sonuc;
        for (int kod : kodlar)
            if (const std::optional<int> s = slot(kod)) sonuc.insert(*s);
        for (int gun : gunler) {
            if (gun < 0 || gun >= gunSayisi) continue;
            for (int saat = 0; saat < saatSayisi; ++saat) sonuc.insert(gun * saatSayisi + saat);
        }
        return {sonuc.begin(), sonuc.end()};
    }
};

std::string u8(const QString& s) { return s.toStdString(); }

std::optional<std::string> u8(const std::optional<QString>& s) {
    if (!s) return std::nullopt;
    return u8(*s);
}

// The ids of a lesson that name known records, each once, in the order of their first occurrence.
std::vector<std::string> bilinenler(const QStringList& idler, const QSet<QString>& bilinen) {
    std::vector<std::string> sonuc;
    QSet<QString> gorulen;
    for (const QString& id : idler) {
        if (!bilinen.contains(id) || gorulen.contains(id)) continue;
        gorulen.insert(id);
        sonuc.push_back(u8(id));
    }
    return sonuc;
}

// Walks a list and hands on the records whose id has not been seen before, filling `idler`.
template <class Kayit, class Anahtar, class Islev>
void ilkKayitlar(const QList<Kayit>& kayitlar, Anahtar anahtar, QSet<QString>& idler, Islev islev) {
    for (const Kayit& kayit : kayitlar) {
        const QString& id = anahtar(kayit);
        if (idler.contains(id)) continue;
        idler.insert(id);
        islev(kayit);
    }
}

auto kimligi = [](const auto& kayit) -> const QString& { return kayit.id; };

std::optional<std::vector<std::optional<int>>> sabitleri(const Okul& okul, const Hafta& hafta,
                                                         const Ders& ders, const std::vector<int>& bloklar) {
    // With no pins at all the keys need not be built. The caller gets the same "none" when pins
    // exist but none of them belongs to this lesson or fits the week.
    if (okul.sabitler.bosMu()) return std::nullopt;
    std::vector<std::optional<int>> girdiler;
    bool herhangi = false;
    for (std::size_t i = 0; i < bloklar.size(); ++i) {
        // The index counts the blocks passed in, which are the positive ones only. With stored
        // blocks 2, 0, 1 the block of 1 is looked up as number 1, not 2.
        const int* kod = okul.sabitler.bul(sabitAnahtari(ders.id, int(i)));
        // A block without a usable pin still gets an empty entry, so `girdiler` stays parallel to
        // `bloklar`: two blocks with only the second pinned give {none, slot}.
        girdiler.push_back(kod ? hafta.slot(*kod, bloklar[i]) : std::nullopt);
        herhangi = herhangi || girdiler.back().has_value();
    }
    if (!herhangi) return std::nullopt;
    return girdiler;
}

// Carries the conversion from step to step. Members are initialised in the order of declaration,
// so `okul` must stay ahead of `hafta` and `veri`, which read it. It is held by reference and must
// outlive this object.
struct Donusturucu {
    const Okul& okul;
    Hafta hafta{okul.gunSayisi, okul.saatSayisi};
    QSet<QString> sinifIdleri, ogretmenIdleri, derslikIdleri;
    motor::OkulVerisi veri{.gunSayisi = okul.gunSayisi, .saatSayisi = okul.saatSayisi};

    void alanlar() {
        QSet<QString> kodlar;
        ilkKayitlar(
            okul.alanlar, [](const Alan& a) -> const QString& { return a.kod; }, kodlar,
            [&](const Alan& a) { veri.alanlar.push_back({.kod = u8(a.kod), .ad = u8(a.ad)}); });
    }

    void siniflar() {
        ilkKayitlar(okul.siniflar, kimligi, sinifIdleri, [&](const Sinif& s) {
            // Workplace days reach the engine as ordinary closed slots: with 8 hours a day, day 1
            // closes slots 8 to 15 in addition to the single closed cells.
            veri.siniflar.push_back(motor::Sinif{.id = u8(s.id),
                                                 .ad = u8(s.ad),
                                                 .duzey = s.duzey,
                                                 .program = std::nullopt,
                                                 .alan = u8(s.alan),
                                                 .kapali = hafta.slotlar(s.kapali, s.isletmeGunleri),
                                                 .okulGunleri = std::nullopt});
        });
    }

    void ogretmenler() {
        ilkKayitlar(okul.ogretmenler, kimligi, ogretmenIdleri, [&](const Ogretmen& o) {
            motor::Ogretmen ogretmen{.id = u8(o.id), .ad = u8(o.ad), .brans = u8(o.brans)};
            ogretmen.kapali = hafta.slotlar(o.kapali);
            ogretmen.bosGunIster = o.bosGunIster;
            ogretmen.gunlukEnFazla = o.gunlukEnFazla;
            veri.ogretmenler.push_back(std::move(ogretmen));
        });
    }

    void mekanlar() {
        ilkKayitlar(okul.derslikler, kimligi, derslikIdleri, [&](const Derslik& d) {
            std::vector<std::string> adlar;
            for (const QString& ad : d.odaAdlari()) adlar.push_back(u8(ad));
            // A room count of 0 or less is passed on as 1, so every group offers at least one
            // room.
            veri.mekanGruplari.push_back(
                {.id = u8(d.id), .ad = u8(d.ad), .adet = std::max(d.adet, 1), .odaAdlari = std::move(adlar)});
        });
    }

    void dersler() {
        QSet<QString> dersIdleri;
        ilkKayitlar(okul.dersler, kimligi, dersIdleri, [&](const Ders& d) {
            std::vector<int> bloklar;
            for (int uzunluk : d.bloklar)
                if (uzunluk > 0) bloklar.push_back(uzunluk);
            std::vector<std::string> siniflar = bilinenler(d.siniflar, sinifIdleri);
            // Skips only this record. Its id is already marked as seen, so a later lesson with the
            // same id is not taken in its place.
            if (siniflar.empty() || bloklar.empty()) return;
            // An unknown room does not drop the lesson; it goes to the engine without a room, just
            // as unknown teachers are merely left off its list.
            const bool derslikVar = d.derslik && derslikIdleri.contains(*d.derslik);
            // Must be worked out before the record below is filled, because `bloklar` is moved
            // into it.
            std::optional<std::vector<std::optional<int>>> sabitler = sabitleri(okul, hafta, d, bloklar);
            veri.dersler.push_back({.id = u8(d.id),
                                    .kisa = u8(d.kisa),
                                    .ad = u8(d.ad),
                                    .siniflar = std::move(siniflar),
                                    .ogretmenler = bilinenler(d.ogretmenler, ogretmenIdleri),
                                    .derslik = derslikVar ? u8(d.derslik) : std::nullopt,
                                    .bloklar = std::move(bloklar),
                                    .sabitler = std::move(sabitler)});
        });
    }
};

// Takes both sets and lists. Closed cells and workplace days are std::set, so they are written in
// ascending order however they were entered; blocks keep their stored order, and swapping two of
// them changes the signature.
template <class Kume>
void tamsayilar(SikiYazici& yazici, const Kume& kume) {
    yazici.diziAc();
    for (int x : kume) yazici.sayi(x);
    yazici.diziKapat();
}

void metinler(SikiYazici& yazici, const QStringList& liste) {
    yazici.diziAc();
    for (const QString& s : liste) yazici.metin(s);
    yazici.diziKapat();
}

}  // namespace

tevrine_motor::OkulVerisi motorVerisi(const Okul& okul) {
    Donusturucu d{.okul = okul};
    d.alanlar();
    d.siniflar();
    d.ogretmenler();
    d.mekanlar();
    d.dersler();
    // A member is not moved automatically on return; without std::move the whole engine input
    // would be copied.
    return std::move(d.veri);
}

QString imzaMetni(const Okul& okul) {
    // The key names, their order and the nesting of the arrays are all part of the digest. Any
    // change here gives every school a new signature, and stored timetables would no longer match
    // theirs.
    SikiYazici y;
    y.nesneAc();
    y.anahtar(QStringLiteral("g")).sayi(okul.gunSayisi);
    y.anahtar(QStringLiteral("p")).sayi(okul.saatSayisi);
    y.anahtar(QStringLiteral("s")).diziAc();
    for (const Sinif& s : okul.siniflar) {
        y.diziAc().metin(s.id);
        tamsayilar(y, s.kapali);
        tamsayilar(y, s.isletmeGunleri);
        y.diziKapat();
    }
    y.diziKapat();
    y.anahtar(QStringLiteral("o")).diziAc();
    for (const Ogretmen& o : okul.ogretmenler) {
        y.diziAc().metin(o.id);
        tamsayilar(y, o.kapali);
        y.mantiksal(o.bosGunIster).secimliSayi(o.gunlukEnFazla).diziKapat();
    }
    y.diziKapat();
    y.anahtar(QStringLiteral("m")).diziAc();
    for (const Derslik& m : okul.derslikler) y.diziAc().metin(m.id).sayi(m.adet).diziKapat();
    y.diziKapat();
    y.anahtar(QStringLiteral("d")).diziAc();
    // Only what the engine plans with is written. A new field here would also alter the text of
    // schools that do not use it.
    for (const Ders& d : okul.dersler) {
        y.diziAc().metin(d.id);
        metinler(y, d.siniflar);
        metinler(y, d.ogretmenler);
        y.secimliMetin(d.derslik);
        tamsayilar(y, d.bloklar);
        y.diziKapat();
    }
    y.diziKapat();
    y.nesneKapat();
    return y.yazi();
}

QString programImzasi(const Okul& okul) { return ozet(imzaMetni(okul)); }
