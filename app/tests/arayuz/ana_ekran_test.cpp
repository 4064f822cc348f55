/*
 * Exercises the home screen against a real file store in a temporary folder: listing, opening,
 * creating, copying and deleting schools, what a crash or a full disk leaves behind, and where the
 * keyboard focus goes. A test saves schools through `depo`, opens the screen with anaEkraniAc(),
 * acts on widgets found by object name, and checks cards, notices and the files themselves. The
 * store reads and writes on a thread of its own, so a test waits before it looks, and HavuzTutucu
 * holds that thread where the moment during a read matters. Questions and file panels can be
 * replaced by hooks, which some tests answer in code.
 */
#include "ekranlar/ana_ekran.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "../veri/kayitli_cagrilar.h"
#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/cip.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/tanitim.h"
#include "bilesenler/zaman_olcegi.h"
#include "ekranlar/okul_ekrani.h"
#include "ekranlar/okul_karti.h"
#include "ekranlar/yedekler_penceresi.h"
#include "tema/tema_modu.h"
#include "veri/dagitim.h"
#include "veri/dosya_deposu.h"
#include "veri/hata.h"
#include "veri/kimlik.h"
#include "veri/okul_durumu.h"

namespace {

// The wait of the edit state before it tries a failed save again.
constexpr int yenidenDenemeMs = 3000;

// The file store on a disk that can be made full: every save fails while `hata` is set.
class DoluDepo : public DosyaDeposu {
public:
    using DosyaDeposu::DosyaDeposu;
    // The saves are made here, at once, so that they meet this store's failures.
    DepoIsiSonucu sirada(std::function<void(Depo& depo)> is) override { return Depo::sirada(std::move(is)); }
    // Throws before the base is called, so a failed save leaves the school's old file as it was.
    // The text of the error is the one set by the test, which can then look for it in the tooltip
    // and the notice.
    DosyaSurumu surumluKaydet(const Okul& okul, const std::optional<DosyaSurumu>& beklenen,
                              quint64 yazan) override {
        if (hata) throw VeriHatasi(*hata);
        return DosyaDeposu::surumluKaydet(okul, beklenen, yazan);
    }
    std::optional<QString> hata;
};

// Adds to the base's store and navigator the helpers that make schools on disk, find their cards
// and read files directly, past the store.
class AnaEkranTesti : public DepoluPencereTesti {
protected:
    void TearDown() override {
        // A run left going by a failed assertion must not outlive its test.
        dagitimlariDurdur();
        // The choice of theme is shared by the whole program, and the theme test leaves it dark.
        temaModu().ayarla(TemaSecimi::sistem);
        DepoluPencereTesti::TearDown();
    }

    // `kok` is the file's name without its ending. It is the school's id in most tests, but a
    // copied or half-written file has a name of its own.
    QString okulDosyasi(const QString& kok) const {
        return klasor.filePath(QStringLiteral("okullar/") + kok + QStringLiteral(".json"));
    }

    // One class and one teacher whose lessons the pre-check lets through.
    Okul dersliOkul() {
        Okul okul;
        okul.id = yeniKimlik(QStringLiteral("okul"));
        okul.ad = QStringLiteral("Küçük Lise");
        okul.guncelleme = *Zaman::coz(QStringLiteral("2025-05-01T08:00:00"));
        okul.siniflar = {Sinif{.id = QStringLiteral("s1"), .ad = QStringLiteral("9-A")}};
        okul.ogretmenler = {Ogretmen{.id = QStringLiteral("o1"), .ad = QStringLiteral("Ali Kaya")}};
        // Three hours a week in a block of 2 and a block of 1, for one class and one teacher and
        // with no room asked for, so that a timetable is quickly found.
        okul.dersler = {Ders{.id = QStringLiteral("d1"),
                             .ad = QStringLiteral("Matematik"),
                             .kisa = QStringLiteral("MAT"),
                             .siniflar = {QStringLiteral("s1")},
                             .ogretmenler = {QStringLiteral("o1")},
                             .derslik = std::nullopt,
                             .bloklar = {2, 1}}};
        depo->kaydet(okul);
        return okul;
    }

    // The visible card of a school, or null. Hidden cards are passed over, as findChildren gives
    // them too. The pointer should not be kept, since the cards are drawn anew when the list
    // changes.
    OkulKarti* kart(const QString& id) const {
        for (auto* k : gezgin.findChildren<OkulKarti*>())
            if (k->property("okulId").toString() == id && k->isVisibleTo(&gezgin)) return k;
        return nullptr;
    }

    // Empty when the school has no card at the moment, which lets a waiting test tell a list being
    // redrawn from a card that says there is no timetable.
    QString programEtiketi(const QString& id) const {
        OkulKarti* k = kart(id);
        return k ? k->findChild<Etiket*>(QStringLiteral("programEtiketi"))->metin() : QString();
    }

    // The first notice shown, or an empty string when there is none.
    QString bildirim() const { return bildirimMetinleri(gezgin).value(0); }

    // A file that cannot be opened gives empty bytes, so a comparison with known content fails and
    // does not pass by chance.
    static QByteArray dosyaOku(const QString& yol) {
        QFile dosya(yol);
        return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
    }

    // Writes past the store, for content the store itself would not produce. The file is flushed
    // and closed when `dosya` goes out of scope.
    static void dosyaYaz(const QString& yol, const QByteArray& bayt) {
        QFile dosya(yol);
        ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
        dosya.write(bayt);
    }

    OkulEkrani* okulEkrani() const { return bul<OkulEkrani>(QStringLiteral("okulEkrani")); }
    void geriDon() { tikla(bul<QToolButton>(QStringLiteral("geriDon"))); }

    // Saves a school with a name and an update time. The time decides the place of its card, as
    // the newest comes first; it must be a text that parses, for the result is used unchecked.
    Okul kayitliOkul(const QString& ad, const QString& zaman) {
        Okul okul;
        okul.id = yeniKimlik(QStringLiteral("okul"));
        okul.ad = ad;
        okul.guncelleme = *Zaman::coz(zaman);
        depo->kaydet(okul);
        return okul;
    }

    bool dosyasiVar(const QString& id) const {
        return QFile::exists(klasor.filePath(QStringLiteral("okullar/") + id + QStringLiteral(".json")));
    }

    // The names of the visible cards in the order findChildren returns them, which the tests on
    // sorting take for the order on the page.
    QStringList kartAdlari() const {
        QStringList adlar;
        for (auto* kart : gezgin.findChildren<OkulKarti*>())
            if (kart->isVisibleTo(&gezgin))
                adlar << kart->findChild<QLabel*>(QStringLiteral("okulAdi"))->text();
        return adlar;
    }

