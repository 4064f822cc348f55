/*
 * Tests what happens to a school after its screen closes while work on it is still open: a running
 * distribution, a change that could not be saved, or a file that is being replaced. A test opens a
 * school with ac, changes it through the returned state and reports the close with kapandi, which
 * answers true while the school has to be kept. The store is a fake whose hata makes saves fail
 * and whose kayitli shows what reached the file. Later results and retries arrive through the
 * event loop, so the tests must wait with it running.
 */
#include "veri/acik_okullar.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "sahte_depo.h"
#include "veri/dagitim.h"
#include "veri/hata.h"
#include "veri/okul_durumu.h"

namespace {

// The wait of the edit state before it tries a failed save again.
constexpr int yenidenDenemeMs = 3000;

// The members depend on their order: acikOkullar refers to depo and the spy listens to
// acikOkullar, so each is built after what it uses and destroyed before it.
class AcikOkullarTesti : public ::testing::Test {
protected:
    AcikOkullarTesti() { depo.kaydet(*okul); }

    // Opens the school and starts a distribution whose end can only arrive through the event loop,
    // so it is still running when the screen closes.
    AcikOkullar::Acik dagitipKapat() {
        AcikOkullar::Acik acik = acikOkullar.ac(okul);
        acik.durum->dagit(0);
        // True means the school is still kept. The distribution cannot have ended yet, because no
        // event loop has run since it was started.
        EXPECT_TRUE(acikOkullar.kapandi(acik));
        return acik;
    }

    std::shared_ptr<Okul> okul = std::make_shared<Okul>(kucukOkul());
    SahteDepo depo;
    AcikOkullar acikOkullar{depo};
    QSignalSpy bitti{&acikOkullar, &AcikOkullar::bitti};
};

TEST_F(AcikOkullarTesti, KapaliOkulunDagitimiOkulaVeDosyasinaUlasir) {
    // The returned pair is a temporary that dies with this statement. After it the test has only a
    // weak pointer to the state, so the state lives on through what acikOkullar keeps, and
    // expired() below can show when that is let go.
    std::weak_ptr<OkulDurumu> durum = dagitipKapat().durum;
    EXPECT_EQ(acikOkullar.okul(okul->id), okul);
    ASSERT_TRUE(bitti.wait(30000));
    EXPECT_EQ(bitti.takeFirst().at(0).toString(), okul->id);
    ASSERT_TRUE(okul->program) << "the school in memory, which the home list shows, has the timetable";
    // Reaching the object in memory and reaching the file are two separate results, so both are
    // compared.
    EXPECT_EQ(depo.kayitli(okul->id).program, okul->program);
    EXPECT_EQ(acikOkullar.okul(okul->id), nullptr);
    EXPECT_TRUE(durum.expired()) << "the state ends once it has nothing left to do";
}

TEST_F(AcikOkullarTesti, SurerkenYenidenAcilanOkulAyniDagitimiGosterir) {
    const AcikOkullar::Acik ilk = dagitipKapat();
    // The list may hold a newer object of the school by now; the kept one is the truth.
    const AcikOkullar::Acik ikinci = acikOkullar.ac(std::make_shared<Okul>(*okul));
    // The new object passed to ac is ignored while the school is kept: both the school and the
    // state come back as the same objects as before.
    EXPECT_EQ(ikinci.okul, okul);
    EXPECT_EQ(ikinci.durum, ilk.durum);
    EXPECT_TRUE(ikinci.durum->dagitimBaslangici());
    EXPECT_TRUE(ikinci.durum->dagit(20).isFinished()) << "no second run";
    // The first run was started with 0 and this call asked for 20. Still reading 0 shows that the
    // second call left the running distribution as it was.
    EXPECT_EQ(ikinci.durum->dagitimSuresi(), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !ikinci.durum->dagitimBaslangici(); }, 30000));
    ASSERT_TRUE(okul->program);
    EXPECT_TRUE(ikinci.durum->geriAlinabilir()) << "the open screen got it as an undo step";
    EXPECT_FALSE(acikOkullar.kapandi(ikinci)) << "saved at close, nothing left to keep";
    EXPECT_EQ(depo.kayitli(okul->id).program, okul->program);
    // The signal is for schools that finish while closed. This one was open again when its
    // distribution ended, so none is expected.
    EXPECT_TRUE(bitti.isEmpty());
}

