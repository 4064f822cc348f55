/*
 * Converts a whole school to and from its JSON document and words its lesson hours. Reading goes
 * through small helpers that fetch each part by key and pass along a description of where it
 * stands in the document. Once the school is built, timetable blocks that do not fit the week are
 * taken out of both stored timetables, which needs the sizes and lessons to be in place already.
 * Writing mirrors the reading and leaves out optional parts that are empty. The lookup of lessons
 * by id serves the fitting step and callers elsewhere.
 */
#include "veri/okul.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <nlohmann/json.hpp>

namespace {

// Positions are worded from 1, so index 0 reads as "1. öğesi".
QString ogeYeri(const char* anahtar, qsizetype sira) {
    return QStringLiteral("\"%1\" listesinin %2. öğesi").arg(QString::fromUtf8(anahtar)).arg(sira + 1);
}

template <class Kayit>
QList<Kayit> kayitlariOku(const Json& belge, const char* anahtar) {
    // Kayit can be any type with a static fromJson. Each item is read inside okuma::icinde
    // together with its place in the list, so the item being read can be named.
    QList<Kayit> kayitlar;
    const QList<const Json*> ogeler = okuma::nesneListesi(belge, anahtar);
    for (qsizetype i = 0; i < ogeler.size(); ++i)
        kayitlar.append(okuma::icinde(ogeYeri(anahtar, i), [&] { return Kayit::fromJson(*ogeler[i]); }));
    return kayitlar;
}

// A map under the key, each value read by `oku(value, name of the value)`.
template <class Deger, class Okuyucu>
SiraliHarita<QString, Deger> haritaOku(const Json& belge, const char* anahtar, Okuyucu oku) {
    SiraliHarita<QString, Deger> harita;
    const Json* nesne = okuma::harita(belge, anahtar);
    // Without a map under the key the result is empty, which callers cannot tell apart from a map
    // without entries.
    if (!nesne) return harita;
    for (const auto& [ad, deger] : nesne->items()) {
        const QString ne = QStringLiteral("\"%1\" içindeki \"%2\"")
                               .arg(QString::fromUtf8(anahtar), QString::fromStdString(ad));
        harita.yeniEkle(QString::fromStdString(ad), oku(deger, ne));
    }
    return harita;
}

int sayiDegeri(const Json& deger, const QString& ne) {
    // is_number accepts fractions as well; turning them into an int is left to sayidanTamsayi.
    if (!deger.is_number()) okuma::hata(ne + QStringLiteral(" bir sayı olmalı."));
    return okuma::sayidanTamsayi(deger);
}

QString metinDegeri(const Json& deger, const QString& ne) {
    // The type is checked first because get_ref requires the stored value to be a string.
    if (!deger.is_string()) okuma::hata(ne + QStringLiteral(" bir metin olmalı."));
    return QString::fromStdString(deger.get_ref<const std::string&>());
}

QStringList metinListesiDegeri(const Json& deger, const QString& ne) { return okuma::_strListe(&deger, ne); }

NobetIstegi istekDegeri(const Json& deger, const QString& ne) {
    // The shape is checked before fromJson looks up any key in the value.
    okuma::nesneOlmali(deger, ne);
    return okuma::icinde(ne, [&] { return NobetIstegi::fromJson(deger); });
}

std::optional<KayitliProgram> programOku(const Json& belge, const char* anahtar) {
    const Json* nesne = okuma::deger(belge, anahtar);
    if (!nesne) return std::nullopt;
    return okuma::icinde(QStringLiteral("\"%1\"").arg(QString::fromUtf8(anahtar)),
                         [&] { return KayitliProgram::fromJson(*nesne); });
}

std::optional<ZilAyari> zilOku(const Json& belge) {
    const Json* nesne = okuma::deger(belge, "zil");
    if (!nesne) return std::nullopt;
    return okuma::icinde(QStringLiteral("\"zil\""), [&] { return ZilAyari::fromJson(*nesne); });
}

// Whether a stored placement lies inside the week and is no longer than its lesson's block. The
// engine numbers only a lesson's positive lengths; a lesson or block the school no longer has is
// the checker's to report.
bool sigar(const tevrine_motor::Yerlesim& y, const Okul& okul, const Ders* ders) {
    // The end of the block is tested by subtraction, as saat + uzunluk could overflow with values
    // from a file. In an 8-hour day a block at hour 6 may be 8 - 6 = 2 long; 3 is refused.
    if (y.gun < 0 || y.gun >= okul.gunSayisi || y.saat < 0 || y.uzunluk < 1 ||
        y.uzunluk > okul.saatSayisi - y.saat)
        return false;
    if (!ders) return true;
    int blok = 0;
    for (int uzunluk : ders->bloklar) {
        if (uzunluk < 1) continue;
        // Counts only positive lengths: with blocks 2, 0, 3 the placement's block 1 is the one of
        // length 3. A number past the last block falls out of the loop and is accepted.
        if (blok++ == y.blok) return y.uzunluk <= uzunluk;
    }
    return true;
}

// Sizes read from a file are checked before anything loops over them, so that every view, output,
// move rule and check works on placements inside the week. One that does not fit counts as not
// placed, and the timetable's figures say so; the file keeps it until the school is saved again.
void sigmayanlariCikar(std::optional<KayitliProgram>& program, const Okul& okul) {
    if (!program) return;
    // Holds pointers into okul.dersler, which must not change while the loop runs; the program
    // being altered is a separate member.
    const QHash<QString, const Ders*> dersler = derslerKimlikle(okul.dersler);
    std::vector<tevrine_motor::Yerlesim> sigan;
    for (tevrine_motor::Yerlesim& y : program->yerlesim) {
        const QString dersId = QString::fromStdString(y.ders);
        const Ders* ders = dersler.value(dersId);
        if (sigar(y, okul, ders)) {
            // Moved, since the old list is replaced as a whole after the loop; the placements that
            // fit keep their order.
            sigan.push_back(std::move(y));
            continue;
        }
        // Falls back to the id when the lesson is unknown or has no name, so the message still
        // identifies it.
        const QString ad = ders && !ders->ad.isEmpty() ? ders->ad : dersId;
        program->hatalar.append(
            ad + QStringLiteral(" dersinin bir bloğu haftaya sığmadığı için yerleşmemiş sayıldı."));
        if (program->kesinIhlal > 0 && program->kesinIhlal < INT_MAX) ++program->kesinIhlal;
    }
    program->yerlesim = std::move(sigan);
}

Zaman guncellemeOku(const Json& belge) {
    const std::optional<QString> metin = okuma::secimliMetin(belge, "guncelleme");
    // A missing stamp and one that cannot be parsed both become the time of reading.
    if (!metin) return Zaman::simdi();
    return Zaman::coz(*metin).value_or(Zaman::simdi());
}

template <class Kayit>
Json kayitlariYaz(const QList<Kayit>& kayitlar) {
    // Starting from an explicit array makes an empty list come out as [] and not as null.
    Json dizi = Json::array();
    for (const Kayit& kayit : kayitlar) dizi.push_back(kayit.toJson());
    return dizi;
}

template <class Deger, class Yazici>
Json haritaYaz(const SiraliHarita<QString, Deger>& harita, Yazici yaz) {
    // Starts as an object for the same reason: an empty map would otherwise be null.
    Json nesne = Json::object();
    for (const auto& [anahtar, deger] : harita) nesne[utf8(anahtar)] = yaz(deger);
    return nesne;
}

QString saatAraligi(const std::pair<int, int>& saat) {
    // 0x2013 is the en dash between start and end.
    return saatYazisi(saat.first) + QChar(0x2013) + saatYazisi(saat.second);
}

}  // namespace

