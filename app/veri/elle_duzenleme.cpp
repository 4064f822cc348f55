/*
 * Judges whether one block of a finished timetable can be dropped at another day and hour, and
 * builds the timetable that results. The constructor ties each placement to its lesson and records
 * which placements fill each hour of a class, teacher, room kind and room. From there birakma asks
 * tasimaEngeli for the first obstacle and, if there is one, looks for a block to swap with; uygula
 * repeats that judgement and hands the changed placements to yeniProgram. Blocks are named by
 * their index in the placements, and `haric` lists those to treat as lifted off the timetable. The
 * methods leave the stored timetable and the maps unchanged, so a further move needs an editor
 * built from the new timetable.
 */
#include "veri/elle_duzenleme.h"

#include <QStringList>
#include <algorithm>

#include "tevrine_motor/kontrol.h"
#include "veri/anahtarlar.h"
#include "veri/motor_verisi.h"

using namespace Qt::StringLiterals;

namespace {

QString yokMesaji() { return u"Bu ders artık yok; programı yeniden dağıtın."_s; }

// The constructor adds placements in rising order of `i`, so looking at the last entry is enough
// to keep out a repeat, as when a lesson names the same class twice. The lists stay sorted by
// index for the same reason.
void ekle(ProgramDuzenleyici::Doluluk& doluluk, const QString& id, int hucre, int i) {
    QList<int>& liste = doluluk[id][hucre];
    if (liste.isEmpty() || liste.last() != i) liste.append(i);
}

}  // namespace

ProgramDuzenleyici::ProgramDuzenleyici(Okul okul, KayitliProgram program)
    : okul_(std::move(okul)), program_(std::move(program)) {
    // Walked backwards so that the first lesson of a repeated id wins, as in Okul::ders.
    QHash<QString, qsizetype> dersSirasi;
    for (qsizetype k = okul_.dersler.size() - 1; k >= 0; --k) dersSirasi.insert(okul_.dersler.at(k).id, k);

    const int n = int(program_.yerlesim.size());
    for (int i = 0; i < n; ++i) {
        const tevrine_motor::Yerlesim& y = program_.yerlesim[std::size_t(i)];
        // Appended before the check below can skip the placement, so that dersSiralari_ keeps the
        // same indexes as the placements; -1 marks a lesson the school no longer has.
        dersSiralari_.append(dersSirasi.value(QString::fromStdString(y.ders), -1));
        const Ders* ders = dersi(i);
        // A placement without its lesson fills no hour in the maps, so it blocks nobody there.
        if (!ders) continue;
        // A stored length beyond the hours a cell code holds covers no more of the day.
        for (int k = 0; k < std::min(y.uzunluk, enFazlaSaat); ++k) {
            // A block at hour 2 with length 3 fills the cells of hours 2, 3 and 4.
            const int hucre = hucreKodu(y.gun, y.saat + k);
            for (const QString& id : ders->siniflar) ekle(sinifDolulugu_, id, hucre, i);
            for (const QString& id : ders->ogretmenler) ekle(ogretmenDolulugu_, id, hucre, i);
            if (ders->derslik) ekle(derslikDolulugu_, *ders->derslik, hucre, i);
            // Keyed by the room's name and not by its kind, so that kinds sharing a room meet in
            // one list. A block without a room is counted under its kind alone.
            if (ders->derslik && y.oda) ekle(odaDolulugu_, QString::fromStdString(*y.oda), hucre, i);
        }
    }
}

// Null both for an index out of range and for a lesson that is gone. The pointer leads into okul_,
// so it must not outlive the editor.
const Ders* ProgramDuzenleyici::dersi(int j) const {
    if (j < 0 || j >= dersSiralari_.size() || dersSiralari_[j] < 0) return nullptr;
    return &okul_.dersler.at(dersSiralari_[j]);
}

// A block never stands in its own way: one of two hours can move from hour 2 to hour 3 although it
// still fills hour 3 itself.
bool ProgramDuzenleyici::sayilir(int j, int i, const QSet<int>& haric) const {
    return j != i && !haric.contains(j);
}

std::optional<int> ProgramDuzenleyici::ilkSayilan(const Doluluk& doluluk, const QString& id, int hucre, int i,
                                                  const QSet<int>& haric) const {
    // constFind adds no entry for an unknown id; an id or an hour without blocks gives no answer.
    const auto hucreler = doluluk.constFind(id);
    if (hucreler == doluluk.constEnd()) return std::nullopt;
    for (int j : hucreler->value(hucre))
        if (sayilir(j, i, haric)) return j;
    return std::nullopt;
}

