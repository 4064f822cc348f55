#include "uygulama.h"

#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include "arayuz_yardimci.h"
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
    acilisIsleri(depo);
    EXPECT_EQ(depo.yedekler().size(), 1);
    acilisIsleri(depo);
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
    acilisIsleri(depo);
    const QList<Yedek> yedekler = depo.yedekler();
    ASSERT_EQ(yedekler.size(), 1);
    EXPECT_EQ(yedekler[0].okulAdlari, QStringList{QStringLiteral("A")});
}

TEST(Uygulama, YedekHatasiYalnizcaGunluktedir) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    QFile dosya(klasor.filePath(QStringLiteral("dosya")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    DosyaDeposu depo(dosya.fileName());
    EXPECT_NO_THROW(acilisIsleri(depo));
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
