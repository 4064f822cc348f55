/*
 * Checks the strip that offers a newer version: when it shows, what it says and what its two
 * buttons do. An offer reaches it through the shared guncellemeDurumu(), set directly or by an
 * update check run over a fake transport. The download button goes through the replaceable
 * baglantiAcici(), whose answer decides whether a notice with the address appears. Offer, opener
 * and transport are shared by the whole program, so the fixture clears or saves them before each
 * test and puts them back afterwards.
 */
#include "ekranlar/guncelleme_seridi.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "ekranlar/baglanti_acici.h"
#include "tests/veri/gunluk_yakalayici.h"
#include "veri/guncelleme.h"
#include "veri/guncelleme_aktarimi.h"

namespace {

std::string s(const QString& metin) { return metin.toStdString(); }

const QUrl indirmeAdresi(QStringLiteral("https://indir.example.org/tevrine-1.0.0.tar.gz"));

Guncelleme teklif(const QString& surum, const QStringList& notlar = {}) {
    return {surum, indirmeAdresi, notlar};
}

// A fake link opener of the platform that records what it was asked and answers `acildi`.
class SahteBaglanti : public BaglantiServisi {
public:
    void ac(const QUrl& adres, std::function<void(bool)> cevap) override {
        istenenler.append(adres);
        cevap(true);
    }
    QList<QUrl> istenenler;
};

class GuncellemeSeridiTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        // An offer left in the shared state would already show when the strip is built.
        guncellemeDurumu().ayarla(std::nullopt);
        // Besides being restored at the end, this copy is the default opener, which one test calls
        // directly.
        oncekiAcici = baglantiAcici();
        oncekiAktarim = guncellemeAktarimi();
        sayfa = new QWidget;
        auto* duzen = new QVBoxLayout(sayfa);
        seridi = new GuncellemeSeridi(sayfa);
        duzen->addWidget(seridi);
        duzen->addStretch();
        gezgin.sayfaAc(sayfa);
        bekle();
    }

    void TearDown() override {
        // The tests install lambdas that capture their own locals by reference, so these must not
        // stay installed once the test body has returned.
        baglantiAcici() = oncekiAcici;
        guncellemeAktarimi() = oncekiAktarim;
        guncellemeDurumu().ayarla(std::nullopt);
        PencereTesti::TearDown();
    }

    // The height counts too, since a widget can be visible in its layout and yet have no room.
    bool gorunuyor() const { return seridi->isVisible() && seridi->height() > 0; }

    QStringList notlar() const {
        QStringList metinler;
        for (QLabel* etiket : seridi->findChildren<QLabel*>(QStringLiteral("guncellemeNotu")))
            if (etiket->isVisible()) metinler << etiket->text();
        return metinler;
    }

    QString etiket(const char* ad) const { return seridi->findChild<QLabel*>(QString::fromUtf8(ad))->text(); }

    void tikla(const char* ad) {
        auto* d = seridi->findChild<QPushButton*>(QString::fromUtf8(ad));
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(d && d->isVisible()) << ad;
        QTest::mouseClick(d, Qt::LeftButton);
        bekle();
    }

    QStringList bildirimler() const { return bildirimMetinleri(gezgin); }

    // Runs an update check whose service answers `surum` as the newest version, and waits for it.
    void denetle(const char* surum) {
        // The transport answers within the call, with no network. It keeps the bare pointer
        // `surum` until it is replaced, so callers pass string literals.
        guncellemeAktarimi() = [surum](const QUrl&, AktarimCevabi cevap) {
            // The outer braces make an object with the key "linux". With one pair fewer, the JSON
            // would be an array of a string and an object.
            const Json bilgi = {
                {"linux", {{"surum", surum}, {"indir", indirmeAdresi.toString().toStdString()}}}};
            cevap({std::nullopt, 200, QByteArray::fromStdString(bilgi.dump())});
        };
        bool bitti = false;
        // Both outcomes end the wait, so a failed check does not sit out the five seconds; what
        // the check found is read from the strip.
        guncellemeDenetle(
            false, [&](const std::optional<Guncelleme>&) { bitti = true; },
            [&](const GuncellemeHatasi&) { bitti = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return bitti; }, 5000));
        bekle();
    }

    BaglantiAcici oncekiAcici;
    GuncellemeAktarimi oncekiAktarim;
    QWidget* sayfa = nullptr;
    GuncellemeSeridi* seridi = nullptr;
};

}  // namespace

