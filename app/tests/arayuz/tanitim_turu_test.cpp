/*
 * Checks the real tour: its list of steps, the sample school it opens, and the walk from start to
 * end by mouse and by keyboard. One table of expected steps serves both the list test and the
 * mouse walk. The fixture opens the main screen on a store of its own; the tour's third step runs
 * an action that prepares, saves and opens the school, and the later steps point at controls of
 * that school screen. The two walks need the overlay, so they create it before the main screen.
 */
#include "ekranlar/tanitim_turu.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <nlohmann/json.hpp>
#include <set>

#include "arayuz_yardimci.h"
#include "bilesenler/geri_al_tuslari.h"
#include "bilesenler/tanitim.h"
#include "bilesenler/tanitim_katmani.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/okul_ekrani.h"
#include "ekranlar/okul_karti.h"
#include "tanitim_yardimci.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/ornek_okul.h"

namespace {

// The expected target, title and button text of one step. Empty strings stand for an absent value,
// and an empty `dugme` also marks a step that waits for a press on its target.
struct BeklenenAdim {
    const char* hedef;  // "" for none
    const char* baslik;
    const char* dugme;  // "" on a tap step
};

// The order is the tour's own. The tests below also use fixed positions in it: index 2 for the
// sample school, 3 and 15 for two sections, 17 for undo, and the set of tap steps. A step inserted
// or moved here shifts those numbers.
const BeklenenAdim beklenenAdimlar[] = {
    {"", "Tevrine'ye hoş geldiniz", "Başla"},
    {"yeniOkul", "Yeni okul", "İleri"},
    {"ornekOkul", "Örnek okul", "Örnek okulu aç"},
    {"bolum-0", "Okul bilgileri", ""},
    {"zilKarti", "Zil saatleri", "İleri"},
    {"bolum-1", "Sınıflar", ""},
    {"bolum-2", "Öğretmenler", ""},
    {"bolum-3", "Derslikler", ""},
    {"bolum-4", "Dersler", ""},
    {"mebEkle", "MEB tevrinesinden ekle", "İleri"},
    {"bolum-5", "Program", ""},
    {"dagit", "Programı dağıt", "İleri"},
    {"gorunumler", "Görünümler", "İleri"},
    {"elleDuzenle", "Elle düzenle", "İleri"},
    {"ciktiAl", "Çıktı al", "İleri"},
    {"bolum-6", "Nöbet", ""},
    {"nobetKurali", "Nöbet", "İleri"},
    {"geriAl", "Geri al", "İleri"},
    {"geriDon", "Ana ekran", ""},
    {"tanitimDugmesi", "Tur bitti", "Bitir"},
};

TEST(TanitimAdimlari, YirmiAdimHedefleriBasliklariVeIlerlemeBicimleri) {
    // Stands in for opening the school; it notes the call and does not report completion.
    bool eylemCalisti = false;
    const std::vector<TanitimAdimi> adimlar =
        tanitimAdimlari([&](std::function<void(std::exception_ptr)>) { eylemCalisti = true; });
    // An ASSERT, because the loop reads both lists by the same index.
    ASSERT_EQ(adimlar.size(), std::size(beklenenAdimlar));
    // Section symbols get a wider margin that takes in the space around them; other targets get 6
    // on all sides.
    const QMarginsF bolumPayi(30, 8, 30, 30), dar(6, 6, 6, 6);
    for (size_t i = 0; i < adimlar.size(); ++i) {
        const TanitimAdimi& a = adimlar[i];
        const BeklenenAdim& b = beklenenAdimlar[i];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(a.hedefAnahtari.value_or(QString()).toStdString(), b.hedef);
        EXPECT_EQ(a.adimBasligi.toStdString(), b.baslik);
        EXPECT_FALSE(a.adimMetni.isEmpty());
        const bool dokunma = *b.dugme == '\0';
        EXPECT_EQ(a.dokununcaIlerle, dokunma);
        // The actual value is compared with an absent text read as an empty one, which matches the
        // empty string the table holds for a tap step.
        EXPECT_EQ(a.dugmeYazisi.value_or(QString()).toStdString(), b.dugme);
        const bool bolumSimgesi = QString::fromUtf8(b.hedef).startsWith(QStringLiteral("bolum-"));
        EXPECT_EQ(a.vurguPayi, bolumSimgesi ? bolumPayi : dar);
        EXPECT_EQ(static_cast<bool>(a.eylem), i == 2) << "only the sample-school step has an action";
    }
    // Calls the step's action directly to show that it leads to the function passed in.
    adimlar[2].eylem([](std::exception_ptr) {});
    EXPECT_TRUE(eylemCalisti);
    // Index 17 is the undo step. Its text is built from the shared shortcut constant, so the test
    // follows a change of the shortcut.
    EXPECT_EQ(adimlar[17].adimMetni,
              QStringLiteral("Yaptığınız her değişikliği bu düğmeyle ya da ") + geriAlKisayolu +
                  QStringLiteral(" ile geri alırsınız. Her şey kendiliğinden kaydedilir."));
}

// A window with a store in a temporary folder. `ekran` is null until `ac()` is called, and the
// helpers that use it need that call first.
class TanitimTuruTesti : public DepoluPencereTesti {
protected:
    void SetUp() override {
        DepoluPencereTesti::SetUp();
        // Written before a main screen exists, so the question about the tour counts as already
        // asked and the tests start the tour themselves.
        ASSERT_TRUE(depo->ayarYaz(QStringLiteral("tanitim"), QStringLiteral("soruldu")));
    }