    // Runs an entry of a card's menu by triggering its action, without opening the menu. With two
    // schools of the same name the first card found is used.
    void menudenSec(const QString& okulAdi, const QString& eylem) {
        for (auto* kart : gezgin.findChildren<OkulKarti*>()) {
            if (kart->findChild<QLabel*>(QStringLiteral("okulAdi"))->text() != okulAdi) continue;
            kart->findChild<QAction*>(eylem)->trigger();
            bekle();
            // The action can replace the cards, so the loop must not go on over the pointers
            // gathered before it.
            return;
        }
        FAIL() << "no card " << okulAdi.toStdString();
    }
};

// A change of many files that a crash cut and the store cannot finish is shown on the page with what to
// do, not only logged; the schools are listed all the same.
TEST_F(AnaEkranTesti, BitirilemeyenYarimDegisiklikSeritteSoylenir) {
    dersliOkul();
    // A folder stands where the journal file would be. It cannot be read as a journal, so the
    // store can neither finish the change nor discard it.
    ASSERT_TRUE(QDir().mkpath(klasor.filePath(QStringLiteral("toplu-yazma.gunluk"))));
    // The program starts again: its store finds the journal at its first listing.
    depo = std::make_unique<DosyaDeposu>(klasor.path());
    anaEkraniAc();
    auto* metin = bul<QLabel>(QStringLiteral("yarimKalanMetni"));
    ASSERT_NE(metin, nullptr);
    EXPECT_TRUE(metin->isVisibleTo(&gezgin));
    // The notice gives the cause and names the button that leads out, so both parts of the text
    // are checked.
    EXPECT_TRUE(metin->text().contains(QStringLiteral("düzenli bir dosya değil, bir klasör")));
    EXPECT_TRUE(metin->text().contains(QStringLiteral("\"Değişiklikten önceki hâle dön\" düğmesi")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return kart(depo->okullar().first().id) != nullptr; }, 20000));
}

// The notice's way out of a restore that cannot be finished (a temporary file of it lost): the schools
// are as before the restore, the notice is gone, and the user is told what was set aside.
TEST_F(AnaEkranTesti, YarimKalanSeridiDegisiklikOncesineDondurur) {
    // Schools A and B are saved and backed up, then both are renamed and C is added. A restore of
    // that backup is then made to fail halfway, which leaves its journal behind.
    const Okul a = kayitliOkul(QStringLiteral("A eski"), QStringLiteral("2025-05-01T08:00:00"));
    const Okul b = kayitliOkul(QStringLiteral("B eski"), QStringLiteral("2025-05-01T08:00:00"));
    const Yedek yedek = *depo->yedekle(QStringLiteral("elle"));
    Okul sonra = a;
    sonra.ad = QStringLiteral("A sonra");
    depo->kaydet(sonra);
    Okul bSonra = b;
    bSonra.ad = QStringLiteral("B sonra");
    depo->kaydet(bSonra);
    const Okul c = kayitliOkul(QStringLiteral("C sonra"), QStringLiteral("2025-05-01T08:00:00"));
    const QString bYeni = okulDosyasi(b.id) + QStringLiteral(".yeni");
    {
        // The rename onto B's file fails with an input/output error, after the new contents have
        // been written beside it. The second store lives in this block alone and is gone before
        // the next one opens the folder.
        BozulanCagrilar bozuk(
            BozulanCagrilar::Tur::adlandir, [&](const QString& yol) { return yol == okulDosyasi(b.id); },
            EIO);
        DosyaDeposu bozulan(klasor.path(), bozuk);
        ASSERT_THROW(bozulan.yedektenDon(yedek), VeriHatasi);
    }
    // With the temporary file of B lost, the restore cannot be carried to its end either, so going
    // back is the one way left.
    ASSERT_TRUE(QFile::remove(bYeni));
    depo = std::make_unique<DosyaDeposu>(klasor.path());
    anaEkraniAc();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bul<QPushButton>(QStringLiteral("yarimKalaniBirak")); }, 20000));
    auto* dugme = bul<QPushButton>(QStringLiteral("yarimKalaniBirak"));
    EXPECT_EQ(dugme->text(), QStringLiteral("Değişiklikten önceki hâle dön"));
    std::optional<OnayIstegi> soru;
    // Stands in for the question: it keeps a copy of what was asked and says yes at once, so no
    // dialog opens.
    onayKancasi() = [&](QWidget*, const OnayIstegi& istek, OnayCevabi cevapla) {
        soru = istek;
        cevapla(true);
    };
    tikla(dugme);
    ASSERT_TRUE(soru);
    EXPECT_EQ(soru->baslik, QStringLiteral("Değişiklikten önceki hâle dönülsün mü?"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bildirim().isEmpty(); }, 20000));
    EXPECT_TRUE(
        bildirim().startsWith(QStringLiteral("Yarım kalan değişiklik yedekler klasörüne kaldırıldı (")))
        << bildirim().toStdString();
    EXPECT_TRUE(bildirim().contains(QStringLiteral("yedeğine) döndü"))) << bildirim().toStdString();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return bul<QWidget>(QStringLiteral("yarimKalanSeridi")) == nullptr; }, 20000));
    EXPECT_FALSE(QFile::exists(klasor.filePath(QStringLiteral("toplu-yazma.gunluk"))));
    EXPECT_TRUE(QTest::qWaitFor([&] { return kartAdlari().size() == 3; }, 20000));
    QStringList adlar = kartAdlari();
    adlar.sort();
    // The names from before the restore, not those in the backup. C is there as well, though the
    // backup does not know it.
    EXPECT_EQ(adlar,
              (QStringList{QStringLiteral("A sonra"), QStringLiteral("B sonra"), QStringLiteral("C sonra")}));
    EXPECT_EQ(okulDosyasiOku(okulDosyasi(c.id)).ad, QStringLiteral("C sonra"));
}

TEST_F(AnaEkranTesti, BosDepoBosListeyiGosterir) {
    anaEkraniAc();
    auto* metin = bul<QLabel>(QStringLiteral("bosListeMetni"));
    ASSERT_NE(metin, nullptr);
    EXPECT_TRUE(metin->text().startsWith(QStringLiteral("Henüz okul yok.")));
    EXPECT_NE(bul<QWidget>(QStringLiteral("yeniOkul")), nullptr);
    EXPECT_NE(bul<QWidget>(QStringLiteral("ornekOkul")), nullptr);

    // The button beside the empty list opens a window of its own and makes no school.
    tikla(bul<QPushButton>(QStringLiteral("okulYokDugmesi")));
    EXPECT_NE(bul<QWidget>(QStringLiteral("okulYokPenceresi")), nullptr);
}

