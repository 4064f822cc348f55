#include "veri/okul_listesi_modeli.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

#include "depo_test_yardimcilari.h"
#include "sahte_depo.h"
#include "tests/gecici_veri_klasoru.h"
#include "tests/havuz_tutucu.h"
#include "veri/acik_okullar.h"
#include "veri/okul_durumu.h"

namespace {

constexpr qint64 eskiGuncelleme = 1'700'000'000'000'000;
constexpr qint64 yeniGuncelleme = 1'800'000'000'000'000;

class OkulListesiModeliTesti : public ::testing::Test {
protected:
    // Reads the list again and waits until every file is read.
    void oku() {
        liste.yukle();
        okunmasiniBekle();
    }

    void okunmasiniBekle() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !liste.yukleniyor(); }, 20000));
    }

    std::shared_ptr<Okul> listede(const QString& id) const {
        for (const std::shared_ptr<Okul>& okul : liste.okullar().value_or(QList<std::shared_ptr<Okul>>{}))
            if (okul->id == id) return okul;
        return nullptr;
    }

    QStringList adlar() const {
        QStringList adlar;
        for (const std::shared_ptr<Okul>& okul : liste.okullar().value_or(QList<std::shared_ptr<Okul>>{}))
            adlar << okul->ad;
        return adlar;
    }

    QString dosya(const QString& kok) const {
        return klasor.filePath(QStringLiteral("okullar/") + kok + QStringLiteral(".json"));
    }

    GeciciVeriKlasoru klasor;
    DosyaDeposu depo{klasor.path()};
    AcikOkullar acikOkullar{depo};
    OkulListesiModeli liste{depo, acikOkullar};
};

// What the listing shows at once, before any file is read again: the schools and the unreadable files
// whose files are still there stay as they were, those whose files are gone have gone.
TEST_F(OkulListesiModeliTesti, OkunanaDekListelenenKalirDosyasiGidenHemenGider) {
    depo.kaydet(denemeOkulu(QStringLiteral("a"), QStringLiteral("A"), yeniGuncelleme));
    depo.kaydet(denemeOkulu(QStringLiteral("b"), QStringLiteral("B"), eskiGuncelleme));
    dosyaYaz(dosya(QStringLiteral("bozuk")), "{\"id\":");
    oku();
    const std::shared_ptr<Okul> a = listede(QStringLiteral("a"));
    ASSERT_EQ(adlar(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    ASSERT_EQ(dosyaAdlari(liste.okunamayanlar()), QStringList{QStringLiteral("bozuk.json")});

    ASSERT_TRUE(QFile::remove(dosya(QStringLiteral("b"))));
    ASSERT_TRUE(QFile::remove(dosya(QStringLiteral("bozuk"))));
    std::optional<QStringList> listelenince;
    std::shared_ptr<Okul> listelenenA;
    QStringList listelenenOkunamayanlar;
    QObject::connect(&liste, &OkulListesiModeli::degisti, &liste, [&] {
        if (listelenince) return;
        listelenince = adlar();
        listelenenA = listede(QStringLiteral("a"));
        listelenenOkunamayanlar = dosyaAdlari(liste.okunamayanlar());
    });
    oku();
    EXPECT_EQ(listelenince, QStringList{QStringLiteral("A")});
    EXPECT_EQ(listelenenA, a) << "kept until its file is read again";
    EXPECT_TRUE(listelenenOkunamayanlar.isEmpty());
    EXPECT_EQ(adlar(), QStringList{QStringLiteral("A")});
    EXPECT_NE(listede(QStringLiteral("a")), a) << "then what its file holds takes its place";
}

// A school whose file goes by hand after the folder was listed, before the read reaches it, has no card;
// the file is named with why it could not be read.
TEST_F(OkulListesiModeliTesti, ListelemeyleOkumaArasindaSilinenOkulunKartiGider) {
    depo.kaydet(denemeOkulu(QStringLiteral("a"), QStringLiteral("A")));
    depo.kaydet(denemeOkulu(QStringLiteral("b"), QStringLiteral("B")));
    oku();
    {
        HavuzTutucu havuz;
        liste.yukle();
        // Queued behind the listing, so it runs before the read that the listing starts.
        depo.arkada<bool>([](DosyaDeposu& arka) {
            for (const KayitDosyasi& dosya : arka.okulDosyalari())
                if (dosya.kok == QStringLiteral("b")) QFile::remove(dosya.yol);
            return true;
        });
    }
    okunmasiniBekle();
    EXPECT_EQ(adlar(), QStringList{QStringLiteral("A")});
    ASSERT_EQ(dosyaAdlari(liste.okunamayanlar()), QStringList{QStringLiteral("b.json")});
    EXPECT_FALSE(liste.okunamayanlar().first().neden.isEmpty());
}

// A school whose screen closed after the read began is newer than what the read finds in its file; the
// next read begins after it and finds the file as it is.
TEST_F(OkulListesiModeliTesti, OkumaBasladiktanSonraKapananOkulYeniHaliyleKalir) {
    depo.kaydet(denemeOkulu(QStringLiteral("a"), QStringLiteral("Dosyadaki"), eskiGuncelleme));
    oku();
    liste.yukle();
    const auto ekrandaki =
        std::make_shared<Okul>(denemeOkulu(QStringLiteral("a"), QStringLiteral("Ekrandaki"), yeniGuncelleme));
    liste.kapandi(ekrandaki, std::nullopt);
    okunmasiniBekle();
    EXPECT_EQ(listede(QStringLiteral("a")), ekrandaki);

    oku();
    EXPECT_EQ(adlar(), QStringList{QStringLiteral("Dosyadaki")});
}

// A school kept open behind the page, whose changes could not be saved, is listed as that very object.
TEST_F(OkulListesiModeliTesti, ArkadaAcikKalanOkulDosyasininYerineListelenir) {
    depo.kaydet(denemeOkulu(QStringLiteral("a"), QStringLiteral("Dosyadaki")));
    SahteDepo dolu;
    dolu.hata = QStringLiteral("Dosya yazılamadı: diskte yer kalmadı");
    AcikOkullar tutan(dolu);
    OkulListesiModeli tutanListe(depo, tutan);
    const auto okul = std::make_shared<Okul>(denemeOkulu(QStringLiteral("a"), QStringLiteral("Dosyadaki")));
    const AcikOkullar::Acik acik = tutan.ac(okul);
    acik.durum->degistir([](Okul& o) { o.ad = QStringLiteral("Kaydedilemeyen"); });
    ASSERT_TRUE(tutan.kapandi(acik));

    tutanListe.yukle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tutanListe.yukleniyor(); }, 20000));
    ASSERT_EQ(tutanListe.okullar()->size(), 1);
    EXPECT_EQ(tutanListe.okullar()->first(), okul);
    EXPECT_EQ(okul->ad, QStringLiteral("Kaydedilemeyen"));
}

