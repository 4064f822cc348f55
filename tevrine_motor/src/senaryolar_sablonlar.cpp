/*
 * Supplies the fixed data behind the sample schools: weekly course lists by class level, the
 * school profiles and the names of the vocational fields. The tables name a course by its code;
 * saatli and bloklu look that code up in the catalogue, take name, branch, room and teacher count
 * from it, and pass them with the hours to ic::_s, which returns a finished Sablon. Hours given as
 * a plain number go through ic::_bol to become blocks. The tables and the profile list are
 * function-local statics, so the first call builds them, later calls return the same object, and
 * callers need no set-up order.
 */
#include "senaryolar_sablonlar.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "tevrine_motor/senaryolar.h"

namespace tevrine_motor {

namespace {

// One course wherever it occurs: same name, branch, room and number of teachers.
struct KatalogDersi {
    std::string_view kod;
    std::string_view ad;
    // Courses may share a branch: MAT, SMU and SMA all carry "MAT", and İNK carries "TAR" like TAR
    // itself.
    std::string_view brans;
    const char* derslik;  // nullptr: no room
    int ogretmenSayisi;
};

// The order of the rows has no meaning, but the codes must stay unique, because katalogda returns
// the first match and a second row with the same code would never be reached. Codes are compared
// byte by byte, so the Turkish letters here and in the tables below must be spelled and encoded
// alike.
constexpr KatalogDersi katalog[] = {
    {"TDE", "Türk Dili ve Edebiyatı", "TDE", nullptr, 1},
    {"DİN", "Din Kültürü", "DİN", nullptr, 1},
    {"TAR", "Tarih", "TAR", nullptr, 1},
    {"COĞ", "Coğrafya", "COĞ", nullptr, 1},
    {"MAT", "Matematik", "MAT", nullptr, 1},
    {"FİZ", "Fizik", "FİZ", nullptr, 1},
    {"KİM", "Kimya", "KİM", nullptr, 1},
    {"BİY", "Biyoloji", "BİY", nullptr, 1},
    {"İNG", "İngilizce", "İNG", nullptr, 1},
    {"BED", "Beden Eğitimi", "BED", "spor", 1},
    {"GÖR", "Görsel Sanatlar", "GÖR", nullptr, 1},
    {"REH", "Rehberlik", "REH", nullptr, 1},
    {"MGA", "Mesleki Gelişim Atölyesi", "ALAN", "atolye", 1},
    {"TAA", "Temel Alan Atölyesi", "ALAN", "atolye", 1},
    {"ATE", "Alan Teorisi", "ALAN", nullptr, 1},
    {"TÇZ", "Teknik Çizim", "ALAN", nullptr, 1},
    {"AA1", "Alan Atölyesi 1", "ALAN", "atolye", 1},
    {"AA2", "Alan Atölyesi 2", "ALAN", "atolye", 1},
    {"DAA", "Dal Atölyesi A", "ALAN", "atolye", 2},
    {"DAB", "Dal Atölyesi B", "ALAN", "atolye", 1},
    {"DTE", "Dal Teorisi", "ALAN", nullptr, 1},
    {"PRJ", "Proje ve Tasarım", "ALAN", "atolye", 1},
    {"İNK", "T.C. İnkılap Tarihi", "TAR", nullptr, 1},
    {"MTE", "Meslek Teorisi", "ALAN", nullptr, 1},
    {"FLB", "Fizik Laboratuvarı", "FİZ", "lab_fizik", 1},
    {"KLB", "Kimya Laboratuvarı", "KİM", "lab_kimya", 1},
    {"BLB", "Biyoloji Laboratuvarı", "BİY", "lab_biyoloji", 1},
    {"SAĞ", "Sağlık Bilgisi", "BİY", nullptr, 1},
    {"ALM", "Almanca", "ALM", nullptr, 1},
    {"FEL", "Felsefe", "FEL", nullptr, 1},
    {"SMU", "Matematik Uygulamaları", "MAT", nullptr, 1},
    {"SMA", "Seçmeli Matematik", "MAT", nullptr, 1},
    {"SFİ", "Seçmeli Fizik", "FİZ", nullptr, 1},
    {"SKİ", "Seçmeli Kimya", "KİM", nullptr, 1},
    {"SBİ", "Seçmeli Biyoloji", "BİY", nullptr, 1},
    {"TDB", "Temel Dinî Bilgiler", "DİN", nullptr, 1},
    {"SSP", "Seçmeli Spor", "BED", "spor", 1},
    {"SCO", "Seçmeli Coğrafya", "COĞ", nullptr, 1},
    {"STA", "Seçmeli Tarih", "TAR", nullptr, 1},
    {"PSİ", "Psikoloji", "FEL", nullptr, 1},
    {"SOS", "Sosyoloji", "FEL", nullptr, 1},
    {"MAN", "Mantık", "FEL", nullptr, 1},
};

// Linear search that returns a reference into the constant array, so the result stays valid for
// the whole run. It runs only while the tables are being built, which keeps the scan cheap enough.
const KatalogDersi& katalogda(std::string_view kod) {
    for (const auto& ders : katalog) {
        if (ders.kod == kod) return ders;
    }
    // A mistyped code in a table compiles and shows up here, at the first call of the function
    // that holds the table. The static there then stays unbuilt, so a later call tries again and
    // throws again.
    throw std::logic_error("Ders kataloğunda olmayan kod: " + std::string(kod));
}

std::optional<std::string> odasi(const KatalogDersi& ders) {
    // The test has to come first, since building a std::string from a null pointer is undefined.
    if (ders.derslik == nullptr) return std::nullopt;
    return std::string(ders.derslik);
}

// A catalogue course with weekly hours, split by _bol.
ic::Sablon saatli(std::string_view kod, int saat) {
    const auto& d = katalogda(kod);
    // saat is an int, so this picks the _s overload that splits by _bol: saatli("SFİ", 3) gives
    // the blocks {2, 1}.
    return ic::_s(std::string(d.kod), std::string(d.ad), std::string(d.brans), saat, odasi(d),
                  d.ogretmenSayisi);
}

// A catalogue course with its blocks given explicitly.
ic::Sablon bloklu(std::string_view kod, std::vector<int> bloklar) {
    const auto& d = katalogda(kod);
    // The vector parameter is what makes bloklu("MGA", {4}) one block of four hours. Written
    // directly in a call of _s, {4} would match the int overload better and come out as {2, 2}.
    return ic::_s(std::string(d.kod), std::string(d.ad), std::string(d.brans), std::move(bloklar), odasi(d),
                  d.ogretmenSayisi);
}

struct MeslekAlani {
    std::string_view kod;
    std::string_view ad;
};

// Codes used in the mtal profiles below need a row here, or alanAdi finds no name for them.
constexpr MeslekAlani meslekAlanlari[] = {
    {"EE", "Elektrik-Elektronik Teknolojisi"},
    {"BT", "Bilişim Teknolojileri"},
    {"MT", "Makine ve Tasarım Teknolojisi"},
    {"MA", "Motorlu Araçlar Teknolojisi"},
};

// Gives the four levels 9 to 12 the same number, so herDuzeyde(3) stands for 12 classes in total.
std::map<int, int> herDuzeyde(int sayi) { return {{9, sayi}, {10, sayi}, {11, sayi}, {12, sayi}}; }

std::vector<OkulProfili> profilleriKur() {
    // The size must match the highest index used below, p[7]. Fields that a profile doesn't assign
    // keep the value a fresh OkulProfili has.
    std::vector<OkulProfili> p(8);

    // kimlik is the key by which a single profile is picked out of the list, so it must be unique,
    // and changing it breaks lookups by that text.
    p[0].kimlik = "anadolu-kucuk";
    p[0].ad = "Küçük Anadolu Lisesi (12 şube)";
    // The class count in ad is plain text and isn't derived from the numbers: 4 levels with 3
    // classes give the 12 named above. Change both together.
    p[0].anadolu = herDuzeyde(3);
    p[0].eaSayisi = 1;
    p[0].bosGunOrani = 0.4;
    p[0].ikiGunKapali = 2;
    p[0].yarimGunKapali = 1;

    p[1].kimlik = "anadolu-buyuk";
    p[1].ad = "Büyük Anadolu Lisesi (32 şube, karma 2. yabancı dil)";
    p[1].anadolu = herDuzeyde(8);
    p[1].eaSayisi = 2;
    p[1].karmaYabanciDil = true;
    p[1].sporSayisi = 3;
    p[1].bosGunOrani = 0.5;
    p[1].ikiGunKapali = 3;
    p[1].yarimGunKapali = 3;

    p[2].kimlik = "anadolu-9saat";
    p[2].ad = "Anadolu Lisesi, günde 9 ders saati (20 şube)";
    p[2].saatSayisi = 9;
    p[2].anadolu = herDuzeyde(5);
    p[2].eaSayisi = 2;
    p[2].sporSayisi = 2;
    p[2].bosGunOrani = 0.6;
    p[2].ikiGunKapali = 2;
    p[2].yarimGunKapali = 2;

    p[3].kimlik = "fen-lisesi";
    p[3].ad = "Fen Lisesi (16 şube, laboratuvarlar tek)";
    p[3].fen = herDuzeyde(4);
    p[3].eaSayisi = 1;
    p[3].bosGunOrani = 0.4;
    p[3].ikiGunKapali = 1;
    p[3].yarimGunKapali = 2;

    p[4].kimlik = "mtal-buyuk";
    p[4].ad = "Büyük Meslek Lisesi (32 şube, 4 alan)";
    p[4].eaSayisi = 1;
    // The list of pairs has one entry for each field code, four and four here; the other mtal
    // profiles keep the same match. The 32 classes in the name agree with 4 fields, 2 classes and
    // 4 levels.
    p[4].mtal = MtalProfili{{"EE", "BT", "MT", "MA"}, 2, 3, {{0, 1}, {2, 3}, {3, 4}, {0, 4}}};
    p[4].sporSayisi = 2;
    p[4].bosGunOrani = 0.4;
    p[4].ikiGunKapali = 1;
    p[4].yarimGunKapali = 1;

    p[5].kimlik = "mtal-kucuk";
    p[5].ad = "Küçük Meslek Lisesi (12 şube, atölye ikişer)";
    p[5].eaSayisi = 1;
    p[5].mtal = MtalProfili{{"EE", "MT", "MA"}, 1, 2, {{0, 1}, {1, 2}, {3, 4}}};
    p[5].bosGunOrani = 0.4;
    p[5].ikiGunKapali = 3;
    p[5].yarimGunKapali = 2;

    p[6].kimlik = "mtal-9saat";
    p[6].ad = "Meslek Lisesi, günde 9 ders saati (24 şube)";
    p[6].saatSayisi = 9;
    p[6].eaSayisi = 1;
    p[6].mtal = MtalProfili{{"EE", "BT", "MA"}, 2, 3, {{0, 1}, {2, 3}, {3, 4}}};
    p[6].sporSayisi = 2;
    p[6].bosGunOrani = 0.5;
    p[6].ikiGunKapali = 2;
    p[6].yarimGunKapali = 2;

    p[7].kimlik = "cok-programli";
    p[7].ad = "Çok Programlı Anadolu Lisesi (Anadolu + meslek, 16 şube)";
    // This profile fills both anadolu and mtal: 4 levels with 2 general classes make 8, and one
    // field with 2 classes on 4 levels makes 8 more, the 16 in the name.
    p[7].anadolu = herDuzeyde(2);
    p[7].eaSayisi = 1;
    p[7].mtal = MtalProfili{{"BT"}, 2, 3, {{1, 2}}};
    p[7].bosGunOrani = 0.5;
    p[7].ikiGunKapali = 2;
    p[7].yarimGunKapali = 1;

    return p;
}

}  // namespace

namespace ic {

Sablon _s(std::string kod, std::string ad, std::string brans, int saat, std::optional<std::string> derslik,
          int ogretmenSayisi) {
    // _bol returns a vector, so this call resolves to the other overload and doesn't recurse.
    return _s(std::move(kod), std::move(ad), std::move(brans), _bol(saat), std::move(derslik),
              ogretmenSayisi);
}

Sablon _s(std::string kod, std::string ad, std::string brans, std::vector<int> bloklar,
          std::optional<std::string> derslik, int ogretmenSayisi) {
    // Aggregate initialisation goes by position, so this must follow the member order of Sablon.
    // The first three members are all strings, and swapping two of them would still compile.
    return Sablon{std::move(kod),     std::move(ad),      std::move(brans),
                  std::move(bloklar), std::move(derslik), ogretmenSayisi};
}

std::vector<int> _bol(int n) {
    static const std::vector<int> sabitBolmeler[] = {{1}, {2}, {2, 1}, {2, 2}, {2, 2, 1}, {2, 2, 2}};
    // The guard keeps the index n - 1 within 0 to 5. The result is a copy, so a caller may change
    // it freely.
    if (n >= 1 && n <= 6) return sabitBolmeler[n - 1];
    std::vector<int> bloklar;
    // Reached for more than six hours, or for none: 7 gives {2, 2, 2, 1}, while zero or a negative
    // number skips the loop and gives an empty list.
    for (; n > 0; n -= 2) bloklar.push_back(n < 2 ? n : 2);
    return bloklar;
}

const std::map<std::string, std::vector<Sablon>>& _anadolu() {
    // Levels 9 and 10 are complete lists of 40 hours. Levels 11 and 12 are a common part plus one
    // of two branches: 22 + 18 hours in level 11 and 17 + 23 in level 12, again 40 for either
    // branch. An hour added to a common list therefore counts for both branches.
    static const std::map<std::string, std::vector<Sablon>> tablo = {
        {"ortak9",
         {saatli("TDE", 5), saatli("MAT", 6), saatli("İNG", 4), saatli("TAR", 2), saatli("COĞ", 2),
          saatli("FİZ", 2), saatli("KİM", 2), saatli("BİY", 2), saatli("DİN", 2), saatli("BED", 2),
          saatli("GÖR", 2), saatli("SAĞ", 1), saatli("REH", 1), saatli("ALM", 2), saatli("SMU", 2),
          saatli("TDB", 2), saatli("SSP", 1)}},
        {"ortak10",
         {saatli("TDE", 5), saatli("MAT", 6), saatli("İNG", 4), saatli("TAR", 2), saatli("COĞ", 2),
          saatli("FİZ", 2), saatli("KİM", 2), saatli("BİY", 2), saatli("DİN", 2), saatli("FEL", 2),
          saatli("BED", 2), saatli("REH", 1), saatli("ALM", 2), saatli("SMU", 2), saatli("GÖR", 2),
          saatli("TDB", 2)}},
        {"ortak11",
         {saatli("TDE", 5), saatli("DİN", 2), saatli("TAR", 2), saatli("FEL", 2), saatli("İNG", 4),
          saatli("BED", 2), saatli("GÖR", 2), saatli("REH", 1), saatli("ALM", 2)}},
        {"sayisal11", {saatli("SMA", 6), saatli("SFİ", 4), saatli("SKİ", 4), saatli("SBİ", 4)}},
        {"ea11", {saatli("SMA", 6), saatli("SCO", 4), saatli("STA", 4), saatli("PSİ", 2), saatli("SOS", 2)}},
        {"ortak12",
         {saatli("TDE", 5), saatli("DİN", 1), saatli("İNK", 2), saatli("İNG", 4), saatli("BED", 2),
          saatli("REH", 1), saatli("ALM", 2)}},
        {"sayisal12",
         {saatli("SMA", 6), saatli("SFİ", 4), saatli("SKİ", 4), saatli("SBİ", 4), saatli("SMU", 3),
          saatli("SSP", 2)}},
        {"ea12",
         {saatli("SMA", 6), saatli("SCO", 4), saatli("STA", 4), saatli("PSİ", 2), saatli("SOS", 2),
          saatli("MAN", 2), saatli("SMU", 3)}},
    };
    return tablo;
}

const std::map<int, std::vector<Sablon>>& _fen() {
    // Keyed by level, with 40 hours in each of the four lists. Laboratory hours are courses of
    // their own because a catalogue row holds a single room: FİZ has none, FLB has "lab_fizik".
    static const std::map<int, std::vector<Sablon>> tablo = {
        {9,
         {saatli("TDE", 4), saatli("MAT", 6), saatli("İNG", 4), saatli("TAR", 2), saatli("COĞ", 2),
          saatli("FİZ", 2), saatli("FLB", 2), saatli("KİM", 2), saatli("KLB", 2), saatli("BİY", 2),
          saatli("BLB", 2), saatli("DİN", 2), saatli("BED", 2), saatli("GÖR", 2), saatli("SAĞ", 1),
          saatli("REH", 1), saatli("ALM", 2)}},
        {10,
         {saatli("TDE", 4), saatli("MAT", 6), saatli("İNG", 4), saatli("TAR", 2), saatli("COĞ", 2),
          saatli("FİZ", 2), saatli("FLB", 2), saatli("KİM", 2), saatli("KLB", 2), saatli("BİY", 2),
          saatli("BLB", 2), saatli("DİN", 2), saatli("FEL", 2), saatli("BED", 2), saatli("REH", 1),
          saatli("ALM", 2), saatli("SMU", 1)}},
        {11,
         {saatli("TDE", 4), saatli("DİN", 2), saatli("TAR", 2), saatli("FEL", 2), saatli("İNG", 4),
          saatli("BED", 2), saatli("REH", 1), saatli("SMA", 6), saatli("SFİ", 3), saatli("FLB", 2),
          saatli("SKİ", 3), saatli("KLB", 2), saatli("SBİ", 3), saatli("BLB", 2), saatli("ALM", 2)}},
        {12,
         {saatli("TDE", 4), saatli("DİN", 1), saatli("İNK", 2), saatli("İNG", 4), saatli("BED", 2),
          saatli("REH", 1), saatli("SMA", 6), saatli("SFİ", 4), saatli("FLB", 2), saatli("SKİ", 4),
          saatli("KLB", 2), saatli("SBİ", 4), saatli("ALM", 2), saatli("SMU", 2)}},
    };
    return tablo;
}

const std::map<int, std::vector<Sablon>>& _mtal() {
    // Levels 9 to 11 hold 40 hours each, level 12 only 16. Workshop courses use bloklu because
    // _bol never makes a block longer than two hours: DAA stays a single block of 8, and PRJ is
    // {3, 3} where six hours would otherwise become {2, 2, 2}.
    static const std::map<int, std::vector<Sablon>> tablo = {
        {9,
         {bloklu("TDE", {2, 2}), saatli("DİN", 2), saatli("TAR", 2), saatli("COĞ", 2), bloklu("MAT", {2, 2}),
          saatli("FİZ", 2), saatli("KİM", 2), saatli("BİY", 2), bloklu("İNG", {2, 2}), saatli("BED", 2),
          saatli("GÖR", 1), saatli("REH", 1), bloklu("MGA", {4}), bloklu("TAA", {4, 4})}},
        {10,
         {bloklu("TDE", {2, 1}), saatli("DİN", 1), saatli("TAR", 2), saatli("COĞ", 1), saatli("MAT", 2),
          saatli("FİZ", 2), saatli("KİM", 1), saatli("BİY", 1), saatli("İNG", 2), saatli("BED", 2),
          saatli("REH", 1), bloklu("ATE", {2, 2}), bloklu("TÇZ", {2, 2}), bloklu("AA1", {4, 4}),
          bloklu("AA2", {6})}},
        {11,
         {saatli("TDE", 2), saatli("DİN", 1), saatli("TAR", 2), saatli("MAT", 2), saatli("İNG", 2),
          saatli("BED", 2), saatli("REH", 1), bloklu("DAA", {8}), bloklu("DAB", {8}),
          bloklu("DTE", {2, 2, 2}), bloklu("PRJ", {3, 3})}},
        {12,
         {saatli("TDE", 2), saatli("İNK", 2), saatli("DİN", 1), saatli("İNG", 2), saatli("REH", 1),
          bloklu("MTE", {4, 4})}},
    };
    return tablo;
}

}  // namespace ic

const std::vector<OkulProfili>& ornekProfiller() {
    // The returned reference stays valid until the program ends, and the profiles keep the order
    // in which profilleriKur fills them.
    static const std::vector<OkulProfili> profiller = profilleriKur();
    return profiller;
}

// Unlike katalogda, an unknown code is an ordinary answer here: the caller gets nullopt and no
// exception.
std::optional<std::string> alanAdi(std::string_view kod) {
    for (const auto& alan : meslekAlanlari) {
        if (alan.kod == kod) return std::string(alan.ad);
    }
    return std::nullopt;
}

}  // namespace tevrine_motor
