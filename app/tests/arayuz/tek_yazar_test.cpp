// The data folder has one writer and one order: what the home screen and an open school write while a
// restore or an import waits on the store's thread lands after it, and no copy older than the change is
// written back.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/okul_ekleme_pencereleri.h"
#include "ekranlar/okul_ekrani.h"
#include "ekranlar/okul_karti.h"
#include "ekranlar/yedekler_penceresi.h"
#include "veri/dosya_deposu.h"
#include "veri/okul_durumu.h"
#include "veri/yedek.h"

namespace {

// How the change under test is started from the backups window: a restore of the one backup, or an
// import of a file.
enum class Degisiklik { geriDonus, iceAktarma };

class TekYazarTesti : public DepoluPencereTesti, public ::testing::WithParamInterface<Degisiklik> {
protected:
    void SetUp() override {
        DepoluPencereTesti::SetUp();
        // The change's question is answered with the store's thread held, so the change waits behind it.
        onayKancasi() = [this](QWidget*, const OnayIstegi&, OnayCevabi cevap) {
            if (std::exchange(tutulacak, false)) havuz.emplace();
            cevap(true);
        };
        eskiSecici = okulDosyasiSec();
    }
    void TearDown() override {
        okulDosyasiSec() = eskiSecici;
        DepoluPencereTesti::TearDown();
    }

    // Events only: bekle() would wait for the jobs that the held thread keeps back.
    static void olaylar() {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    Okul dosyadaki(const QString& id) const {
        return okulDosyasiOku(klasor.filePath(QStringLiteral("okullar/") + id + QStringLiteral(".json")));
    }
    bool dosyasiVar(const QString& id) const {
        return QFile::exists(klasor.filePath(QStringLiteral("okullar/") + id + QStringLiteral(".json")));
    }

    OkulPayi listede(AnaEkran& ana, const QString& id) const {
        for (const OkulPayi& o : ana.okulListesi().okullar().value_or(QList<OkulPayi>{}))
            if (o->id == id) return o;
        return nullptr;
    }

    // Starts the change in the backups window over the home screen; it waits behind the held thread.
    void degisikligiBaslat(AnaEkran& ana, Degisiklik tur) {
        ana._yedekler();
        bekle();
        tutulacak = true;
        if (tur == Degisiklik::geriDonus) {
            QTest::mouseClick(bul<QPushButton>(QStringLiteral("yedegeDon")), Qt::LeftButton);
        } else {
            okulDosyasiSec() = [this](QWidget*, YolCevabi cevap) { cevap(aktarimDosyasi); };
            QTest::mouseClick(bul<QPushButton>(QStringLiteral("dosyadanYukle")), Qt::LeftButton);
        }
        // The import reads its file first, and asks only then.
        ASSERT_TRUE(QTest::qWaitFor([this] { return havuz.has_value(); }, 20000));
        olaylar();
        ASSERT_TRUE(bul<YedeklerPenceresi>(QStringLiteral("yedeklerPenceresi"))->mesgul());
        // The user closes the window and works on; the change goes on.
        gezgin.ustRota()->kapat();
        olaylar();
    }

    QString aktarimDosyasi;
    OkulDosyasiSecici eskiSecici;
    bool tutulacak = false;
    std::optional<HavuzTutucu> havuz;
};

TEST_P(TekYazarTesti, DegisiklikSurerkenYazilanlarArdindanGelirEskiKopyaGeriYazilmaz) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A eski")));
    depo->kaydet(adliOkul(QStringLiteral("c"), QStringLiteral("C")));
    if (GetParam() == Degisiklik::geriDonus) {
        ASSERT_TRUE(depo->yedekle(QStringLiteral("elle")));
    } else {
        aktarimDosyasi = klasor.filePath(QStringLiteral("aktarim.tevrine"));
        disaAktarimiYaz(aktarimDosyasi, depo->disaAktar());
    }
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A yeni")));
    AnaEkran* ana = anaEkraniAc();
    const OkulPayi c = listede(*ana, QStringLiteral("c"));
    ASSERT_NE(c, nullptr);