TEST_F(AnaEkranTesti, OkulDosyalariOkunurkenCemberGorunurBosListeYazisiGorunmez) {
    kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-01-01T10:00:00"));
    // Marks the tour as asked, so that its question does not open over the list this test looks
    // at.
    depo->ayarYaz(QStringLiteral("tanitim"), QStringLiteral("soruldu"));
    // Must hold the thread before the screen is made, since the screen starts reading when it
    // opens.
    HavuzTutucu havuz;
    auto* ekran = new AnaEkran(*depo);
    gezgin.sayfaAc(ekran);
    // Not bekle(), which waits for the read that the pool holds.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(ekran->okulListesi().yukleniyor());
    auto* cember = bul<QWidget>(QStringLiteral("listeCemberi"));
    ASSERT_NE(cember, nullptr);
    EXPECT_TRUE(cember->isVisible());
    EXPECT_EQ(bul<QWidget>(QStringLiteral("bosListe")), nullptr) << "no school is not known yet";
    EXPECT_TRUE(kartAdlari().isEmpty());

    // From here the read can end; bekle() then waits for it and for the list to be drawn.
    havuz.birak();
    bekle();
    EXPECT_FALSE(ekran->okulListesi().yukleniyor());
    EXPECT_EQ(bul<QWidget>(QStringLiteral("listeCemberi")), nullptr);
    EXPECT_EQ(kartAdlari(), QStringList{QStringLiteral("Lise")});
}

// A read begun by a copy finds the school's file before the rename reaches it, and what it found comes
// in after the school's screen has closed.
TEST_F(AnaEkranTesti, OkumaSurerkenDegisenOkulOkumaBitinceEskisineDonmez) {
    const Okul okul = kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-05-01T08:00:00"));
    anaEkraniAc();
    HavuzTutucu havuz;
    // The copy makes the list read again, and that read stays held until birak().
    kart(okul.id)->findChild<QAction*>(QStringLiteral("kopya"))->trigger();
    // Not tikla(), whose bekle() waits for the read that the pool holds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kart(okul.id) != nullptr; }));
    QTest::mouseClick(kart(okul.id), Qt::LeftButton);
    ASSERT_NE(okulEkrani(), nullptr);
    QTest::keyClicks(bul<QLineEdit>(QStringLiteral("okulAdi")), QStringLiteral(" Merkez"));
    havuz.birak();
    // Waits for the thread without running the event loop. The read is then finished, but what it
    // found still lies in the queue while the school is closed and saved.
    ASSERT_TRUE(depoIsParcacigi().waitForDone(20000));
    gezgin.ustRota()->kapat();
    // The close hands the save to the store's thread.
    ASSERT_TRUE(depoIsParcacigi().waitForDone(20000));
    EXPECT_EQ(okulDosyasiOku(okulDosyasi(okul.id)).ad, QStringLiteral("Lise Merkez"));

    // Now the older result is delivered. It must not put "Lise" back over the newer name.
    bekle();
    // The renamed school stands above its copy because its save is the later one.
    EXPECT_EQ(kartAdlari(), (QStringList{QStringLiteral("Lise Merkez"), QStringLiteral("Lise (kopya)")}));
    tikla(kart(okul.id));
    ASSERT_NE(okulEkrani(), nullptr);
    // A further change made from the card shows what it holds: had the card kept the old school,
    // this save would write "Lise" over the new name. The file must have both the name and the 6
    // days.
    okulEkrani()->durum().degistir([](Okul& o) { o.gunSayisi = 6; });
    geriDon();
    const Okul kayitli = okulDosyasiOku(okulDosyasi(okul.id));
    EXPECT_EQ(kayitli.ad, QStringLiteral("Lise Merkez"));
    EXPECT_EQ(kayitli.gunSayisi, 6);
}

// A school whose first save a crash cut exists only as its temporary file: the start keeps it in
// "yedekler", and the home screen names it until the user has read it.
TEST_F(AnaEkranTesti, AcilistaSaklananYeniOkulAnaEkrandaAdlandirilir) {
    const Okul okul = kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-05-01T08:00:00"));
    // Stands beside no finished file: there is a "yarim.json.yeni" but no "yarim.json", which is
    // what a first save cut short leaves behind.
    QFile gecici(okulDosyasi(QStringLiteral("yarim")) + QStringLiteral(".yeni"));
    ASSERT_TRUE(gecici.open(QIODevice::WriteOnly));
    Okul yarim = okul;
    // The id inside must match the file's name, as it would in a real save.
    yarim.id = QStringLiteral("yarim");
    gecici.write(QByteArray::fromStdString(yarim.toJson().dump()));
    gecici.close();
    anaEkraniAc();
    auto* metin = bul<QLabel>(QStringLiteral("saklananlarMetni"));
    ASSERT_NE(metin, nullptr);
    EXPECT_TRUE(metin->text().contains(QStringLiteral("yarim-kayit--yarim.json.saklanan")))
        << metin->text().toStdString();
    // Going to the kept files counts as having read the notice, so it is gone from the home
    // screen, while the file itself stays in the backups window.
    tikla(bul<QPushButton>(QStringLiteral("saklananlaraGit")));
    EXPECT_EQ(bul<QLabel>(QStringLiteral("saklananlarMetni")), nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return bul<QWidget>(QStringLiteral("kenaraKonaniYukle")) != nullptr; }, 5000))
        << "the backups window lists it, to load or remove";
}

// An entry at a school's name that is no file shows as a card that could not be opened, with what it is.
TEST_F(AnaEkranTesti, OkulAdindakiKlasorAcilamayanKartOlurNedeniSoylenir) {
    kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-05-01T08:00:00"));
    ASSERT_TRUE(QDir().mkpath(okulDosyasi(QStringLiteral("klasor"))));
    anaEkraniAc();
    QWidget* kart = nullptr;
    // The lambda stores the widget it finds, so that after the wait `kart` can be used directly.
    // The local name hides the fixture's kart() in this test.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return (kart = bul<QWidget>(QStringLiteral("acilamayanDosya"))) != nullptr; }, 5000));
    EXPECT_EQ(kart->property("dosyaAdi").toString(), QStringLiteral("klasor.json"));
    EXPECT_EQ(kart->findChild<QLabel*>(QStringLiteral("acilamamaNedeni"))->text(),
              QStringLiteral("düzenli bir dosya değil, bir klasör"));
}

// A card pressed while another card's file is read opens once that read ends: the last press wins and
// none is dropped.
TEST_F(AnaEkranTesti, BayatKartOkunurkenBasilanKartAcilir) {
    Okul a = kayitliOkul(QStringLiteral("A"), QStringLiteral("2025-05-01T08:00:00"));
    const Okul b = kayitliOkul(QStringLiteral("B"), QStringLiteral("2025-05-01T09:00:00"));
    anaEkraniAc();
    a.ad = QStringLiteral("A elle");
    depo->kaydet(a);  // written elsewhere: the card of A is stale now
    {
        HavuzTutucu havuz;
        // A's file no longer matches its card, so the press has to read it first, and that read is
        // held. The press on B arrives in the meantime. The end of the block lets the thread go.
        QTest::mouseClick(kart(a.id), Qt::LeftButton);
        QTest::mouseClick(kart(b.id), Qt::LeftButton);
        EXPECT_EQ(okulEkrani(), nullptr) << "A's file is still being read";
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return okulEkrani() != nullptr; }, 20000));
    // B is opened and not A, though A's read was the one under way.
    EXPECT_EQ(okulEkrani()->okul()->id, b.id);
}

