// The guided tour walked on the whole program from its first start, as a user walks it: every step
// whose target is a control of a section page finds that control on the real page and highlights it,
// rather than falling back to a balloon in the middle of the window.
#include <QPushButton>
#include <set>

#include "calisan_program.h"
#include "tanitim_yardimci.h"

using namespace Qt::StringLiterals;

namespace {

// The tour's targets on the section pages.
const std::set<QString> sayfaHedefleri = {u"zilKarti"_s,    u"mebEkle"_s, u"dagit"_s,      u"gorunumler"_s,
                                          u"elleDuzenle"_s, u"ciktiAl"_s, u"nobetKurali"_s};

using TanitimHedefleriTesti = CalisanProgramTesti;

TEST_F(TanitimHedefleriTesti, TurHerSayfaHedefiniGercekSayfadaBulur) {
    ASSERT_NO_FATAL_FAILURE(baslat());
    ASSERT_TRUE(QTest::qWaitFor([this] { return ogesi(u"tanitimSorusu"_s) != nullptr; }, 10000));
    tikla(u"evetTanit"_s);
    Tanitim& tur = Tanitim::tur();
    ASSERT_TRUE(tur.acik());
    auto* katman = pencere->findChild<TanitimKatmani*>();
    ASSERT_NE(katman, nullptr);
    std::set<QString> gecilen;
    while (tur.acik()) {
        const int sira = tur.sira();
        SCOPED_TRACE(sira + 1);
        // The balloon waits for its target a while, and is shown in the middle when none came.
        ASSERT_TRUE(QTest::qWaitFor([&] { return katman->balon() && katman->balon()->isVisible(); }, 5000));
        const TanitimAdimi& adim = *tur.adim();
        const QString hedef = adim.hedefAnahtari.value_or(QString());
        if (sayfaHedefleri.contains(hedef)) {
            // The hole follows the target at each measurement; on a loaded machine the first one may
            // come before the page is laid out.
            EXPECT_TRUE(QTest::qWaitFor([&] { return katman->delik().has_value(); }, 5000))
                << hedef.toStdString() << " was not found on its page";
            gecilen.insert(hedef);
        }
        if (adim.dokununcaIlerle) {
            const std::optional<QPoint> yer = delikteBasilacakYer(katman);
            ASSERT_TRUE(yer.has_value());
            QTest::mouseClick(pencere->windowHandle(), Qt::LeftButton, Qt::NoModifier, *yer);
        } else {
            auto* ileri = katman->balon()->findChild<QPushButton*>(u"tanitimIleri"_s);
            ASSERT_NE(ileri, nullptr);
            QTest::mouseClick(ileri, Qt::LeftButton);
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return !tur.acik() || tur.sira() != sira; }, 20000));
    }
    EXPECT_EQ(gecilen, sayfaHedefleri) << "the tour came to every page target";
}

}  // namespace