    degisikligiBaslat(*ana, GetParam());
    // Opened while the change waits: the screen shows the file as it is, and writes nothing yet.
    ana->_ac(listede(*ana, QStringLiteral("a")));
    olaylar();
    auto* ekran = bul<OkulEkrani>(QStringLiteral("okulEkrani"));
    ASSERT_NE(ekran, nullptr);
    ekran->durum().degistir([](Okul& o) { o.mudur = QStringLiteral("Araya giren"); });
    QTest::qWait(OkulDurumu::kayitGecikmesiMs + 100);
    ana->_kopyala(*c);
    olaylar();
    havuz->birak();
    bekle();

    EXPECT_EQ(dosyadaki(QStringLiteral("a")).ad, QStringLiteral("A eski")) << "the change is not undone";
    EXPECT_EQ(dosyadaki(QStringLiteral("a")).mudur, QString());
    EXPECT_EQ(ekran->durum().okul().ad, QStringLiteral("A eski")) << "the open school shows the change";
    EXPECT_FALSE(ekran->durum().kaydedilmemis());
    EXPECT_TRUE(ekran->durum().geriAlinabilir()) << "what was typed meanwhile is one undo step away";
    QStringList dosyalar =
        QDir(klasor.filePath(QStringLiteral("okullar"))).entryList({QStringLiteral("*.json")});
    EXPECT_EQ(dosyalar.size(), 3) << "the copy made meanwhile comes after the change: "
                                  << dosyalar.join(u' ').toStdString();

    // Editing on writes onto the changed school.
    ekran->durum().degistir([](Okul& o) { o.mudur = QStringLiteral("Sonra"); });
    ekran->durum().kaydet();
    bekle();
    EXPECT_EQ(dosyadaki(QStringLiteral("a")).ad, QStringLiteral("A eski"));
    EXPECT_EQ(dosyadaki(QStringLiteral("a")).mudur, QStringLiteral("Sonra"));

    // A school deleted after the change is gone, and the home list holds what the files hold.
    gezgin.ustRota()->kapat();
    bekle();
    ana->_sil(*listede(*ana, QStringLiteral("c")));
    bekle();
    EXPECT_FALSE(dosyasiVar(QStringLiteral("c")));
    QStringList adlar;
    for (const OkulPayi& o : *ana->okulListesi().okullar()) adlar << o->ad;
    adlar.sort();
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("A eski"), QStringLiteral("C (kopya)")}));
}

class GeriDonusTesti : public TekYazarTesti {
protected:
    // A home screen whose restore is started and held while the school `id` is opened and typed into
    // ("Araya giren"); then the restore goes on. Answers the home screen.
    AnaEkran* bekleyenGeriDonusteYaz(const QString& id) {
        AnaEkran* ana = anaEkraniAc();
        degisikligiBaslat(*ana, Degisiklik::geriDonus);
        ana->_ac(listede(*ana, id));
        olaylar();
        auto* ekran = bul<OkulEkrani>(QStringLiteral("okulEkrani"));
        EXPECT_NE(ekran, nullptr) << "opened while the restore waits";
        if (ekran) ekran->durum().degistir([](Okul& o) { o.mudur = QStringLiteral("Araya giren"); });
        havuz->birak();
        bekle();
        return ana;
    }
};

// A school added while a restore waits is saved after it, so the restore does not delete it.
TEST_F(GeriDonusTesti, GeriDonusSurerkenEklenenOkulKalir) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    ASSERT_TRUE(depo->yedekle(QStringLiteral("elle")));
    AnaEkran* ana = anaEkraniAc();

    degisikligiBaslat(*ana, Degisiklik::geriDonus);
    ana->_yeniOkul();
    olaylar();
    QTest::keyClicks(bul<QLineEdit>(QStringLiteral("okulAdi")), QStringLiteral("Araya giren"));
    QTest::mouseClick(bul<YeniOkulPenceresi>(QStringLiteral("yeniOkulPenceresi"))->onayDugmesi(),
                      Qt::LeftButton);
    olaylar();
    havuz->birak();
    bekle();
    QStringList adlar;
    for (const Okul& o : depo->okullar()) adlar << o.ad;
    adlar.sort();
    EXPECT_EQ(adlar, (QStringList{QStringLiteral("A"), QStringLiteral("Araya giren")}));
    EXPECT_NE(bul<OkulEkrani>(QStringLiteral("okulEkrani")), nullptr) << "opened once it was saved";
}

