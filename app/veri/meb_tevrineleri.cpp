/*
 * Builds the weekly lesson-hour tables of three school types and guesses which type a given school
 * is. Small helpers make the rows, shared name lists supply the choices, and one builder per type
 * assembles its four grades. mebTevrineleri() runs the builders once and then hands out the same
 * constant map. A row fills either sabitAd or secenekler, and MebDersi::ad() depends on that
 * split. okulTuruTahmini() does not read the tables; its result is a key under which one of them
 * is stored.
 */
#include "veri/meb_tevrineleri.h"

#include <algorithm>

#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/sozluk.h"

namespace {

// The literal is decoded explicitly as UTF-8 because the names hold Turkish letters. secenekler
// stays empty, which is what makes ad() answer sabitAd.
MebDersi sabit(int saat, const char* ad) { return MebDersi{.saat = saat, .sabitAd = QString::fromUtf8(ad)}; }

// The order of `secenekler` matters, since ad() answers the first name: secim(4, yabanciDil()) is
// a 4-hour row that reads "İngilizce" until another choice is made.
MebDersi secim(int saat, QStringList secenekler) {
    return MebDersi{.secenekler = std::move(secenekler), .saat = saat};
}

// The name comes from a shared constant, so the grade 12 rows of all three tables carry exactly
// the same text.
MebDersi inkilapTarihi() { return MebDersi{.saat = 2, .sabitAd = inkilapTarihiAdi}; }

QStringList adListesi(std::initializer_list<const char*> liste) {
    QStringList sonuc;
    for (const char* ad : liste) sonuc << QString::fromUtf8(ad);
    return sonuc;
}

const QStringList& yabanciDil() {
    static const QStringList liste = adListesi({"İngilizce", "Almanca", "Fransızca", "Arapça"});
    return liste;
}

// "Almanca" comes first so that the default differs from that of yabanciDil(). A grade 12 class
// left on the defaults gets İngilizce for 4 hours and Almanca for 2, not the same name twice.
const QStringList& ikinciYabanciDil() {
    static const QStringList liste =
        adListesi({"Almanca", "İngilizce", "Fransızca", "Arapça", "İkinci Yabancı Dil"});
    return liste;
}

const QStringList& sanat() {
    static const QStringList liste = adListesi({"Görsel Sanatlar", "Müzik"});
    return liste;
}

const QStringList& bedenYaDaSanat() {
    static const QStringList liste = adListesi({"Beden Eğitimi ve Spor", "Görsel Sanatlar", "Müzik"});
    return liste;
}

QMap<int, MebTevrinesi> anadolu() {
    // Each entry is {grade, {rows, elective hours}}. The rows and the electives of every grade
    // here add up to 40: grade 9 has 33 common hours plus 7, grade 10 has 34 plus 6, grades 11 and
    // 12 have 20 plus 20. Changing one row's hours means adjusting the elective number too.
    return {
        {9,
         {{sabit(5, "Türk Dili ve Edebiyatı"), sabit(6, "Matematik"), sabit(2, "Fizik"), sabit(2, "Kimya"),
           sabit(2, "Biyoloji"), sabit(2, "Tarih"), sabit(2, "Coğrafya"),
           sabit(2, "Din Kültürü ve Ahlak Bilgisi"), secim(4, yabanciDil()),
           sabit(2, "Beden Eğitimi ve Spor"), secim(2, sanat()), sabit(1, "Sağlık Bilgisi ve Trafik Kültürü"),
           sabit(1, "Rehberlik ve Yönlendirme")},
          7}},
        {10,
         {{sabit(5, "Türk Dili ve Edebiyatı"), sabit(6, "Matematik"), sabit(2, "Fizik"), sabit(2, "Kimya"),
           sabit(2, "Biyoloji"), sabit(2, "Tarih"), sabit(2, "Coğrafya"), sabit(2, "Felsefe"),
           sabit(2, "Din Kültürü ve Ahlak Bilgisi"), secim(4, yabanciDil()),
           sabit(2, "Beden Eğitimi ve Spor"), secim(2, sanat()), sabit(1, "Rehberlik ve Yönlendirme")},
          6}},
        {11,
         {{sabit(5, "Türk Dili ve Edebiyatı"), sabit(2, "Tarih"), sabit(2, "Felsefe"),
           sabit(2, "Din Kültürü ve Ahlak Bilgisi"), secim(4, yabanciDil()),
           sabit(2, "Beden Eğitimi ve Spor"), secim(2, sanat()), sabit(1, "Rehberlik ve Yönlendirme")},
          20}},
        {12,
         {{sabit(5, "Türk Dili ve Edebiyatı"), inkilapTarihi(), sabit(2, "Din Kültürü ve Ahlak Bilgisi"),
           secim(4, yabanciDil()), secim(2, ikinciYabanciDil()), sabit(2, "Beden Eğitimi ve Spor"),
           secim(2, sanat()), sabit(1, "Rehberlik ve Yönlendirme")},
          20}},
    };
}

QMap<int, MebTevrinesi> fen() {
    // The same sum of 40 holds here: 35 + 5 in grade 9 and 36 + 4 in grades 10 to 12.
    return {
        {9,
         {{sabit(5, "Türk Dili ve Edebiyatı"), sabit(6, "Matematik"), sabit(2, "Fizik"), sabit(2, "Kimya"),
           sabit(2, "Biyoloji"), sabit(2, "Tarih"), sabit(2, "Coğrafya"),
           sabit(2, "Din Kültürü ve Ahlak Bilgisi"), secim(4, yabanciDil()),
           sabit(2, "Bilişim Teknolojileri ve Yazılım"), sabit(2, "Beden Eğitimi ve Spor"), secim(2, sanat()),
           sabit(1, "Sağlık Bilgisi ve Trafik Kültürü"), sabit(1, "Rehberlik ve Yönlendirme")},
          5}},
        {10,
         {{sabit(5, "Türk Dili ve Edebiyatı"), sabit(6, "Matematik"), sabit(2, "Fizik"), sabit(2, "Kimya"),
           sabit(2, "Biyoloji"), sabit(2, "Tarih"), sabit(2, "Coğrafya"), sabit(2, "Felsefe"),
           sabit(2, "Din Kültürü ve Ahlak Bilgisi"), secim(4, yabanciDil()),
           sabit(2, "Bilişim Teknolojileri ve Yazılım"), sabit(2, "Beden Eğitimi ve Spor"), secim(2, sanat()),
           sabit(1, "Rehberlik ve Yönlendirme")},
          4}},
        {11,
         {{sabit(5, "Türk Dili ve Edebiyatı"), sabit(6, "Matematik"), sabit(4, "Fizik"), sabit(4, "Kimya"),
           sabit(4, "Biyoloji"), sabit(2, "Tarih"), sabit(2, "Felsefe"),
           sabit(2, "Din Kültürü ve Ahlak Bilgisi"), secim(4, yabanciDil()),
           sabit(2, "Beden Eğitimi ve Spor"), sabit(1, "Rehberlik ve Yönlendirme")},
          4}},
        {12,
         {{sabit(5, "Türk Dili ve Edebiyatı"), sabit(6, "Matematik"), sabit(4, "Fizik"), sabit(4, "Kimya"),
           sabit(4, "Biyoloji"), inkilapTarihi(), sabit(2, "Din Kültürü ve Ahlak Bilgisi"),
           secim(4, yabanciDil()), secim(2, ikinciYabanciDil()), sabit(2, "Beden Eğitimi ve Spor"),
           sabit(1, "Rehberlik ve Yönlendirme")},
          4}},
    };
}

// Only the common lessons: the vocational ones depend on the area.
QMap<int, MebTevrinesi> meslek() {
    // The rows add up to 30, 28, 16 and 10 hours for grades 9 to 12. secmeliSaat is 0 throughout,
    // so these sums do not reach the 40 of the other two builders, and the 0 must not be read as a
    // full week.
    return {
        {9,
         {{sabit(5, "Türk Dili ve Edebiyatı"), sabit(5, "Matematik"), secim(5, yabanciDil()),
           sabit(2, "Din Kültürü ve Ahlak Bilgisi"), sabit(2, "Tarih"), sabit(2, "Coğrafya"),
           sabit(2, "Fizik"), sabit(2, "Kimya"), sabit(2, "Biyoloji"), secim(2, bedenYaDaSanat()),
           sabit(1, "Rehberlik ve Yönlendirme")},
          0}},
        {10,
         {{sabit(4, "Türk Dili ve Edebiyatı"), sabit(5, "Matematik"), secim(2, yabanciDil()),
           sabit(2, "Din Kültürü ve Ahlak Bilgisi"), sabit(2, "Tarih"), sabit(2, "Coğrafya"),
           sabit(2, "Fizik"), sabit(2, "Kimya"), sabit(2, "Biyoloji"), sabit(2, "Felsefe"),
           secim(2, bedenYaDaSanat()), sabit(1, "Rehberlik ve Yönlendirme")},
          0}},
        {11,
         {{sabit(4, "Türk Dili ve Edebiyatı"), secim(2, yabanciDil()),
           sabit(2, "Din Kültürü ve Ahlak Bilgisi"), sabit(2, "Tarih"), sabit(2, "Felsefe"),
           secim(2, bedenYaDaSanat()), sabit(1, "Sağlık Bilgisi ve Trafik Kültürü"),
           sabit(1, "Rehberlik ve Yönlendirme")},
          0}},
        {12,
         {{sabit(4, "Türk Dili ve Edebiyatı"), secim(2, yabanciDil()),
           sabit(2, "Din Kültürü ve Ahlak Bilgisi"), inkilapTarihi()},
          0}},
    };
}

}  // namespace

