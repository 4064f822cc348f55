/*
 * Checks the help given while a lesson is entered: names to choose from, teachers whose branch
 * suits the name, and the message for a split that does not fit the week. Small schools are built
 * in memory and the results compared as names or messages. Name and branch matching is tested with
 * a table of pairs, including Turkish upper and lower case, where dotted and dotless i are
 * different letters.
 */
#include "veri/ders_onerileri.h"

#include <gtest/gtest.h>

#include "tests/metin_yardimci.h"
#include "veri/okul.h"
#include "veri/sozluk.h"

namespace {

Ders ders(const char* id, const char* ad, const QStringList& ogretmenler, QList<int> bloklar) {
    return Ders{.id = q(id),
                .ad = q(ad),
                .kisa = q(""),
                .siniflar = {q("s")},
                .ogretmenler = ogretmenler,
                .bloklar = std::move(bloklar)};
}

// The suggestions are pointers to teachers, so they are turned into names while the school is
// still alive and unchanged.
QStringList adlar(const QList<const Ogretmen*>& ogretmenler) {
    QStringList sonuc;
    for (const Ogretmen* o : ogretmenler) sonuc << o->ad;
    return sonuc;
}

TEST(DersAdiOnerileri, SozlukVeOkulunDersleriTekerTekerVeTurkceSirada) {
    Okul okul;
    okul.dersler = {ders("d1", "Matematik", {}, {2}), ders("d2", "Çizim", {}, {2}),
                    ders("d3", "Çizim", {}, {1})};
    const QStringList oneriler = dersAdiOnerileri(okul);
    // Only one name is new: Matematik is already in the dictionary, and Çizim counts once although
    // two lessons carry it.
    EXPECT_EQ(oneriler.size(), sozluktekiDersAdlari().size() + 1);
    EXPECT_EQ(oneriler.count(q("Matematik")), 1);
    // Turkish order: "Coğrafya" before "Çizim" before "Din ...".
    EXPECT_LT(oneriler.indexOf(q("Coğrafya")), oneriler.indexOf(q("Çizim")));
    EXPECT_LT(oneriler.indexOf(q("Çizim")), oneriler.indexOf(q("Din Kültürü ve Ahlak Bilgisi")));
}

TEST(OnerilenOgretmenler, BransiUyanlarAzSaatliOncekiAltiKisi) {
    Okul okul;
    for (int i = 0; i < 8; ++i)
        okul.ogretmenler.append(Ogretmen{.id = QStringLiteral("f%1").arg(i),
                                         .ad = QStringLiteral("Fizikçi %1").arg(i),
                                         .brans = q("Fizik")});
    okul.ogretmenler.append(Ogretmen{.id = q("lab"), .ad = q("Laborant"), .brans = q("Fizik Laboratuvarı")});
    okul.ogretmenler.append(Ogretmen{.id = q("m"), .ad = q("Matematikçi"), .brans = q("Matematik")});
    // A branch of blanks must match no lesson, or this teacher with no hours would come out near
    // the top.
    okul.ogretmenler.append(Ogretmen{.id = q("bos"), .ad = q("Branşsız"), .brans = q("  ")});
    // Hours: f0 10, f1 8, ... f7 ... ; the lab teacher 0.
    for (int i = 0; i < 8; ++i)
        okul.dersler.append(ders("d", "Fizik", {QStringLiteral("f%1").arg(i)}, {10 - i}));

    // The last argument leaves out f7, who has 3 hours and would otherwise come second. Blanks
    // around the lesson name are ignored.
    const auto oneriler = onerilenOgretmenler(okul, q("  Fizik "), {q("f7")});
    // Fewest hours first: the lab teacher has 0, then f6 has 4, f5 has 5 and so on up to f2 with
    // 8. The list ends at six, so f1 with 9 and f0 with 10 drop out.
    EXPECT_EQ(adlar(oneriler), (QStringList{q("Laborant"), q("Fizikçi 6"), q("Fizikçi 5"), q("Fizikçi 4"),
                                            q("Fizikçi 3"), q("Fizikçi 2")}));
    EXPECT_TRUE(onerilenOgretmenler(okul, q("   "), {}).isEmpty());
}

TEST(OnerilenOgretmenler, BransUyumununUcYolu) {
    struct Durum {
        const char* ders;
        const char* brans;
        bool uyar;
    };
    const Durum durumlar[] = {
        {"Fizik", "Fizik", true},
        {"Fizik", "Fizik Laboratuvarı", true},            // the branch contains the name
        {"Seçmeli Fizik", "Fizik", true},                 // the name contains the branch
        {"Matematik Uygulamaları", "Matematikçi", true},  // first four letters of the branch
        {"Mat", "Matematik", true},
        {"Kimya", "Fizik", false},
        {"Fi", "Fen", false},
        {"İngilizce", "INGILIZCE", false},  // Turkish lower case: "ıngılızce"
        {"ingilizce", "İNGİLİZCE", true},
    };
    for (const Durum& d : durumlar) {
        Okul okul;
        okul.ogretmenler = {Ogretmen{.id = q("o"), .ad = q("Öğretmen"), .brans = q(d.brans)}};
        // The school has a single teacher, so the size of the list says whether name and branch
        // match.
        EXPECT_EQ(onerilenOgretmenler(okul, q(d.ders), {}).size(), d.uyar ? 1 : 0)
            << d.ders << " / " << d.brans;
    }
}

TEST(DagilimDenetle, IlkUyanKural) {
    struct Durum {
        QList<int> bloklar;
        std::optional<QString> mesaj;
    };
    // The number of parts is checked before their length: six parts of 9 break both rules and get
    // the message about the number. No value means the split is accepted; 8+1 just meets the daily
    // limit.
    const Durum durumlar[] = {
        {{}, q("Bölünüşü yazın, ör. 2+2+1")},
        {{2, 2, 2, 2, 2, 2}, q("En fazla 5 parça olabilir (her parça ayrı güne konur).")},
        {{9, 9, 9, 9, 9, 9}, q("En fazla 5 parça olabilir (her parça ayrı güne konur).")},
        {{9}, q("Bir parça günde 8 saatten uzun olamaz.")},
        {{8, 1}, std::nullopt},
        {{1, 1, 1, 1, 1}, std::nullopt},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(dagilimDenetle(d.bloklar, 5, 8), d.mesaj);
}

}  // namespace