TEST_F(AcikOkullarTesti, KaydedilemeyenDegisiklikKaydedilenekadarTutulur) {
    AcikOkullar::Acik acik = acikOkullar.ac(okul);
    acik.durum->degistir([](Okul& o) { o.ad = QStringLiteral("Yeni ad"); });
    // From here saves fail with this text, so the close below cannot write the new name and has to
    // keep the school.
    depo.hata = QStringLiteral("Dosya yazılamadı: okul1.json: diskte yer kalmadı");
    EXPECT_TRUE(acikOkullar.kapandi(acik));
    EXPECT_EQ(acik.durum->kayitHatasi(), depo.hata);
    EXPECT_EQ(depo.kayitli(okul->id).ad, QStringLiteral("Küçük"));
    // Drops the test's own share, so the retry that follows depends on what acikOkullar holds.
    acik = {};

    depo.hata.reset();
    // The retry comes about 3000 ms after the failure. The limit of 8000 ms leaves room for a slow
    // machine, and the wait ends as soon as the signal arrives.
    ASSERT_TRUE(bitti.wait(yenidenDenemeMs + 5000));
    EXPECT_EQ(depo.kayitli(okul->id).ad, QStringLiteral("Yeni ad"));
    EXPECT_EQ(acikOkullar.okul(okul->id), nullptr);
}

TEST_F(AcikOkullarTesti, BirakilanOkulunDagitimiSilinenDosyayiGeriGetirmez) {
    // Kept outside the block so that the test can still wait for the run after the school and its
    // state are released.
    QFuture<void> is;
    {
        const AcikOkullar::Acik acik = acikOkullar.ac(okul);
        is = acik.durum->dagit(0);
        ASSERT_TRUE(acikOkullar.kapandi(acik));
    }
    // The school is given up before its file is deleted. In the other order, a result arriving in
    // between could still be saved and bring the file back.
    acikOkullar.birak(okul->id);
    depo.kayitlar.sil(okul->id);
    EXPECT_EQ(acikOkullar.okul(okul->id), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return is.isFinished(); }, 30000));
    EXPECT_FALSE(depo.kayitlar.icerir(okul->id));
    EXPECT_TRUE(bitti.isEmpty());
}

TEST_F(AcikOkullarTesti, HepsiniKaydetAcikVeTutulanOkullariYazarKalanlariSoyler) {
    auto ikinciOkul = std::make_shared<Okul>(kucukOkul());
    ikinciOkul->id = QStringLiteral("okul2");
    // An empty name makes the message fall back to "Okul", which is checked below.
    ikinciOkul->ad = QString();
    AcikOkullar::Acik tutulan = acikOkullar.ac(ikinciOkul);
    tutulan.durum->degistir([](Okul& o) { o.mudur = QStringLiteral("Ayla"); });
    depo.hata = QStringLiteral("Dosya yazılamadı: okul2.json: diskte yer kalmadı");
    // One school is now closed but kept with a failed save, and the next one stays open with a
    // change not yet saved. hepsiniKaydet has to cover both.
    ASSERT_TRUE(acikOkullar.kapandi(tutulan));
    tutulan = {};
    const AcikOkullar::Acik acik = acikOkullar.ac(okul);
    acik.durum->degistir([](Okul& o) { o.ad = QStringLiteral("Yeni ad"); });

    const QList<AcikOkullar::KayitSorunu> sorunlar = acikOkullar.hepsiniKaydet();
    // Both saves fail with the same text, and the kept school is reported before the open one.
    // Each message carries the school's current name, so the second says "Yeni ad" although the
    // file still has the old one.
    ASSERT_EQ(sorunlar.size(), 2);
    EXPECT_EQ(sorunlar[0].metin(), QStringLiteral("\"Okul\" kaydedilemedi: ") + *depo.hata)
        << "a school without a name";
    EXPECT_EQ(sorunlar[1].metin(), QStringLiteral("\"Yeni ad\" kaydedilemedi: ") + *depo.hata);

    depo.hata.reset();
    EXPECT_TRUE(acikOkullar.hepsiniKaydet().isEmpty());
    EXPECT_EQ(depo.kayitli(QStringLiteral("okul2")).mudur, QStringLiteral("Ayla"));
    EXPECT_EQ(depo.kayitli(okul->id).ad, QStringLiteral("Yeni ad"));
    const int kayitlar = depo.kayitSayisi;
    EXPECT_TRUE(acikOkullar.hepsiniKaydet().isEmpty());
    EXPECT_EQ(depo.kayitSayisi, kayitlar) << "nothing unsaved, nothing written";
}

