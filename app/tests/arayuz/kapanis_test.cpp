#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <optional>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/okul_karti.h"
#include "kapanis_bekcisi.h"
#include "uygulama.h"
#include "veri/dosya_deposu.h"
#include "veri/hata.h"
#include "veri/json_okuma.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

// A store whose saves fail while it is told to. It counts the saves it was asked for where the count
// outlives it: the window owns the store.
class DolanDepo : public DosyaDeposu {
public:
    DolanDepo(const QString& klasor, std::shared_ptr<int> istenen)
        : DosyaDeposu(klasor), istenen_(std::move(istenen)) {}
    // The saves are made here, at once, so that they meet this store's failures.
    DepoIsiSonucu sirada(std::function<void(Depo& depo)> is) override { return Depo::sirada(std::move(is)); }
    DosyaSurumu surumluKaydet(const Okul& okul, const std::optional<DosyaSurumu>& beklenen,
                              quint64 yazan) override {
        ++*istenen_;
        if (hata) throw VeriHatasi(*hata);
        return DosyaDeposu::surumluKaydet(okul, beklenen, yazan);
    }
    std::optional<QString> hata;

private:
    std::shared_ptr<int> istenen_;
};

const QString dolu = QStringLiteral("Dosya yazılamadı: okul.json: diskte yer kalmadı");

class KapanisTesti : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(klasor.isValid());
        auto yeni = std::make_unique<DolanDepo>(klasor.path(), istenen);
        depo = yeni.get();
        depo->ayarYaz(QStringLiteral("tanitim"), QStringLiteral("soruldu"));
        okul.id = QStringLiteral("okul_kapanis");
        okul.ad = QStringLiteral("Lise");
        depo->kaydet(okul);
        pencere = std::make_unique<QMainWindow>();
        kok = new TevrineUygulamasi(std::move(yeni), pencere.get());
        pencere->setCentralWidget(kok);
        kok->kapanisiBekle(*pencere);
        pencere->resize(1100, 720);
        pencere->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(pencere.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return kart() != nullptr; }, 5000));
    }

    void TearDown() override { pencere.reset(); }

    static void bekle() { olaylariIsle(); }

    template <class T>
    T* bul(const QString& ad) const {
        return pencere->findChild<T*>(ad);
    }

    OkulKarti* kart() const {
        for (auto* k : pencere->findChildren<OkulKarti*>())
            if (k->property("okulId").toString() == okul.id && k->isVisible()) return k;
        return nullptr;
    }

    void tikla(QWidget* w) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        bekle();
    }

    // Opens the school, types a principal's name and, unless asked to stay, goes back home.
    void mudurYaz(bool okuldaKal) {
        tikla(kart());
        auto* mudur = bul<QLineEdit>(QStringLiteral("mudurAdi"));
        ASSERT_NE(mudur, nullptr);
        QTest::keyClicks(mudur, QStringLiteral("Ayla Demir"));
        if (!okuldaKal) tikla(bul<QToolButton>(QStringLiteral("geriDon")));
    }

    QString kayitliMudur() const {
        QFile dosya(klasor.filePath(QStringLiteral("okullar/okul_kapanis.json")));
        if (!dosya.open(QIODevice::ReadOnly)) return {};
        return Okul::fromJson(Json::parse(dosya.readAll().toStdString())).mudur;
    }

    // A change the store cannot write, and the window asked to close: the close is held and asked about.
    void soruyaKadar(bool okuldaKal) {
        depo->hata = dolu;
        mudurYaz(okuldaKal);
        EXPECT_FALSE(pencere->close());
        bekle();
        EXPECT_TRUE(pencere->isVisible());
        ASSERT_NE(soru(), nullptr);
    }

    // Once the save lands under the question, the window closes.
    void kaydedilemeyenleKapat(bool okuldaKal) {
        ASSERT_NO_FATAL_FAILURE(soruyaKadar(okuldaKal));
        const QString metin = bul<QLabel>(QStringLiteral("kapanisMetni"))->text();
        EXPECT_TRUE(metin.startsWith(QStringLiteral("\"Lise\" kaydedilemedi: ") + dolu + QStringLiteral(".")))
            << metin.toStdString();
        EXPECT_EQ(kayitliMudur(), QString());

        // The disk has room again: the retries go on under the question, and the window closes.
        depo->hata.reset();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !pencere->isVisible(); },
                                    KapanisBekcisi::yenidenDenemeMs * 3 + 2000));
        EXPECT_EQ(kayitliMudur(), QStringLiteral("Ayla Demir"));
    }

    QWidget* soru() const {
        auto* kutu = bul<QWidget>(QStringLiteral("kapanisSorusu"));
        return kutu && kutu->isVisible() ? kutu : nullptr;
    }

    QTemporaryDir klasor;
    std::shared_ptr<int> istenen = std::make_shared<int>(0);
    DolanDepo* depo = nullptr;
    Okul okul;
    std::unique_ptr<QMainWindow> pencere;
    TevrineUygulamasi* kok = nullptr;
};

