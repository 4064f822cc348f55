#include "uygulama.h"

#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "ekranlar/ana_ekran.h"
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

TEST(Uygulama, AcilisIsleriGundeBirYedekAlir) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    DosyaDeposu depo(klasor.path());
    Okul okul;
    okul.id = QStringLiteral("okul_a");
    depo.kaydet(okul);
    acilisIsleri(depo, nullptr);
    EXPECT_EQ(depo.yedekler().size(), 1);
    acilisIsleri(depo, nullptr);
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
    derin.write(R"({"id":"derin","x":)" + QByteArray(50'000, '[') + QByteArray(50'000, ']') + "}");
    derin.close();
    acilisIsleri(depo, nullptr);
    const QList<Yedek> yedekler = depo.yedekler();
    ASSERT_EQ(yedekler.size(), 1);
    EXPECT_EQ(yedekler[0].okulAdlari, QStringList{QStringLiteral("A")});
}

// The notices shown over the navigator now, by text.
QStringList bildirimler(const Gezgin& gezgin) {
    QStringList mesajlar;
    for (const Bildirim* b : gezgin.findChildren<Bildirim*>())
        if (b->isVisible()) mesajlar << b->mesaj();
    return mesajlar;
}

TEST(Uygulama, YedekHatasiBildirilir) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    QFile dosya(klasor.filePath(QStringLiteral("dosya")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    DosyaDeposu depo(dosya.fileName());
    Gezgin gezgin;
    gezgin.show();
    gezgin.sayfaAc(new QWidget);
    EXPECT_NO_THROW(acilisIsleri(depo, &gezgin));
    EXPECT_EQ(
        bildirimler(gezgin),
        QStringList{QStringLiteral("Günlük yedek alınamadı: Klasör oluşturulamadı: ") + dosya.fileName()});
}

// The notices about the daily backup shown over the navigator now.
QList<Bildirim*> yedekHatalari(const Gezgin& gezgin) {
    QList<Bildirim*> sonuc;
    for (Bildirim* b : gezgin.findChildren<Bildirim*>())
        if (b->isVisible() && b->mesaj().startsWith(QStringLiteral("Günlük yedek alınamadı: "))) sonuc << b;
    return sonuc;
}

// The whole start over a data folder: a backup that fails is told once on the home screen, and stays
// told once however often the screen is drawn again; a school file that cannot be read only stays out.
TEST(Uygulama, GunlukYedekHatasiAnaEkrandaBirKezGorunur) {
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
        ASSERT_TRUE(QTest::qWaitFor([&] { return ana->okulListesi().has_value(); }));
        // The daily backup runs after the first frame, which a loaded machine draws late.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return d.yedekKlasoruDosya ? !yedekHatalari(*kok->gezgin()).isEmpty()
                                       : !kok->depo().yedekler().isEmpty();
        }));
        olaylariIsle();
        const QList<Bildirim*> ilk = yedekHatalari(*kok->gezgin());
        ana->_yukle();
        pencere.resize(700, 700);
        QTest::qWait(50);
        EXPECT_EQ(yedekHatalari(*kok->gezgin()), ilk) << "the notice is not shown anew";

        QStringList hatalar;
        for (const Bildirim* b : ilk) hatalar << b->mesaj();
        EXPECT_EQ(
            hatalar,
            d.yedekKlasoruDosya
                ? QStringList{QStringLiteral("Günlük yedek alınamadı: Klasör oluşturulamadı: ") + yedekler}
                : QStringList{});
        if (!d.yedekKlasoruDosya) {
            const QList<Yedek> alinan = kok->depo().yedekler();
            ASSERT_EQ(alinan.size(), 1);
            EXPECT_EQ(alinan[0].okulAdlari, QStringList{QStringLiteral("A")});
            EXPECT_EQ(alinan[0].okunamayanlar,
                      d.okunamayanOkul ? QStringList{QStringLiteral("bozuk.json")} : QStringList{});
        }
        while (kok->gezgin()->rotalar().size() > 1) kok->gezgin()->ustRota()->kapat();
    }
    temaModu().ayarla(TemaSecimi::sistem);
    temaUygula(false);
}

}  // namespace

namespace {

TEST(Uygulama, KayitliTemaIlkSayfadanOnceUygulanir) {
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
        EXPECT_EQ(temaModu().deger(), secim) << ayar.toStdString();
        EXPECT_EQ(palet().koyu, etkinTemaKoyuMu(secim)) << ayar.toStdString();
        EXPECT_NE(qobject_cast<TevrineUygulamasi*>(pencere.centralWidget()), nullptr);
    }
    temaModu().ayarla(TemaSecimi::sistem);
    temaUygula(false);
}

}  // namespace