TEST_F(AcikOkullarTesti, KaydetmedenBirakilanDegisiklikHicYazilmaz) {
    {
        AcikOkullar::Acik acik = acikOkullar.ac(okul);
        acik.durum->degistir([](Okul& o) { o.ad = QStringLiteral("Yeni ad"); });
        depo.hata = QStringLiteral("diskte yer kalmadı");
        ASSERT_TRUE(acikOkullar.kapandi(acik));
    }
    // Opening the school again gives back the kept state with its unsaved change, so this state is
    // one that kaydetmedenBirak has to silence.
    const AcikOkullar::Acik ikinci = acikOkullar.ac(std::make_shared<Okul>(kucukOkul()));
    // Saves would succeed again from here. The unchanged count at the end therefore means that no
    // write was made, not that one was tried and failed.
    depo.hata.reset();
    const int kayitlar = depo.kayitSayisi;
    acikOkullar.kaydetmedenBirak();
    QTest::qWait(yenidenDenemeMs + 200);  // no retry either
    // A change that lands while the program ends, such as a distribution's, is not written either.
    ikinci.durum->degistir([](Okul& o) { o.ad = QStringLiteral("Sonra"); });
    // dispose is where a state makes its last save, so this is the last chance for the change to
    // slip into the file.
    ikinci.durum->dispose();
    EXPECT_EQ(depo.kayitSayisi, kayitlar);
    EXPECT_EQ(depo.kayitli(okul->id).ad, QStringLiteral("Küçük"));
}

// The message with which a change of the file of `id` is refused, or none when the change ran.
std::optional<QString> yerlesmezse(AcikOkullar& acikOkullar, Depo& depo, const QString& id) {
    // Set after onceKaydet has returned, so an error thrown by that first save also counts as a
    // refusal and not as a change that ran.
    bool calisti = false;
    try {
        // The first function picks the ids whose files the change touches. The second makes the
        // change: it gets the schools to save beforehand and must call bitti once it is done,
        // which here happens before it returns.
        acikOkullar.degistirirken([&id](const QString& kimlik) { return kimlik == id; },
                                  [&](QList<Okul> oncekiler, AcikOkullar::Bitti bitti) {
                                      onceKaydet(depo, oncekiler);
                                      calisti = true;
                                      bitti();
                                  });
    } catch (const VeriHatasi& e) {
        EXPECT_FALSE(calisti) << "a refused change does not run";
        return e.mesaj();
    }
    EXPECT_TRUE(calisti);
    return std::nullopt;
}

TEST_F(AcikOkullarTesti, DagitimiSurenOkulunDosyasiDegistirilmedenOnceReddedilirBitinceGecer) {
    dagitipKapat();
    // The refusal comes as an error with a message for the user, while the distribution runs on
    // undisturbed. The same call with the id "baska" passes at that very moment.
    EXPECT_EQ(yerlesmezse(acikOkullar, depo, okul->id),
              QStringLiteral("\"Küçük\" için program dağıtılıyor; dağıtım bitince yeniden deneyin."));
    EXPECT_EQ(yerlesmezse(acikOkullar, depo, QStringLiteral("baska")), std::nullopt)
        << "only the files it touches";
    EXPECT_EQ(acikOkullar.okul(okul->id), okul) << "nothing given up";
    ASSERT_TRUE(bitti.wait(30000));
    EXPECT_EQ(yerlesmezse(acikOkullar, depo, okul->id), std::nullopt);
}

TEST_F(AcikOkullarTesti, KaydedilemeyenOkulDegistirilmedenOnceKaydedilirYaDaReddedilir) {
    AcikOkullar::Acik acik = acikOkullar.ac(okul);
    acik.durum->degistir([](Okul& o) { o.ad = QStringLiteral("Tutulan"); });
    depo.hata = QStringLiteral("diskte yer kalmadı");
    ASSERT_TRUE(acikOkullar.kapandi(acik));
    acik = {};
    // The unsaved change must reach the file before the file is replaced. As that save fails, the
    // whole change is refused and both the file and the kept school stay as they were.
    EXPECT_EQ(yerlesmezse(acikOkullar, depo, okul->id),
              QStringLiteral("\"Tutulan\" kaydedilemedi: diskte yer kalmadı; hiçbir okul değiştirilmedi."));
    EXPECT_EQ(depo.kayitli(okul->id).ad, QStringLiteral("Küçük"));

    depo.hata.reset();
    EXPECT_EQ(yerlesmezse(acikOkullar, depo, okul->id), std::nullopt);
    EXPECT_EQ(depo.kayitli(okul->id).ad, QStringLiteral("Tutulan"))
        << "saved first, so the safety backup holds it";
}