// A school opened while a restore waits, that the backup does not hold, goes with its file: its screen
// closes, saying why, and nothing of it is written again.
TEST_F(GeriDonusTesti, YedekteOlmayanAcikOkulunEkraniKapanir) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    ASSERT_TRUE(depo->yedekle(QStringLiteral("elle")));
    depo->kaydet(adliOkul(QStringLiteral("b"), QStringLiteral("Sonradan")));
    AnaEkran* ana = bekleyenGeriDonusteYaz(QStringLiteral("b"));

    EXPECT_EQ(bul<OkulEkrani>(QStringLiteral("okulEkrani")), nullptr);
    EXPECT_TRUE(Gezgin::ondeMi(ana));
    EXPECT_EQ(bildirimMetinleri(gezgin),
              QStringList{QStringLiteral("\"Sonradan\" ekranı kapatıldı: dosyası artık yok.")});
    QTest::qWait(OkulDurumu::kayitGecikmesiMs + 100);
    bekle();
    EXPECT_FALSE(dosyasiVar(QStringLiteral("b"))) << "nothing brings it back";
    QStringList adlar;
    for (const OkulPayi& o : *ana->okulListesi().okullar()) adlar << o->ad;
    EXPECT_EQ(adlar, QStringList{QStringLiteral("A")});
}

// A card opened once a restore has ended, before the list has read the files again, opens the school as
// the restore left it, and its save keeps that.
TEST_F(GeriDonusTesti, BittiktenSonraOkunmadanAcilanKartDonulenOkuluAcarKaydiOnuKorur) {
    Okul a = adliOkul(QStringLiteral("a"), QStringLiteral("A"));
    a.mudur = QStringLiteral("Sonra");
    depo->kaydet(a);
    ASSERT_TRUE(depo->yedekle(QStringLiteral("elle")));
    a.mudur = QStringLiteral("Önce");
    depo->kaydet(a);
    AnaEkran* ana = anaEkraniAc();
    QList<std::function<void()>> okumalar;
    ana->okulListesi().okumaKancasi([&okumalar](std::function<void()> oku) { okumalar << std::move(oku); });

    ana->_yedekler();
    bekle();
    QTest::mouseClick(bul<QPushButton>(QStringLiteral("yedegeDon")), Qt::LeftButton);
    bekle();
    ASSERT_EQ(dosyadaki(QStringLiteral("a")).mudur, QStringLiteral("Sonra"));
    gezgin.ustRota()->kapat();
    bekle();
    ASSERT_FALSE(okumalar.isEmpty()) << "the list's read waits";
    ASSERT_EQ(listede(*ana, QStringLiteral("a"))->mudur, QStringLiteral("Önce")) << "the card is as it was";

    OkulKarti* kart = nullptr;
    for (OkulKarti* k : gezgin.findChildren<OkulKarti*>())
        if (k->property("okulId") == QStringLiteral("a") && k->isVisibleTo(&gezgin)) kart = k;
    ASSERT_NE(kart, nullptr);
    QTest::mouseClick(kart, Qt::LeftButton);
    bekle();
    auto* ekran = bul<OkulEkrani>(QStringLiteral("okulEkrani"));
    ASSERT_NE(ekran, nullptr);
    EXPECT_EQ(ekran->durum().okul().mudur, QStringLiteral("Sonra"));
    EXPECT_EQ(listede(*ana, QStringLiteral("a")), ekran->okul()) << "the card shares what opened";
    ekran->durum().degistir([](Okul& o) { o.ad = QStringLiteral("A yeni ad"); });
    ekran->durum().kaydet();
    bekle();
    EXPECT_EQ(dosyadaki(QStringLiteral("a")).mudur, QStringLiteral("Sonra"));
    EXPECT_EQ(dosyadaki(QStringLiteral("a")).ad, QStringLiteral("A yeni ad"));

    gezgin.ustRota()->kapat();
    for (const std::function<void()>& oku : std::exchange(okumalar, {})) oku();
    bekle();
    EXPECT_EQ(listede(*ana, QStringLiteral("a"))->mudur, QStringLiteral("Sonra"));
    EXPECT_EQ(dosyadaki(QStringLiteral("a")).mudur, QStringLiteral("Sonra"));
}