// Some keys differ from their members, such as "onceki" for oncekiProgram and "nobetIstek" for
// nobetIstekli, so a change here has to be matched in fromJson.
Json Okul::toJson() const {
    Json belge = {{"surum", 1}, {"id", utf8(id)}, {"ad", utf8(ad)}};
    if (!mudur.isEmpty()) belge["mudur"] = utf8(mudur);
    belge["gunSayisi"] = gunSayisi;
    belge["saatSayisi"] = saatSayisi;
    belge["alanlar"] = kayitlariYaz(alanlar);
    belge["siniflar"] = kayitlariYaz(siniflar);
    belge["ogretmenler"] = kayitlariYaz(ogretmenler);
    belge["derslikler"] = kayitlariYaz(derslikler);
    belge["dersler"] = kayitlariYaz(dersler);
    if (program) belge["program"] = program->toJson();
    if (oncekiProgram) belge["onceki"] = oncekiProgram->toJson();
    if (!sabitler.bosMu()) belge["sabitler"] = haritaYaz(sabitler, [](int kod) { return Json(kod); });
    if (zil) belge["zil"] = zil->toJson();
    if (!nobetYerleri.isEmpty()) belge["nobetYerleri"] = kayitlariYaz(nobetYerleri);
    if (!nobetBloklari.isEmpty()) belge["nobetBloklari"] = kayitlariYaz(nobetBloklari);
    if (!nobetMuaf.bosMu())
        belge["nobetMuaf"] = haritaYaz(nobetMuaf, [](const QString& s) { return Json(utf8(s)); });
    if (!nobet.bosMu()) belge["nobet"] = haritaYaz(nobet, metinDizisi);
    // The rule `enAz` is implied by the missing key, so reading has to yield `enAz` when the key
    // is absent.
    if (nobetKurali != NobetKurali::enAz) belge["nobetKurali"] = utf8(adi(nobetKurali));
    if (!nobetIstekli.bosMu())
        belge["nobetIstek"] =
            haritaYaz(nobetIstekli, [](const NobetIstegi& istek) { return istek.toJson(); });
    belge["guncelleme"] = utf8(guncelleme.yazi());
    return belge;
}