    void TearDown() override {
        // Ends the shared tour before the window and the screens its steps point at are taken
        // down.
        Tanitim::tur().bitir();
        DepoluPencereTesti::TearDown();
    }

    AnaEkran* ac() {
        ekran = new AnaEkran(*depo);
        gezgin.sayfaAc(ekran);
        bekle();
        return ekran;
    }

    // Runs the sample-school step's action and waits for its end; answers its failure, if any.
    std::exception_ptr okuluAc() {
        bool bitti = false;
        std::exception_ptr hata;
        ekran->_tanitimOkuluAc([&](std::exception_ptr h) {
            hata = h;
            bitti = true;
        });
        // The action finishes later through its callback, so the event loop has to run meanwhile.
        // A timeout also returns null; it is this EXPECT that tells it from success.
        EXPECT_TRUE(QTest::qWaitFor([&] { return bitti; }, 20000));
        return hata;
    }

    // Reads the store, not the screen. It returns a list so that a second school saved under the
    // same id would show up as a count of 2.
    QList<Okul> tanitimOkullari() {
        QList<Okul> bulunan;
        for (const Okul& o : depo->okullar())
            if (o.id == tanitimOkuluKimligi) bulunan << o;
        return bulunan;
    }

    // Null when no route is open or when the top one shows something other than a school.
    OkulEkrani* acikOkulEkrani() const {
        return gezgin.ustRota() ? qobject_cast<OkulEkrani*>(gezgin.ustRota()->icerik()) : nullptr;
    }

    // Counts on the main screen's list instead of in the store. A list not loaded yet counts as
    // empty, and the comparison adds 0 or 1 for a school.
    int listedekiTanitimOkullari() const {
        int adet = 0;
        for (const OkulPayi& o : ekran->okulListesi().okullar().value_or(QList<OkulPayi>{}))
            adet += o->id == tanitimOkuluKimligi;
        return adet;
    }

