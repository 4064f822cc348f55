/*
 * Checks what the home screen tells the user at a start and after an update check asked for by
 * hand: the strip about the new version, the question about the tour, and the notices. A test
 * writes settings into the store, then builds the screen with ac(), which reads them and writes
 * them anew, and looks at both the widgets and the stored values. Tests that are not about the
 * tour store "soruldu" first, as its question would otherwise open over the screen. The update
 * service is replaced through guncellemeAktarimi(), which is shared by the whole program, as are
 * the offered update and the tour; the fixture puts them back.
 */
#include "ekranlar/acilis_bildirimleri.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>
#include <optional>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/ilerleme_cemberi.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/tanitim.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/guncellendi_seridi.h"
#include "ekranlar/yedekler_penceresi.h"
#include "veri/dosya_deposu.h"
#include "veri/guncelleme.h"
#include "veri/guncelleme_aktarimi.h"

namespace {

using Ayar = std::optional<QString>;

// Holds the version that ran last. A start sets it to the running one, so after ac() it reads
// 0.9.0 whatever stood there before.
const QString sonSurum = QStringLiteral("sonSurum");
// Has three states: absent, a version whose strip still waits to be dismissed, or empty once the
// user has dismissed it. Absent and empty are told apart throughout these tests.
const QString hatirlat = QStringLiteral("guncellemeHatirlat");
// Absent until the tour has been offered, then "soruldu", whatever the answer was.
const QString tanitim = QStringLiteral("tanitim");

// Works on the store and navigator of its base. A test that needs other settings or a broken
// folder replaces `depo` before it calls ac().
class AcilisBildirimleriTesti : public DepoluPencereTesti {
protected:
    void SetUp() override {
        DepoluPencereTesti::SetUp();
        // Kept so that TearDown can put it back; a transport left by one test would answer the
        // checks of the next, and some of them capture that test's local variables.
        oncekiAktarim = guncellemeAktarimi();
        guncellemeDurumu().ayarla(std::nullopt);
    }

    void TearDown() override {
        // The tour is one shared object, so a tour that a test has started would still be open in
        // the next one.
        Tanitim::tur().bitir();
        guncellemeAktarimi() = oncekiAktarim;
        guncellemeDurumu().ayarla(std::nullopt);
        DepoluPencereTesti::TearDown();
    }

    // No value leaves the key unwritten, while an empty string is written as such. A failed
    // assertion here ends this helper alone; the calling test goes on.
    void ayarla(const QString& anahtar, const Ayar& deger) {
        if (deger) {
            ASSERT_TRUE(depo->ayarYaz(anahtar, *deger));
        }
    }

    // Stands for one start of the program: a new home screen on the present `depo`. Calling it
    // again after closing the route is the next start on the same settings.
    AnaEkran* ac() {
        ekran = new AnaEkran(*depo);
        gezgin.sayfaAc(ekran);
        bekle();
        return ekran;
    }

    // Hidden strips are passed over, as findChildren returns them too. Null means that no strip is
    // shown.
    GuncellendiSeridi* seridi() const {
        for (auto* s : gezgin.findChildren<GuncellendiSeridi*>())
            if (s->isVisibleTo(&gezgin)) return s;
        return nullptr;
    }

    // The tour question, while it is open.
    PencereKutusu* soru() const {
        // A route that has begun to close no longer counts. The name check is what makes the cast
        // below valid, so another widget must not be given this name.
        for (Rota* r : gezgin.rotalar())
            if (r->acik() && r->icerik()->objectName() == QStringLiteral("tanitimSorusu"))
                return static_cast<PencereKutusu*>(r->icerik());
        return nullptr;
    }

    QAbstractButton* denetleDugmesi() const { return bul<QAbstractButton>(QStringLiteral("denetleDugmesi")); }

    QStringList bildirimler() const { return bildirimMetinleri(gezgin); }

