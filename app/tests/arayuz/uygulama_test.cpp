/*
 * Tests the start of the application: the first page, the daily backup, the banner that reports a
 * failed backup, and the saved theme. Each test works on a data folder of its own in a temporary
 * directory. Some call `acilisIsleri` alone through `acilisiBekle`, which waits for the background
 * work, while others build the whole window with `uygulamayiKur` and let the event loop run the
 * jobs. The theme is shared by the whole process, so the tests that build the window put it back
 * at their end.
 */
#include "uygulama.h"

#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "ekranlar/ana_ekran.h"
#include "tema/stil_sayfasi.h"
#include "tema/tema_modu.h"
#include "veri/dosya_deposu.h"
#include "veri/okul.h"

namespace {

TEST(Uygulama, KokGorunumAnaEkranlaAcilir) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    TevrineUygulamasi kok(std::make_unique<DosyaDeposu>(klasor.path()));
    kok.resize(1100, 700);
    kok.show();
    ASSERT_EQ(kok.gezgin()->rotalar().size(), 1);
    EXPECT_NE(qobject_cast<AnaEkran*>(kok.gezgin()->ustRota()->icerik()), nullptr);
}

// The start-up jobs, and what they handed back, done.
void acilisiBekle(DosyaDeposu& depo, const std::function<void(const QString& mesaj)>& yedekAlinamadi) {
    QObject baglam;
    acilisIsleri(depo, &baglam, yedekAlinamadi);
    // The order matters: the background work has to finish first, and then the event loop delivers
    // whatever it posted to this thread. The other way round a message could still be on its way
    // when the caller looks. `baglam` lives until both are done.
    depoIsParcacigi().waitForDone();
    QCoreApplication::processEvents();
}

TEST(Uygulama, AcilisIsleriGundeBirYedekAlir) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    DosyaDeposu depo(klasor.path());
    Okul okul;
    okul.id = QStringLiteral("okul_a");
    depo.kaydet(okul);
    // No message may arrive here, so the callback itself fails the test and prints the text it was
    // given.
    acilisiBekle(depo, [](const QString& mesaj) { ADD_FAILURE() << mesaj.toStdString(); });
    EXPECT_EQ(depo.yedekler().size(), 1);
    acilisiBekle(depo, [](const QString& mesaj) { ADD_FAILURE() << mesaj.toStdString(); });
    EXPECT_EQ(depo.yedekler().size(), 1) << "a second start on the same day takes none";
}

TEST(Uygulama, DerinIcIceOkulDosyasiAcilistakiYedegiDusurmez) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    DosyaDeposu depo(klasor.path());
    Okul okul;
    okul.id = QStringLiteral("okul_a");
    okul.ad = QStringLiteral("A");
    depo.kaydet(okul);
    QFile derin(klasor.filePath(QStringLiteral("okullar/derin.json")));
    ASSERT_TRUE(derin.open(QIODevice::WriteOnly));
    // The brackets balance, 50,000 opened and 50,000 closed, so the file is complete and just its
    // depth is extreme. Reading it must neither bring down the start nor keep school A out of the
    // backup.
    derin.write(R"({"id":"derin","x":)" + QByteArray(50'000, '[') + QByteArray(50'000, ']') + "}");
    derin.close();
    acilisiBekle(depo, [](const QString& mesaj) { ADD_FAILURE() << mesaj.toStdString(); });
    const QList<Yedek> yedekler = depo.yedekler();
    ASSERT_EQ(yedekler.size(), 1);
    EXPECT_EQ(yedekler[0].okulAdlari, QStringList{QStringLiteral("A")});
}

TEST(Uygulama, YedekHatasiBildirilir) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    // An ordinary file stands where the data folder should be, so no folder can be created under
    // that path, whatever rights the user running the test has.
    QFile dosya(klasor.filePath(QStringLiteral("dosya")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    DosyaDeposu depo(dosya.fileName());
    QStringList mesajlar;
    // The failure has to come through the callback and not as an exception. The expected text is
    // the backup prefix, then the reason, then the path.
    EXPECT_NO_THROW(acilisiBekle(depo, [&mesajlar](const QString& mesaj) { mesajlar << mesaj; }));
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Günlük yedek alınamadı: Klasör oluşturulamadı: ") +
                                    dosya.fileName()});
}