TEST_F(KapanisTesti, EvdeKaydedilemeyenDegisiklikPencereyiTutarKayitOluncaKapanir) {
    kaydedilemeyenleKapat(false);
}

TEST_F(KapanisTesti, OkuldaKaydedilemeyenDegisiklikPencereyiTutarKayitOluncaKapanir) {
    kaydedilemeyenleKapat(true);
}

TEST_F(KapanisTesti, YenidenDeneNedeniGunceller_EnterYenidenDener) {
    ASSERT_NO_FATAL_FAILURE(soruyaKadar(false));
    depo->hata = QStringLiteral("Dosya yazılamadı: okul.json: izin yok");
    tikla(bul<QPushButton>(QStringLiteral("yenidenDene")));
    EXPECT_TRUE(pencere->isVisible());
    EXPECT_TRUE(bul<QLabel>(QStringLiteral("kapanisMetni"))->text().contains(QStringLiteral("izin yok")));

    depo->hata.reset();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    bekle();
    EXPECT_FALSE(pencere->isVisible()) << "Enter retries, it does not leave without saving";
    EXPECT_EQ(kayitliMudur(), QStringLiteral("Ayla Demir"));
}

// Ctrl+Q is the window's close: held by the same question while the save fails, and it closes once
// the save lands.
TEST_F(KapanisTesti, CtrlQKapanisBekcisindenGecer) {
    depo->hata = dolu;
    mudurYaz(true);
    // A key reaches the window's shortcuts while the window is the active one, as the user's does.
    pencere->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
    QTest::keyClick(pencere->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    bekle();
    EXPECT_TRUE(pencere->isVisible());
    ASSERT_NE(soru(), nullptr);
    EXPECT_EQ(kayitliMudur(), QString());
    depo->hata.reset();
    QTest::keyClick(pencere->windowHandle(), Qt::Key_Q, Qt::ControlModifier);
    bekle();
    EXPECT_FALSE(pencere->isVisible());
    EXPECT_EQ(kayitliMudur(), QStringLiteral("Ayla Demir"));
}

TEST_F(KapanisTesti, KaydetmedenCikYazmadanKapatir) {
    ASSERT_NO_FATAL_FAILURE(soruyaKadar(true));
    depo->hata.reset();
    const int once = *istenen;
    tikla(bul<QPushButton>(QStringLiteral("kaydetmedenCik")));
    EXPECT_FALSE(pencere->isVisible());
    pencere.reset();  // the screens and their edit states end as when the program ends
    EXPECT_EQ(*istenen, once);
    EXPECT_EQ(kayitliMudur(), QString());
}

TEST_F(KapanisTesti, EscapeSoruyuKapatirPencereAcikKalir) {
    ASSERT_NO_FATAL_FAILURE(soruyaKadar(false));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    bekle();
    EXPECT_EQ(soru(), nullptr);
    EXPECT_TRUE(pencere->isVisible());
    // The store recovers: the change lands, and the window, whose closing was taken back, stays.
    depo->hata.reset();
    ASSERT_TRUE(QTest::qWaitFor([this] { return kayitliMudur() == QStringLiteral("Ayla Demir"); }, 8000));
    EXPECT_TRUE(pencere->isVisible());
}

TEST_F(KapanisTesti, OturumSoruyaIzinVermezseSormadanBiterVerirseTutar) {
    depo->hata = dolu;
    mudurYaz(false);
    auto* bekci = kok->findChild<AnaEkran*>()->acikOkullar().findChild<KapanisBekcisi*>();
    ASSERT_NE(bekci, nullptr);
    EXPECT_TRUE(bekci->kapanabilir([] { return false; }));
    bekle();
    EXPECT_EQ(soru(), nullptr) << "a session that lets nothing ask is shown nothing";
    EXPECT_TRUE(pencere->isVisible()) << "nor does it close the window";
    EXPECT_FALSE(bekci->kapanabilir([] { return true; }));
    bekle();
    EXPECT_NE(soru(), nullptr);
}

TEST_F(KapanisTesti, KucultulmusPencereSoruIcinOneGelir) {
    depo->hata = dolu;
    mudurYaz(false);
    pencere->setWindowState(Qt::WindowMinimized);
    bekle();
    EXPECT_FALSE(pencere->close());
    bekle();
    EXPECT_FALSE(pencere->windowState() & Qt::WindowMinimized);
    EXPECT_NE(soru(), nullptr);
}

TEST_F(KapanisTesti, BekleyenDegisiklikKapanirkenYazilir) {
    mudurYaz(true);
    EXPECT_EQ(kayitliMudur(), QString()) << "the debounced save has not run yet";
    EXPECT_TRUE(pencere->close());
    EXPECT_EQ(kayitliMudur(), QStringLiteral("Ayla Demir"));
}

// How the restore under test fails: before it changes anything, or refused because one school's file
// cannot be written.
enum class Bozulma { yedekSilindi, geciciYerindeKlasor };

class TutulurkenKapanisTesti : public KapanisTesti, public ::testing::WithParamInterface<Bozulma> {
protected:
    // Starts a restore that will fail, holds the store's thread under it, and types a principal's name
    // into the school it holds; the typing waits for the restore.
    void tutulanOkuldaYaz() {
        depo->kaydet(adliOkul(QStringLiteral("b"), QStringLiteral("B")));
        const Yedek yedek = *depo->yedekle(QStringLiteral("elle"));
        onayKancasi() = [this](QWidget*, const OnayIstegi&, OnayCevabi evet) {
            havuz.emplace();
            evet(true);
        };
        kok->anaEkran()->_yedekler();
        bekle();
        if (GetParam() == Bozulma::yedekSilindi)
            ASSERT_TRUE(QFile::remove(
                klasor.filePath(QStringLiteral("yedekler/") + yedek.ad + QStringLiteral(".json"))));
        else
            ASSERT_TRUE(QDir(klasor.path()).mkpath(QStringLiteral("okullar/b.json.yeni")));
        // The question comes once the store has looked for school files linked out of their folder.
        QTest::mouseClick(bul<QPushButton>(QStringLiteral("yedegeDon")), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return havuz.has_value(); }, 20000));
        kok->findChild<Gezgin*>()->ustRota()->kapat();
        olaylar();
        ASSERT_NE(kart(), nullptr);
        QTest::mouseClick(kart(), Qt::LeftButton);
        olaylar();
        auto* mudur = bul<QLineEdit>(QStringLiteral("mudurAdi"));
        ASSERT_NE(mudur, nullptr);
        QTest::keyClicks(mudur, QStringLiteral("Ayla Demir"));
        QTest::qWait(OkulDurumu::kayitGecikmesiMs + 100);
    }

    // While the store's thread is held only events run, no job is waited for.
    static void olaylar() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    std::optional<HavuzTutucu> havuz;
};