// The state kept for a school that a restore replaced takes the restored school: its own copy is never
// written back, and what is changed after the restore is changed on the restored school.
TEST_F(AcikOkullarTesti, DegistirilenOkulunTutulanHaliOnuBirDahaYazmaz) {
    AcikOkullar::Acik acik = acikOkullar.ac(okul);
    acik.durum->degistir([](Okul& o) { o.ad = QStringLiteral("Tutulan"); });
    depo.hata = QStringLiteral("diskte yer kalmadı");
    ASSERT_TRUE(acikOkullar.kapandi(acik));
    // Stands for a holder that outlives the close: the state stays usable below even after
    // acikOkullar has let the school go.
    const std::shared_ptr<OkulDurumu> durum = acik.durum;
    acik = {};

    Okul geriDonen = kucukOkul();
    geriDonen.ad = QStringLiteral("Yedekteki");
    depo.hata.reset();
    int degisti = 0;
    // Counts the announcements of changed files; the whole replacement is expected to make one.
    QObject::connect(depo.duyurular(), &DepoDuyurulari::dosyalarDegisti, [&] { ++degisti; });
    acikOkullar.degistirirken([](const QString&) { return true; },
                              [&](QList<Okul> oncekiler, AcikOkullar::Bitti bitti) {
                                  onceKaydet(depo, oncekiler);
                                  depo.kaydet(geriDonen);
                                  bitti();
                              });
    EXPECT_EQ(degisti, 1);
    EXPECT_EQ(durum->okul().ad, QStringLiteral("Yedekteki"));
    EXPECT_FALSE(durum->kaydedilmemis());
    // Taken after the replacement, so that a late retry of the old copy would show as one more
    // save.
    const int kayitlar = depo.kayitSayisi;
    QTest::qWait(yenidenDenemeMs + 200);  // no retry
    EXPECT_EQ(depo.kayitSayisi, kayitlar);
    EXPECT_EQ(acikOkullar.okul(okul->id), nullptr) << "nothing left to do, so let go";
    // The change lands on the restored school: the file ends with the name "Yedekteki" and the new
    // mudur together, and the name "Tutulan" does not come back.
    durum->degistir([](Okul& o) { o.mudur = QStringLiteral("Sonra"); });
    durum->dispose();
    EXPECT_EQ(depo.kayitli(okul->id).ad, QStringLiteral("Yedekteki"));
    EXPECT_EQ(depo.kayitli(okul->id).mudur, QStringLiteral("Sonra"));
    ASSERT_TRUE(durum->geriAlinabilir());
}