// The banners about the daily backup shown on the home screen now, by text.
QStringList yedekHatalari(const Gezgin& gezgin) {
    // Returns a list rather than a single text, so a banner shown twice would appear as two
    // entries. Hidden ones are left out.
    QStringList sonuc;
    for (QWidget* serit : gezgin.findChildren<QWidget*>(QStringLiteral("yedekHatasiSeridi")))
        if (serit->isVisible())
            sonuc << serit->findChild<QLabel*>(QStringLiteral("yedekHatasiMetni"))->text();
    return sonuc;
}

// The whole start over a data folder: a backup that fails is told once on the home screen, in a banner
// that stays however often the screen is drawn again; a school file that cannot be read only stays out.
TEST(Uygulama, GunlukYedekHatasiAnaEkrandaBirKezGorunur) {
    // Three starts: the backup folder cannot be made, one school file cannot be read, and nothing
    // is wrong. Just the first may raise the banner.
    const struct {
        const char* ad;
        bool yedekKlasoruDosya;
        bool okunamayanOkul;
    } durumlar[] = {
        {"yedekler bir dosya", true, false}, {"okunamayan okul", false, true}, {"sorunsuz", false, false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir klasor;
        ASSERT_TRUE(klasor.isValid());
        const QString yedekler = klasor.filePath(QStringLiteral("yedekler"));
        if (d.yedekKlasoruDosya) {
            // Leaves an empty file under the name the backup folder needs. The QFile closes at the
            // end of this block, before the application starts.
            QFile dosya(yedekler);
            ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        }
        auto depo = std::make_unique<DosyaDeposu>(klasor.path());
        Okul okul;
        okul.id = QStringLiteral("okul_a");
        okul.ad = QStringLiteral("A");
        depo->kaydet(okul);
        if (d.okunamayanOkul) {
            QFile bozuk(klasor.filePath(QStringLiteral("okullar/bozuk.json")));
            ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly));
            // The byte FF never occurs in valid UTF-8, so the file cannot be read as proper JSON
            // text.
            bozuk.write("{\"ad\":\"\xff\"}");
        }
        QMainWindow pencere;
        uygulamayiKur(pencere, std::move(depo));
        auto* kok = qobject_cast<TevrineUygulamasi*>(pencere.centralWidget());
        ASSERT_NE(kok, nullptr);
        pencere.resize(1100, 700);
        pencere.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
        auto* ana = qobject_cast<AnaEkran*>(kok->gezgin()->rotalar().first()->icerik());
        ASSERT_NE(ana, nullptr);
        // Waits until the first load of the school list has ended, so that the reload further down
        // is a separate one.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return ana->okulListesi().okullar().has_value() && !ana->okulListesi().yukleniyor(); }));
        // The start-up jobs run after the first frame: the backup is taken or its failure told.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // Waits for the outcome this case should have: a banner if the folder is blocked,
            // otherwise a finished backup. Without this the checks could run before the jobs have.
            return d.yedekKlasoruDosya ? !yedekHatalari(*kok->gezgin()).isEmpty()
                                       : !kok->depo().yedekler().isEmpty();
        }));
        const QStringList ilk = yedekHatalari(*kok->gezgin());
        // Reloading the list and narrowing the window from 1100 to 700 make the home screen lay
        // itself out again; the banner must be neither lost nor doubled.
        ana->okulListesi().yukle();
        pencere.resize(700, 700);
        olaylariIsle();
        EXPECT_EQ(yedekHatalari(*kok->gezgin()), ilk) << "told once, and kept however often it is drawn";
        EXPECT_EQ(ilk, d.yedekKlasoruDosya ? QStringList{QStringLiteral("Günlük yedek alınamadı: Klasör "
                                                                        "oluşturulamadı: ") +
                                                         yedekler}
                                           : QStringList{});
        if (!d.yedekKlasoruDosya) {
            const QList<Yedek> alinan = kok->depo().yedekler();
            ASSERT_EQ(alinan.size(), 1);
            EXPECT_EQ(alinan[0].okulAdlari, QStringList{QStringLiteral("A")});
            // The backup names the unreadable file in a list of its own, while `okulAdlari` holds
            // just the school that could be read.
            EXPECT_EQ(alinan[0].okunamayanlar,
                      d.okunamayanOkul ? QStringList{QStringLiteral("bozuk.json")} : QStringList{});
        }
        while (kok->gezgin()->rotalar().size() > 1) kok->gezgin()->ustRota()->kapat();
    }
    // Puts the shared theme back, so that later tests do not inherit what the start applied.
    temaModu().ayarla(TemaSecimi::sistem);
    temaUygula(false);
}