// What is typed into a school that a restore holds is not lost when the restore then fails and the
// window was asked to close meanwhile: the close waits for the restore, the typing is saved, and then
// the window closes.
TEST_P(TutulurkenKapanisTesti, DegisimBasarisizOlupPencereKapanincaYazilanDosyada) {
    ASSERT_NO_FATAL_FAILURE(tutulanOkuldaYaz());

    EXPECT_FALSE(pencere->close());
    olaylar();
    EXPECT_TRUE(pencere->isVisible());
    EXPECT_EQ(bildirimMetinleri(*pencere),
              QStringList{QStringLiteral("Okullarınız değiştiriliyor; bu iş bitince pencere kapanacak.")});
    EXPECT_EQ(kayitliMudur(), QString());

    havuz.reset();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !pencere->isVisible(); }, 20000));
    EXPECT_EQ(kayitliMudur(), QStringLiteral("Ayla Demir"));
}

// A session that ends letting nothing ask cannot be held back by the question: it waits for the change
// instead, and what was typed meanwhile is in its file before the session goes on.
TEST_P(TutulurkenKapanisTesti, SormayanOturumSonuDegisimiBekleyipYazilaniKaydeder) {
    ASSERT_NO_FATAL_FAILURE(tutulanOkuldaYaz());
    auto* bekci = kok->findChild<AnaEkran*>()->acikOkullar().findChild<KapanisBekcisi*>();
    ASSERT_NE(bekci, nullptr);
    QTimer::singleShot(300, [this] { havuz.reset(); });

    EXPECT_TRUE(bekci->kapanabilir([] { return false; }));
    EXPECT_EQ(kayitliMudur(), QStringLiteral("Ayla Demir"));
    EXPECT_EQ(soru(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Bozulmalar, TutulurkenKapanisTesti,
                         ::testing::Values(Bozulma::yedekSilindi, Bozulma::geciciYerindeKlasor));

}  // namespace