TEST_F(AnaEkranTesti, OkulYokkenOkumaBitinceBosListeYazisiGorunur) {
    anaEkraniAc();
    EXPECT_EQ(bul<QWidget>(QStringLiteral("listeCemberi")), nullptr);
    EXPECT_NE(bul<QWidget>(QStringLiteral("bosListe")), nullptr);
}

TEST_F(AnaEkranTesti, OkullarYeniGuncellemeOnceSiralanir) {
    // The smaller file is read first, so the order read is the wrong one: only the sort puts it right.
    kayitliOkul(QStringLiteral("Eski"), QStringLiteral("2025-01-01T10:00:00"));
    kayitliOkul(QStringLiteral("Yeni Anadolu Lisesi"), QStringLiteral("2026-01-01T10:00:00"));
    anaEkraniAc();
    EXPECT_EQ(kartAdlari(), (QStringList{QStringLiteral("Yeni Anadolu Lisesi"), QStringLiteral("Eski")}));
}

// Follows a new school from the dialog to the disk: the name is trimmed, the chosen numbers are
// saved, and the school opens on its first page.
TEST_F(AnaEkranTesti, YeniOkulKirpilmisAdlaKaydedilipIlkBolumdeAcilir) {
    AnaEkran* ekran = anaEkraniAc();
    tikla(bul<QWidget>(QStringLiteral("yeniOkul")));
    auto* ad = bul<QLineEdit>(QStringLiteral("okulAdi"));
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->hasFocus());
    auto* olustur = bul<YeniOkulPenceresi>(QStringLiteral("yeniOkulPenceresi"))->onayDugmesi();
    QTest::keyClicks(ad, QStringLiteral("   "));
    EXPECT_FALSE(olustur->isEnabled()) << "blanks only are no name";
    // Return must not get round the disabled button: the dialog stays open.
    QTest::keyClick(ad, Qt::Key_Return);
    EXPECT_NE(bul<QWidget>(QStringLiteral("yeniOkulPenceresi")), nullptr);

    ad->clear();
    QTest::keyClicks(ad, QStringLiteral("  Lise  "));
    // Segments count from 0: the second one for the days gives 6 and the fifth for the hours gives
    // 10, as the saved school shows below.
    tikla(bul<BolumluDugme>(QStringLiteral("gunSayisi"))->bolum(1));
    tikla(bul<BolumluDugme>(QStringLiteral("saatSayisi"))->bolum(4));
    ASSERT_TRUE(olustur->isEnabled());
    tikla(olustur);

    const QList<Okul> kayitli = depo->okullar();
    ASSERT_EQ(kayitli.size(), 1);
    EXPECT_EQ(kayitli[0].ad, QStringLiteral("Lise"));
    EXPECT_EQ(kayitli[0].gunSayisi, 6);
    EXPECT_EQ(kayitli[0].saatSayisi, 10);
    auto* okulEkrani = bul<OkulEkrani>(QStringLiteral("okulEkrani"));
    ASSERT_NE(okulEkrani, nullptr);
    EXPECT_EQ(okulEkrani->sayfa(), Bolum::genel);
    EXPECT_EQ(okulEkrani->okul()->id, kayitli[0].id);
    // The school's screen lies over the home screen, which stays open underneath.
    EXPECT_TRUE(Gezgin::ondeMi(okulEkrani));
    EXPECT_FALSE(Gezgin::ondeMi(ekran));
}

TEST_F(AnaEkranTesti, YeniOkulPenceresiVazgecinceHicbirSeyYapmaz) {
    anaEkraniAc();
    tikla(bul<QWidget>(QStringLiteral("yeniOkul")));
    QTest::keyClicks(bul<QLineEdit>(QStringLiteral("okulAdi")), QStringLiteral("Lise"));
    tikla(bul<QPushButton>(QStringLiteral("vazgec")));
    EXPECT_EQ(bul<QWidget>(QStringLiteral("yeniOkulPenceresi")), nullptr);
    EXPECT_TRUE(depo->okullar().isEmpty());
    EXPECT_EQ(bul<QWidget>(QStringLiteral("okulEkrani")), nullptr);
}

// A copy is dated at the moment of copying, so it goes above its original, whose time is from
// 2025. A copy of a copy has the addition to its name twice.
TEST_F(AnaEkranTesti, KopyaYeniKimlikleEnUsteGelir) {
    const Okul asil = kayitliOkul(QStringLiteral("X"), QStringLiteral("2025-05-01T08:00:00"));
    anaEkraniAc();
    menudenSec(QStringLiteral("X"), QStringLiteral("kopya"));
    EXPECT_EQ(kartAdlari(), (QStringList{QStringLiteral("X (kopya)"), QStringLiteral("X")}));

    menudenSec(QStringLiteral("X (kopya)"), QStringLiteral("kopya"));
    EXPECT_EQ(kartAdlari().first(), QStringLiteral("X (kopya) (kopya)"));

    // Collecting the ids in a set shows that the three schools have three different ones, each
    // with its own file, and that the original kept the id it had.
    QSet<QString> kimlikler;
    for (const Okul& o : depo->okullar()) {
        kimlikler << o.id;
        EXPECT_TRUE(dosyasiVar(o.id));
    }
    EXPECT_EQ(kimlikler.size(), 3);
    EXPECT_TRUE(kimlikler.contains(asil.id));
}

TEST_F(AnaEkranTesti, SilmeOnayaBaglidir) {
    const Okul okul = kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-05-01T08:00:00"));
    anaEkraniAc();
    std::optional<OnayIstegi> soru;
    bool cevap = false;
    // Captures `cevap` by reference, so the same hook refuses the first time and agrees once the
    // variable is changed below.
    onayKancasi() = [&](QWidget*, const OnayIstegi& istek, OnayCevabi cevapla) {
        soru = istek;
        cevapla(cevap);
    };
    menudenSec(QStringLiteral("Lise"), QStringLiteral("sil"));
    ASSERT_TRUE(soru);
    EXPECT_EQ(soru->baslik, QStringLiteral("Okul silinsin mi?"));
    EXPECT_EQ(soru->metin,
              QStringLiteral("\"Lise\" ve içindeki bütün sınıf, öğretmen, ders ve program bilgileri "
                             "silinecek. Bu işlem geri alınamaz."));
    EXPECT_EQ(soru->secenekler.evet, QStringLiteral("Sil"));
    EXPECT_TRUE(dosyasiVar(okul.id)) << "Vazgeç keeps the file";
    EXPECT_EQ(kartAdlari(), QStringList{QStringLiteral("Lise")});

    cevap = true;
    menudenSec(QStringLiteral("Lise"), QStringLiteral("sil"));
    EXPECT_FALSE(dosyasiVar(okul.id));
    // With the last school gone the page goes back to the text for an empty list.
    EXPECT_NE(bul<QWidget>(QStringLiteral("bosListe")), nullptr);
}

