/*
 * Builds a complete school for the application out of the one the engine generates. ornekOkul
 * first runs the generator through uret, then converts areas, classes, teachers, rooms and lessons
 * list by list. Ids are carried over unchanged, so the class and teacher ids inside a lesson still
 * match. The engine counts hours as one running slot number through the week, which hucre turns
 * into a cell code. Teacher names come from two fixed tables by the teacher's position, so the
 * same profile gives the same names each time.
 */
#include "veri/ornek_okul.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "veri/anahtarlar.h"
#include "veri/kimlik.h"

using namespace Qt::StringLiterals;

namespace {

namespace motor = tevrine_motor;

// Women's and men's names in turn, a woman's first.
constexpr std::array<std::string_view, 40> adlar = {
    "Ayşe",   "Mehmet",   "Fatma",  "Mustafa", "Emine",  "Ahmet",   "Hatice", "Ali",   "Zeynep",  "Hüseyin",
    "Elif",   "Hasan",    "Meryem", "İbrahim", "Şerife", "İsmail",  "Zehra",  "Osman", "Sultan",  "Yusuf",
    "Hanife", "Murat",    "Merve",  "Ömer",    "Özlem",  "Ramazan", "Esra",   "Halil", "Yasemin", "Süleyman",
    "Hülya",  "Abdullah", "Derya",  "Mahmut",  "Büşra",  "Recep",   "Gülşen", "Kemal", "Sevgi",   "Emre",
};

constexpr std::array<std::string_view, 40> soyadlar = {
    "Yılmaz", "Kaya",  "Demir",   "Şahin",   "Çelik", "Yıldız", "Yıldırım", "Öztürk", "Aydın",  "Özdemir",
    "Arslan", "Doğan", "Kılıç",   "Aslan",   "Çetin", "Kara",   "Koç",      "Kurt",   "Özkan",  "Şimşek",
    "Polat",  "Özer",  "Erdoğan", "Korkmaz", "Aksoy", "Güneş",  "Aktaş",    "Bulut",  "Keskin", "Ünal",
    "Tekin",  "Avcı",  "Taş",     "Kaplan",  "Yavuz", "Güler",  "Turan",    "Acar",   "Sarı",   "Uçar",
};

struct BransAdi {
    std::string_view kod;
    std::string_view ad;
};

// A code that is not listed here is shown to the user as it stands.
constexpr BransAdi bransAdlari[] = {
    {"TDE", "Türk Dili ve Edebiyatı"},
    {"MAT", "Matematik"},
    {"İNG", "İngilizce"},
    {"TAR", "Tarih"},
    {"COĞ", "Coğrafya"},
    {"FİZ", "Fizik"},
    {"KİM", "Kimya"},
    {"BİY", "Biyoloji"},
    {"DİN", "Din Kültürü"},
    {"BED", "Beden Eğitimi"},
    {"GÖR", "Görsel Sanatlar"},
    {"ALM", "Almanca"},
    {"FRA", "Fransızca"},
    {"FEL", "Felsefe"},
    {"REH", "Rehberlik"},
};

constexpr std::string_view alanOneki = "ALAN_";

QString metin(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QStringList metinler(const std::vector<std::string>& liste) {
    QStringList sonuc;
    for (const std::string& s : liste) sonuc << QString::fromStdString(s);
    return sonuc;
}

// Distinct for up to 120 teachers: past the 40th the given names repeat with the surnames shifted.
QString kisiAdi(std::size_t j) {
    // The step of 3 has no common factor with 40, so 40 teachers in a row get 40 different
    // surnames; each further round shifts them by 7. Teacher 0 is Ayşe Yılmaz, and teacher 40 is
    // Ayşe again with surname (120 + 7) % 40 = 7, Öztürk.
    return metin(adlar[j % 40]) + u' ' + metin(soyadlar[(3 * j + 7 * (j / 40)) % 40]);
}

QString _bransAdi(const std::string& brans, const std::vector<motor::Alan>& alanlar) {
    // A branch with the prefix belongs to one of the school's areas and takes that area's name, so
    // it is looked up in the generated data and not in the fixed table.
    if (brans.starts_with(alanOneki)) {
        const std::string_view kod = std::string_view(brans).substr(alanOneki.size());
        for (const motor::Alan& alan : alanlar)
            if (alan.kod == kod) return QString::fromStdString(alan.ad);
        // No area has this code: the code without its prefix is the most readable name left.
        return metin(kod);
    }
    for (const BransAdi& b : bransAdlari)
        if (b.kod == brans) return metin(b.ad);
    return QString::fromStdString(brans);
}

// Slots run through day 0 first, then day 1, and so on. With 8 hours a day, slot 19 is day 19 / 8
// = 2 and hour 19 % 8 = 3, both counted from 0.
int hucre(int slot, int saatSayisi) { return hucreKodu(slot / saatSayisi, slot % saatSayisi); }

Sinif sinif(const motor::Sinif& kaynak, int gunSayisi, int saatSayisi) {
    Sinif s{.id = QString::fromStdString(kaynak.id),
            .ad = QString::fromStdString(kaynak.ad),
            .duzey = kaynak.duzey};
    if (kaynak.alan) s.alan = QString::fromStdString(*kaynak.alan);
    // The engine lists the days at school, the application the days away from it, so the set is
    // the complement: in a 5-day week, school days 0, 1 and 2 give workplace days 3 and 4. Without
    // a list the class has no workplace days.
    if (kaynak.okulGunleri) {
        for (int gun = 0; gun < gunSayisi; ++gun)
            if (std::find(kaynak.okulGunleri->begin(), kaynak.okulGunleri->end(), gun) ==
                kaynak.okulGunleri->end())
                s.isletmeGunleri.insert(gun);
    }
    // Must follow the workplace days, because a closed hour on such a day is dropped: the whole
    // day is already marked.
    for (const int slot : kaynak.kapali)
        if (!s.isletmeGunleri.contains(slot / saatSayisi)) s.kapali.insert(hucre(slot, saatSayisi));
    return s;
}

Ogretmen ogretmen(const motor::Ogretmen& kaynak, std::size_t sira, const motor::OkulVerisi& veri) {
    Ogretmen o{.id = QString::fromStdString(kaynak.id),
               .ad = kisiAdi(sira),
               .brans = _bransAdi(kaynak.brans, veri.alanlar),
               .bosGunIster = kaynak.bosGunIster};
    for (const int slot : kaynak.kapali) o.kapali.insert(hucre(slot, veri.saatSayisi));
    // A limit as long as the day or longer restricts nothing and is not copied: with 8 hours a
    // day, 6 is kept and 8 is left out.
    if (kaynak.gunlukEnFazla && *kaynak.gunlukEnFazla < veri.saatSayisi)
        o.gunlukEnFazla = kaynak.gunlukEnFazla;
    return o;
}

Ders ders(const motor::Ders& kaynak) {
    Ders d{.id = QString::fromStdString(kaynak.id),
           .ad = QString::fromStdString(kaynak.ad),
           .kisa = QString::fromStdString(kaynak.kisa),
           .siniflar = metinler(kaynak.siniflar),
           .ogretmenler = metinler(kaynak.ogretmenler),
           .bloklar = QList<int>(kaynak.bloklar.begin(), kaynak.bloklar.end())};
    if (kaynak.derslik) d.derslik = QString::fromStdString(*kaynak.derslik);
    return d;
}

motor::OkulVerisi uret(const motor::OkulProfili& profil) {
    try {
        // Callers need to handle only VeriHatasi for a rejected profile. Other exceptions pass
        // through unchanged.
        return motor::okulUret(profil);
    } catch (const std::invalid_argument& e) {
        throw VeriHatasi(QString::fromUtf8(e.what()));
    }
}

}  // namespace

Okul ornekOkul(const motor::OkulProfili& profil) {
    const motor::OkulVerisi veri = uret(profil);
    Okul okul{.id = yeniKimlik(u"okul"_s),
              .ad = QString::fromStdString(profil.ad) + u" — örnek"_s,
              .gunSayisi = veri.gunSayisi,
              .saatSayisi = veri.saatSayisi};
    for (const motor::Alan& alan : veri.alanlar)
        okul.alanlar << Alan{QString::fromStdString(alan.kod), QString::fromStdString(alan.ad)};
    for (const motor::Sinif& s : veri.siniflar) okul.siniflar << sinif(s, veri.gunSayisi, veri.saatSayisi);
    // Counted by index because the position chooses the teacher's name.
    for (std::size_t j = 0; j < veri.ogretmenler.size(); ++j)
        okul.ogretmenler << ogretmen(veri.ogretmenler[j], j, veri);
    for (const motor::MekanGrubu& grup : veri.mekanGruplari)
        okul.derslikler << Derslik{QString::fromStdString(grup.id), QString::fromStdString(grup.ad),
                                   grup.adet};
    for (const motor::Ders& d : veri.dersler) okul.dersler << ders(d);
    return okul;
}

// The match is exact; a partial id finds nothing.
const motor::OkulProfili* ornekProfili(std::string_view kimlik) {
    for (const motor::OkulProfili& profil : motor::ornekProfiller())
        if (profil.kimlik == kimlik) return &profil;
    return nullptr;
}