// What is typed into a held school while its change runs is saved once the change has left the file as
// the hold found it (it failed before writing, or wrote that very school), with the close waiting for
// it meanwhile; when the change replaced the file, the file wins, the typing is one undo step away and
// is said.
TEST_F(AcikOkullarTesti, TutulurkenYazilanDosyaAyniKaldiysaKaydedilirDegistiyseGeriAlinirSoylenir) {
    struct Durum {
        const char* ne;
        std::optional<QString> yazilan;  // the name the change writes into the file
    };
    const Durum durumlar[] = {
        {"hiçbir dosya yazılmadı", std::nullopt},
        {"aynı okulu yazdı", QStringLiteral("Küçük")},
        {"dosyayı değiştirdi", QStringLiteral("Yedekteki")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ne);
        // Puts the plain school back into the file, since an earlier round leaves "Araya giren"
        // there and the check during the hold expects an empty mudur.
        depo.kaydet(kucukOkul());
        AcikOkullar::Acik acik = acikOkullar.ac(std::make_shared<Okul>(kucukOkul()));
        std::vector<OkulDurumu*> gidenler;
        const QMetaObject::Connection baglanti = QObject::connect(&acikOkullar, &AcikOkullar::dosyayaGecti,
                                                                  [&](OkulDurumu* durum, bool yazilanVar) {
                                                                      EXPECT_TRUE(yazilanVar);
                                                                      gidenler.push_back(durum);
                                                                  });
        int bitenTutma = 0;
        const QMetaObject::Connection tutma =
            QObject::connect(&acikOkullar, &AcikOkullar::tutmaBitti, [&] { ++bitenTutma; });
        // Takes the end callback out of the change, so the hold goes on after degistirirken
        // returns and the test can edit the school in the middle of it.
        AcikOkullar::Bitti bitir;
        acikOkullar.degistirirken([](const QString&) { return true; },
                                  [&](QList<Okul> oncekiler, AcikOkullar::Bitti bitti) {
                                      onceKaydet(depo, oncekiler);
                                      if (d.yazilan) {
                                          Okul okul = kucukOkul();
                                          okul.ad = *d.yazilan;
                                          depo.kaydet(okul);
                                      }
                                      bitir = std::move(bitti);
                                  });
        // A hold alone does not delay the close; it does so once something has been typed that
        // waits to be saved.
        EXPECT_FALSE(acikOkullar.tutulanDegisiklikVar());
        acik.durum->degistir([](Okul& o) { o.mudur = QStringLiteral("Araya giren"); });
        EXPECT_TRUE(acikOkullar.tutulanDegisiklikVar()) << "the close waits for the change";
        EXPECT_EQ(depo.kayitli(okul->id).mudur, QString()) << "nothing written during the hold";

        bitir();
        EXPECT_FALSE(acikOkullar.tutulanDegisiklikVar());
        EXPECT_EQ(bitenTutma, 1);
        // An empty optional also differs from the name, so this branch takes both the round
        // without a write and the round that wrote the same school.
        if (d.yazilan != QStringLiteral("Yedekteki")) {
            EXPECT_EQ(depo.kayitli(okul->id).mudur, QStringLiteral("Araya giren"));
            EXPECT_FALSE(acik.durum->kaydedilmemis());
            EXPECT_TRUE(gidenler.empty());
        } else {
            EXPECT_EQ(acik.durum->okul().ad, QStringLiteral("Yedekteki"));
            EXPECT_EQ(acik.durum->okul().mudur, QString());
            EXPECT_EQ(depo.kayitli(okul->id).mudur, QString());
            EXPECT_EQ(gidenler, std::vector<OkulDurumu*>{acik.durum.get()});
            // The typing left the open school when the file won, and one undo brings it back.
            ASSERT_TRUE(acik.durum->geriAl());
            EXPECT_EQ(acik.durum->okul().mudur, QStringLiteral("Araya giren"));
        }
        // The connected functions refer to variables of this round, so they must be cut off before
        // the next round begins.
        QObject::disconnect(baglanti);
        QObject::disconnect(tutma);
    }
}

// Whoever holds an open school lets go of its school and its state in some order; the state's last save
// writes the change into the file whatever that order, also when nothing else holds the school.
TEST_F(AcikOkullarTesti, OkulVeDurumHangiSiraylaBirakilsaSonKayitDegisikligiYazar) {
    using Acik = AcikOkullar::Acik;
    // Each entry pairs a label with one way of letting go. The label is also the text written into
    // the school, so a value left by an earlier round cannot pass for this one's.
    const std::vector<std::pair<QString, std::function<void(Acik&)>>> siralar = {
        {QStringLiteral("boşuna atanır"), [](Acik& a) { a = {}; }},
        {QStringLiteral("başka okul atanır"),
         [this](Acik& a) {
             auto baska = std::make_shared<Okul>(kucukOkul());
             baska->id = QStringLiteral("okul2");
             a = acikOkullar.ac(baska);
         }},
        {QStringLiteral("önce okul"),
         [](Acik& a) {
             // The school goes first here, so the state must hold on to the school it still has to
             // save.
             a.okul.reset();
             a.durum.reset();
         }},
        {QStringLiteral("önce durum"),
         [](Acik& a) {
             a.durum.reset();
             a.okul.reset();
         }},
        {QStringLiteral("durumu ekran sonra bırakır"),
         [this](Acik& a) {
             // The state outlives the pair, as when a screen still holds it, and its last save
             // comes with the explicit dispose.
             const std::shared_ptr<OkulDurumu> ekrandaki = a.durum;
             a = {};
             // Another school opened meanwhile may take the place of one that nobody held.
             const Acik baska = acikOkullar.ac(std::make_shared<Okul>(Okul{.id = QStringLiteral("okul2")}));
             ekrandaki->dispose();
         }},
    };
    for (const auto& [sira, birak] : siralar) {
        SCOPED_TRACE(sira.toStdString());
        // Only the open school holds this object of the school.
        Acik acik = acikOkullar.ac(std::make_shared<Okul>(kucukOkul()));
        acik.durum->degistir([&sira](Okul& o) { o.mudur = sira; });
        birak(acik);
        EXPECT_EQ(depo.kayitli(okul->id).mudur, sira);
        // The lessons are compared too, to show that a whole school was written and not just the
        // changed field.
        EXPECT_EQ(depo.kayitli(okul->id).dersler, kucukOkul().dersler);
    }
}

}  // namespace