TEST_F(AnaEkranTesti, KoyuBolumTemayiDegistiripYazar) {
    anaEkraniAc();
    auto* anahtar = bul<BolumluDugme>(QStringLiteral("temaSecimi"));
    ASSERT_NE(anahtar, nullptr);
    EXPECT_EQ(anahtar->secili(), 0);
    tikla(anahtar->bolum(2));
    EXPECT_EQ(temaModu().deger(), TemaSecimi::koyu);
    // The choice is written at the press, and the stored word must read back as the same choice,
    // or the next start would open in another theme.
    EXPECT_EQ(depo->ayar(QStringLiteral("tema")), QStringLiteral("koyu"));
    EXPECT_EQ(temaSecimiAyardan(depo->ayar(QStringLiteral("tema"))), TemaSecimi::koyu);
    // The switch is looked up anew, as the page may have been rebuilt for the new theme.
    EXPECT_EQ(bul<BolumluDugme>(QStringLiteral("temaSecimi"))->secili(), 2);
}

TEST_F(AnaEkranTesti, OkunamayanDepoHatayiGosterir) {
    // A plain file where the store expects its folder, so that the listing itself fails and not
    // merely one school.
    QFile dosya(klasor.filePath(QStringLiteral("dosya")));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.close();
    depo = std::make_unique<DosyaDeposu>(dosya.fileName());
    anaEkraniAc();
    auto* hata = bul<QLabel>(QStringLiteral("yuklemeHatasi"));
    ASSERT_NE(hata, nullptr);
    EXPECT_TRUE(hata->text().startsWith(QStringLiteral("Kayıtlar okunamadı: ")));
    // The text must go on after its fixed beginning, that is, give the cause.
    EXPECT_GT(hata->text().size(), QStringLiteral("Kayıtlar okunamadı: ").size());
    EXPECT_NE(bul<QWidget>(QStringLiteral("yeniOkul")), nullptr) << "the actions stay usable";
}

TEST_F(AnaEkranTesti, KapananOkulListeyiDosyaOkumadanGunceller) {
    kayitliOkul(QStringLiteral("Birinci"), QStringLiteral("2026-01-01T10:00:00"));
    kayitliOkul(QStringLiteral("İkinci"), QStringLiteral("2025-01-01T10:00:00"));
    AnaEkran* ekran = anaEkraniAc();
    ASSERT_EQ(kartAdlari(), (QStringList{QStringLiteral("Birinci"), QStringLiteral("İkinci")}));

    // The last card is the older school, "İkinci", so that a change has to move it to the top.
    tikla(gezgin.findChildren<OkulKarti*>().last());
    auto* okulEkrani = bul<OkulEkrani>(QStringLiteral("okulEkrani"));
    ASSERT_NE(okulEkrani, nullptr);
    okulEkrani->durum().degistir([](Okul& o) { o.ad = QStringLiteral("İkinci Lise"); });
    // A school written behind the page's back must not show up: the list is not read again.
    DosyaDeposu(klasor.path()).kaydet([] {
        Okul baska;
        baska.id = QStringLiteral("baska");
        baska.ad = QStringLiteral("Başka");
        return baska;
    }());

    tikla(bul<QToolButton>(QStringLiteral("geriDon")));
    // The edited school is now the newest and stands first, with its new name.
    EXPECT_EQ(kartAdlari(), (QStringList{QStringLiteral("İkinci Lise"), QStringLiteral("Birinci")}));
    // Still two, although three files lie in the folder: the page took the changed school from the
    // screen that closed.
    EXPECT_EQ(ekran->okulListesi().okullar()->size(), 2);
    EXPECT_TRUE(Gezgin::ondeMi(ekran));
}

TEST_F(AnaEkranTesti, OrnekOkulOnIkiSinifiylaAcilir) {
    anaEkraniAc();
    tikla(bul<QWidget>(QStringLiteral("ornekOkul")));
    ASSERT_NE(bul<QWidget>(QStringLiteral("ornekPenceresi")), nullptr);
    // The number of samples on offer; it is checked again in the keyboard test and has to follow
    // when a sample is added or removed.
    EXPECT_EQ(gezgin.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^ornek-"))).size(), 8);

    tikla(bul<QWidget>(QStringLiteral("ornek-anadolu-kucuk")));
    auto* okulEkrani = bul<OkulEkrani>(QStringLiteral("okulEkrani"));
    ASSERT_NE(okulEkrani, nullptr);
    EXPECT_EQ(okulEkrani->okul()->siniflar.size(), 12);
    EXPECT_EQ(okulEkrani->okul()->ad, QStringLiteral("Küçük Anadolu Lisesi (12 şube) — örnek"));
    // A sample opens on the timetable page, where a new empty school opens on the general one.
    EXPECT_EQ(okulEkrani->sayfa(), Bolum::program);
    // The school was saved on opening, before any change was made to it.
    ASSERT_EQ(depo->okullar().size(), 1);
    EXPECT_EQ(depo->okullar()[0].id, okulEkrani->okul()->id);
}

// The samples are a list to the keyboard: Down and Up go from card to card, Enter opens one.
TEST_F(AnaEkranTesti, OrnekKartlariAsagiYukariOklariylaGezilir) {
    anaEkraniAc();
    auto* ornek = bul<QWidget>(QStringLiteral("ornekOkul"));
    // The reason for the focus matters: the focus ring is checked below and belongs to the use of
    // the keyboard.
    ornek->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ornek, Qt::Key_Space);
    bekle();
    QList<QWidget*> kartlar = gezgin.findChildren<QWidget*>(QRegularExpression(QStringLiteral("^ornek-")));
    // Sorted by their height on the page, since the order of findChildren is that of the objects
    // and need not be the one the user sees.
    std::sort(kartlar.begin(), kartlar.end(), [this](QWidget* a, QWidget* b) {
        return a->mapTo(&gezgin, QPoint()).y() < b->mapTo(&gezgin, QPoint()).y();
    });
    ASSERT_EQ(kartlar.size(), 8);
    ASSERT_EQ(QApplication::focusWidget(), kartlar[0]) << "the dialog opens on its first card";
    EXPECT_TRUE(halkaCizili(kartlar[0]));
    // The key goes to whichever widget has the focus at that moment, so every step starts where
    // the one before ended.
    const auto bas = [](Qt::Key tus, int kez) {
        for (int i = 0; i < kez; ++i) QTest::keyClick(QApplication::focusWidget(), tus);
    };
    bas(Qt::Key_Down, 2);
    EXPECT_EQ(QApplication::focusWidget(), kartlar[2]);
    EXPECT_TRUE(halkaCizili(kartlar[2]));
    bas(Qt::Key_Up, 1);
    EXPECT_EQ(QApplication::focusWidget(), kartlar[1]);
    // From card 1 one step reaches the first card and three are left over; later 12 steps down
    // from there pass the last card by five. The focus must stop at both ends and not wrap round
    // or leave the list.
    bas(Qt::Key_Up, 4);
    EXPECT_EQ(QApplication::focusWidget(), kartlar[0]) << "the first card keeps the focus";
    bas(Qt::Key_Down, 12);
    EXPECT_EQ(QApplication::focusWidget(), kartlar[7]) << "the last card keeps the focus";
    // Read before Return, as opening the sample closes the dialog together with its cards. The
    // school's name may go on after the card's title, so only the beginning is compared.
    const QString ad = kartlar[7]->findChildren<QLabel*>().first()->text();
    bas(Qt::Key_Return, 1);
    bekle();
    auto* okulEkrani = bul<OkulEkrani>(QStringLiteral("okulEkrani"));
    ASSERT_NE(okulEkrani, nullptr);
    EXPECT_TRUE(okulEkrani->okul()->ad.startsWith(ad)) << okulEkrani->okul()->ad.toStdString();
}