TEST_F(GuncellemeSeridiTesti, TeklifYokkenYerKaplamaz) {
    EXPECT_FALSE(seridi->isVisible());
    // isVisible() is also false when only a parent is hidden. isHidden() shows that the strip
    // itself is hidden, and a layout gives a hidden widget no room.
    EXPECT_TRUE(seridi->isHidden());
}

TEST_F(GuncellemeSeridiTesti, TeklifiVeIlkBesNotuDuzYaziOlarakGosterir) {
    // Seven notes are offered and five shown. The tags in the first must appear as typed.
    guncellemeDurumu().ayarla(
        teklif(QStringLiteral("1.0.0"), {"<b>Bir</b>", "İki", "Üç", "Dört", "Beş", "Altı", "Yedi"}));
    bekle();
    ASSERT_TRUE(gorunuyor());
    EXPECT_EQ(s(etiket("guncellemeBasligi")), "Yeni sürüm hazır: Tevrine 1.0.0");
    EXPECT_EQ(
        s(etiket("guncellemeAciklamasi")),
        "Şu an kullandığınız: 0.9.0. \"İndir\" deyince yeni sürüm tarayıcıda iner; indirilen paketi açıp "
        "Tevrine'yi kurun. Okullarınız yerinde kalır.");
    EXPECT_EQ(notlar(), QStringList({"•  <b>Bir</b>", "•  İki", "•  Üç", "•  Dört", "•  Beş"}));
    // The texts of an offer come from outside the program. A QLabel left to detect the format
    // itself would render tags in them.
    for (QLabel* e : seridi->findChildren<QLabel*>()) {
        if (!e->text().isEmpty()) {
            EXPECT_EQ(e->textFormat(), Qt::PlainText) << s(e->objectName());
        }
    }

    // A second offer replaces the first whole: one note remains, with none of the earlier five
    // beside it.
    guncellemeDurumu().ayarla(teklif(QStringLiteral("1.0.1"), {"Tek not"}));
    bekle();
    EXPECT_EQ(s(etiket("guncellemeBasligi")), "Yeni sürüm hazır: Tevrine 1.0.1");
    EXPECT_EQ(notlar(), QStringList({"•  Tek not"}));
}

TEST_F(GuncellemeSeridiTesti, SonraGizlerAyniSurumuBulanDenetimYenidenGosterir) {
    denetle("1.0.0");
    ASSERT_TRUE(gorunuyor());
    tikla("guncellemeSonra");
    EXPECT_FALSE(seridi->isVisible());
    // Putting the offer off is not remembered for the version: a later check that finds 1.0.0
    // again brings the strip back.
    denetle("1.0.0");
    EXPECT_TRUE(gorunuyor());
}

TEST_F(GuncellemeSeridiTesti, YeniSurumBulunmayincaKaybolur) {
    denetle("2.0.0");
    ASSERT_TRUE(gorunuyor());
    // 0.9.0 is the running version, as the strip's description says, so the check finds nothing
    // newer and the earlier offer of 2.0.0 is withdrawn.
    denetle("0.9.0");
    EXPECT_FALSE(seridi->isVisible());
}

TEST_F(GuncellemeSeridiTesti, IndirAdresiAcarSeritKalir) {
    QList<QUrl> istenenler;
    baglantiAcici() = [&](const QUrl& adres, AcildiCevabi cevap) {
        istenenler.append(adres);
        cevap(true);
    };
    guncellemeDurumu().ayarla(teklif(QStringLiteral("1.0.0")));
    bekle();
    tikla("guncellemeIndir");
    EXPECT_EQ(istenenler, QList<QUrl>({indirmeAdresi}));
    EXPECT_TRUE(gorunuyor());
    EXPECT_TRUE(bildirimler().isEmpty());
}