    AnaEkran* ekran = nullptr;
};

// The action is run twice: the first time it builds, distributes and opens the school, the second
// time it must find that school and reuse it.
TEST_F(TanitimTuruTesti, BosDepodaOkulKurulurDagitilirAcilirSonraYenidenKullanilir) {
    ac();
    ASSERT_EQ(okuluAc(), nullptr);
    QList<Okul> kayitli = tanitimOkullari();
    ASSERT_EQ(kayitli.size(), 1);
    const Okul okul = kayitli.front();  // a copy: the list is read again below
    EXPECT_EQ(okul.ad, QStringLiteral("Tanıtım okulu (örnek)"));
    const auto& profiller = tevrine_motor::ornekProfiller();
    // The expected sizes come from the same profile, so the test does not repeat its numbers.
    const auto profil = std::find_if(profiller.begin(), profiller.end(),
                                     [](const auto& p) { return p.kimlik == "mtal-kucuk"; });
    const Okul ornek = ornekOkul(*profil);
    EXPECT_EQ(okul.siniflar.size(), ornek.siniflar.size());
    EXPECT_EQ(okul.dersler.size(), ornek.dersler.size());
    ASSERT_TRUE(okul.program.has_value());
    EXPECT_EQ(okul.program->tohum, 1);
    EXPECT_FALSE(okul.program->yerlesim.empty());
    ASSERT_NE(acikOkulEkrani(), nullptr);
    EXPECT_EQ(acikOkulEkrani()->okul()->id, tanitimOkuluKimligi);
    EXPECT_EQ(acikOkulEkrani()->sayfa(), Bolum::program) << "a school with a timetable opens on it";

    // Back to the main screen, whose list must now contain the new school once.
    gezgin.ustRota()->kapat();
    bekle();
    EXPECT_EQ(listedekiTanitimOkullari(), 1);

    // The user's changes to the tour school stay; a school with a timetable is not distributed again.
    Okul degisen = okul;
    degisen.ad = QStringLiteral("Bizim deneme");
    depo->kaydet(degisen);
    // Kept as JSON to compare the whole timetable; a second distribution could change it while the
    // name stayed the same.
    const Json program = okul.program->toJson();
    ASSERT_EQ(okuluAc(), nullptr);
    kayitli = tanitimOkullari();
    ASSERT_EQ(kayitli.size(), 1);
    EXPECT_EQ(kayitli.front().ad, QStringLiteral("Bizim deneme"));
    EXPECT_EQ(kayitli.front().program->toJson(), program);
    EXPECT_GT(kayitli.front().guncelleme, okul.guncelleme);
    gezgin.ustRota()->kapat();
    bekle();
    EXPECT_EQ(listedekiTanitimOkullari(), 1);
}

TEST_F(TanitimTuruTesti, KaydedilemeyenOkuldaTurUcuncuAdimdaKalir) {
    // A tour school with a timetable, and a folder where its save would write, so the save fails.
    Okul okul = tanitimOkulu(*depo);
    // An empty timetable is enough to count as having one, so nothing is distributed and the test
    // comes straight to the failing save.
    okul.program = KayitliProgram{};
    depo->kaydet(okul);
    // A folder at the path of the save's temporary file. It is made after the save above, which
    // would otherwise fail too.
    ASSERT_TRUE(QDir(klasor.path()).mkpath(QStringLiteral("okullar/tanitim-ornek.json.yeni")));
    ac();
    Tanitim& tur = Tanitim::tur();
    // Two steps on from the start is index 2, the step with the action.
    ekran->_turuBaslat();
    tur.ileri();
    tur.ileri();
    ASSERT_EQ(tur.sira(), 2);
    std::exception_ptr hata;
    // The failure arrives in this callback, while the tour itself stays open on the same step.
    tur.dugmeyeBasildi([&](std::exception_ptr h) { hata = h; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tur.calisiyor(); }, 5000));
    EXPECT_NE(hata, nullptr);
    EXPECT_EQ(tur.sira(), 2);
    EXPECT_FALSE(tur.calisiyor());
    EXPECT_EQ(acikOkulEkrani(), nullptr);
    // Just the main screen's route is open: the school is not shown when its save failed.
    EXPECT_EQ(gezgin.rotalar().size(), 1);
}

// The whole tour through the overlay, as a user walks it: buttons in the balloon, presses in the hole.
TEST_F(TanitimTuruTesti, TurBastanSonaYurunur) {
    new TanitimKatmani(&gezgin);
    ac();
    Tanitim& tur = Tanitim::tur();
    // Fetched from the built screen, so the walk starts from the button a user would press.
    QPushButton* turDugmesi = bul<QPushButton>(QStringLiteral("tanitimDugmesi"));
    ASSERT_NE(turDugmesi, nullptr);
    QTest::mouseClick(turDugmesi, Qt::LeftButton);
    bekle();
    ASSERT_TRUE(tur.acik());
    std::set<int> dokunmaAdimlari;
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_EQ(tur.sira(), i);
        TanitimKatmani* katman = gezgin.findChild<TanitimKatmani*>();
        // The balloon stays hidden while the overlay waits for a target, and a new page may take a
        // moment to bring it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return katman->balon() && katman->balon()->isVisible(); }, 5000));
        EXPECT_EQ(katman->balon()->findChild<QLabel*>(QStringLiteral("tanitimBasligi"))->text().toStdString(),
                  beklenenAdimlar[i].baslik);
        if (tur.adim()->dokununcaIlerle) {
            dokunmaAdimlari.insert(i + 1);
            const std::optional<QPoint> yer = delikteBasilacakYer(katman);
            ASSERT_TRUE(yer.has_value()) << "the school screen's controls are all there";
            // Sent to the window at a point inside the hole, so the press has to pass the overlay
            // to reach the control.
            QTest::mouseClick(gezgin.windowHandle(), Qt::LeftButton, Qt::NoModifier, *yer);
        } else {
            QPushButton* ileri = katman->balon()->findChild<QPushButton*>(QStringLiteral("tanitimIleri"));
            ASSERT_NE(ileri, nullptr);
            EXPECT_EQ(ileri->text().toStdString(), beklenenAdimlar[i].dugme);
            QTest::mouseClick(ileri, Qt::LeftButton);
        }
        // The last step also satisfies this, since closing changes the index from 19 to -1. The
        // long limit leaves time for the school to be prepared at index 2.
        ASSERT_TRUE(QTest::qWaitFor([&] { return tur.sira() != i; }, 20000));
        if (i == 3) {
            EXPECT_EQ(acikOkulEkrani()->sayfa(), Bolum::genel) << "the press reached the section symbol";
        }
        if (i == 15) {
            EXPECT_EQ(acikOkulEkrani()->sayfa(), Bolum::nobet);
        }
    }
    EXPECT_FALSE(tur.acik());
    // One-based numbers of the steps passed by a press; they match the table rows with an empty
    // button text.
    EXPECT_EQ(dokunmaAdimlari, (std::set<int>{4, 6, 7, 8, 9, 11, 16, 19}));
    EXPECT_EQ(gezgin.ustRota()->icerik(), ekran) << "the last tap closed the school screen";
    EXPECT_EQ(listedekiTanitimOkullari(), 1);
}