TEST_F(AnaEkranTesti, AyniOrnekIkiKezIkiAyriOkulVerir) {
    anaEkraniAc();
    for (int i = 0; i < 2; ++i) {
        tikla(bul<QWidget>(QStringLiteral("ornekOkul")));
        tikla(bul<QWidget>(QStringLiteral("ornek-fen-lisesi")));
        tikla(bul<QToolButton>(QStringLiteral("geriDon")));
    }
    const QList<Okul> okullar = depo->okullar();
    ASSERT_EQ(okullar.size(), 2);
    EXPECT_NE(okullar[0].id, okullar[1].id);
    EXPECT_EQ(okullar[0].ad, okullar[1].ad);
    // The id and the time are made equal in a copy, so that one comparison covers the whole
    // remaining content. A field added to the school later is then compared as well.
    Okul ikinci = okullar[1];
    ikinci.id = okullar[0].id;
    ikinci.guncelleme = okullar[0].guncelleme;
    EXPECT_EQ(ikinci, okullar[0]) << "apart from id and update time the schools are equal";
    EXPECT_EQ(kartAdlari().size(), 2);
}

TEST_F(AnaEkranTesti, OrnekPenceresiKapatinceHicbirSeyYapmaz) {
    anaEkraniAc();
    tikla(bul<QWidget>(QStringLiteral("ornekOkul")));
    // In this dialog the button named "onayla" merely closes it; a sample is chosen by pressing
    // its card.
    tikla(bul<QPushButton>(QStringLiteral("onayla")));
    EXPECT_EQ(bul<QWidget>(QStringLiteral("ornekPenceresi")), nullptr);
    EXPECT_TRUE(depo->okullar().isEmpty());
}

// A run belongs to the school and not to its screen: it goes on after the screen closes, is found
// again when the school is reopened, and its timetable reaches the card, the file and the next
// edit.
TEST_F(AnaEkranTesti, DagitimSurerkenCikilanOkulunProgramiKartaVeSonrakiAcilisaUlasir) {
    const Okul okul = dersliOkul();
    anaEkraniAc();
    tikla(kart(okul.id));
    tikla(bul<QPushButton>(QStringLiteral("dagit")));  // a search of 20 s
    ASSERT_TRUE(okulEkrani()->durum().dagitimBaslangici());
    geriDon();
    // The run has not delivered anything yet, so the card still says that there is no timetable.
    EXPECT_EQ(programEtiketi(okul.id), QStringLiteral("Program yok"));

    // Opened again while it runs: the same run's progress, and no way to start a second.
    tikla(kart(okul.id));
    ASSERT_NE(okulEkrani(), nullptr);
    EXPECT_TRUE(okulEkrani()->durum().dagitimBaslangici());
    auto* ilerleme = bul<QWidget>(QStringLiteral("ilerlemeKarti"));
    ASSERT_NE(ilerleme, nullptr);
    EXPECT_TRUE(ilerleme->isVisible());
    EXPECT_FALSE(bul<QPushButton>(QStringLiteral("dagit"))->isEnabled());
    geriDon();

    dagitimlariDurdur();  // the search ends with its best timetable
    // The cards are drawn anew when it lands; a new card shows on the next turn of the event loop.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // An empty label means that the card is missing while the list is redrawn. Without
            // that test the wait would end too early, with no card to look at.
            const QString etiket = programEtiketi(okul.id);
            return !etiket.isEmpty() && etiket != QStringLiteral("Program yok");
        },
        30000));
    EXPECT_EQ(programEtiketi(okul.id), QStringLiteral("Program hazır"));
    ASSERT_TRUE(depo->okullar().at(0).program);

    tikla(kart(okul.id));
    ASSERT_NE(okulEkrani(), nullptr);
    ASSERT_TRUE(okulEkrani()->okul()->program);
    EXPECT_EQ(bul<QWidget>(QStringLiteral("ilerlemeKarti"))->isVisible(), false);
    // A change after the result has landed: had the reopened school been without the timetable,
    // this save would write it away.
    okulEkrani()->durum().degistir([](Okul& o) { o.ad = QStringLiteral("Küçük Anadolu Lisesi"); });
    geriDon();
    const Okul kayitli = depo->okullar().at(0);
    EXPECT_EQ(kayitli.ad, QStringLiteral("Küçük Anadolu Lisesi"));
    EXPECT_TRUE(kayitli.program) << "the next save keeps the timetable";
}

TEST_F(AnaEkranTesti, KaydedilemeyenOkuldanCikincaSoylenirDegisiklikKaybolmaz) {
    // The real notice time: a loaded machine can take longer than a scaled one to show the list again.
    zamanOlcegi() = 1.0;
    // `depo` owns the store; the bare pointer is kept to switch the failure on and off and must
    // not be used once `depo` is replaced.
    auto* dolu = new DoluDepo(klasor.path());
    depo.reset(dolu);
    const Okul okul = kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-05-01T08:00:00"));
    const QByteArray eski = dosyaOku(okulDosyasi(okul.id));
    anaEkraniAc();
    // Set after the school has been saved and listed, so that the edit below is the first save to
    // fail. The text has the form of the store's own message.
    dolu->hata =
        QStringLiteral("Dosya yazılamadı: ") + okulDosyasi(okul.id) + QStringLiteral(": diskte yer kalmadı");
    tikla(kart(okul.id));
    auto* ad = bul<QLineEdit>(QStringLiteral("okulAdi"));
    ASSERT_NE(ad, nullptr);
    QTest::keyClicks(ad, QStringLiteral(" Merkez"));
    auto* kayit = bul<QWidget>(QStringLiteral("kayitDurumu"));
    // The tooltip of the save mark is empty until there is something to tell, so this waits for
    // the first failed attempt.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !kayit->toolTip().isEmpty(); }, 5000));
    EXPECT_TRUE(kayit->toolTip().contains(QStringLiteral("Kaydedilemedi, tekrar denenecek")));
    EXPECT_TRUE(kayit->toolTip().contains(QStringLiteral("diskte yer kalmadı")))
        << kayit->toolTip().toStdString();

    geriDon();
    EXPECT_TRUE(bildirim().startsWith(QStringLiteral("\"Lise Merkez\" kaydedilemedi: Dosya yazılamadı: ")))
        << bildirim().toStdString();
    EXPECT_TRUE(bildirim().contains(QStringLiteral("diskte yer kalmadı")));
    // The card shows the name as edited, while the file still holds the old bytes: the change
    // lives on in memory until a save succeeds.
    EXPECT_EQ(kartAdlari(), QStringList{QStringLiteral("Lise Merkez")});
    EXPECT_EQ(dosyaOku(okulDosyasi(okul.id)), eski);

    // Space is freed: the retry behind the page saves the change.
    dolu->hata.reset();
    // One wait of 3000 ms before the next attempt and 5000 ms to spare.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return dosyaOku(okulDosyasi(okul.id)) != eski; }, yenidenDenemeMs + 5000));
    EXPECT_EQ(depo->okullar().at(0).ad, QStringLiteral("Lise Merkez"));
}