TEST_F(GuncellemeSeridiTesti, TarayiciAcilamazsaAdresiBildirir) {
    const QString beklenen = QStringLiteral("Tarayıcı açılamadı. Adres: ") + indirmeAdresi.toString();
    guncellemeDurumu().ayarla(teklif(QStringLiteral("1.0.0")));
    bekle();

    baglantiAcici() = [](const QUrl&, AcildiCevabi cevap) { cevap(false); };
    tikla("guncellemeIndir");
    EXPECT_EQ(bildirimler(), QStringList({beklenen}));
    EXPECT_TRUE(gorunuyor());

    // An opener that throws must end like one that answers false, with the same notice, and the
    // exception's text goes to the log. The list still holds a single entry after this second
    // click.
    baglantiAcici() = [](const QUrl&, AcildiCevabi) { throw std::runtime_error("servis yok"); };
    GunlukYakalayici gunluk;
    tikla("guncellemeIndir");
    EXPECT_EQ(bildirimler(), QStringList({beklenen}));
    EXPECT_TRUE(gunluk.iceren(QStringLiteral("Bağlantı açılamadı: servis yok")));
}

TEST_F(GuncellemeSeridiTesti, GecCevapKapanmisGorunumeBildirimGostermez) {
    AcildiCevabi bekleyen;
    // Keeps the answer back instead of giving it, so that the test can deliver it after the page
    // has closed.
    baglantiAcici() = [&](const QUrl&, AcildiCevabi cevap) { bekleyen = std::move(cevap); };
    guncellemeDurumu().ayarla(teklif(QStringLiteral("1.0.0")));
    bekle();
    tikla("guncellemeIndir");
    ASSERT_TRUE(bekleyen);
    rotayiKapat(sayfa);
    bekle();
    // A failure would normally raise a notice, but the view that asked is gone, so the late answer
    // must be dropped quietly.
    bekleyen(false);
    bekle();
    EXPECT_TRUE(bildirimler().isEmpty());
}

TEST_F(GuncellemeSeridiTesti, VarsayilanAciciYalnizcaWebAdresleriniPlatformaSorar) {
    auto platform = std::make_shared<SahteBaglanti>();
    platformServisleri().baglanti = platform;
    struct Ornek {
        const char* adres;
        bool acilir;
    };
    for (const Ornek& ornek : {Ornek{"https://indir.example.org/a", true},
                               Ornek{"http://indir.example.org/a", true}, Ornek{"file:///etc/passwd", false},
                               Ornek{"javascript:alert(1)", false}, Ornek{"tevrine:ac", false}}) {
        // Starts empty so that an address that gets no answer fails the comparison, whether true
        // or false was expected.
        std::optional<bool> cevap;
        oncekiAcici(QUrl(QString::fromUtf8(ornek.adres)), [&](bool acildi) { cevap = acildi; });
        EXPECT_EQ(cevap, std::optional<bool>(ornek.acilir)) << ornek.adres;
    }
    // The three refused addresses were answered false without the platform being asked; the two
    // web addresses arrive unchanged and in order.
    EXPECT_EQ(platform->istenenler, QList<QUrl>({QUrl(QStringLiteral("https://indir.example.org/a")),
                                                 QUrl(QStringLiteral("http://indir.example.org/a"))}));
}

TEST_F(GuncellemeSeridiTesti, PlatformAciciYoksaAdresiBildirir) {
    guncellemeDurumu().ayarla(teklif(QStringLiteral("1.0.0")));
    bekle();
    GunlukYakalayici gunluk;
    tikla("guncellemeIndir");
    EXPECT_EQ(bildirimler(),
              QStringList({QStringLiteral("Tarayıcı açılamadı. Adres: ") + indirmeAdresi.toString()}));
    // Only the prefix is compared, since the reason that follows it is not fixed here.
    EXPECT_TRUE(gunluk.iceren(QStringLiteral("Bağlantı açılamadı: ")));
}
