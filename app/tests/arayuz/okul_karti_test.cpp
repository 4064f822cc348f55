/*
 * Checks the card that stands for a school in a list: its badge letter, its summary line, the
 * state of its program, its menu and how it copes with huge texts. The first three are plain
 * functions on an Okul and need no window; the card itself is put on a page of the test window and
 * measured after bekle().
 */
#include "ekranlar/okul_karti.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "arayuz_yardimci.h"
#include "bilesenler/kisaltma.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/depo.h"
#include "veri/motor_verisi.h"
#include "veri/okul.h"
#include "veri/ornek_okul.h"

namespace {

TEST(OkulKarti, RozetHarfi) {
    const std::pair<QString, QString> ornekler[] = {
        {QStringLiteral("istanbul Lisesi"), QStringLiteral("İ")},
        {QStringLiteral("ılgaz"), QStringLiteral("I")},
        {QStringLiteral("Çamlık"), QStringLiteral("Ç")},
        {QString(), QStringLiteral("?")},
        // One user-perceived letter: a base letter with its combining mark stays whole.
        {QStringLiteral("e\u0301cole"), QStringLiteral("E\u0301")},
    };
    for (const auto& [ad, harf] : ornekler) EXPECT_EQ(rozetHarfi(ad), harf) << ad.toStdString();
}

TEST(OkulKarti, BosOkulunOzeti) {
    Okul okul;
    // The hour loses its leading zero in the summary while the minutes keep theirs: 09:05 reads
    // 9:05. Counts of zero are written out, not left out.
    okul.guncelleme = *Zaman::coz(QStringLiteral("2026-03-04T09:05:00"));
    EXPECT_EQ(okulOzeti(okul),
              QStringLiteral("0 sınıf · 0 öğretmen · 0 ders · son değişiklik 4 Mart 2026, 9:05"));
}

// Each step builds on the one before, so their order matters: no program, a matching signature, a
// new name, a new day count, then a violation.
TEST(OkulKarti, ProgramHali) {
    Okul okul = ornekOkul(tevrine_motor::ornekProfiller().front());
    EXPECT_EQ(programHali(okul), ProgramHali::yok);

    okul.program = KayitliProgram{};
    // The signature is taken from the school as it is now; the state later compares it with the
    // data of that moment.
    okul.program->imza = programImzasi(okul);
    EXPECT_EQ(programHali(okul), ProgramHali::hazir);

    okul.ad = QStringLiteral("Başka ad");
    EXPECT_EQ(programHali(okul), ProgramHali::hazir) << "a name is not part of the signature";

    okul.gunSayisi = 6;
    EXPECT_EQ(programHali(okul), ProgramHali::degisti);

    // The day count still differs from the signed one here, so both conditions hold and the result
    // shows which is asked first.
    okul.program->kesinIhlal = 1;
    EXPECT_EQ(programHali(okul), ProgramHali::eksik) << "incomplete wins over changed data";
}

class OkulKartiTesti : public PencereTesti {};

TEST_F(OkulKartiTesti, MenununSatirlari48Yuksekliginde) {
    const Okul okul = ornekOkul(tevrine_motor::ornekProfiller().front());
    auto* kart = new OkulKarti(
        okul, [] {}, [] {}, [] {});
    gezgin.sayfaAc(kart);
    bekle();
    QMenu* menu = kart->menuDugmesi()->menu();
    ASSERT_NE(menu, nullptr);
    // The menu is shown before it is measured, since its rows get their geometry when it is laid
    // out. popup() returns at once, so the test can go on.
    menu->popup(kart->menuDugmesi()->mapToGlobal(QPoint()));
    bekle();
    // Fixes the number of rows first; with an empty menu the loop below would pass without
    // checking anything.
    ASSERT_EQ(menu->actions().size(), 2);
    for (QAction* eylem : menu->actions())
        EXPECT_EQ(menu->actionGeometry(eylem).height(), 48) << eylem->text().toStdString();
    menu->close();
}

// A file can hold a name or give a reason megabytes long: a card is given only the head of it, on
// the line and in the tooltip alike, so that laying it out does not hold the window.
TEST_F(OkulKartiTesti, CokUzunAdVeNedenBasiylaCizilir) {
    // 22 characters repeated 70,000 times make 1.54 million.
    const QString uzun = QStringLiteral("Şehit Öğretmen Lisesi ").repeated(70'000);
    Okul okul;
    okul.id = QStringLiteral("uzun");
    okul.ad = uzun;
    auto* sayfa = new QWidget;
    auto* duzen = new QVBoxLayout(sayfa);
    duzen->addWidget(new OkulKarti(
        okul, [] {}, [] {}, [] {}, sayfa));
    // The long text is passed as the reason here, while the card above has it as the school's
    // name.
    duzen->addWidget(
        acilamayanDosyaKarti({QStringLiteral("bozuk.json"), QStringLiteral("/tmp/bozuk.json"), uzun}, sayfa));
    gezgin.sayfaAc(sayfa);
    bekle();
    for (const char* ad : {"okulAdi", "acilamamaNedeni"}) {
        SCOPED_TRACE(ad);
        auto* yazi = sayfa->findChild<QLabel*>(QLatin1StringView(ad));
        ASSERT_NE(yazi, nullptr);
        EXPECT_TRUE(yazi->isVisible());
        // The one extra character is the ellipsis after the cut.
        EXPECT_LE(yazi->text().size(), enUzunYazi + 1);
        EXPECT_TRUE(yazi->text().startsWith(uzun.left(100)));
        EXPECT_TRUE(yazi->text().endsWith(u'…'));
    }
    for (const char* ad : {"okulAdi", "acilamamaNedeni"}) {
        SCOPED_TRACE(ad);
        const QString ipucu = sayfa->findChild<QLabel*>(QLatin1StringView(ad))->toolTip();
        EXPECT_TRUE(ipucu.contains(uzun.left(1000)))
            << "the cut text is whole in its tooltip, up to the bound";
        // Twice the bound leaves room for more than the cut text, yet stays far below the 1.54
        // million characters given.
        EXPECT_LE(ipucu.size(), 2 * enUzunYazi);
    }
}

}  // namespace