// The reason the block cannot stand there, or nothing when it can. The checks run from the whole
// block to its single hours and back to the block, and the first that fails gives the message.
std::optional<QString> ProgramDuzenleyici::tasimaEngeli(int i, int gun, int saat,
                                                        const QSet<int>& haric) const {
    const Ders* ders = dersi(i);
    if (!ders) return yokMesaji();
    // A lesson was found, so `i` is known to be a valid index here.
    const tevrine_motor::Yerlesim& y = program_.yerlesim[std::size_t(i)];
    // The sum is made in 64 bits because a stored length may be large enough to overflow an int.
    // In a day of 8 hours a block of 2 fits at hour 6 (8 > 8 is false), one of 3 does not. The
    // loop over the hours below relies on this bound.
    if (gun < 0 || gun >= okul_.gunSayisi || saat < 0 || qint64{saat} + y.uzunluk > okul_.saatSayisi)
        return QString::number(y.uzunluk) + u" saatlik ders buraya sığmıyor."_s;
    // Goes over the placements themselves and compares lesson ids, as the maps do not record which
    // days a lesson has.
    for (int j = 0; j < int(program_.yerlesim.size()); ++j) {
        const tevrine_motor::Yerlesim& diger = program_.yerlesim[std::size_t(j)];
        if (sayilir(j, i, haric) && diger.ders == y.ders && diger.gun == gun)
            return ders->ad + u" o gün zaten var; aynı ders bir güne iki kez konmaz."_s;
    }
    for (int k = 0; k < y.uzunluk; ++k)
        if (std::optional<QString> engel = hucreEngeli(*ders, i, gun, saat + k, haric)) return engel;
    // A room free at each hour is not enough: the block keeps one room for all of its hours.
    const Derslik* derslik = ders->derslik ? okul_.derslik(*ders->derslik) : nullptr;
    // With rooms A and B, a two-hour block passes the hourly checks when A is free in the first
    // hour and B in the second, yet neither can hold it throughout.
    if (derslik && !_bosOda(i, gun, saat, haric))
        return derslik->ad +
               u": her saatte boş bir oda var, ama dersin bütün saatlerinde boş olan tek bir oda yok."_s;
    return std::nullopt;
}

// The first conflict of the lesson's classes, teachers and room kind at one hour.
std::optional<QString> ProgramDuzenleyici::hucreEngeli(const Ders& ders, int i, int gun, int saat,
                                                       const QSet<int>& haric) const {
    const int hucre = hucreKodu(gun, saat);
    // Hours count from 0 in the data and from 1 in messages.
    const QString saatNo = QString::number(saat + 1);
    for (const QString& id : ders.siniflar) {
        const Sinif* sinif = okul_.sinif(id);
        if (!sinif) continue;
        // A day at the workplace closes all hours of the class, so it is named before a single
        // closed hour.
        if (sinif->isletmeGunleri.contains(gun)) return sinif->ad + u" o gün işletmede."_s;
        if (sinif->kapali.contains(hucre)) return sinif->ad + u" için "_s + saatNo + u". saat kapalı."_s;
        if (const std::optional<int> j = ilkSayilan(sinifDolulugu_, id, hucre, i, haric))
            return sinif->ad + u" sınıfının o saatte "_s + _dersAdi(*j) + u" dersi var."_s;
    }
    for (const QString& id : ders.ogretmenler) {
        const Ogretmen* ogretmen = okul_.ogretmen(id);
        if (!ogretmen) continue;
        if (ogretmen->kapali.contains(hucre))
            return ogretmen->ad + u" "_s + saatNo + u". saatte gelemiyor."_s;
        if (const std::optional<int> j = ilkSayilan(ogretmenDolulugu_, id, hucre, i, haric)) {
            QString siniflar;
            if (const Ders* diger = dersi(*j)) {
                QStringList adlar;
                for (const QString& sinifId : diger->siniflar) {
                    const Sinif* s = okul_.sinif(sinifId);
                    adlar << (s ? s->ad : QString());
                }
                siniflar = u" "_s + adlar.join(u", "_s) + u" sınıfında"_s;
            }
            return ogretmen->ad + u" o saatte"_s + siniflar + u" derste."_s;
        }
    }
    if (!ders.derslik) return std::nullopt;
    const Derslik* derslik = okul_.derslik(*ders.derslik);
    if (!derslik) return std::nullopt;
    // A kind or an hour with no blocks gives an empty list here, without an entry being added.
    const QList<int> dolduranlar = derslikDolulugu_.value(*ders.derslik).value(hucre);
    const auto dolu =
        std::count_if(dolduranlar.begin(), dolduranlar.end(), [&](int j) { return sayilir(j, i, haric); });
    // Like the engine and the room names, a kind with a count below one has its one room.
    // A room is its name: another kind naming the same room takes it too.
    const QStringList adlar = derslik->odaAdlari();
    // The count and the names catch different cases. Two blocks with no room given fill a kind of
    // two though no name is taken; one own block in the first room and another kind's block in the
    // second leave the count at 1 with both names taken.
    const bool hepsiDolu = std::all_of(adlar.begin(), adlar.end(), [&](const QString& oda) {
        return ilkSayilan(odaDolulugu_, oda, hucre, i, haric).has_value();
    });
    if (dolu >= std::max(derslik->adet, 1) || hepsiDolu)
        return derslik->ad + u" o saatte dolu: "_s + _odaTutanlar(*derslik, dolduranlar, hucre, i, haric) +
               u" var."_s;
    return std::nullopt;
}