    // Presses "Güncellemeleri denetle" with a service that answers through `aktarim`, and waits for
    // the button to come back.
    void elleDenetle(GuncellemeAktarimi aktarim) {
        // The transport must be in place before the press, which sends the request through it.
        guncellemeAktarimi() = std::move(aktarim);
        tikla(denetleDugmesi());
        // The check counts as over once the screen says so; the bekle() after it lets the notice
        // appear.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !ekran->denetleniyor(); }, 5000));
        bekle();
    }

    // Gives a transport that answers at once with status 200 and a reply offering `surum` for
    // Linux. The lambda keeps the bare pointer, so the argument must be a string literal or
    // otherwise outlive it.
    static GuncellemeAktarimi sunulanSurum(const char* surum) {
        return [surum](const QUrl&, AktarimCevabi cevap) {
            const Json bilgi = {
                {"linux", {{"surum", surum}, {"indir", "https://indir.example.org/tevrine.tar.gz"}}}};
            cevap({std::nullopt, 200, QByteArray::fromStdString(bilgi.dump())});
        };
    }

    GuncellemeAktarimi oncekiAktarim;
    AnaEkran* ekran = nullptr;
};

// One row of the table below: the settings found at the start, then the reminder expected after it
// and whether the strip shows.
struct Baslangic {
    const char* ad;
    Ayar sonSurum, tanitim, hatirlat;
    Ayar sonrakiHatirlat;
    bool serit;
};

}  // namespace

// Goes through the combinations of the three settings with 0.9.0 as the running version and checks
// both what is stored afterwards and what is shown.
TEST_F(AcilisBildirimleriTesti, BulunanAyarlaraGoreSurumuYazarVeSeridiGosterir) {
    const QString bu = QStringLiteral("0.9.0");
    const QString eski = QStringLiteral("0.8.2");
    const QString bos;
    const QString soruldu = QStringLiteral("soruldu");
    // The reminder becomes 0.9.0 when an older version ran last, or when none is recorded but the
    // tour was already asked; otherwise it stays as found. The strip shows when the reminder then
    // equals the running version. So an old version with a dismissed reminder goes from empty to
    // 0.9.0 and shows the strip again, while a first start that finds a reminder of 0.8.2 keeps it
    // and shows nothing.
    const Baslangic ornekler[] = {
        {"ilk kurulum", {}, {}, {}, {}, false},
        {"ilk kurulum, bekleyen hatırlatma", {}, {}, bu, bu, true},
        {"ilk kurulum, başka sürümün hatırlatması", {}, {}, eski, eski, false},
        {"sürüm yok, tur sorulmuş", {}, soruldu, {}, bu, true},
        {"sürüm yok, tur sorulmuş, hatırlatma kapatılmış", {}, soruldu, bos, bu, true},
        {"eski sürüm", eski, {}, {}, bu, true},
        {"eski sürüm, tur sorulmuş, hatırlatma kapatılmış", eski, soruldu, bos, bu, true},
        {"bu sürüm, hatırlatma bekliyor", bu, {}, bu, bu, true},
        {"bu sürüm, hatırlatma kapatılmış", bu, soruldu, bos, bos, false},
        {"bu sürüm, hatırlatma yok", bu, {}, {}, {}, false},
    };
    for (const Baslangic& o : ornekler) {
        SCOPED_TRACE(o.ad);
        // A folder of its own for each row, since a key left by the row before would no longer be
        // absent.
        QTemporaryDir ayri;
        depo = std::make_unique<DosyaDeposu>(ayri.path());
        ayarla(sonSurum, o.sonSurum);
        ayarla(tanitim, o.tanitim);
        ayarla(hatirlat, o.hatirlat);
        AnaEkran* e = ac();
        EXPECT_EQ(depo->ayar(sonSurum), Ayar(bu));
        EXPECT_EQ(depo->ayar(hatirlat), o.sonrakiHatirlat);
        // An absent value turns into "soruldu" at the start itself; a stored one is left as it
        // was.
        EXPECT_EQ(depo->ayar(tanitim), Ayar(o.tanitim.value_or(soruldu)));
        EXPECT_EQ(soru() != nullptr, !o.tanitim) << "the tour is offered only to whoever was never asked";
        EXPECT_EQ(e->guncellendi(), o.serit);
        EXPECT_EQ(seridi() != nullptr, o.serit);
        while (!gezgin.rotalar().isEmpty()) gezgin.ustRota()->kapat();
        bekle();
    }
}