// The first pass has the damaged file alone, the second a readable school beside it. In both the
// file gets its own card and the text for an empty list stays away, since it would tell the user
// that nothing is there.
TEST_F(AnaEkranTesti, AcilamayanOkulDosyasiAdiVeNedeniyleGorunurDokunulmaz) {
    for (const bool baskaOkulVar : {false, true}) {
        SCOPED_TRACE(baskaOkulVar);
        if (baskaOkulVar) kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-05-01T08:00:00"));
        QDir().mkpath(klasor.filePath(QStringLiteral("okullar")));
        // JSON that breaks off after a key, as a file cut short would.
        const QByteArray bozuk = "{\"id\":\"x\",\"ad\":";
        dosyaYaz(okulDosyasi(QStringLiteral("bozuk")), bozuk);
        anaEkraniAc();
        auto* dosya = bul<QWidget>(QStringLiteral("acilamayanDosya"));
        ASSERT_NE(dosya, nullptr);
        EXPECT_TRUE(dosya->isVisibleTo(&gezgin));
        EXPECT_EQ(dosya->findChild<QLabel*>(QStringLiteral("dosyaAdi"))->text(),
                  QStringLiteral("bozuk.json"));
        EXPECT_TRUE(dosya->findChild<QLabel*>(QStringLiteral("acilamamaNedeni"))
                        ->text()
                        .startsWith(QStringLiteral("Dosya okunamadı: bozuk.json (")));
        EXPECT_EQ(bul<QWidget>(QStringLiteral("bosListe")), nullptr);
        EXPECT_EQ(kartAdlari().size(), baskaOkulVar ? 1 : 0);
        // Compares the bytes: listing a file that cannot be read must not rewrite or repair it.
        EXPECT_EQ(dosyaOku(okulDosyasi(QStringLiteral("bozuk"))), bozuk);
        gezgin.ustRota()->kapat();
        bekle();
    }
}

// A copy made outside the program has another file name but the same id inside. If the id decided
// where to save, an edit of the copy would land in the original.
TEST_F(AnaEkranTesti, KopyalanmisDosyadakiDegisiklikAsilDosyayaYazilmaz) {
    const Okul okul = kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-05-01T08:00:00"));
    const QByteArray asil = dosyaOku(okulDosyasi(okul.id));
    dosyaYaz(okulDosyasi(okul.id + QStringLiteral(" - Kopya")), asil);
    anaEkraniAc();
    EXPECT_EQ(kartAdlari(), (QStringList{QStringLiteral("Lise"), QStringLiteral("Lise")}));
    // The card is found by the name of its file, since the id inside is the same for both.
    tikla(kart(okul.id + QStringLiteral(" - Kopya")));
    QTest::keyClicks(bul<QLineEdit>(QStringLiteral("okulAdi")), QStringLiteral(" (yedek)"));
    geriDon();
    EXPECT_EQ(dosyaOku(okulDosyasi(okul.id)), asil);
    EXPECT_EQ(okulDosyasiOku(okulDosyasi(okul.id + QStringLiteral(" - Kopya"))).ad,
              QStringLiteral("Lise (yedek)"));
    EXPECT_EQ(kartAdlari().size(), 2);
}

}  // namespace

// A file panel is a window of its own. Saved, cancelled or failed, once it closes the keys go on in
// the backups window from the button that opened it, never to the home screen beneath.
TEST_F(AnaEkranTesti, DosyaPaneliKapanincaTuslarYedeklerPenceresindeKalir) {
    kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-05-01T08:00:00"));
    // The path the panel gives back, or none when it is cancelled. The last one lies in a folder
    // that does not exist, so the writing itself fails.
    const struct {
        const char* ad;
        std::optional<QString> secilen;
    } durumlar[] = {
        {"vazgeçildi", std::nullopt},
        {"kaydedildi", klasor.filePath(QStringLiteral("okullar-tasima"))},
        {"yazılamadı", klasor.filePath(QStringLiteral("olmayan/klasor/okullar"))},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        anaEkraniAc();
        int acilis = 0;
        // Replaces the desktop's file panel with a real window that takes the activation and gives
        // it back, since the loss of focus comes from just that. `secilen` is captured by value
        // and so does not depend on the loop variable.
        kayitYeriSec() = [&acilis, secilen = d.secilen](QWidget* yer, const QString&, YolCevabi cevap) {
            ++acilis;
            QDialog panel(yer->window());
            // exec() does not return until the panel closes, so the closing has to be queued
            // beforehand. It waits for the panel to be active, or the main window would not have
            // lost its activation.
            QTimer::singleShot(0, &panel, [&panel, secilen] {
                EXPECT_TRUE(QTest::qWaitForWindowActive(&panel));
                secilen ? panel.accept() : panel.reject();
            });
            panel.exec();
            // The desktop hands the activation back to the window underneath.
            yer->window()->activateWindow();
            cevap(secilen);
        };
        tikla(QStringLiteral("yedeklerDugmesi"));
        auto* kaydet = bul<QPushButton>(QStringLiteral("dosyayaKaydet"));
        ASSERT_NE(kaydet, nullptr);
        kaydet->setFocus(Qt::TabFocusReason);
        // The export is read and written on the store's thread, the panel shown between.
        QTest::keyClick(gezgin.windowHandle(), Qt::Key_Space);
        // The panel has been shown, the button is free again and the store's thread is idle. Any
        // one of these alone can hold while the export is still going on.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return acilis == 1 && kaydet->isEnabled() && depoIsParcacigi().activeThreadCount() == 0; },
            10000));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&gezgin));
        bekle();
        EXPECT_EQ(QApplication::focusWidget(), kaydet);

        // Having the focus is not enough; the key must also arrive. A second panel shows that it
        // did.
        QTest::keyClick(gezgin.windowHandle(), Qt::Key_Space);
        EXPECT_TRUE(QTest::qWaitFor([&] { return acilis == 2; }, 10000)) << "Space presses the button again";
        // A key that reached the home screen beneath could have set off one of its buttons, such
        // as that of the tour.
        EXPECT_FALSE(Tanitim::tur().acik());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&gezgin));
        bekle();
        Rota* yedekler = gezgin.ustRota();
        // Twelve steps of Tab must stay within the backups window; the number in the message tells
        // at which step the focus left it.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(gezgin.windowHandle(), Qt::Key_Tab);
            EXPECT_TRUE(yedekler->isAncestorOf(QApplication::focusWidget())) << i;
        }
        // Return on whatever has the focus now must not open the school whose card lies
        // underneath.
        QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
        bekle();
        EXPECT_EQ(okulEkrani(), nullptr);
        while (gezgin.rotalar().size() > 0) gezgin.ustRota()->kapat();
        bekle();
    }
}