QString ProgramDuzenleyici::_odaTutanlar(const Derslik& derslik, const QList<int>& dolduranlar, int hucre,
                                         int i, const QSet<int>& haric) const {
    QStringList tutanlar;
    QSet<int> anilan;
    // A block can turn up under a room name and again in the kind's own list; `anilan` lets it
    // into the message once.
    const auto an = [&](int j) {
        if (anilan.contains(j)) return;
        anilan.insert(j);
        const std::optional<std::string>& oda = program_.yerlesim[std::size_t(j)].oda;
        tutanlar << (oda ? QString::fromStdString(*oda) + u" odasında "_s : u"odası verilmemiş "_s) +
                        _dersAdi(j) + u" dersi"_s;
    };
    for (const QString& oda : derslik.odaAdlari())
        if (const std::optional<int> j = ilkSayilan(odaDolulugu_, oda, hucre, i, haric)) an(*j);
    // The kind's own blocks there that hold none of its rooms by name: none given, or one of the rooms
    // it had when the timetable was made.
    for (int j : dolduranlar)
        if (sayilir(j, i, haric)) an(j);
    return tutanlar.join(u", "_s);
}

// Three answers are possible: both fields empty for a plain move, `ortak` for a swap with that
// block, `neden` for a refusal.
Birakma ProgramDuzenleyici::birakma(int i, int gun, int saat) const {
    if (i < 0 || i >= int(program_.yerlesim.size())) return {std::nullopt, yokMesaji()};
    const tevrine_motor::Yerlesim& y = program_.yerlesim[std::size_t(i)];
    if (gun == y.gun && saat == y.saat) return {std::nullopt, u"Ders zaten burada."_s};
    const std::optional<QString> engel = tasimaEngeli(i, gun, saat);
    if (!engel) return {};
    // A swap is looked for only once the plain move has failed, so a free place never moves a
    // second block.
    if (const std::optional<int> ortak = ortakBul(i, gun, saat)) {
        // If the move fails even with the partner lifted off, the partner is not the whole
        // obstacle, and what remains is the reason given.
        if (std::optional<QString> gelen = tasimaEngeli(i, gun, saat, {*ortak})) return {std::nullopt, gelen};
        // The partner must fit the place this block leaves, with this block lifted off in turn.
        if (std::optional<QString> giden = tasimaEngeli(*ortak, y.gun, y.saat, {i}))
            return {std::nullopt, u"Yer değiştirilemez: "_s + *giden};
        return {ortak, std::nullopt};
    }
    return {std::nullopt, engel};
}

// The first block of another lesson of a shared class with the same start and length.
std::optional<int> ProgramDuzenleyici::ortakBul(int i, int gun, int saat) const {
    const Ders* ders = dersi(i);
    if (!ders) return std::nullopt;
    const tevrine_motor::Yerlesim& y = program_.yerlesim[std::size_t(i)];
    for (int j = 0; j < int(program_.yerlesim.size()); ++j) {
        const tevrine_motor::Yerlesim& p = program_.yerlesim[std::size_t(j)];
        // Equal start and length mean that each block fills exactly the hours the other one
        // leaves.
        if (j == i || p.ders == y.ders || p.gun != gun || p.saat != saat || p.uzunluk != y.uzunluk) continue;
        const Ders* diger = dersi(j);
        if (!diger) continue;
        const bool ortakSinif = std::any_of(ders->siniflar.begin(), ders->siniflar.end(),
                                            [&](const QString& id) { return diger->siniflar.contains(id); });
        if (ortakSinif) return j;
    }
    return std::nullopt;
}