// Only the tour setting is written. With no version recorded, that alone marks the start as an
// update, so the strip is there.
TEST_F(AcilisBildirimleriTesti, SeritBaslikVeMetniGosterir) {
    ayarla(tanitim, QStringLiteral("soruldu"));
    ac();
    GuncellendiSeridi* s = seridi();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("guncellendiBasligi"))->text().toStdString(),
              "Tevrine 0.9.0 sürümüne güncellendi");
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("guncellendiMetni"))->text().toStdString(),
              "Okullarınızın yedekleri en alttaki \"Yedekler ve taşıma\" bölümünde duruyor. Bir okulunuz "
              "eksik ya da farklı görünürse oradan güncelleme öncesi bir yedeğe dönebilirsiniz.");
    // The button is set off in the tonal style while the strip points to the backups; the next
    // test finds it as plain text once the strip is dismissed.
    EXPECT_EQ(bul<QPushButton>(QStringLiteral("yedeklerDugmesi"))->property("tur").toString(),
              QStringLiteral("tonlu"));
}

TEST_F(AcilisBildirimleriTesti, TamamAnladimSeridiKapatirVeSonrakiAcilistaGostermez) {
    ayarla(sonSurum, QStringLiteral("0.8.0"));
    ayarla(tanitim, QStringLiteral("soruldu"));
    AnaEkran* e = ac();
    ASSERT_NE(seridi(), nullptr);
    tikla(seridi()->findChild<QPushButton*>(QStringLiteral("guncellendiTamam")));
    EXPECT_EQ(seridi(), nullptr);
    EXPECT_FALSE(e->guncellendi());
    // Dismissing stores an empty value and does not remove the key.
    EXPECT_EQ(depo->ayar(hatirlat), Ayar(QString()));
    EXPECT_EQ(bul<QPushButton>(QStringLiteral("yedeklerDugmesi"))->property("tur").toString(),
              QStringLiteral("metin"));

    // The second start finds 0.9.0 as the last version and an empty reminder, so it has no cause
    // to show the strip.
    gezgin.ustRota()->kapat();
    bekle();
    ac();
    EXPECT_EQ(seridi(), nullptr);
}

// Looking at the backups is not an answer: the reminder keeps its version, so the strip stays and
// would come back at the next start.
TEST_F(AcilisBildirimleriTesti, YedeklereBakPencereyiAcarSeritKalir) {
    ayarla(tanitim, QStringLiteral("soruldu"));
    ac();
    tikla(seridi()->findChild<QPushButton*>(QStringLiteral("guncellendiYedekler")));
    const auto pencereler = gezgin.findChildren<YedeklerPenceresi*>();
    ASSERT_EQ(pencereler.size(), 1);
    rotayiKapat(pencereler.front(), false);
    bekle();
    EXPECT_NE(seridi(), nullptr);
    EXPECT_EQ(depo->ayar(hatirlat), Ayar(QStringLiteral("0.9.0")));
}

TEST_F(AcilisBildirimleriTesti, YazilamayanAyarSeritGostermez) {
    QTemporaryDir ayri;
    const QString dosya = ayri.filePath(QStringLiteral("dosya"));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The data folder is a plain file, so no settings can be written beneath it.
    DosyaDeposu yazilamaz(dosya);
    // Calls the version check without a screen. When the version cannot be stored it gives no
    // result, and so nothing to show.
    EXPECT_EQ(surumDenetle(yazilamaz), std::nullopt);
}