QString etiket(OkulTuru tur) {
    // There is no default branch, so a compiler with switch warnings on can point here when
    // OkulTuru gains a value. The empty string below serves values outside the enumeration.
    switch (tur) {
        case OkulTuru::anadolu:
            return QStringLiteral("Anadolu Lisesi");
        case OkulTuru::fen:
            return QStringLiteral("Fen Lisesi");
        case OkulTuru::meslek:
            return QStringLiteral("Meslek Lisesi (MTAL)");
    }
    return {};
}

const QMap<OkulTuru, QMap<int, MebTevrinesi>>& mebTevrineleri() {
    // Built on the first call, not at program start, so the tables do not depend on the order in
    // which static objects are initialised. Callers may keep the reference, as the map lives until
    // the program ends.
    static const QMap<OkulTuru, QMap<int, MebTevrinesi>> tablolar = {
        {OkulTuru::anadolu, anadolu()},
        {OkulTuru::fen, fen()},
        {OkulTuru::meslek, meslek()},
    };
    return tablolar;
}

OkulTuru okulTuruTahmini(const Okul& okul) {
    // The evidence is tried from strongest to weakest: recorded areas, then a class with an area,
    // then the name. A school called "Fen Lisesi" with a single class that has an area is
    // therefore still `meslek`.
    if (!okul.alanlar.isEmpty()) return OkulTuru::meslek;
    if (std::any_of(okul.siniflar.begin(), okul.siniflar.end(),
                    [](const Sinif& s) { return s.alan.has_value(); }))
        return OkulTuru::meslek;
    // Turkish lowering turns "FEN LİSESİ" into "fen lisesi"; the general Unicode mapping does not
    // turn İ into a plain i, and the searches below would miss such names.
    const QString ad = trKucuk(okul.ad);
    if (ad.contains(QStringLiteral("meslek")) || ad.contains(QStringLiteral("teknik")))
        return OkulTuru::meslek;
    // The two words are searched together, so "Fener Lisesi" does not match. A name without any of
    // the searched words ends as `anadolu`.
    if (ad.contains(QStringLiteral("fen lisesi"))) return OkulTuru::fen;
    return OkulTuru::anadolu;
}