Okul Okul::fromJson(const Json& belge) {
    okuma::nesneOlmali(belge, QStringLiteral("Okul belgesi"));
    // The counts are clamped to at least 1 and at most the program's limits: a stored gunSayisi of
    // 0 becomes 1.
    Okul okul{
        .id = okuma::zorunluMetin(belge, "id"),
        .ad = okuma::metin(belge, "ad", QStringLiteral("Okul")),
        .mudur = okuma::metin(belge, "mudur"),
        // Zero or negative counts would break every grid of the week.
        .gunSayisi = std::clamp(okuma::tamsayi(belge, "gunSayisi", 5), 1, enFazlaGun),
        .saatSayisi = std::clamp(okuma::tamsayi(belge, "saatSayisi", 8), 1, enFazlaSaat),
        .alanlar = kayitlariOku<Alan>(belge, "alanlar"),
        .siniflar = kayitlariOku<Sinif>(belge, "siniflar"),
        .ogretmenler = kayitlariOku<Ogretmen>(belge, "ogretmenler"),
        .derslikler = kayitlariOku<Derslik>(belge, "derslikler"),
        .dersler = kayitlariOku<Ders>(belge, "dersler"),
        .program = programOku(belge, "program"),
        .oncekiProgram = programOku(belge, "onceki"),
        .sabitler = haritaOku<int>(belge, "sabitler", sayiDegeri),
        .zil = zilOku(belge),
        .nobetYerleri = kayitlariOku<NobetYeri>(belge, "nobetYerleri"),
        .nobetBloklari = kayitlariOku<NobetBlogu>(belge, "nobetBloklari"),
        .nobetMuaf = haritaOku<QString>(belge, "nobetMuaf", metinDegeri),
        .nobet = haritaOku<QStringList>(belge, "nobet", metinListesiDegeri),
        .nobetKurali = nobetKuraliOku(okuma::deger(belge, "nobetKurali")),
        .nobetIstekli = haritaOku<NobetIstegi>(belge, "nobetIstek", istekDegeri),
        .guncelleme = guncellemeOku(belge),
    };
    // Only possible now, because the fit depends on the clamped counts and on the lessons,
    // whichever order the document has them in. The previous timetable is treated alike.
    sigmayanlariCikar(okul.program, okul);
    sigmayanlariCikar(okul.oncekiProgram, okul);
    return okul;
}

std::optional<QString> Okul::dersSaati(int i, std::optional<int> gun) const {
    // `i` counts from 0. The range check also protects the indexing below, which expects one entry
    // per lesson hour.
    if (!zil || i < 0 || i >= saatSayisi) return std::nullopt;
    const QList<std::pair<int, int>> saatler = gun ? zil->gunSaatleri(saatSayisi) : zil->saatler(saatSayisi);
    return saatAraligi(saatler[i]);
}

std::optional<QString> Okul::cumaSaatleriYazisi() const {
    constexpr int cuma = 4;
    // Friday is index 4, so a week needs at least 5 days to include it.
    if (!zil || !zil->cuma || gunSayisi <= cuma) return std::nullopt;
    QStringList farklar;
    for (int i = 0; i < saatSayisi; ++i) {
        const std::optional<QString> cumaSaati = dersSaati(i, cuma);
        // Only the hours that differ are listed, numbered from 1. Dereferencing is valid because
        // zil is set and i is within saatSayisi, so dersSaati returns a value.
        if (cumaSaati != dersSaati(i))
            farklar.append(QString::number(i + 1) + QStringLiteral(". ders ") + *cumaSaati);
    }
    // Friday settings that lead to the same hours give nothing, just like having none.
    if (farklar.isEmpty()) return std::nullopt;
    return farklar.join(QStringLiteral(" · "));
}

QHash<QString, const Ders*> derslerKimlikle(const QList<Ders>& dersler) {
    // The pointers refer to the caller's list and are valid only while it exists unchanged, so a
    // temporary list must not be passed and kept beyond the call. When ids repeat, the first
    // lesson wins.
    QHash<QString, const Ders*> sonuc;
    sonuc.reserve(dersler.size());
    for (const Ders& ders : dersler)
        if (!sonuc.contains(ders.id)) sonuc.insert(ders.id, &ders);
    return sonuc;
}