// One screen serves all four answers, so the loop also checks that the button can be used again
// after a refusal or a lost connection.
TEST_F(AcilisBildirimleriTesti, ElleDenetimSonucunuBildirir) {
    struct Ornek {
        const char* ad;
        GuncellemeAktarimi aktarim;
        QString bildirim;
        bool teklif;
    };
    const Ornek ornekler[] = {
        {"yeni sürüm", sunulanSurum("1.2.0"), QStringLiteral("Yeni sürüm var: Tevrine 1.2.0."), true},
        {"güncel", sunulanSurum("0.9.0"), QStringLiteral("Programınız güncel (sürüm 0.9.0)."), false},
        {"reddedilen istek",
         [](const QUrl&, AktarimCevabi cevap) {
             // No transport error but status 503: the server was reached and refused, so the
             // notice gives the number.
             cevap({std::nullopt, 503, {}});
         },
         QStringLiteral("Güncelleme bilgisi alınamadı (503)."), false},
        {"sunucuya ulaşılamadı",
         [](const QUrl&, AktarimCevabi cevap) {
             // An error text with status 0: no server was reached. The notice gives advice and
             // leaves the transport's own text out.
             cevap({QStringLiteral("bağlantı reddedildi"), 0, {}});
         },
         QStringLiteral("Güncelleme sunucusuna bağlanılamadı. İnternet bağlantınızı kontrol edip tekrar "
                        "deneyin."),
         false},
    };
    ayarla(tanitim, QStringLiteral("soruldu"));
    ac();
    for (const Ornek& o : ornekler) {
        SCOPED_TRACE(o.ad);
        // The first case leaves an offer behind, which the later ones would find and take for
        // their own.
        guncellemeDurumu().ayarla(std::nullopt);
        elleDenetle(o.aktarim);
        // Comparing the whole list also checks that the notice of the case before is gone.
        EXPECT_EQ(bildirimler(), QStringList({o.bildirim}));
        EXPECT_EQ(guncellemeDurumu().deger().has_value(), o.teklif);
        ASSERT_NE(denetleDugmesi(), nullptr);
        EXPECT_TRUE(denetleDugmesi()->isEnabled());
    }
}

// The transport keeps the callback and does not answer, which holds the check open for as long as
// the test needs to look at the button.
TEST_F(AcilisBildirimleriTesti, DenetimSurerkenDugmeKapaliVeCemberliDir) {
    AktarimCevabi bekleyen;
    guncellemeAktarimi() = [&](const QUrl&, AktarimCevabi cevap) { bekleyen = std::move(cevap); };
    ayarla(tanitim, QStringLiteral("soruldu"));
    for (int genislik : {1100, 700}) {
        SCOPED_TRACE(genislik);
        gezgin.resize(genislik, 700);
        ac();
        tikla(denetleDugmesi());
        ASSERT_TRUE(bekleyen);
        EXPECT_TRUE(ekran->denetleniyor());
        EXPECT_FALSE(denetleDugmesi()->isEnabled());
        EXPECT_NE(denetleDugmesi()->findChild<IlerlemeCemberi*>(), nullptr);
        tikla(denetleDugmesi());
        // The exchange empties `bekleyen` before the reply goes out. Had the press on the disabled
        // button sent a second request, the variable would be filled again and the check below
        // would fail.
        std::exchange(bekleyen, {})({std::nullopt, 200, QByteArrayLiteral("{}")});
        EXPECT_TRUE(QTest::qWaitFor([&] { return !ekran->denetleniyor(); }, 5000));
        bekle();
        EXPECT_FALSE(bekleyen);  // the second press started nothing
        EXPECT_TRUE(denetleDugmesi()->isEnabled());
        EXPECT_EQ(denetleDugmesi()->findChild<IlerlemeCemberi*>(), nullptr);
        gezgin.ustRota()->kapat();
        bekle();
    }
}