// The banner leads to the backups and goes only when the user closes it.
TEST(Uygulama, GunlukYedekHatasiSeridiYedeklereGoturupKapatilincaGider) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    Gezgin gezgin;
    gezgin.resize(1100, 700);
    gezgin.show();
    DosyaDeposu depo(klasor.path());
    // Written before the home screen is built, so the setting is in place from its first moment.
    depo.ayarYaz(QStringLiteral("tanitim"), QStringLiteral("soruldu"));
    auto* ana = new AnaEkran(depo);
    gezgin.sayfaAc(ana);
    olaylariIsle();
    const QString mesaj =
        QStringLiteral("Günlük yedek alınamadı: Dosya yazılamadı: x.json: diskte yer kalmadı");
    // Hands the message over directly, so no backup has to fail for real; the banner must show it
    // word for word.
    ana->gunlukYedekAlinamadi(mesaj);
    olaylariIsle();
    ASSERT_EQ(yedekHatalari(gezgin), QStringList{mesaj});

    QTest::mouseClick(gezgin.findChild<QPushButton*>(QStringLiteral("yedekHatasiYedekler")), Qt::LeftButton);
    olaylariIsle();
    ASSERT_NE(gezgin.findChild<QWidget*>(QStringLiteral("yedeklerPenceresi")), nullptr);
    // Closes the backups window, which is the topmost route, and brings the home screen back to
    // the front.
    gezgin.ustRota()->kapat();
    olaylariIsle();
    EXPECT_EQ(yedekHatalari(gezgin), QStringList{mesaj}) << "the banner stays after the backups window";

    QTest::mouseClick(gezgin.findChild<QPushButton*>(QStringLiteral("yedekHatasiKapat")), Qt::LeftButton);
    olaylariIsle();
    EXPECT_TRUE(yedekHatalari(gezgin).isEmpty());
}

}  // namespace

namespace {

TEST(Uygulama, KayitliTemaIlkSayfadanOnceUygulanir) {
    // The stored word must match exactly: "Koyu" with a capital and the unknown "dark" both fall
    // back to the system theme.
    const std::pair<QString, TemaSecimi> ornekler[] = {
        {QStringLiteral("koyu"), TemaSecimi::koyu},
        {QStringLiteral("acik"), TemaSecimi::acik},
        {QStringLiteral("Koyu"), TemaSecimi::sistem},
        {QStringLiteral("dark"), TemaSecimi::sistem},
    };
    for (const auto& [ayar, secim] : ornekler) {
        QTemporaryDir klasor;
        ASSERT_TRUE(klasor.isValid());
        auto depo = std::make_unique<DosyaDeposu>(klasor.path());
        ASSERT_TRUE(depo->ayarYaz(QStringLiteral("tema"), ayar));
        QMainWindow pencere;
        uygulamayiKur(pencere, std::move(depo));
        // The window is never shown and no events are run here, so the theme must already be
        // applied when `uygulamayiKur` returns.
        EXPECT_EQ(temaModu().deger(), secim) << ayar.toStdString();
        // For the system choice the result depends on the machine, so the expected value is worked
        // out by `etkinTemaKoyuMu` instead of being fixed.
        EXPECT_EQ(palet().koyu, etkinTemaKoyuMu(secim)) << ayar.toStdString();
        EXPECT_NE(qobject_cast<TevrineUygulamasi*>(pencere.centralWidget()), nullptr);
    }
    temaModu().ayarla(TemaSecimi::sistem);
    temaUygula(false);
}

}  // namespace