// What was typed into an open school while a restore waited gives way to the restored school: the user
// is told, and the notice's "Geri al" brings it back, to be saved.
TEST_F(GeriDonusTesti, BeklerkenYazilanGidinceSoylenirGeriAlGetirir) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A eski")));
    ASSERT_TRUE(depo->yedekle(QStringLiteral("elle")));
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A yeni")));
    bekleyenGeriDonusteYaz(QStringLiteral("a"));
    auto* ekran = bul<OkulEkrani>(QStringLiteral("okulEkrani"));
    ASSERT_NE(ekran, nullptr);

    const QList<Bildirim*> gorunenler = gorunenBildirimler(gezgin);
    ASSERT_FALSE(gorunenler.isEmpty());
    Bildirim* bildirim = gorunenler.last();
    EXPECT_EQ(bildirim->mesaj(), QStringLiteral("\"A eski\" dosyadaki yeni hâline geçti; bu arada yaptığınız "
                                                "değişiklikler kaydedilmedi, \"Geri al\" ile geri gelir."));
    EXPECT_EQ(ekran->durum().okul().mudur, QString());
    QTest::mouseClick(bildirim->findChild<QPushButton*>(QStringLiteral("bildirimEylemi")), Qt::LeftButton);
    ekran->durum().kaydet();
    bekle();
    EXPECT_EQ(ekran->durum().okul().mudur, QStringLiteral("Araya giren"));
    EXPECT_EQ(dosyadaki(QStringLiteral("a")).mudur, QStringLiteral("Araya giren"));
    EXPECT_EQ(dosyadaki(QStringLiteral("a")).ad, QStringLiteral("A yeni"))
        << "the school as it was typed into";
}

// "Yeni okul" and a sample pressed while a restore waits say that they wait for it, then open.
TEST_F(GeriDonusTesti, GeriDonusSurerkenYeniVeOrnekOkulBeklediginiSoyler) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    ASSERT_TRUE(depo->yedekle(QStringLiteral("elle")));
    AnaEkran* ana = anaEkraniAc();
    const auto bildirim = [this] { return bildirimMetinleri(gezgin).value(0); };
    const std::vector<std::pair<QString, std::function<void()>>> eylemler = {
        {QStringLiteral("Süren işlem bitince \"Araya giren\" kaydedilip açılacak."),
         [this] {
             QTest::keyClicks(bul<QLineEdit>(QStringLiteral("okulAdi")), QStringLiteral("Araya giren"));
             QTest::mouseClick(bul<YeniOkulPenceresi>(QStringLiteral("yeniOkulPenceresi"))->onayDugmesi(),
                               Qt::LeftButton);
         }},
        {QStringLiteral(
             "Süren işlem bitince \"Küçük Anadolu Lisesi (12 şube) — örnek\" kaydedilip açılacak."),
         [this] { QTest::mouseClick(bul<QWidget>(QStringLiteral("ornek-anadolu-kucuk")), Qt::LeftButton); }},
    };
    for (const auto& [beklenen, sec] : eylemler) {
        SCOPED_TRACE(beklenen.toStdString());
        degisikligiBaslat(*ana, Degisiklik::geriDonus);
        const QString kart = beklenen.contains(QStringLiteral("örnek")) ? QStringLiteral("ornekOkul")
                                                                        : QStringLiteral("yeniOkul");
        QTest::mouseClick(bul<QWidget>(kart), Qt::LeftButton);
        olaylar();
        sec();
        olaylar();
        EXPECT_EQ(bildirim(), beklenen);
        EXPECT_EQ(bul<OkulEkrani>(QStringLiteral("okulEkrani")), nullptr);
        havuz->birak();
        havuz.reset();
        bekle();
        ASSERT_NE(bul<OkulEkrani>(QStringLiteral("okulEkrani")), nullptr) << "opened once it was saved";
        gezgin.ustRota()->kapat();
        bekle();
    }
}

INSTANTIATE_TEST_SUITE_P(Degisiklikler, TekYazarTesti,
                         ::testing::Values(Degisiklik::geriDonus, Degisiklik::iceAktarma));

}  // namespace