// The reply comes after the screen that asked has closed. It must neither show a notice nor reach
// into that screen.
TEST_F(AcilisBildirimleriTesti, KapanmisEkranaGecCevapBildirimGostermez) {
    AktarimCevabi bekleyen;
    guncellemeAktarimi() = [&](const QUrl&, AktarimCevabi cevap) { bekleyen = std::move(cevap); };
    ayarla(tanitim, QStringLiteral("soruldu"));
    ac();
    tikla(denetleDugmesi());
    ASSERT_TRUE(bekleyen);
    gezgin.ustRota()->kapat();
    bekle();
    bekleyen({std::nullopt, 503, {}});
    // Several turns of the event loop, so that a late notice would have had time to appear.
    for (int i = 0; i < 5; ++i) bekle();
    EXPECT_TRUE(bildirimler().isEmpty());
}

namespace {

TEST_F(AcilisBildirimleriTesti, IlkAcilistaTurBirKezSorulur) {
    ac();
    ASSERT_NE(soru(), nullptr);
    // If it were written with the answer, a program closed during the question would ask again at
    // the next start.
    EXPECT_EQ(depo->ayar(tanitim), Ayar(QStringLiteral("soruldu"))) << "written before the question shows";
    EXPECT_EQ(soru()->findChild<QLabel*>(QStringLiteral("tanitimSorusuMetni"))->text().toStdString(),
              "Tevrine'yi kısa bir turla tanıtayım mı? Vurgulanan yerlere basarak programın bütün "
              "bölümlerini görürsünüz; iki üç dakika sürer.");
    // A press on the scrim beside the dialog does not answer it.
    QTest::mouseClick(gezgin.windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    bekle();
    ASSERT_NE(soru(), nullptr);

    // Closing the program during the question: the next start does not ask again.
    while (!gezgin.rotalar().isEmpty()) gezgin.ustRota()->kapat();
    bekle();
    ac();
    EXPECT_EQ(soru(), nullptr);
    EXPECT_EQ(seridi(), nullptr);
}

TEST_F(AcilisBildirimleriTesti, SimdiDegilTurDugmesiniHatirlatir) {
    ac();
    ASSERT_NE(soru(), nullptr);
    tikla(soru()->findChild<QPushButton*>(QStringLiteral("simdiDegil")));
    EXPECT_EQ(soru(), nullptr);
    EXPECT_FALSE(Tanitim::tur().acik());
    EXPECT_EQ(bildirimler(),
              QStringList({QStringLiteral("Tanıtım turuna istediğiniz zaman sağ üstteki \"Tanıtım turu\" "
                                          "düğmesinden girebilirsiniz.")}));
}

TEST_F(AcilisBildirimleriTesti, EvetTanitTuruIlkAdimdanBaslatir) {
    ac();
    ASSERT_NE(soru(), nullptr);
    tikla(soru()->findChild<QPushButton*>(QStringLiteral("evetTanit")));
    EXPECT_EQ(soru(), nullptr);
    ASSERT_TRUE(Tanitim::tur().acik());
    EXPECT_EQ(Tanitim::tur().sira(), 0);
    // The number of steps is fixed here and has to follow when a step is added to the tour or
    // taken out.
    EXPECT_EQ(Tanitim::tur().adimSayisi(), 20);
    EXPECT_TRUE(bildirimler().isEmpty());
}

// On a folder that cannot be written the question stays away: "soruldu" could not be stored, so it
// would come back at every start.
TEST_F(AcilisBildirimleriTesti, SurumYazilamazsaTurSorulmaz) {
    QTemporaryDir ayri;
    const QString dosya = ayri.filePath(QStringLiteral("dosya"));
    QFile f(dosya);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    depo = std::make_unique<DosyaDeposu>(dosya);
    ac();
    EXPECT_EQ(soru(), nullptr);
    EXPECT_EQ(seridi(), nullptr);
}

}  // namespace