// Back from a school by keyboard, the focus is on that school's card, with its ring; Escape on the
// backups window brings it back to the button that opened it, though the list is read anew.
TEST_F(AnaEkranTesti, KlavyeyleDonuslerdeOdakKartaVeDugmeye) {
    kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-05-01T08:00:00"));
    // The older of the two, so its card is the second one: focus that merely fell to the first
    // card would be noticed.
    const Okul ikinci = kayitliOkul(QStringLiteral("Ortaokul"), QStringLiteral("2025-04-01T08:00:00"));
    anaEkraniAc();
    ASSERT_TRUE(QTest::qWaitFor([&] { return kart(ikinci.id) != nullptr; }, 5000));
    kart(ikinci.id)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
    bekle();
    ASSERT_NE(okulEkrani(), nullptr);
    bul<QToolButton>(QStringLiteral("geriDon"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Space);
    bekle();
    ASSERT_EQ(okulEkrani(), nullptr);
    ASSERT_NE(kart(ikinci.id), nullptr);
    // The card is looked up again after the return, as the list may have been redrawn while the
    // school was open.
    EXPECT_EQ(QApplication::focusWidget(), kart(ikinci.id));
    EXPECT_TRUE(halkaCizili(kart(ikinci.id)));

    bul<QWidget>(QStringLiteral("yedeklerDugmesi"))->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
    bekle();
    ASSERT_NE(gezgin.findChild<YedeklerPenceresi*>(), nullptr);
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Escape);
    // The list is read again after the window closes, and the screen built anew.
    ASSERT_TRUE(depoIsParcacigi().waitForDone(20000));
    bekle();
    // The button is found anew at each try, since the rebuilt screen has another one of the same
    // name and an earlier pointer could be dead.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() == bul<QWidget>(QStringLiteral("yedeklerDugmesi")); },
        5000));
    EXPECT_TRUE(halkaCizili(bul<QWidget>(QStringLiteral("yedeklerDugmesi"))));
}

// A restore by keys, with the real question, changes the list under the window; Escape then still brings
// the focus back to the button that opened it.
TEST_F(AnaEkranTesti, YedegeDonustenSonraEscapeOdagiDugmeyeVerir) {
    kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-05-01T08:00:00"));
    // The backup is taken between the two saves, so it holds "Lise" but not "Sonra". Its time is
    // given, which keeps the test apart from the clock.
    depo->yedekle(QStringLiteral("elle"), Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 9), QTime(8, 5))));
    kayitliOkul(QStringLiteral("Sonra"), QStringLiteral("2025-05-02T08:00:00"));
    anaEkraniAc();
    auto* acan = bul<QWidget>(QStringLiteral("yedeklerDugmesi"));
    acan->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
    ASSERT_TRUE(depoIsParcacigi().waitForDone(20000));
    bekle();
    auto* don = bul<QPushButton>(QStringLiteral("yedegeDon"));
    ASSERT_NE(don, nullptr);
    don->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Space);
    bekle();
    // Answers the question itself by its default key; no hook is set here, so the real dialog
    // opens and takes the focus for a while.
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
    // "Sonra" missing from the list is the sign that the restore has been carried out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return kartAdlari() == QStringList{QStringLiteral("Lise")}; }, 10000))
        << "restored";
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Escape);
    ASSERT_TRUE(depoIsParcacigi().waitForDone(20000));
    bekle();
    ASSERT_EQ(gezgin.findChild<YedeklerPenceresi*>(), nullptr);
    // The home screen is built anew for the restored list: its button of that name.
    const auto dugme = [this] { return bul<QWidget>(QStringLiteral("yedeklerDugmesi")); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == dugme(); }, 5000));
    EXPECT_TRUE(halkaCizili(dugme()));
}

// After the panel the import asks before it loads; once the question is answered from the keyboard,
// the focus is back on the button that began it.
TEST_F(AnaEkranTesti, YuklemeSorusuKapanincaOdakDosyadanYukleDugmesinde) {
    kayitliOkul(QStringLiteral("Lise"), QStringLiteral("2025-05-01T08:00:00"));
    const QString dosya = klasor.filePath(QStringLiteral("tasima.tevrine"));
    // The file to load is the store's own export, so that the import gets as far as its question.
    dosyaYaz(dosya, depo->disaAktar().metin.toUtf8());
    anaEkraniAc();
    // Like the hook for saving: a real window takes the activation and returns it before the
    // answer goes out, so the question opens after a true change of focus.
    okulDosyasiSec() = [dosya](QWidget* yer, YolCevabi cevap) {
        QDialog panel(yer->window());
        QTimer::singleShot(0, &panel, [&panel] {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&panel));
            panel.accept();
        });
        panel.exec();
        yer->window()->activateWindow();
        cevap(dosya);
    };
    tikla(QStringLiteral("yedeklerDugmesi"));
    Rota* yedekler = gezgin.ustRota();
    auto* yukle = bul<QPushButton>(QStringLiteral("dosyadanYukle"));
    yukle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Space);
    bekle();
    // The question is recognised by another route lying on top of the backups window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return gezgin.ustRota() != yedekler; }, 5000)) << "the question";
    ASSERT_TRUE(QTest::qWaitForWindowActive(&gezgin));
    EXPECT_TRUE(gezgin.ustRota()->isAncestorOf(QApplication::focusWidget()));
    // Escape declines. The focus must then be back on the button and not on the first widget of
    // the window.
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Escape);
    bekle();
    ASSERT_EQ(gezgin.ustRota(), yedekler);
    EXPECT_EQ(QApplication::focusWidget(), yukle);
    // No backup existed before, so an empty list serves here as the sign that the import went no
    // further.
    EXPECT_TRUE(depo->yedekler().isEmpty()) << "nothing was loaded";
}