std::optional<KayitliProgram> ProgramDuzenleyici::uygula(int i, int gun, int saat) const {
    // Judged anew here, so a refused move cannot be applied; an index out of range is refused too,
    // which makes the indexing below valid.
    const Birakma sonuc = birakma(i, gun, saat);
    if (sonuc.neden) return std::nullopt;
    std::vector<tevrine_motor::Yerlesim> yerlesim = program_.yerlesim;
    // Read from the stored timetable and not from the copy: the copy's entry is overwritten first,
    // and the partner still needs the old day and hour.
    const tevrine_motor::Yerlesim& y = program_.yerlesim[std::size_t(i)];
    if (sonuc.ortak) {
        const int p = *sonuc.ortak;
        // Each block is given its room with the other lifted off, so it may take over the room the
        // other one held.
        yerlesim[std::size_t(i)] = _yeni(i, gun, saat, {p});
        yerlesim[std::size_t(p)] = _yeni(p, y.gun, y.saat, {i});
    } else {
        yerlesim[std::size_t(i)] = _yeni(i, gun, saat, {});
    }
    return yeniProgram(okul_, program_, std::move(yerlesim));
}

QString ProgramDuzenleyici::_dersAdi(int j) const {
    const Ders* ders = dersi(j);
    return ders ? ders->ad : u"başka bir ders"_s;
}

// The lesson, block number and length stay; the room is chosen again for the new hours and can
// differ from the old one even when that is free.
tevrine_motor::Yerlesim ProgramDuzenleyici::_yeni(int j, int gun, int saat, const QSet<int>& haric) const {
    const tevrine_motor::Yerlesim& y = program_.yerlesim[std::size_t(j)];
    const std::optional<QString> oda = _bosOda(j, gun, saat, haric);
    return {.ders = y.ders,
            .blok = y.blok,
            .gun = gun,
            .saat = saat,
            .uzunluk = y.uzunluk,
            .oda = oda ? std::optional(oda->toStdString()) : std::nullopt};
}

// The first room of the kind that no other block, of any kind, uses at any of those hours; none when the
// lesson has no room kind or every room is taken at one of them.
std::optional<QString> ProgramDuzenleyici::_bosOda(int j, int gun, int saat, const QSet<int>& haric) const {
    const Ders* ders = dersi(j);
    if (!ders || !ders->derslik) return std::nullopt;
    const Derslik* derslik = okul_.derslik(*ders->derslik);
    if (!derslik) return std::nullopt;
    const int uzunluk = program_.yerlesim[std::size_t(j)].uzunluk;
    const auto bosMu = [&](const QString& oda) {
        for (int k = 0; k < uzunluk; ++k)
            if (ilkSayilan(odaDolulugu_, oda, hucreKodu(gun, saat + k), j, haric)) return false;
        return true;
    };
    // The search goes in the order of the names, so the same timetable gives the same room each
    // time.
    const QStringList adlar = derslik->odaAdlari();
    const auto bos = std::find_if(adlar.begin(), adlar.end(), bosMu);
    if (bos == adlar.end()) return std::nullopt;
    return *bos;
}

// Measures the changed placements with the engine's checker, so the counts and gaps belong to them
// and not to the earlier timetable. What describes the earlier run (date, signature, seed,
// duration) is carried over, and `elle` marks the result as changed by hand. Violations are
// recorded in it; they do not stop it from being made.
KayitliProgram yeniProgram(const Okul& okul, const KayitliProgram& onceki,
                           std::vector<tevrine_motor::Yerlesim> yerlesim) {
    // The check has to come before the placements are moved into the result below.
    const tevrine_motor::DenetimSonucu denetim = tevrine_motor::denetle(motorVerisi(okul), yerlesim);
    QStringList hatalar;
    for (const std::string& hata : denetim.hatalar) hatalar << QString::fromStdString(hata);
    return KayitliProgram{.tarih = onceki.tarih,
                          .imza = onceki.imza,
                          .tohum = onceki.tohum,
                          .sureMs = onceki.sureMs,
                          .kesinIhlal = int(hatalar.size()),
                          .hatalar = hatalar,
                          .ogretmenBasinaBosluk = denetim.ogretmenBasinaBosluk,
                          .enCokBosluk = denetim.enCokBosluk,
                          .tekSaatlikGun = denetim.tekSaatlikGun,
                          .bosGunIsteyen = denetim.bosGunIsteyen,
                          .bosGunVerilen = denetim.bosGunVerilen,
                          .yerlesim = std::move(yerlesim),
                          .elle = true};
}