// The whole tour by keyboard alone: on every step the focus waits, with its ring, on what takes the
// tour on (the balloon's button, or the control the step asks to be pressed), so Enter after Enter
// walks it to its end; a second Enter while the sample school loads does not end it.
TEST_F(TanitimTuruTesti, TurKlavyeyleBastanSonaYurunur) {
    new TanitimKatmani(&gezgin);
    ac();
    Tanitim& tur = Tanitim::tur();
    bul<QPushButton>(QStringLiteral("tanitimDugmesi"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
    bekle();
    ASSERT_TRUE(tur.acik());
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(i + 1);
        ASSERT_EQ(tur.sira(), i);
        TanitimKatmani* katman = gezgin.findChild<TanitimKatmani*>();
        // The widget that should have the focus on this step, or null while the balloon is not
        // shown yet.
        const auto ilerleten = [&]() -> QWidget* {
            if (!katman->balon() || !katman->balon()->isVisible()) return nullptr;
            if (!tur.adim()->dokununcaIlerle)
                return katman->balon()->findChild<QPushButton*>(QStringLiteral("tanitimIleri"));
            QWidget* hedef = tanitimHedefiBul(*tur.adim()->hedefAnahtari);
            // A section's target is a symbol inside its button, so the search climbs to the
            // nearest widget that Tab can focus.
            for (QWidget* w = hedef; w; w = w->parentWidget())
                if (w->focusPolicy() & Qt::TabFocus) return w;
            return nullptr;
        };
        // Asked again at each poll, because the page, the target and the balloon's button may
        // change meanwhile. The null check keeps "no such widget" from matching "no focus".
        ASSERT_TRUE(QTest::qWaitFor([&] { return ilerleten() && QApplication::focusWidget() == ilerleten(); },
                                    10000));
        EXPECT_TRUE(halkaCizili(QApplication::focusWidget()));
        QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
        // The action has just been started by Enter and is still running, so this second Enter
        // falls into the time when the button must not respond.
        if (i == 2) {
            ASSERT_TRUE(tur.calisiyor());
            QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
            EXPECT_TRUE(tur.acik()) << "Enter while the school loads";
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return tur.sira() != i; }, 20000));
        if (i == 3) {
            EXPECT_EQ(acikOkulEkrani()->sayfa(), Bolum::genel) << "Enter opened the section";
        }
    }
    EXPECT_FALSE(tur.acik());
    EXPECT_EQ(gezgin.ustRota()->icerik(), ekran) << "the last tap closed the school screen";
}

// No overlay is created here, so the button stays within reach of the mouse during the tour.
TEST_F(TanitimTuruTesti, TurDugmesiTuruBastanBaslatirDarPenceredeYazisizdir) {
    ac();
    Tanitim& tur = Tanitim::tur();
    QPushButton* d = bul<QPushButton>(QStringLiteral("tanitimDugmesi"));
    EXPECT_EQ(d->text(), QStringLiteral("Tanıtım turu"));
    EXPECT_EQ(tanitimHedefiBul(QStringLiteral("tanitimDugmesi")), d);
    QTest::mouseClick(d, Qt::LeftButton);
    tur.ileri();
    tur.ileri();
    ASSERT_EQ(tur.sira(), 2);
    QTest::mouseClick(d, Qt::LeftButton);
    EXPECT_EQ(tur.sira(), 0) << "pressed in the middle of a tour, it starts again";
    tur.bitir();

    gezgin.resize(560, 700);
    bekle();
    // Searched for again: the narrow layout may have built a new button, and the old pointer must
    // not be used after the resize.
    d = bul<QPushButton>(QStringLiteral("tanitimDugmesi"));
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->text().isEmpty());
    // With the text gone, the tooltip carries the name.
    EXPECT_EQ(d->toolTip(), QStringLiteral("Tanıtım turu"));
    EXPECT_EQ(tanitimHedefiBul(QStringLiteral("tanitimDugmesi")), d) << "the redrawn button is the target";
}

}  // namespace
