/*
 * Pins the findings of onDenetim word for word: which blockers and warnings a school gets, in what
 * order and with what Turkish text. The table cases each take a fresh school from temizOkul, which
 * has no findings, and change it, so whatever the list then holds comes from that change. Texts
 * are compared exactly, so a reworded message has to be changed here too. Separate tests hold
 * OnDenetimBellegi to the same answers as onDenetim while one school keeps changing, and check how
 * dersEtiketi writes a lesson with its classes.
 */
#include "veri/on_denetim.h"

#include <gtest/gtest.h>

#include <functional>

#include "veri/anahtarlar.h"
#include "veri/okul.h"

using namespace Qt::StringLiterals;

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, which searches the namespace of Sorun. A failed comparison then shows severity, section
// number and text instead of raw bytes.
void PrintTo(const Sorun& s, std::ostream* akis) {
    *akis << (s.turu == SorunTuru::engel ? "engel " : "uyari ") << int(s.bolum) << " "
          << s.mesaj.toStdString();
}

namespace {

Sinif sinif(const QString& id, const QString& ad) { return Sinif{.id = id, .ad = ad}; }
Ogretmen ogretmen(const QString& id, const QString& ad) { return Ogretmen{.id = id, .ad = ad}; }

// Leaves the room kind unset; cases that need one assign derslik afterwards or build the Ders
// directly.
Ders ders(const QString& id, const QString& ad, QStringList siniflar, QStringList ogretmenler,
          QList<int> bloklar) {
    // Designated initialisers must follow the declaration order of the fields, so reordering them
    // in Ders breaks this line.
    return Ders{.id = id, .ad = ad, .siniflar = siniflar, .ogretmenler = ogretmenler, .bloklar = bloklar};
}

// A small school with nothing to report: one class, one teacher, one lesson of 2+2.
Okul temizOkul() {
    // Four lesson hours against 5 × 8 = 40 open ones, and two blocks for five days, leave slack
    // everywhere. A case has to tighten a limit itself before a check can report it.
    return Okul{.id = u"okul"_s,
                .ad = u"Deneme Lisesi"_s,
                .gunSayisi = 5,
                .saatSayisi = 8,
                .siniflar = {sinif(u"s1"_s, u"9-A"_s)},
                .ogretmenler = {ogretmen(u"o1"_s, u"Ayşe Kaya"_s)},
                .dersler = {ders(u"d1"_s, u"Matematik"_s, {u"s1"_s}, {u"o1"_s}, {2, 2})}};
}

// Closes every hour of a day for the class.
void gunuKapat(Sinif& s, int gun) {
    // Runs over 16 hours rather than saatSayisi, since cell codes advance by 16 per day. The day
    // is therefore closed whatever day length a case sets.
    for (int saat = 0; saat < 16; ++saat) s.kapali.insert(hucreKodu(gun, saat));
}

Sorun engel(Bolum b, const QString& m) { return {SorunTuru::engel, m, b}; }
Sorun uyari(Bolum b, const QString& m) { return {SorunTuru::uyari, m, b}; }

TEST(OnDenetim, TemizOkuldaSorunYok) { EXPECT_TRUE(onDenetim(temizOkul()).isEmpty()); }

// Without classes and lessons the answer is just these two starting hints; the empty teacher list
// gets no finding of its own.
TEST(OnDenetim, BosOkulYalnizcaIkiEngelVerir) {
    const Okul bos{.id = u"okul"_s};
    const QList<Sorun> beklenen = {
        engel(Bolum::siniflar, u"Henüz sınıf eklenmedi. \"Sınıflar\" bölümünden sınıfları ekleyin."_s),
        engel(Bolum::dersler, u"Henüz ders girilmedi. \"Dersler\" bölümünden sınıflara ders ekleyin."_s)};
    EXPECT_EQ(onDenetim(bos), beklenen);
}

// One row of the table below: a change to the clean school and the full answer it must lead to.
struct Durum {
    // Becomes part of the test name, so it must be unique and consist of ASCII letters and digits.
    const char* ad;
    // Changes the school in place; it gets a new one on each run, so rows cannot affect each
    // other.
    std::function<void(Okul&)> degistir;
    // The complete answer in order. An empty list means the change must be tolerated without a
    // finding.
    QList<Sorun> beklenen;
};

// Shows the row by its name in GoogleTest output, as a std::function has no readable form.
void PrintTo(const Durum& d, std::ostream* akis) { *akis << d.ad; }

class OnDenetimMesajlari : public ::testing::TestWithParam<Durum> {};

TEST_P(OnDenetimMesajlari, BulgularSirasiylaVeMetniyle) {
    Okul okul = temizOkul();
    GetParam().degistir(okul);
    // Comparing whole lists makes a missing, an extra or a misplaced finding fail alike.
    EXPECT_EQ(onDenetim(okul), GetParam().beklenen);
}

// Where a change touches several checks, the row also fixes which of them stay silent. In the
// first row, clearing the blocks leaves 9-A without any hours, so the blocker on the lesson comes
// with a warning on the class. In the second, an id that belongs to no teacher counts as no
// teacher chosen.
const Durum durumlar[] = {
    {"saatsizDers",
     [](Okul& o) { o.dersler[0].bloklar.clear(); },
     {engel(Bolum::dersler, u"Matematik (9-A): haftalık ders saati girilmemiş."_s),
      uyari(Bolum::dersler, u"9-A sınıfına hiç ders girilmemiş."_s)}},
    {"ogretmensizDers",
     [](Okul& o) { o.dersler[0].ogretmenler = {u"silinmis"_s}; },
     {uyari(Bolum::dersler,
            u"Matematik (9-A) dersine öğretmen seçilmemiş. Program yine yapılır, sonra öğretmen "
            u"ekleyebilirsiniz."_s)}},
    {"gundenFazlaParca",
     [](Okul& o) { o.dersler[0].bloklar = {2, 2, 2, 1, 1, 1}; },
     {engel(
         Bolum::dersler,
         u"Matematik (9-A): 6 parçaya bölünmüş ama haftada 5 gün var. Bir ders aynı gün iki kez konamadığı "
         u"için parçaları birleştirin (ör. 2+2+2+2+1)."_s)}},
    {"guneSigmayanParca",
     [](Okul& o) {
         // Two blocks of 9 exceed the 8-hour day, yet the finding appears once: it is told per
         // lesson and length, not per block. The block of 2 fits and is not mentioned.
         o.dersler[0].bloklar = {9, 9, 2};
     },
     {engel(Bolum::dersler,
            u"Matematik (9-A): 9 saatlik parça bir güne sığmıyor (günde 8 ders saati var)."_s)}},
    {"yerYok",
     [](Okul& o) {
         // The class is free only at even hours and the teacher only at odd ones.
         for (int gun = 0; gun < 5; ++gun)
             for (int saat = 0; saat < 8; ++saat)
                 (saat % 2 ? o.siniflar[0].kapali : o.ogretmenler[0].kapali).insert(hucreKodu(gun, saat));
         // Class and teacher each have 4 × 5 = 20 open hours for this one hour, so counting hours
         // separately finds nothing. Only the overlap of their open cells shows that no cell suits
         // both.
         o.dersler[0].bloklar = {1};
     },
     {engel(Bolum::dersler,
            u"Matematik (9-A): 1 saatlik parçayı koyacak yer yok. Sınıfın ve öğretmenin açık saatleri hiçbir "
            u"günde art arda 1 saat örtüşmüyor."_s)}},
    {"gunYetmez",
     [](Okul& o) {
         // Days 0 and 1 stay open with 16 hours, plenty for 6. The blocker comes from the days:
         // three blocks of one lesson need three different days.
         for (int gun = 2; gun < 5; ++gun) gunuKapat(o.siniflar[0], gun);
         o.dersler[0].bloklar = {2, 2, 2};
     },
     {engel(Bolum::dersler,
            u"Matematik (9-A): 3 ayrı güne konması gerekiyor ama yalnızca 2 gün uygun. Parçaları birleştirin "
            u"ya da kapalı saatleri azaltın."_s)}},
    {"isletmeGunuYerSayilmaz",
     [](Okul& o) {
         // Workplace days take the class out of school just as closed cells do. Days 0 to 3 are
         // gone, so day 4 alone is left for two blocks.
         o.siniflar[0].isletmeGunleri = {0, 1, 2, 3};
         o.dersler[0].bloklar = {2, 2};
     },
     {engel(Bolum::dersler,
            u"Matematik (9-A): 2 ayrı güne konması gerekiyor ama yalnızca 1 gün uygun. Parçaları birleştirin "
            u"ya da kapalı saatleri azaltın."_s)}},
    {"sinifAcikSaatiYetmez",
     [](Okul& o) {
         // Only day 0 stays open, and closing its last hour leaves 7 hours for 4 + 4 = 8. Either
         // block fits by itself, so two findings follow: too few days for the lesson, then too few
         // hours for the class.
         for (int gun = 1; gun < 5; ++gun) gunuKapat(o.siniflar[0], gun);
         o.siniflar[0].kapali.insert(hucreKodu(0, 7));
         o.dersler[0].bloklar = {4, 4};
     },
     {engel(Bolum::dersler,
            u"Matematik (9-A): 2 ayrı güne konması gerekiyor ama yalnızca 1 gün uygun. Parçaları birleştirin "
            u"ya da kapalı saatleri azaltın."_s),
      engel(
          Bolum::siniflar,
          u"9-A sınıfına haftada 8 saat ders girilmiş, ama sınıfın açık saati 7. Ders saatlerini azaltın ya "
          u"da kapalı saatleri açın."_s)}},
    {"dersiOlmayanSinif",
     [](Okul& o) { o.siniflar.append(sinif(u"s2"_s, u"9-B"_s)); },
     {uyari(Bolum::dersler, u"9-B sınıfına hiç ders girilmemiş."_s)}},
    {"ogretmenAcikSaatiYetmezTekBulgu",
     [](Okul& o) {
         // The teacher is open only in the first hour of each day, 5 hours for a load of 4 + 2 =
         // 6. The daily limit of 1 and the wished free day cannot hold either, but once the open
         // hours fall short the blocker stands alone, without those two warnings.
         Ogretmen& t = o.ogretmenler[0];
         for (int gun = 0; gun < 5; ++gun)
             for (int saat = 1; saat < 8; ++saat) t.kapali.insert(hucreKodu(gun, saat));
         t.gunlukEnFazla = 1;
         t.bosGunIster = true;
         o.dersler[0].bloklar = {1, 1, 1, 1};
         o.dersler.append(ders(u"d2"_s, u"Geometri"_s, {u"s1"_s}, {u"o1"_s}, {1, 1}));
     },
     {engel(Bolum::ogretmenler,
            u"Ayşe Kaya: haftada 6 saat dersi var, ama açık saati 5. Kapalı saatlerini azaltın ya da bazı "
            u"derslerini başka öğretmene verin."_s)}},
    {"gunlukSinir",
     [](Okul& o) {
         // One hour a day over 5 days gives 5, less than the 6 hours taught. This is a warning,
         // because the limit may be exceeded, and the wish for a free day adds no second finding.
         o.ogretmenler[0].gunlukEnFazla = 1;
         o.ogretmenler[0].bosGunIster = true;
         o.dersler[0].bloklar = {2, 2, 2};
     },
     {uyari(Bolum::ogretmenler,
            u"Ayşe Kaya: günde en fazla 1 ders sınırı, haftalık 6 saatle tutmaz; bazı günler aşılacak."_s)}},
    {"bosGunVerilemez",
     [](Okul& o) {
         // With 2 hours a day the week has 10, enough for 9. Taking one day off leaves 4 × 2 = 8,
         // so the free day is what cannot be given.
         o.saatSayisi = 2;
         o.ogretmenler[0].bosGunIster = true;
         o.dersler[0].bloklar = {2, 2, 2, 2, 1};
     },
     {uyari(Bolum::ogretmenler, u"Ayşe Kaya: haftalık 9 saat dersle boş gün verilemez."_s)}},
    {"derslikYetmez",
     [](Okul& o) {
         // One room offers 5 × 2 = 10 hours, while the lessons ask for 8 + 6 = 14. Each class
         // needs no more than its own 10 hours, so the shortage shows at the room kind alone.
         o.saatSayisi = 2;
         o.derslikler = {Derslik{.id = u"m1"_s, .ad = u"Laboratuvar"_s, .adet = 1}};
         o.dersler[0].derslik = u"m1"_s;
         o.dersler[0].bloklar = {2, 2, 2, 2};
         o.siniflar.append(sinif(u"s2"_s, u"9-B"_s));
         // Names no teacher, which adds a warning. It has to come after the room blocker, although
         // it concerns a lesson.
         o.dersler.append(Ders{.id = u"d2"_s,
                               .ad = u"Fizik"_s,
                               .siniflar = {u"s2"_s},
                               .derslik = u"m1"_s,
                               .bloklar = {2, 2, 2}});
     },
     {engel(
          Bolum::derslikler,
          u"Laboratuvar: haftada 14 saat kullanılıyor ama 1 derslik en fazla 10 saat alır. Derslik sayısını "
          u"artırın."_s),
      uyari(Bolum::dersler,
            u"Fizik (9-B) dersine öğretmen seçilmemiş. Program yine yapılır, sonra öğretmen "
            u"ekleyebilirsiniz."_s)}},
    {"ikiOdaliDerslikTamDolar",
     [](Okul& o) {
         // 10 hours of a 2-room kind fill 5 days × 2 rooms × 1 hour exactly.
         o.saatSayisi = 1;
         o.derslikler = {Derslik{.id = u"m1"_s, .ad = u"Atölye"_s, .adet = 2}};
         o.siniflar.append(sinif(u"s2"_s, u"10-A"_s));
         o.siniflar.append(sinif(u"s3"_s, u"10-B"_s));
         o.ogretmenler.append(ogretmen(u"o2"_s, u"Bora Ak"_s));
         o.ogretmenler.append(ogretmen(u"o3"_s, u"Cem Türk"_s));
         // 4 + 3 + 3 = 10 hours. They are spread over three classes and three teachers because,
         // with one hour a day, each of those has only 5 open hours. Meeting the limit exactly
         // must give no finding.
         o.dersler = {ders(u"d1"_s, u"Atölye"_s, {u"s1"_s}, {u"o1"_s}, {1, 1, 1, 1}),
                      ders(u"d2"_s, u"Atölye"_s, {u"s2"_s}, {u"o2"_s}, {1, 1, 1}),
                      ders(u"d3"_s, u"Atölye"_s, {u"s3"_s}, {u"o3"_s}, {1, 1, 1})};
         for (Ders& d : o.dersler) d.derslik = u"m1"_s;
     },
     {}},
    {"ayniAdliSiniflar",
     [](Okul& o) {
         o.siniflar.append(sinif(u"s2"_s, u"9-a "_s));
         o.siniflar.append(sinif(u"s3"_s, u" 9-A"_s));
         o.siniflar.append(sinif(u"s4"_s, u"9-I"_s));
         o.siniflar.append(sinif(u"s5"_s, u"9-ı"_s));
         // Gives the new classes a lesson, otherwise each would also draw the warning about a
         // class without lessons.
         for (const char16_t* id : {u"s2", u"s3", u"s4", u"s5"})
             o.dersler[0].siniflar.append(QString::fromUtf16(id));
     },
     {uyari(Bolum::siniflar, u"\"9-a \" adında birden fazla sınıf var."_s),
      uyari(Bolum::siniflar, u"\" 9-A\" adında birden fazla sınıf var."_s),
      uyari(Bolum::siniflar, u"\"9-ı\" adında birden fazla sınıf var."_s)}},
    // Names of hundreds of characters that share their head: only the one equal to another is
    // named, cut to the head a line can show.
    {"uzunAyniAdliSiniflar",
     [](Okul& o) {
         // The names differ from each other only in case and in the last letter, so the comparison
         // has to read them to the end: a and A match, b does not. The text shows 5 + 395 = 400
         // characters of the name and then an ellipsis.
         o.siniflar.append(sinif(u"s2"_s, u"Uzun "_s + QString(500, u'k') + u'a'));
         o.siniflar.append(sinif(u"s3"_s, u"uzun "_s + QString(500, u'k') + u'b'));
         o.siniflar.append(sinif(u"s4"_s, u"UZUN "_s + QString(500, u'K') + u'A'));
         for (const char16_t* id : {u"s2", u"s3", u"s4"})
             o.dersler[0].siniflar.append(QString::fromUtf16(id));
     },
     {uyari(Bolum::siniflar, u"\"UZUN "_s + QString(395, u'K') + u"…\" adında birden fazla sınıf var."_s)}},
    {"ayniAdliOgretmenler",
     [](Okul& o) {
         // Teacher names ignore case too, including the Turkish letter Ş, and the later teacher is
         // the one named.
         o.ogretmenler.append(ogretmen(u"o2"_s, u"AYŞE KAYA"_s));
         o.dersler[0].ogretmenler.append(u"o2"_s);
     },
     {uyari(Bolum::ogretmenler, u"\"AYŞE KAYA\" adında birden fazla öğretmen var."_s)}},
    {"siniflariSilinmisDersAnilmaz",
     [](Okul& o) { o.dersler.append(ders(u"d2"_s, u"Fizik"_s, {u"yok"_s}, {}, {})); },
     {}},
    {"silinmisSinifSoruIsaretiyle",
     [](Okul& o) {
         o.siniflar.append(sinif(u"s2"_s, u"9-B"_s));
         // An unknown class among known ones does not silence the lesson; it appears as a question
         // mark in its place.
         o.dersler[0].siniflar = {u"s1"_s, u"s2"_s, u"yok"_s};
         o.dersler[0].ogretmenler.clear();
     },
     {uyari(Bolum::dersler,
            u"Matematik (9-A, 9-B, ?) dersine öğretmen seçilmemiş. Program yine yapılır, sonra öğretmen "
            u"ekleyebilirsiniz."_s)}},
    {"engelUyarilardanOnce",
     [](Okul& o) {
         // Blockers are listed first even when they belong to a later lesson: Fizik is second in
         // the school but leads the answer. The warnings follow, lesson before class.
         o.siniflar.append(sinif(u"s2"_s, u"9-A"_s));
         o.dersler[0].ogretmenler.clear();
         o.dersler[0].siniflar.append(u"s2"_s);
         o.dersler.append(ders(u"d2"_s, u"Fizik"_s, {u"s1"_s}, {u"o1"_s}, {}));
     },
     {engel(Bolum::dersler, u"Fizik (9-A): haftalık ders saati girilmemiş."_s),
      uyari(Bolum::dersler,
            u"Matematik (9-A, 9-A) dersine öğretmen seçilmemiş. Program yine yapılır, sonra öğretmen "
            u"ekleyebilirsiniz."_s),
      uyari(Bolum::siniflar, u"\"9-A\" adında birden fazla sınıf var."_s)}},

    // The engine drops blocks below one hour and gives a kind without rooms its one room; the
    // pre-check judges the data the same way.
    {"sifirParcaGunSaymaz",
     [](Okul& o) {
         // Only the two blocks of 2 count, and they fill the two days exactly. Counting all four
         // entries would ask for four days.
         o.gunSayisi = 2;
         o.dersler[0].bloklar = {2, 0, -1, 2};
     },
     {}},
    {"eksiParcaSaatiSilmez",
     [](Okul& o) {
         // The entries sum to 0, yet the lesson must not pass for one without hours: the block of
         // 3 is still judged, against a day of 1 hour.
         o.dersler[0].bloklar = {3, -3};
         o.saatSayisi = 1;
     },
     {engel(Bolum::dersler,
            u"Matematik (9-A): 3 saatlik parça bir güne sığmıyor (günde 1 ders saati var)."_s)}},
    {"sinifYukuEksiParcaylaAzalmaz",
     [](Okul& o) {
         // Either lesson alone fits the five one-hour days, so the finding must come from the load
         // added over both: 5 + 1 = 6. The teacher is judged by the same sum and gets a blocker as
         // well.
         o.saatSayisi = 1;
         o.dersler[0].bloklar = {1, 1, 1, 1, 1};
         o.dersler.append(ders(u"d2"_s, u"Fizik"_s, {u"s1"_s}, {u"o1"_s}, {1, -5}));
     },
     // The stored hours sum to 1, but the engine places 6 in a week of 5.
     {engel(
          Bolum::siniflar,
          u"9-A sınıfına haftada 6 saat ders girilmiş, ama sınıfın açık saati 5. Ders saatlerini azaltın ya "
          u"da kapalı saatleri açın."_s),
      engel(Bolum::ogretmenler,
            u"Ayşe Kaya: haftada 6 saat dersi var, ama açık saati 5. Kapalı saatlerini azaltın ya da bazı "
            u"derslerini başka öğretmene verin."_s)}},
    {"sifirOdaliDerslikBirOdaSayilir",
     [](Okul& o) {
         // Counted as one room, the kind offers 5 × 2 = 10 hours, just what the five blocks of 2
         // need. With zero rooms this would be a blocker.
         o.saatSayisi = 2;
         o.derslikler = {Derslik{.id = u"m1"_s, .ad = u"Spor salonu"_s, .adet = 0}};
         o.dersler[0].derslik = u"m1"_s;
         o.dersler[0].bloklar = {2, 2, 2, 2, 2};
     },
     {}},
    {"sifirOdaliDerslikTasarsa",
     [](Okul& o) {
         // A negative count is taken as one room as well, and the message says 1. That room has 1
         // × 2 = 2 hours for 2 + 1 = 3.
         o.gunSayisi = 1;
         o.saatSayisi = 2;
         o.derslikler = {Derslik{.id = u"m1"_s, .ad = u"Spor salonu"_s, .adet = -2}};
         o.siniflar.append(sinif(u"s2"_s, u"9-B"_s));
         o.dersler[0].derslik = u"m1"_s;
         o.dersler[0].bloklar = {2};
         o.dersler.append(Ders{.id = u"d2"_s,
                               .ad = u"Beden"_s,
                               .siniflar = {u"s2"_s},
                               .ogretmenler = {u"yok"_s},
                               .derslik = u"m1"_s,
                               .bloklar = {1}});
     },
     {engel(Bolum::derslikler,
            u"Spor salonu: haftada 3 saat kullanılıyor ama 1 derslik en fazla 2 saat alır. Derslik sayısını "
            u"artırın."_s),
      uyari(Bolum::dersler,
            u"Beden (9-B) dersine öğretmen seçilmemiş. Program yine yapılır, sonra öğretmen "
            u"ekleyebilirsiniz."_s)}},
    {"sinifsizDersOgretmeniYuklemez",
     [](Okul& o) {
         // The teacher has 5 open hours. Matematik takes 2; the 4 of Fizik would make 6, but a
         // lesson whose class is unknown is not counted.
         o.saatSayisi = 1;
         o.dersler.append(ders(u"d2"_s, u"Fizik"_s, {u"yok"_s}, {u"o1"_s}, {1, 1, 1, 1}));
         o.derslikler = {Derslik{.id = u"m1"_s, .ad = u"Lab"_s}};
         o.dersler.last().derslik = u"m1"_s;
         o.dersler[0].bloklar = {1, 1};
     },
     {}},
    {"ikiDerslikAyniOdayiAdlandirir",
     [](Okul& o) {
         // A kind with several rooms numbers them after its name, so Lab has Lab 1 and Lab 2,
         // while a single room bears the plain name. Lab 2 exists twice as well, but no lesson
         // uses m3, so only Lab 1 is reported.
         o.derslikler = {Derslik{.id = u"m1"_s, .ad = u"Lab"_s, .adet = 2},
                         Derslik{.id = u"m2"_s, .ad = u"Lab 1"_s, .adet = 1},
                         Derslik{.id = u"m3"_s, .ad = u"Lab 2"_s, .adet = 1}};
         o.dersler[0].derslik = u"m1"_s;
         o.dersler.append(ders(u"d2"_s, u"Fizik"_s, {u"s1"_s}, {u"o1"_s}, {1}));
         o.dersler.last().derslik = u"m2"_s;
     },
     {uyari(Bolum::derslikler,
            u"\"Lab 1\" odası hem \"Lab\" hem \"Lab 1\" dersliğinde var; program onu tek oda sayar ve "
            u"bir saatte tek derse verir. Ayrı odalarsa dersliklerden birinin adını ya da sayısını "
            u"değiştirin."_s)}},
    // Every kind naming the room is told, those of one name by a lesson of theirs.
    {"ucDerslikAyniOdayiAdlandirir",
     [](Okul& o) {
         // Atölye with three rooms brings its own Atölye 1. The two kinds called Atölye 1 can only
         // be told apart by a lesson, while Atölye is unique and needs none. With three kinds the
         // sentence lists them instead of using the form for two.
         o.derslikler = {Derslik{.id = u"m1"_s, .ad = u"Atölye"_s, .adet = 3},
                         Derslik{.id = u"m2"_s, .ad = u"Atölye 1"_s, .adet = 1},
                         Derslik{.id = u"m3"_s, .ad = u"Atölye 1"_s, .adet = 1}};
         o.dersler[0].derslik = u"m1"_s;
         o.dersler.append(ders(u"d2"_s, u"Motor"_s, {u"s1"_s}, {u"o1"_s}, {1}));
         o.dersler.last().derslik = u"m2"_s;
         o.dersler.append(ders(u"d3"_s, u"Tesisat"_s, {u"s1"_s}, {u"o1"_s}, {1}));
         o.dersler.last().derslik = u"m3"_s;
     },
     {uyari(Bolum::derslikler,
            u"\"Atölye 1\" odası \"Atölye\", \"Atölye 1\" (Motor dersi kullanıyor) ve \"Atölye 1\" "
            u"(Tesisat dersi kullanıyor) dersliklerinde var; program onu tek oda sayar ve bir saatte tek "
            u"derse verir. Ayrı odalarsa dersliklerden birinin adını ya da sayısını değiştirin."_s)}},
    {"ayniAdliIkiDerslikDersleriyle",
     [](Okul& o) {
         // Neither kind sets a room count, and the clash is on the plain name without a number. As
         // both names are equal, each is given with its lesson.
         o.derslikler = {Derslik{.id = u"m1"_s, .ad = u"Atölye"_s},
                         Derslik{.id = u"m2"_s, .ad = u"Atölye"_s}};
         o.dersler[0].derslik = u"m1"_s;
         o.dersler.append(ders(u"d2"_s, u"Motor"_s, {u"s1"_s}, {u"o1"_s}, {1}));
         o.dersler.last().derslik = u"m2"_s;
     },
     {uyari(Bolum::derslikler,
            u"\"Atölye\" odası hem \"Atölye\" (Matematik dersi kullanıyor) hem \"Atölye\" (Motor dersi "
            u"kullanıyor) dersliğinde var; program onu tek oda sayar ve bir saatte tek derse verir. Ayrı "
            u"odalarsa dersliklerden birinin adını ya da sayısını değiştirin."_s)}},
};

// Uses the row name as the test name, so a failing case can be run by itself with a filter.
INSTANTIATE_TEST_SUITE_P(Durumlar, OnDenetimMesajlari, ::testing::ValuesIn(durumlar),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// The memo answers like the pre-check itself after each kind of change: the judged data changed in
// place (copies of the school share nothing then), or only what it does not judge.
TEST(OnDenetimBellegi, HerDegisiklikteOnDenetimleAyniSonucuVerir) {
    // The steps build on each other, as the school is not reset between them. Some alter the
    // answer, such as removing the teacher and bringing him back, where a memo that kept its old
    // answer would fail. Others, like the pin and the new school name, leave it as it was.
    const std::vector<std::pair<const char*, std::function<void(Okul&)>>> degisiklikler = {
        {"a lesson without a teacher", [](Okul& o) { o.dersler[0].ogretmenler.clear(); }},
        {"the teacher is back", [](Okul& o) { o.dersler[0].ogretmenler = {u"o1"_s}; }},
        {"a pin", [](Okul& o) { o.sabitler.ekle(u"d1#0"_s, hucreKodu(0, 0)); }},
        {"a class closed on four days",
         [](Okul& o) {
             for (int g = 0; g < 4; ++g) gunuKapat(o.siniflar[0], g);
         }},
        {"a shorter week", [](Okul& o) { o.gunSayisi = 1; }},
        {"a second class of the same name", [](Okul& o) { o.siniflar.append(sinif(u"s2"_s, u"9-A"_s)); }},
        {"a room kind", [](Okul& o) { o.derslikler.append(Derslik{.id = u"r1"_s, .ad = u"Lab"_s}); }},
        {"the school renamed", [](Okul& o) { o.ad = u"Yeni Lise"_s; }},
    };
    Okul okul = temizOkul();
    OnDenetimBellegi bellek;
    // The first call fills the memo, so every later step meets an answer that is already stored.
    EXPECT_TRUE(bellek.sorunlar(okul).isEmpty());
    for (const auto& [ad, degistir] : degisiklikler) {
        degistir(okul);
        EXPECT_EQ(bellek.sorunlar(okul), onDenetim(okul)) << ad;
    }
}

TEST(DersEtiketi, SiniflarDersinSirasiylaBilinmeyenSoruIsareti) {
    Okul okul = temizOkul();
    okul.siniflar.append(sinif(u"s2"_s, u"9-B"_s));
    const Ders d = ders(u"d"_s, u"Matematik"_s, {u"s1"_s, u"s2"_s, u"yok"_s}, {}, {});
    EXPECT_EQ(dersEtiketi(okul, d), u"Matematik (9-A, 9-B, ?)"_s);
    // The same classes in reverse show that the order comes from the lesson and not from the
    // school.
    EXPECT_EQ(dersEtiketi(okul, ders(u"d"_s, u"Fizik"_s, {u"s2"_s, u"s1"_s}, {}, {})), u"Fizik (9-B, 9-A)"_s);
    // A lesson without a name yields just the bracket, with no space before it.
    EXPECT_EQ(dersEtiketi(okul, ders(u"d"_s, QString(), {u"s1"_s}, {}, {})), u"(9-A)"_s);
}

}  // namespace