// Whatever job of the store changed the files has the list read again, without anyone asking, whatever
// the job said of itself; one that wrote nothing leaves it as it is.
TEST_F(OkulListesiModeliTesti, DosyalariDegistirenHerIsListeyiYenidenOkutur) {
    for (const bool yazar : {false, true}) {
        SCOPED_TRACE(yazar);
        depo.sil(QStringLiteral("b"));
        depo.kaydet(denemeOkulu(QStringLiteral("a"), QStringLiteral("A"), eskiGuncelleme));
        oku();
        acikOkullar.degistirirken(
            [](const QString&) { return false; },
            [this, yazar](QList<Okul>, AcikOkullar::Bitti bitti) {
                if (yazar) depo.kaydet(denemeOkulu(QStringLiteral("b"), QStringLiteral("B"), yeniGuncelleme));
                bitti();
            });
        EXPECT_EQ(liste.yukleniyor(), yazar);
        okunmasiniBekle();
        EXPECT_EQ(adlar(), yazar ? (QStringList{QStringLiteral("B"), QStringLiteral("A")})
                                 : QStringList{QStringLiteral("A")});
    }
}

// A change of many files makes the cards of the schools it touched stale at once, before the list is
// read again: what opens one gets what its file holds now, read on the store's thread, and the card
// shows it from then on; a card it did not touch opens as it is.
TEST_F(OkulListesiModeliTesti, CokluDegisiklikDokundugunuBayatlatirAcilanDosyasindanOkunur) {
    depo.kaydet(denemeOkulu(QStringLiteral("a"), QStringLiteral("A önce")));
    depo.kaydet(denemeOkulu(QStringLiteral("b"), QStringLiteral("B")));
    depo.kaydet(denemeOkulu(QStringLiteral("c"), QStringLiteral("C")));
    oku();
    const std::shared_ptr<Okul> b = listede(QStringLiteral("b"));
    QList<std::function<void()>> bekleyenOkumalar;
    liste.okumaKancasi([&](std::function<void()> oku) { bekleyenOkumalar << std::move(oku); });
    acikOkullar.degistirirken([](const QString& id) { return id != QStringLiteral("b"); },
                              [this](QList<Okul>, AcikOkullar::Bitti bitti) {
                                  depo.kaydet(denemeOkulu(QStringLiteral("a"), QStringLiteral("A sonra")));
                                  depo.sil(QStringLiteral("c"));
                                  bitti();
                              });
    ASSERT_EQ(bekleyenOkumalar.size(), 1) << "the read after the change is held";
    EXPECT_TRUE(liste.bayat(QStringLiteral("a")));
    EXPECT_TRUE(liste.bayat(QStringLiteral("c")));
    EXPECT_FALSE(liste.bayat(QStringLiteral("b")));
    EXPECT_EQ(listede(QStringLiteral("a"))->ad, QStringLiteral("A önce")) << "the card waits for the read";

    const auto guncelHali = [this](const QString& id) {
        std::optional<std::pair<std::shared_ptr<Okul>, QString>> sonuc;
        liste.guncelHali(listede(id), [&sonuc](std::shared_ptr<Okul> okul, const QString& neden) {
            sonuc.emplace(std::move(okul), neden);
        });
        EXPECT_TRUE(QTest::qWaitFor([&sonuc] { return sonuc.has_value(); }, 20000));
        return sonuc.value_or(std::pair<std::shared_ptr<Okul>, QString>{});
    };
    const auto [a, aNeden] = guncelHali(QStringLiteral("a"));
    ASSERT_NE(a, nullptr) << aNeden.toStdString();
    EXPECT_EQ(a->ad, QStringLiteral("A sonra"));
    EXPECT_EQ(listede(QStringLiteral("a")), a) << "the card shows what opened";
    EXPECT_FALSE(liste.bayat(QStringLiteral("a")));
    EXPECT_EQ(guncelHali(QStringLiteral("a")).first, a) << "read once";
    EXPECT_EQ(guncelHali(QStringLiteral("b")).first, b);

    const auto [c, cNeden] = guncelHali(QStringLiteral("c"));
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(cNeden, QStringLiteral("dosyası artık yok."));
    EXPECT_EQ(listede(QStringLiteral("c")), nullptr);

    bekleyenOkumalar.takeFirst()();
    okunmasiniBekle();
    QStringList sonra = adlar();
    sonra.sort();
    EXPECT_EQ(sonra, (QStringList{QStringLiteral("A sonra"), QStringLiteral("B")}));
}

}  // namespace
