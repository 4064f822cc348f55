/*
 * Drives the backups window with clicks and keys over a real store in a temporary folder, then
 * checks the notice shown, the rows listed and the bytes on disk. The fixture swaps the file
 * dialogs and the confirmation for hooks: a dialog hook only keeps its callback, which dosyaSec
 * answers later, while the confirmation hook records the question and answers at once with
 * onayCevabi. File work runs on the store's thread, so ac, dosyaSec and the fixture's own tikla
 * wait for it to settle before they return. A typical test fills the store, calls ac, clicks,
 * answers the dialog if one is pending, and then reads bildirim, satirlar and sorular.
 */
#include "ekranlar/yedekler_penceresi.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "arayuz_yardimci.h"
#include "bilesenler/bildirim.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/acik_okullar.h"
#include "veri/dosya_deposu.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/ornek_okul.h"

namespace {

// Sorted, so that a comparison does not depend on the order in which the store or a parsed file
// gives its schools. Duplicate names stay, so a school present twice would fail the comparison.
QStringList okulAdlari(const QList<Okul>& okullar) {
    QStringList adlar;
    for (const Okul& o : okullar) adlar << o.ad;
    adlar.sort();
    return adlar;
}

// Holds one store and at most one pending dialog answer per test. Because the hooks are shared by
// the whole process and capture this object, they may not outlive the test; SetUp and TearDown
// therefore work as a pair.
class YedeklerTesti : public PencereTesti {
protected:
    // The base sets up gezgin first. The store then gets a subfolder of the temporary folder, so
    // files a test puts beside it are outside the store, and acikOkullar is built last because it
    // works on *depo.
    void SetUp() override {
        PencereTesti::SetUp();
        ASSERT_TRUE(klasor.isValid());
        depo = std::make_unique<DosyaDeposu>(klasor.filePath(QStringLiteral("veri")));
        acikOkullar = std::make_unique<AcikOkullar>(*depo);
        // Kept before the assignments below overwrite them: TearDown puts them back, and one test
        // puts them back early to see what the window does without the replacements.
        eskiAcma = okulDosyasiSec();
        eskiKayit = kayitYeriSec();
        // Stores the callback without calling it, as a dialog left open would. The window stays
        // busy until dosyaSec answers, which lets a test look at it, or close it, in between.
        okulDosyasiSec() = [this](QWidget*, YolCevabi cevap) {
            ++acmaSayisi;
            bekleyenCevap = std::move(cevap);
        };
        // Works like the opening hook and also records the suggested file name. An empty
        // onerilenAdlar therefore proves that no place to save was asked for.
        kayitYeriSec() = [this](QWidget*, const QString& ad, YolCevabi cevap) {
            onerilenAdlar << ad;
            bekleyenCevap = std::move(cevap);
        };
        // Answers inside the call, so a click that leads to a question has run through to its end
        // when tikla returns. onayCevabi is read at that moment, so a test may switch it between
        // two clicks.
        onayKancasi() = [this](QWidget*, const OnayIstegi& istek, OnayCevabi cevap) {
            sorular << istek;
            cevap(onayCevabi);
        };
        gezgin.sayfaAc(new QWidget);
    }

    // The dialog hooks go back before the base tears down, while this object still exists; a
    // lambda left in place would point to a dead fixture in the next test.
    void TearDown() override {
        okulDosyasiSec() = eskiAcma;
        kayitYeriSec() = eskiKayit;
        PencereTesti::TearDown();
    }

    // The store's jobs run on its thread; their outcomes come back as events. A job's outcome may start
    // the next one, the list read anew.
    static void isleriBekle() {
        // Each round first lets the running jobs finish and then delivers their outcomes, in that
        // order, since an outcome can start another job. A backup needs two rounds: the first ends
        // the backup and starts the reading of the list, the second ends that reading. Four rounds
        // leave room for longer chains such as read, ask, import and list.
        for (int i = 0; i < 4; ++i) {
            depoIsParcacigi().waitForDone();
            bekle();
        }
    }

    // A click, and then whatever file work it started, done.
    void tikla(QWidget* w, std::optional<QPoint> yer = std::nullopt) {
        // The base is named explicitly, since the plain name would call this function again. A
        // test that must look while a job is still running calls PencereTesti::tikla itself and so
        // skips the wait.
        PencereTesti::tikla(w, yer);
        isleriBekle();
    }
    // Declared here too because the overload above hides the base's functions of the same name.
    void tikla(const QString& ad) {
        PencereTesti::tikla(ad);
        isleriBekle();
    }

    // Opens the window from the top route and looks it up anew, so pencere refers to the latest
    // opening and not to one already closed. The callback fills cevap when the window closes; ac
    // does not clear it, so a test that opens the window twice resets it in between.
    void ac() {
        yedeklerPenceresiAc(gezgin.ustRota(), *depo, *acikOkullar, [this](bool degisti) { cevap = degisti; });
        isleriBekle();
        pencere = bul<YedeklerPenceresi>(QStringLiteral("yedeklerPenceresi"));
        ASSERT_NE(pencere, nullptr);
    }

    // The file dialog answers the pending request.
    void dosyaSec(std::optional<QString> yol) {
        // Fails if no dialog was asked for, or if the last one has already been answered.
        ASSERT_TRUE(bekleyenCevap);
        // The callback is taken out before it runs, so that a request made during the answer can
        // store its own without being wiped afterwards. An empty yol stands for a cancelled
        // dialog.
        auto cevapla = std::exchange(bekleyenCevap, nullptr);
        cevapla(std::move(yol));
        isleriBekle();
    }

    // Empty when no notice shows, so comparing with QString() checks for silence.
    QString bildirim() const { return bildirimMetinleri(gezgin).value(0); }

    // Searched again on each call, because the list is rebuilt after a job and row pointers from
    // before a click may be gone. Backups that cannot be read have rows of another name and are
    // not counted here.
    QList<QWidget*> satirlar() const {
        return pencere->findChildren<QWidget*>(QStringLiteral("yedekSatiri"));
    }

    // The titles in row order, newest backup first, so [0] is the one just taken.
    QStringList satirBasliklari() const {
        QStringList basliklar;
        for (QLabel* e : pencere->findChildren<QLabel*>(QStringLiteral("yedekBasligi")))
            basliklar << e->text();
        return basliklar;
    }

    // A path in the temporary folder: "x.tevrine" lies beside the store, "veri/okullar/a.json"
    // inside it.
    QString dosya(const QString& ad) const { return klasor.filePath(ad); }

    // School "A" and beside it "bozuk.json", whose bytes are no UTF-8.
    void okunamayanOkulluDepo() {
        // Saved first because this creates the school folder; yaz creates a file but no folder,
        // and would fail in an untouched store.
        depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
        yaz(bozukDosya(), bozukBaytlar);
    }
    QString bozukDosya() const { return dosya(QStringLiteral("veri/okullar/bozuk.json")); }
    // A missing or unreadable file gives an empty array, so a comparison with known bytes also
    // fails when the file has vanished.
    QByteArray diskteki(const QString& yol) const {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The bytes 0xFF and 0xFE never occur in UTF-8, so the text is refused although its shape is
    // that of a school. Tests compare the file with this value afterwards to prove that it was
    // neither repaired nor rewritten.
    const QByteArray bozukBaytlar = "{\"id\":\"bozuk\",\"ad\":\"\xff\xfe\"}";

    // Replaces a file that is already there. The data reaches the disk when f closes at the end of
    // the function, so the next line of a test can read it.
    void yaz(const QString& yol, const QByteArray& bayt) {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bayt);
    }

    // Members are destroyed in reverse order: acikOkullar goes before the store it works on, and
    // the folder is removed last, when nothing uses its files any more.
    QTemporaryDir klasor;
    std::unique_ptr<DosyaDeposu> depo;
    std::unique_ptr<AcikOkullar> acikOkullar;
    OkulDosyasiSecici eskiAcma;
    KayitYeriSecici eskiKayit;
    // The answer a file dialog still owes; empty when none is open.
    YolCevabi bekleyenCevap;
    int acmaSayisi = 0;
    QStringList onerilenAdlar;
    // The questions asked so far, in order. A size of 1 after a click shows that the user was
    // asked exactly once.
    QList<OnayIstegi> sorular;
    // Yes by default; a test sets it to false before the click whose question is to be declined.
    bool onayCevabi = true;
    // Empty while the window is open, then what its callback reported: true if schools changed.
    // That keeps "not closed yet" apart from "closed without a change".
    std::optional<bool> cevap;
    // Points to the window ac opened last and is good only until that window closes.
    YedeklerPenceresi* pencere = nullptr;
};

}  // namespace

// The label is looked for by name because it exists only when there is neither a readable nor an
// unreadable backup; later tests check that it is absent.
TEST_F(YedeklerTesti, YedekYokkenBosMetin) {
    ac();
    auto* bos = bul<QLabel>(QStringLiteral("yedekYok"));
    ASSERT_NE(bos, nullptr);
    EXPECT_EQ(
        bos->text(),
        QStringLiteral("Henüz yedek yok. Okul ekledikten sonra program her gün kendiliğinden yedek alır."));
    EXPECT_TRUE(satirlar().isEmpty());
}

TEST_F(YedeklerTesti, OkulYokkenSimdiYedekAlYedekAlmaz) {
    ac();
    tikla("simdiYedekAl");
    EXPECT_EQ(bildirim(), QStringLiteral("Yedeklenecek okul yok."));
    EXPECT_TRUE(satirlar().isEmpty());
}

// The school's name carries markup on purpose, to show that a name is displayed as text and not
// interpreted.
TEST_F(YedeklerTesti, SimdiYedekAlSatiriEkler) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("<b>Atatürk</b> Lisesi")));
    ac();
    tikla("simdiYedekAl");
    EXPECT_EQ(bildirim(), QStringLiteral("Yedek alındı."));
    ASSERT_EQ(satirlar().size(), 1);
    EXPECT_TRUE(satirBasliklari()[0].endsWith(QStringLiteral("  ·  Elle alınan yedek")));
    auto* okullar = pencere->findChild<QLabel*>(QStringLiteral("yedekOkullari"));
    EXPECT_EQ(okullar->textFormat(), Qt::PlainText);
    EXPECT_EQ(okullar->text(), QStringLiteral("1 okul: <b>Atatürk</b> Lisesi"));
    // A tooltip has no fixed plain format: Qt renders text that looks like markup as rich text.
    // The name must therefore arrive escaped here, while the label above shows it as it is.
    EXPECT_TRUE(okullar->toolTip().contains(QStringLiteral("&lt;b&gt;Atatürk&lt;/b&gt;")));
    // The label for files left out is built only when there are some, so its absence is the check.
    EXPECT_EQ(pencere->findChild<QLabel*>(QStringLiteral("yedegeGirmeyenler")), nullptr);
}

// A damaged file does not stop a backup. The readable school goes in, and the notice and the row
// both name the file that did not; the row's count of 1 covers "A" alone.
TEST_F(YedeklerTesti, SimdiYedekAlOkunamayanDosyayiBildirirSatirdaGosterir) {
    okunamayanOkulluDepo();
    ac();
    tikla("simdiYedekAl");
    EXPECT_EQ(bildirim(),
              QStringLiteral("Yedek alındı. Okunamayan 1 okul dosyası yedeğe girmedi: bozuk.json"));
    ASSERT_EQ(satirlar().size(), 1);
    EXPECT_EQ(pencere->findChild<QLabel*>(QStringLiteral("yedekOkullari"))->text(),
              QStringLiteral("1 okul: A"));
    auto* girmeyen = pencere->findChild<QLabel*>(QStringLiteral("yedegeGirmeyenler"));
    ASSERT_NE(girmeyen, nullptr);
    EXPECT_TRUE(girmeyen->isVisible());
    EXPECT_EQ(girmeyen->text(), QStringLiteral("Okunamayan 1 okul dosyası yedeğe girmedi: bozuk.json"));
    // Taking a backup may only read the damaged file; its bytes are the user's last copy.
    EXPECT_EQ(diskteki(bozukDosya()), bozukBaytlar);
}

// As with a backup, the readable school is exported and the damaged file is named in the notice.
TEST_F(YedeklerTesti, DisaAktarmaOkunamayanDosyayiBildirir) {
    okunamayanOkulluDepo();
    ac();
    tikla("dosyayaKaydet");
    dosyaSec(dosya(QStringLiteral("tasima")));
    EXPECT_EQ(bildirim(),
              QStringLiteral("Okullarınız dosyaya kaydedildi. Yeni bilgisayarda \"Dosyadan yükle\" ile "
                             "açın. Okunamayan 1 okul dosyası kaydedilen dosyaya girmedi: bozuk.json"));
    // The file is read back with the program's own parser, which shows that it can be loaded
    // again. It was chosen as "tasima" and is found under "tasima.tevrine".
    EXPECT_EQ(
        okulAdlari(
            okulDosyasiniCoz(QString::fromUtf8(diskteki(dosya(QStringLiteral("tasima.tevrine"))))).okullar),
        QStringList{QStringLiteral("A")});
    EXPECT_EQ(diskteki(bozukDosya()), bozukBaytlar);
}

// With only a damaged file in the store there is nothing to save, yet saying just "no school"
// would hide that a file exists. The two expected texts differ, so the second round cannot pass on
// the first round's notice.
TEST_F(YedeklerTesti, YalnizcaOkunamayanDosyaVarkenYedekVeDisaAktarmaOnuAdiylaSoyler) {
    const struct {
        const char* dugme;
        QString bildirim;
    } durumlar[] = {
        {"simdiYedekAl",
         QStringLiteral("Yedeklenecek okul yok. Okunamayan 1 okul dosyası yedeğe girmedi: bozuk.json")},
        {"dosyayaKaydet",
         QStringLiteral("Kaydedilecek okul yok. Okunamayan 1 okul dosyası kaydedilen dosyaya "
                        "girmedi: bozuk.json")},
    };
    // No school is saved in this test, so the folder has to be made before yaz can put a file into
    // it.
    QDir().mkpath(dosya(QStringLiteral("veri/okullar")));
    yaz(bozukDosya(), bozukBaytlar);
    ac();
    for (const auto& durum : durumlar) {
        SCOPED_TRACE(durum.dugme);
        tikla(durum.dugme);
        EXPECT_EQ(bildirim(), durum.bildirim);
        EXPECT_TRUE(satirlar().isEmpty());
        EXPECT_TRUE(onerilenAdlar.isEmpty()) << "nothing to save, so no place is asked for";
        EXPECT_EQ(diskteki(bozukDosya()), bozukBaytlar);
    }
}

// The one way back a damaged store has stays open: the file's bytes are kept and the restore goes on.
TEST_F(YedeklerTesti, JsonOlmayanDosyaVarkenYedegeDonusOnuSaklarSoylerSatirdaGosterir) {
    // B is backed up and deleted, then A and the damaged file are added. The store and the backup
    // thus share no school, and the result shows which side each one came from.
    depo->kaydet(adliOkul(QStringLiteral("b"), QStringLiteral("B")));
    depo->yedekle(QStringLiteral("elle"), Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 9), QTime(8, 5))));
    depo->sil(QStringLiteral("b"));
    okunamayanOkulluDepo();
    ac();
    tikla("yedegeDon");
    // A is gone: a restore replaces the whole set of schools and does not merge the backup into
    // it.
    EXPECT_EQ(okulAdlari(depo->okullar()), QStringList{QStringLiteral("B")});
    const QList<Yedek> yedekler = depo->yedekler();
    // The older backup and the safety backup taken before the restore. The newer one stands first,
    // and it owns the kept file.
    ASSERT_EQ(yedekler.size(), 2);
    ASSERT_EQ(yedekler[0].saklananlar.size(), 1);
    // The kept file by its name in "yedekler", where the user finds it.
    EXPECT_EQ(yedekler[0].saklananlar[0], yedekler[0].ad + QStringLiteral("--bozuk.json.saklanan"));
    EXPECT_EQ(bildirim(), QStringLiteral("Okullarınız 09.01.2025 08:05 yedeğine döndü. Okunamayan 1 okul "
                                         "dosyası olduğu gibi yedekler klasörüne saklandı: ") +
                              yedekler[0].saklananlar[0]);
    EXPECT_EQ(diskteki(dosya(QStringLiteral("veri/yedekler/")) + yedekler[0].saklananlar[0]), bozukBaytlar);
    ASSERT_EQ(satirlar().size(), 2);
    // A long line may be cut in the row, in which case the tooltip carries the full name; either
    // place is accepted.
    auto* saklanan = satirlar()[0]->findChild<QLabel*>(QStringLiteral("saklananlar"));
    ASSERT_NE(saklanan, nullptr);
    EXPECT_TRUE(saklanan->toolTip().contains(yedekler[0].saklananlar[0]) ||
                saklanan->text().contains(yedekler[0].saklananlar[0]))
        << saklanan->text().toStdString();
}

// A school file that is a link out of the school folder, which no restore or import writes, is named in
// their questions before anything starts, with what to do; a link inside the folder is no such file.
TEST_F(YedeklerTesti, DisariBaglananOkulDosyasiSorulardaNeYapilacagiylaAdlandirilir) {
    // Two links are set up: b.json leads out of the school folder and c.json to c-asil.json within
    // it. The warning is expected to name both, and a.json, an ordinary file, is not in it.
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    depo->kaydet(adliOkul(QStringLiteral("b"), QStringLiteral("B")));
    depo->kaydet(adliOkul(QStringLiteral("c"), QStringLiteral("C")));
    // The backup and the export are taken while all three are ordinary files. Made after the
    // links, they would depend on how the store reads through a link.
    depo->yedekle(QStringLiteral("elle"), Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 9), QTime(8, 5))));
    const QString disari = depo->disaAktar().metin;
    yaz(dosya(QStringLiteral("tasima.tevrine")), disari.toUtf8());
    const QString okullar = dosya(QStringLiteral("veri/okullar/"));
    ASSERT_TRUE(QFile::rename(okullar + QStringLiteral("b.json"), dosya(QStringLiteral("b.json"))));
    ASSERT_TRUE(QFile::link(dosya(QStringLiteral("b.json")), okullar + QStringLiteral("b.json")));
    ASSERT_TRUE(QFile::rename(okullar + QStringLiteral("c.json"), okullar + QStringLiteral("c-asil.json")));
    ASSERT_TRUE(QFile::link(okullar + QStringLiteral("c-asil.json"), okullar + QStringLiteral("c.json")));
    // A link inside the folder too: written through, one school would land in another's file.
    const QString uyari = QStringLiteral(
        "\n\nŞu okul dosyaları başka bir dosyaya bağlantı: b.json, c.json. Tevrine bir okulu bağlantının "
        "gösterdiği dosyaya yazmaz; %1 Önce her bağlantının yerine gösterdiği dosyanın bir kopyasını koyun, "
        "sonra yeniden deneyin.");
    ac();
    // Declined at first, so both questions can be read while nothing is changed.
    onayCevabi = false;
    tikla("yedegeDon");
    ASSERT_EQ(sorular.size(), 1);
    // The restore's question ends with the warning; the import's, below, only has to contain it,
    // since other text may follow. Both share one wording, and %1 takes the consequence for the
    // action at hand.
    EXPECT_TRUE(sorular[0].metin.endsWith(
        uyari.arg(QStringLiteral("yedek bu okulları tutuyorsa yedeğe dönülemez, hiçbir okul değişmez."))))
        << sorular[0].metin.toStdString();
    tikla("dosyadanYukle");
    dosyaSec(dosya(QStringLiteral("tasima.tevrine")));
    ASSERT_EQ(sorular.size(), 2);
    EXPECT_TRUE(sorular[1].metin.contains(uyari.arg(
        QStringLiteral("bu okullar değiştirilemediği için yükleme yapılmaz, hiçbir okul değişmez."))))
        << sorular[1].metin.toStdString();

    // The refusal stands when the user goes on, and nothing outside changes.
    const QByteArray disaridaki = diskteki(dosya(QStringLiteral("b.json")));
    // Now confirmed. The restore must still refuse, and the file the link points to, which holds
    // B, must keep its bytes.
    onayCevabi = true;
    tikla("yedegeDon");
    EXPECT_TRUE(bildirim().contains(QStringLiteral("başka bir dosyaya bağlantı")))
        << bildirim().toStdString();
    EXPECT_EQ(diskteki(dosya(QStringLiteral("b.json"))), disaridaki);
}

// A failed restore of the oldest of 20 backups keeps it: the list is read anew and the retry finds it.
TEST_F(YedeklerTesti, BasarisizDonustenSonraListeYenidenOkunurAyniYedegeYenidenDonulur) {
    // The backups run from 1 to 20 January and hold the name "A". The school is then saved as "A
    // yeni", so that a successful restore can be told from one that did nothing.
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    for (int gun = 1; gun <= 20; ++gun)
        depo->yedekle(QStringLiteral("gunluk"),
                      Zaman::qDateTimeden(QDateTime(QDate(2025, 1, gun), QTime(8, 5))));
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A yeni")));
    // A folder standing at this name makes the writing of a.json fail, which gives a restore that
    // breaks off after it has begun. Removing the folder later lets the same restore succeed.
    const QString engel = dosya(QStringLiteral("veri/okullar/a.json.yeni"));
    ASSERT_TRUE(QDir().mkpath(engel));
    ac();
    ASSERT_EQ(satirlar().size(), 20);
    const QStringList basliklarOnce = satirBasliklari();
    // Finds the last row, the oldest backup, at the moment of the click. The list is rebuilt after
    // the failed attempt, so a button kept from before could not be used again.
    const auto enEskiyeDon = [this] {
        tikla(satirlar().last()->findChild<QPushButton*>(QStringLiteral("yedegeDon")));
    };
    enEskiyeDon();
    EXPECT_TRUE(bildirim().startsWith(QStringLiteral("Yedeğe dönülemedi: Dosya yazılamadı: ")))
        << bildirim().toStdString();
    // The same 20 titles as before: the failed attempt neither pushed out an old backup nor left a
    // new one in the list.
    EXPECT_EQ(satirBasliklari(), basliklarOnce);
    ASSERT_TRUE(QDir().rmdir(engel));
    enEskiyeDon();
    EXPECT_EQ(bildirim(), QStringLiteral("Okullarınız 01.01.2025 08:05 yedeğine döndü."));
    EXPECT_EQ(okulAdlari(depo->okullar()), QStringList{QStringLiteral("A")});
    // The restore takes a safety backup and the count still stays at 20, so another backup made
    // room for it. The next check makes sure that it was not the one just restored.
    EXPECT_EQ(satirlar().size(), 20);
    EXPECT_TRUE(satirBasliklari().contains(basliklarOnce.last())) << "the backup restored stays";
}

// A pipe chosen in the file panel would make the read wait for a writer that never comes.
TEST_F(YedeklerTesti, DuzenliDosyaOlmayanSecilinceHemenSoyler) {
    const QString boru = dosya(QStringLiteral("boru.tevrine"));
    // mkfifo takes the path as bytes, so encodeName converts it to the form the file system uses;
    // 0 means the pipe was made.
    ASSERT_EQ(::mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
    ac();
    tikla("dosyadanYukle");
    dosyaSec(boru);
    EXPECT_EQ(bildirim(),
              QStringLiteral("Dosya okunamadı: ") + boru + QStringLiteral(": düzenli bir dosya değil"));
    // The refusal comes before the file is read, so there is nothing to ask about.
    EXPECT_TRUE(sorular.isEmpty());
}

// The window grows with its list while it fits: the new row is shown whole, with no scroll bar.
// The window's notices stand clear of its buttons: at the foot of a tall window, under the window;
// in a low one, which the window fills, above its buttons.
TEST_F(YedeklerTesti, BildirimDugmeleriOrtmez) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    // The first height leaves free space below the window and the second leaves none; these are
    // the two cases in which the notice is placed differently.
    for (const int yukseklik : {900, 480}) {
        SCOPED_TRACE(yukseklik);
        gezgin.resize(900, yukseklik);
        ac();
        tikla("simdiYedekAl");
        const QList<Bildirim*> gorunenler = gorunenBildirimler(gezgin);
        ASSERT_FALSE(gorunenler.isEmpty());
        // The newest notice is the last in the list.
        Bildirim* gorunen = gorunenler.last();
        EXPECT_TRUE(gezgin.rect().contains(gorunen->geometry()));
        for (const char* ad : {"simdiYedekAl", "yedeklerKapat", "dosyayaKaydet", "dosyadanYukle"}) {
            auto* dugme = bul<QPushButton>(QString::fromLatin1(ad));
            // The notice's geometry is in gezgin's coordinates, so each button is mapped to them
            // before the two are compared.
            const QRect yer(dugme->mapTo(&gezgin, QPoint(0, 0)), dugme->size());
            EXPECT_FALSE(gorunen->geometry().intersects(yer)) << ad;
        }
        const QRect kutu(pencere->mapTo(&gezgin, QPoint(0, 0)), pencere->size());
        // One check for both heights: at 900 the notice must lie clear of the window, at 480 it
        // must overlap it. In the second case only the buttons have to stay free.
        EXPECT_EQ(gorunen->geometry().intersects(kutu), yukseklik == 480);
        // Window and notice are both closed before the next height, so that the lookups by name
        // and the list of notices cannot pick up leftovers from this round.
        rotayiKapat(pencere);
        bekle();
        gorunen->kapat();
    }
}

// A new row may not make the window taller or move "Kapat", so a second click at the same spot
// still hits it. The row has to be reachable by scrolling instead.
TEST_F(YedeklerTesti, YeniSatirListedeKaydirilirKapatYerindeKalir) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    ac();
    auto* kapat = pencere->findChild<QPushButton*>(QStringLiteral("yedeklerKapat"));
    // Measured against the top-level window, so a shift of the whole dialog would be noticed as
    // well as one inside it.
    const auto yeri = [kapat] { return kapat->mapTo(kapat->window(), QPoint(0, 0)); };
    const QPoint once = yeri();
    const int onceki = pencere->height();
    tikla("simdiYedekAl");
    ASSERT_EQ(satirlar().size(), 1);
    EXPECT_EQ(pencere->height(), onceki);
    EXPECT_EQ(yeri(), once);
    // The new row is within reach: the body scrolls to it.
    auto* govde = pencere->findChild<QScrollArea*>(QStringLiteral("pencereGovdesi"));
    ASSERT_NE(govde, nullptr);
    auto* don = satirlar().last()->findChild<QPushButton*>(QStringLiteral("yedegeDon"));
    govde->ensureWidgetVisible(don);
    bekle();
    // In the viewport's coordinates, where being inside its rectangle means being fully in sight
    // and not just partly scrolled in.
    const QRect yer(don->mapTo(govde->viewport(), QPoint(0, 0)), don->size());
    EXPECT_TRUE(govde->viewport()->rect().contains(yer)) << yer.y() << " " << govde->viewport()->height();
}

// Fixed date and time, so the title can be compared in full: day, month and hour are padded to two
// digits, and the reason "gunluk" is shown as "Günlük yedek".
TEST_F(YedeklerTesti, SatirTarihSaatVeNedenGosterir) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    depo->yedekle(QStringLiteral("gunluk"), Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 9), QTime(8, 5))));
    ac();
    EXPECT_EQ(satirBasliklari(), QStringList{QStringLiteral("09.01.2025  08:05  ·  Günlük yedek")});
}

// The store is checked before the dialog is opened. Nothing is left pending, so the window is free
// again without an answer from dosyaSec.
TEST_F(YedeklerTesti, OkulYokkenDisaAktarmaKayitYeriSormaz) {
    ac();
    tikla("dosyayaKaydet");
    EXPECT_EQ(bildirim(), QStringLiteral("Kaydedilecek okul yok."));
    EXPECT_TRUE(onerilenAdlar.isEmpty());
    EXPECT_FALSE(pencere->mesgul());
}

// The suffix is compared with case: "x" becomes "x.tevrine", "y.tevrine" stays as it is, and
// "Z.TEVRINE" does not count as having it and becomes "Z.TEVRINE.tevrine".
TEST_F(YedeklerTesti, DisaAktarmaUzantiyiYalnizcaEksikseEkler) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    depo->kaydet(adliOkul(QStringLiteral("b"), QStringLiteral("B")));
    const struct {
        QString secilen;
        QString yazilan;
    } durumlar[] = {
        {QStringLiteral("x"), QStringLiteral("x.tevrine")},
        {QStringLiteral("y.tevrine"), QStringLiteral("y.tevrine")},
        {QStringLiteral("Z.TEVRINE"), QStringLiteral("Z.TEVRINE.tevrine")},
    };
    ac();
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.secilen.toStdString());
        tikla("dosyayaKaydet");
        // Busy from the moment the dialog opens until the file is written, which keeps a second
        // job from starting in between.
        EXPECT_TRUE(pencere->mesgul());
        dosyaSec(dosya(d.secilen));
        EXPECT_FALSE(pencere->mesgul());
        EXPECT_EQ(
            bildirim(),
            QStringLiteral("Okullarınız dosyaya kaydedildi. Yeni bilgisayarda \"Dosyadan yükle\" ile açın."));
        QFile yazilan(dosya(d.yazilan));
        ASSERT_TRUE(yazilan.open(QIODevice::ReadOnly));
        EXPECT_EQ(okulAdlari(okulDosyasiniCoz(QString::fromUtf8(yazilan.readAll())).okullar),
                  QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    }
    // Nothing may be left under the name as chosen, only under the name with the suffix.
    EXPECT_FALSE(QFile::exists(dosya(QStringLiteral("x"))));
    EXPECT_FALSE(QFile::exists(dosya(QStringLiteral("Z.TEVRINE"))));
    static const QRegularExpression ad(QStringLiteral("^Tevrine-okullar-\\d{4}-\\d{2}-\\d{2}\\.tevrine$"));
    // First the shape of the suggested name, then its exact value with today's date. value(0)
    // gives an empty text if no name was suggested, which fails here without an index error.
    EXPECT_TRUE(ad.match(onerilenAdlar.value(0)).hasMatch()) << onerilenAdlar.value(0).toStdString();
    EXPECT_EQ(onerilenAdlar.value(0), QStringLiteral("Tevrine-okullar-") +
                                          QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                                          QStringLiteral(".tevrine"));
    // None of the three targets existed beforehand, so there was nothing to confirm.
    EXPECT_TRUE(sorular.isEmpty());
}

// A cancelled dialog is no error: no notice appears, and the window only stops being busy.
TEST_F(YedeklerTesti, VazgecilenKayitYeriSessizBiter) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    ac();
    tikla("dosyayaKaydet");
    dosyaSec(std::nullopt);
    EXPECT_EQ(bildirim(), QString());
    EXPECT_FALSE(pencere->mesgul());
}

// The file dialog knows just the chosen name "x" and cannot warn about "x.tevrine". As the suffix
// is added after the choice, the window itself has to ask before it replaces that file.
TEST_F(YedeklerTesti, EklenenUzantiVarOlanDosyayiAdlandiriyorsaSorar) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    yaz(dosya(QStringLiteral("x.tevrine")), "eski");
    ac();
    onayCevabi = false;
    tikla("dosyayaKaydet");
    dosyaSec(dosya(QStringLiteral("x")));
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_EQ(sorular[0].secenekler.evet, QStringLiteral("Değiştir"));
    QFile eski(dosya(QStringLiteral("x.tevrine")));
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    // Declined, so the old content is untouched.
    EXPECT_EQ(eski.readAll(), QByteArray("eski"));
    // Closed here because the same QFile is opened again below, and opening one that is already
    // open fails.
    eski.close();
    EXPECT_FALSE(pencere->mesgul());

    // The same steps with consent: now the file is replaced and parses as an export holding "A".
    onayCevabi = true;
    tikla("dosyayaKaydet");
    dosyaSec(dosya(QStringLiteral("x")));
    ASSERT_TRUE(eski.open(QIODevice::ReadOnly));
    EXPECT_EQ(okulAdlari(okulDosyasiniCoz(QString::fromUtf8(eski.readAll())).okullar),
              QStringList{QStringLiteral("A")});
}

// The export does not create missing folders. Only the start of the notice is compared, since the
// reason behind it depends on the path and the system.
TEST_F(YedeklerTesti, YazilamayanDosyaBildirilir) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    ac();
    tikla("dosyayaKaydet");
    dosyaSec(dosya(QStringLiteral("olmayan/klasor/x")));
    EXPECT_TRUE(bildirim().startsWith(QStringLiteral("Dosya kaydedilemedi: "))) << bildirim().toStdString();
    EXPECT_FALSE(pencere->mesgul());
}

// Refused files must leave the store as it was: no question, no safety backup, the same school. In
// the second content the two schools fail for different reasons, and each is reported under its
// own id.
TEST_F(YedeklerTesti, JsonOlmayanDosyaBicimHatasiyiGosterirHicbirSeyDegismez) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    // Not JSON, and JSON whose only schools are nested far too deeply or hold a number out of range.
    const std::pair<QByteArray, QString> icerikler[] = {
        {"bu bir okul dosyası değil", QStringLiteral("Bu dosya bir Tevrine okul dosyası değil.")},
        {R"({"okullar":{"b":{"id":"b","ad":)" + QByteArray(50'000, '[') + QByteArray(50'000, ']') +
             R"(},"c":{"id":"c","ad":"C","saatSayisi":1e400}}})",
         QStringLiteral("Bu dosyadaki okulların hiçbiri okunamadı:\n• b: JSON 128 düzeyden derin iç içe\n"
                        "• c: sayı okunabilecek sınırların dışında: 1e400")}};
    ac();
    // The same path is rewritten for each content, so the second round also shows that nothing of
    // the first is remembered.
    for (const auto& [icerik, mesaj] : icerikler) {
        yaz(dosya(QStringLiteral("bozuk.tevrine")), icerik);
        tikla("dosyadanYukle");
        EXPECT_TRUE(pencere->mesgul());
        dosyaSec(dosya(QStringLiteral("bozuk.tevrine")));
        EXPECT_EQ(bildirim(), mesaj);
        EXPECT_TRUE(sorular.isEmpty());
        // The file is judged before the safety backup is taken; a refused file therefore adds none
        // to the list.
        EXPECT_TRUE(depo->yedekler().isEmpty());
        EXPECT_EQ(okulAdlari(depo->okullar()), QStringList{QStringLiteral("A")});
        EXPECT_FALSE(pencere->mesgul());
    }
}

TEST_F(YedeklerTesti, OkunamayanDosyaDosyaOkunamadiDer) {
    ac();
    tikla("dosyadanYukle");
    dosyaSec(dosya(QStringLiteral("olmayan.tevrine")));
    EXPECT_TRUE(bildirim().startsWith(QStringLiteral("Dosya okunamadı: "))) << bildirim().toStdString();
    // The reason is joined to the heading without repeating it; an error that already said
    // "okunamadı" would make the count 2.
    EXPECT_EQ(bildirim().count(QStringLiteral("okunamadı")), 1) << bildirim().toStdString();
    EXPECT_TRUE(bildirim().endsWith(QStringLiteral(": dosya ya da klasör bulunamadı")))
        << bildirim().toStdString();
}

// The file is an export of the very schools in the store, so both names appear twice in the
// question: once as contained in the file and once as about to be changed.
TEST_F(YedeklerTesti, YuklemeSorusuDegisecekOkullariAyricaSayar) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("Atatürk AL")));
    depo->kaydet(adliOkul(QStringLiteral("b"), QStringLiteral("Cumhuriyet MTAL")));
    const QString disari = depo->disaAktar().metin;
    yaz(dosya(QStringLiteral("tasima.tevrine")), disari.toUtf8());
    ac();
    onayCevabi = false;
    tikla("dosyadanYukle");
    dosyaSec(dosya(QStringLiteral("tasima.tevrine")));
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_EQ(sorular[0].baslik, QStringLiteral("2 okul yüklensin mi?"));
    EXPECT_EQ(sorular[0].metin,
              QStringLiteral(
                  "Dosyadaki okullar: Atatürk AL, Cumhuriyet MTAL.\n\nBu bilgisayarda zaten olan okullar "
                  "dosyadaki hâliyle değişecek: Atatürk AL, Cumhuriyet MTAL.\n\nYüklemeden önce şu anki "
                  "okullarınızın yedeği alınır."));
    EXPECT_EQ(sorular[0].secenekler.evet, QStringLiteral("Yükle"));
    // The question is not marked as dangerous; its text promises a backup of the present state
    // first.
    EXPECT_FALSE(sorular[0].secenekler.tehlikeli);
    // Cancelled: nothing changes and no backup is taken.
    EXPECT_TRUE(depo->yedekler().isEmpty());
    EXPECT_FALSE(pencere->mesgul());
}

// The question names every school of the file that will not be loaded, with its reason. A store with no
// school has nothing to back up first, and the question promises no backup.
TEST_F(YedeklerTesti, YuklemeSorusuOkunamayanOkullariNedenleriyleAdlandirir) {
    // Three schools, one of them readable. In "b" a number is given as text, so its name is still
    // known and is used in the question; in "t" the number 1e400 is beyond what a double can hold,
    // and it is listed by its key, not by its name "Taşan".
    yaz(dosya(QStringLiteral("tasima.tevrine")),
        R"({"tur":"tevrine-okullar","okullar":{"i":{"id":"i","ad":"İyi Lisesi"},)"
        R"("b":{"id":"b","ad":"Bozuk Lisesi","gunSayisi":"5"},"t":{"id":"t","ad":"Taşan","saatSayisi":1e400}}})");
    ac();
    tikla("dosyadanYukle");
    dosyaSec(dosya(QStringLiteral("tasima.tevrine")));
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_EQ(sorular[0].baslik, QStringLiteral("1 okul yüklensin mi?"));
    EXPECT_EQ(sorular[0].metin,
              QStringLiteral("Dosyadaki okullar: İyi Lisesi.\n\nŞu okullar okunamadığı için yüklenmeyecek:\n"
                             "• Bozuk Lisesi: \"gunSayisi\" bir sayı olmalı.\n"
                             "• t: sayı okunabilecek sınırların dışında: 1e400"));
    // The question was confirmed by default, and the one readable school was loaded although the
    // other two were not.
    EXPECT_EQ(bildirim(), QStringLiteral("1 okul yüklendi."));
    EXPECT_EQ(okulAdlari(depo->okullar()), QStringList{QStringLiteral("İyi Lisesi")});
    EXPECT_TRUE(depo->yedekler().isEmpty());
}

// A backup file that cannot be read is a row with its name and reason; one that holds a school that
// cannot be read names it in its row and in the restore's question.
TEST_F(YedeklerTesti, OkunamayanYedekVeOkunamayanOkulSatirdaVeSorudaNedeniyleGorunur) {
    // Of the two backup files, the first is readable but holds one school that is not. In the
    // second the unreadable number belongs to the backup itself, so the whole file counts as
    // unreadable.
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    // This local name hides the fixture's temporary folder for the rest of the test; dosya still
    // uses the member.
    const QString klasor = dosya(QStringLiteral("veri/yedekler/"));
    ASSERT_TRUE(QDir().mkpath(klasor));
    yaz(klasor + QStringLiteral("2025-01-09_08-05-07_elle.json"),
        R"({"surum":1,"tarih":"2025-01-09T08:05:07.000","neden":"elle","okullar":)"
        R"({"a":{"id":"a","ad":"A"},"t":{"id":"t","ad":"Taşan","gunSayisi":1e400}}})");
    yaz(klasor + QStringLiteral("2025-01-08_08-05-07_gunluk.json"),
        R"({"surum":1e400,"tarih":"2025-01-08T08:05:07.000","okullar":{}})");
    ac();
    // Only the readable backup counts as an ordinary row; the other is looked up below under its
    // own name.
    ASSERT_EQ(satirlar().size(), 1);
    auto* okunamayan = satirlar()[0]->findChild<QLabel*>(QStringLiteral("okunamayanOkullar"));
    ASSERT_NE(okunamayan, nullptr);
    const QString beklenen = QStringLiteral(
        "Okunamayan 1 okul (yedeğe dönülürse dosyası olduğu gibi geri yazılır): t (sayı okunabilecek "
        "sınırların "
        "dışında: 1e400)");
    // A text too long for the row is cut and then stands whole in the tooltip.
    EXPECT_TRUE(okunamayan->text() == beklenen || okunamayan->toolTip().contains(beklenen))
        << okunamayan->text().toStdString();
    const QList<QWidget*> bozuklar = pencere->findChildren<QWidget*>(QStringLiteral("okunamayanYedek"));
    ASSERT_EQ(bozuklar.size(), 1);
    EXPECT_EQ(bozuklar[0]->findChild<QLabel*>(QStringLiteral("yedekDosyaAdi"))->text(),
              QStringLiteral("2025-01-08_08-05-07_gunluk.json"));
    EXPECT_EQ(bozuklar[0]->findChild<QLabel*>(QStringLiteral("okunamamaNedeni"))->text(),
              QStringLiteral("sayı okunabilecek sınırların dışında: 1e400"));
    EXPECT_EQ(pencere->findChild<QLabel*>(QStringLiteral("yedekYok")), nullptr);

    // Declined, because only the wording matters here: the question warns that "t" would be
    // written back exactly as it stands in the backup.
    onayCevabi = false;
    tikla("yedegeDon");
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_TRUE(sorular[0].metin.endsWith(QStringLiteral(
        "\n\nŞu okullar okunamıyor; dosyaları olduğu gibi geri yazılır:\n• t: sayı okunabilecek "
        "sınırların dışında: 1e400")))
        << sorular[0].metin.toStdString();
}

// With no readable backup, the unreadable one is shown, not the text for no backups.
TEST_F(YedeklerTesti, YalnizcaOkunamayanYedekVarkenOGorunur) {
    const QString klasor = dosya(QStringLiteral("veri/yedekler/"));
    ASSERT_TRUE(QDir().mkpath(klasor));
    // JSON broken off after the key, as a file that was not written to its end would be.
    yaz(klasor + QStringLiteral("2025-01-08_08-05-07_gunluk.json"), "{\"okullar\":");
    ac();
    EXPECT_TRUE(satirlar().isEmpty());
    EXPECT_EQ(pencere->findChildren<QWidget*>(QStringLiteral("okunamayanYedek")).size(), 1);
    EXPECT_EQ(pencere->findChild<QLabel*>(QStringLiteral("yedekYok")), nullptr);
}

TEST_F(YedeklerTesti, YuklemeOkullariKaydederOncekiHalinYedeginiListelerKapatEvetDer) {
    // Both schools are exported and A is then deleted, so the import brings A back and overwrites
    // B. Only B may be named as changing.
    depo->kaydet(adliOkul(QStringLiteral("b"), QStringLiteral("B")));
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    yaz(dosya(QStringLiteral("tasima.tevrine")), depo->disaAktar().metin.toUtf8());
    depo->sil(QStringLiteral("a"));
    ac();
    tikla("dosyadanYukle");
    dosyaSec(dosya(QStringLiteral("tasima.tevrine")));
    ASSERT_EQ(sorular.size(), 1);
    // The full stop straight after "B" shows that the list of changing schools ends there.
    EXPECT_EQ(sorular[0].metin.count(QStringLiteral("değişecek: B.")), 1);
    EXPECT_EQ(bildirim(), QStringLiteral("2 okul yüklendi."));
    EXPECT_EQ(okulAdlari(depo->okullar()), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    // The store held a school before the import, so its state was backed up and is now listed
    // first.
    ASSERT_EQ(satirlar().size(), 1);
    EXPECT_TRUE(satirBasliklari()[0].endsWith(QStringLiteral("Dosyadan yüklemeden önce")));
    // The window remembers the change, and closing it with "Kapat" hands that same value to the
    // callback.
    EXPECT_TRUE(pencere->okullarDegisti());
    tikla("yedeklerKapat");
    EXPECT_EQ(cevap, true);
}

// The import keeps only the file it replaces; another damaged file it leaves alone is not named as kept.
TEST_F(YedeklerTesti, YuklemeYalnizcaDegistirdigiJsonOlmayanDosyayiSakladiginiSoyler) {
    // A second store in its own folder supplies an export with the id "bozuk". The import
    // therefore has to write bozuk.json, which in the store under test is damaged.
    DosyaDeposu aktaran(dosya(QStringLiteral("aktaran")));
    aktaran.kaydet(adliOkul(QStringLiteral("bozuk"), QStringLiteral("Onarılmış")));
    yaz(dosya(QStringLiteral("tasima.tevrine")), aktaran.disaAktar().metin.toUtf8());
    okunamayanOkulluDepo();
    // A second damaged file whose id is not in the export. The import has no reason to touch it,
    // so it must neither be named in the notice nor change.
    yaz(dosya(QStringLiteral("veri/okullar/baska.json")), "{\"id\":");
    ac();
    tikla("dosyadanYukle");
    dosyaSec(dosya(QStringLiteral("tasima.tevrine")));
    const QList<Yedek> yedekler = depo->yedekler();
    ASSERT_EQ(yedekler.size(), 1);
    // The kept file's name is the backup's name followed by "--" and the original file name, which
    // ties it to the backup that owns it.
    EXPECT_EQ(bildirim(), QStringLiteral("1 okul yüklendi. Okunamayan 1 okul dosyası olduğu gibi yedekler "
                                         "klasörüne saklandı: ") +
                              yedekler[0].ad + QStringLiteral("--bozuk.json.saklanan"));
    EXPECT_EQ(diskteki(dosya(QStringLiteral("veri/okullar/baska.json"))), QByteArray("{\"id\":"));
}

// The import accepts a file from the backups folder as it does an export. The backup is
// dereferenced directly, which holds because a school was saved just before and there was
// something to back up.
TEST_F(YedeklerTesti, YedekDosyasiDaYuklenebilir) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    const Yedek yedek = *depo->yedekle(QStringLiteral("elle"));
    depo->sil(QStringLiteral("a"));
    ac();
    tikla("dosyadanYukle");
    dosyaSec(klasor.filePath(QStringLiteral("veri/yedekler/") + yedek.ad + QStringLiteral(".json")));
    EXPECT_EQ(bildirim(), QStringLiteral("1 okul yüklendi."));
    EXPECT_EQ(okulAdlari(depo->okullar()), QStringList{QStringLiteral("A")});
}

// With no school in the store there is nothing to back up before the restore, and none is promised.
TEST_F(YedeklerTesti, OkulYokkenYedegeDonusYedekSozuVermez) {
    // The school is deleted after its backup, so the restore starts from an empty store.
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    depo->yedekle(QStringLiteral("gunluk"), Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 9), QTime(8, 5))));
    depo->sil(QStringLiteral("a"));
    ac();
    tikla("yedegeDon");
    ASSERT_EQ(sorular.size(), 1);
    // The whole question is compared, so a further sentence about later changes or a safety backup
    // would fail the test.
    EXPECT_EQ(sorular[0].metin, QStringLiteral("Okullarınız 09.01.2025 08:05 tarihindeki hâline döner (A)."));
    EXPECT_EQ(okulAdlari(depo->okullar()), QStringList{QStringLiteral("A")});
    // Still the one backup: no second one was taken of the empty store.
    EXPECT_EQ(satirlar().size(), 1);
}

TEST_F(YedeklerTesti, YedegeDonusOkullariGeriGetirirGuvenlikYedeginiGosterir) {
    // The backup holds A and B; afterwards A is deleted and C is added. Going back must return A,
    // keep B and remove C, so the result differs from the state before in both directions.
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    depo->kaydet(adliOkul(QStringLiteral("b"), QStringLiteral("B")));
    const Yedek yedek = *depo->yedekle(QStringLiteral("gunluk"),
                                       Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 9), QTime(8, 5))));
    depo->sil(QStringLiteral("a"));
    depo->kaydet(adliOkul(QStringLiteral("c"), QStringLiteral("C")));
    ac();
    ASSERT_EQ(satirlar().size(), 1);
    tikla("yedegeDon");
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_EQ(sorular[0].baslik, QStringLiteral("Bu yedeğe dönülsün mü?"));
    EXPECT_EQ(sorular[0].metin,
              QStringLiteral("Okullarınız 09.01.2025 08:05 tarihindeki hâline döner (") +
                  yedek.okulAdlari.join(QStringLiteral(", ")) +
                  QStringLiteral("). O tarihten sonraki değişiklikler gider; ama dönmeden önce şu "
                                 "anki hâlin de yedeği alınır, isterseniz ona geri dönebilirsiniz."));
    EXPECT_EQ(sorular[0].secenekler.evet, QStringLiteral("Yedeğe dön"));
    EXPECT_FALSE(sorular[0].secenekler.tehlikeli);
    EXPECT_EQ(bildirim(), QStringLiteral("Okullarınız 09.01.2025 08:05 yedeğine döndü."));
    EXPECT_EQ(okulAdlari(depo->okullar()), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    // The safety backup comes on top of the list. It holds the state with B and C and is the way
    // back the question promised.
    ASSERT_EQ(satirlar().size(), 2);
    EXPECT_TRUE(satirBasliklari()[0].endsWith(QStringLiteral("Yedeğe dönmeden önce")));
    tikla("yedeklerKapat");
    EXPECT_EQ(cevap, true);
}

// "Lise" in the backup, "Lise şimdiki" in its file and kept open behind the home screen while its
// distribution runs.
class DagitimSurerkenYedekler : public YedeklerTesti {
protected:
    // Puts one school into three places under the same id: the export and the backup call it
    // "Lise", the file on disk "Lise şimdiki". The name found later then tells which of them was
    // written last. The order matters, since the export and the backup must be made before the
    // rename.
    void SetUp() override {
        YedeklerTesti::SetUp();
        Okul lise = ornekOkul(tevrine_motor::ornekProfiller().front());
        lise.id = QStringLiteral("lise");
        lise.ad = QStringLiteral("Lise");
        depo->kaydet(lise);
        yaz(dosya(QStringLiteral("tasima.tevrine")), depo->disaAktar().metin.toUtf8());
        depo->yedekle(QStringLiteral("elle"), Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 9), QTime(8, 5))));
        lise.ad = QStringLiteral("Lise şimdiki");
        depo->kaydet(lise);
        // The school is opened, its run is started and its screen is reported closed. acikOkullar
        // still holds it because the run goes on, which is the state in which a restore has to be
        // refused.
        AcikOkullar::Acik acik = acikOkullar->ac(std::make_shared<Okul>(lise));
        is = acik.durum->dagit(1);
        ASSERT_TRUE(acikOkullar->kapandi(acik));
        // Read last, after the setup has saved everything, as the reference for "the file did not
        // change".
        simdiki = diskteki(liseDosyasi());
    }

    QString liseDosyasi() const { return dosya(QStringLiteral("veri/okullar/lise.json")); }
    // The store holds only this school, so the first name is its name; an empty text would mean
    // that it is gone.
    QString kayitliAd() const { return okulAdlari(depo->okullar()).value(0); }
    // The run has ended and its timetable has gone where it goes; then the save's wait has passed.
    void dagitimBitsin() {
        // Up to 30 seconds for the run, after which the test fails. The wait behind it exceeds the
        // save delay by 200 ms, so a delayed save has been written before the test goes on.
        ASSERT_TRUE(QTest::qWaitFor([this] { return is.isFinished(); }, 30000));
        QTest::qWait(OkulDurumu::kayitGecikmesiMs + 200);
    }

    // The running distribution, used to tell when it has ended.
    QFuture<void> is;
    // The bytes of the school's file before any restore or import was tried.
    QByteArray simdiki;
};

TEST_F(DagitimSurerkenYedekler, YedegeDonusReddedilirDagitimBitinceGecerVeDosyadaKalir) {
    ac();
    tikla("yedegeDon");
    EXPECT_EQ(bildirim(), QStringLiteral("Yedeğe dönülemedi: \"Lise şimdiki\" için program dağıtılıyor; "
                                         "dağıtım bitince yeniden deneyin."));
    // The refusal comes before any file work: the file, the list of backups and the window's
    // record of changes are all as they were.
    EXPECT_EQ(diskteki(liseDosyasi()), simdiki);
    EXPECT_EQ(satirlar().size(), 1) << "no safety backup either";
    EXPECT_FALSE(pencere->okullarDegisti());

    dagitimBitsin();
    tikla("yedegeDon");
    EXPECT_EQ(bildirim(), QStringLiteral("Okullarınız 09.01.2025 08:05 yedeğine döndü."));
    EXPECT_EQ(kayitliAd(), QStringLiteral("Lise"));
    // The copy held open has to be dropped with the restore. If it stayed, its next delayed save
    // could write "Lise şimdiki" over the restored file; the wait below gives such a save the time
    // to show itself.
    EXPECT_EQ(acikOkullar->okul(QStringLiteral("lise")), nullptr);
    QTest::qWait(OkulDurumu::kayitGecikmesiMs + 200);
    EXPECT_EQ(kayitliAd(), QStringLiteral("Lise"));
}

// The same rule for an import: refused during the run, accepted after it.
TEST_F(DagitimSurerkenYedekler, DosyadanYuklemeReddedilirDagitimBitinceGecer) {
    ac();
    tikla("dosyadanYukle");
    dosyaSec(dosya(QStringLiteral("tasima.tevrine")));
    EXPECT_EQ(bildirim(), QStringLiteral("Okullar yüklenemedi: \"Lise şimdiki\" için program dağıtılıyor; "
                                         "dağıtım bitince yeniden deneyin."));
    EXPECT_EQ(diskteki(liseDosyasi()), simdiki);
    EXPECT_EQ(satirlar().size(), 1) << "no safety backup either";
    // After the refusal the window is usable again, so the user can repeat the import once the run
    // has ended.
    EXPECT_TRUE(bul<QAbstractButton>(QStringLiteral("dosyadanYukle"))->isEnabled());

    dagitimBitsin();
    tikla("dosyadanYukle");
    dosyaSec(dosya(QStringLiteral("tasima.tevrine")));
    EXPECT_EQ(bildirim(), QStringLiteral("1 okul yüklendi."));
    // Waits longer than the save delay once more, so that a late save of the old state would be
    // seen in the name.
    QTest::qWait(OkulDurumu::kayitGecikmesiMs + 200);
    EXPECT_EQ(kayitliAd(), QStringLiteral("Lise"));
}

// The file work runs on the store's thread: while it goes on the window shows it busy and answers.
TEST_F(YedeklerTesti, IsDeponunIsParcacigindaSurerkenPencereMesgulGorunurCevapVerir) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    ac();
    // Occupies the store's thread, so that the backup requested next stays queued and the state in
    // between can be looked at.
    HavuzTutucu havuz;
    // The base's click, because the fixture's own waits for the jobs to finish, and with the
    // thread held that wait would not end.
    PencereTesti::tikla(QStringLiteral("simdiYedekAl"));
    EXPECT_TRUE(pencere->mesgul());
    EXPECT_FALSE(bul<QPushButton>(QStringLiteral("dosyayaKaydet"))->isEnabled());
    // "Kapat" stays usable while a job runs; only the buttons that start file work are switched
    // off.
    EXPECT_TRUE(bul<QPushButton>(QStringLiteral("yedeklerKapat"))->isEnabled());
    EXPECT_TRUE(depo->yedekAdlari().isEmpty()) << "the backup waits for the store's thread";
    // The thread must be released before isleriBekle, which waits for the queued backup.
    havuz.birak();
    isleriBekle();
    EXPECT_FALSE(pencere->mesgul());
    EXPECT_EQ(bildirim(), QStringLiteral("Yedek alındı."));
    EXPECT_EQ(satirlar().size(), 1);
}

// While a restore or an import runs, Escape closes the window as "Kapat" does, whichever button started
// it from the keyboard; the job goes on.
TEST_F(YedeklerTesti, IsSurerkenEscapePencereyiKapatirIsSurer) {
    // Prepares both ways of changing the store, a backup to go back to and a file to import, and
    // runs the same steps with each button.
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    yaz(dosya(QStringLiteral("tasima.tevrine")), depo->disaAktar().metin.toUtf8());
    depo->yedekle(QStringLiteral("elle"));
    for (const char* ad : {"yedegeDon", "dosyadanYukle"}) {
        SCOPED_TRACE(ad);
        // Cleared for each round, so the answer checked below comes from this window.
        cevap.reset();
        ac();
        // Counted anew in each round, since the previous round's job has added a backup.
        const qsizetype yedekSayisi = depo->yedekler().size();
        // The change is asked for, and waits behind the held thread of the store.
        std::optional<HavuzTutucu> havuz;
        bool soruldu = false;
        // Here the dialog answers immediately, so that one key press carries the import as far as
        // its question.
        okulDosyasiSec() = [this](QWidget*, YolCevabi sec) { sec(dosya(QStringLiteral("tasima.tevrine"))); };
        // The thread is held only once the question is asked, just before the yes. Held any
        // earlier, the import could not read its file and would never come to ask; held here, the
        // change itself is queued and waits.
        onayKancasi() = [&](QWidget*, const OnayIstegi&, OnayCevabi evet) {
            havuz.emplace();
            soruldu = true;
            evet(true);
        };
        // Focus and Space go through the window as real key presses would, so the button that
        // starts the job also holds the focus when Escape arrives.
        bul<QPushButton>(QString::fromLatin1(ad))->setFocus(Qt::TabFocusReason);
        QTest::keyClick(gezgin.windowHandle(), Qt::Key_Space);
        // The import reads its file on the store's thread before it asks.
        ASSERT_TRUE(QTest::qWaitFor([&soruldu] { return soruldu; }, 20000));
        QCoreApplication::processEvents();
        ASSERT_TRUE(pencere->mesgul());

        QTest::keyClick(gezgin.windowHandle(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(bul<YedeklerPenceresi>(QStringLiteral("yedeklerPenceresi")), nullptr);
        // The answer is false because the change had not happened yet when the window closed.
        EXPECT_EQ(cevap, false);
        // Destroying the holder frees the thread, and the queued job now runs without its window.
        havuz.reset();
        isleriBekle();
        EXPECT_EQ(depo->yedekler().size(), yedekSayisi + 1) << "the job went on: its safety backup is there";
    }
}

// Covers two ways of closing without a change. The first declines a restore and clicks beside the
// window near the corner; the second presses "Kapat".
TEST_F(YedeklerTesti, DisariBasilincaVeDegisiklikYokkenCevapHayir) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    depo->yedekle(QStringLiteral("elle"));
    ac();
    onayCevabi = false;
    tikla("yedegeDon");
    EXPECT_EQ(sorular.size(), 1);
    EXPECT_EQ(depo->yedekler().size(), 1);
    QTest::mouseClick(gezgin.ustRota(), Qt::LeftButton, {}, QPoint(3, 3));
    bekle();
    EXPECT_EQ(cevap, false);

    // Without this the false of the first closing would still be there and the last check could
    // pass without an answer.
    cevap.reset();
    ac();
    tikla("yedeklerKapat");
    EXPECT_EQ(cevap, false);
}

// The file dialog is pending, not a job on the store's thread: that already makes the window busy.
// Cancelling it switches the three buttons on again.
TEST_F(YedeklerTesti, IsSurerkenKapatDisindakiDugmelerPasif) {
    ac();
    tikla("dosyadanYukle");
    for (const char* ad : {"dosyayaKaydet", "dosyadanYukle", "simdiYedekAl"})
        EXPECT_FALSE(bul<QPushButton>(QString::fromLatin1(ad))->isEnabled()) << ad;
    EXPECT_TRUE(bul<QPushButton>(QStringLiteral("yedeklerKapat"))->isEnabled());
    dosyaSec(std::nullopt);
    for (const char* ad : {"dosyayaKaydet", "dosyadanYukle", "simdiYedekAl"})
        EXPECT_TRUE(bul<QPushButton>(QString::fromLatin1(ad))->isEnabled()) << ad;
}

// The place to save is chosen after the window has closed. The pending callback must still work
// then: the file is written, but there is no window left to report it in. From the closing on,
// pencere may not be used.
TEST_F(YedeklerTesti, PencereKapandiktanSonraDisaAktarmaSurerBildirimGostermez) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    ac();
    tikla("dosyayaKaydet");
    tikla("yedeklerKapat");
    EXPECT_EQ(cevap, false);
    EXPECT_EQ(bul<YedeklerPenceresi>(QStringLiteral("yedeklerPenceresi")), nullptr);
    dosyaSec(dosya(QStringLiteral("sonra")));
    EXPECT_TRUE(QFile::exists(dosya(QStringLiteral("sonra.tevrine"))));
    EXPECT_EQ(bildirim(), QString());
}

// Unlike an export, an import still needs the user's consent once its file has been read. With the
// window gone nobody can be asked, so it ends without a question and without a backup.
TEST_F(YedeklerTesti, KapaliPencereninYuklemesiSorulmadanBiter) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    yaz(dosya(QStringLiteral("tasima.tevrine")), depo->disaAktar().metin.toUtf8());
    ac();
    tikla("dosyadanYukle");
    tikla("yedeklerKapat");
    dosyaSec(dosya(QStringLiteral("tasima.tevrine")));
    EXPECT_TRUE(sorular.isEmpty());
    EXPECT_TRUE(depo->yedekler().isEmpty());
}

TEST_F(YedeklerTesti, PlatformDiyaloguYoksaHataBildirilirProgramSurer) {
    // Puts back the hooks that stood before SetUp. In this test they offer no file dialog, and
    // both buttons must turn that into a notice and become free again.
    okulDosyasiSec() = eskiAcma;
    kayitYeriSec() = eskiKayit;
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    ac();
    tikla("dosyayaKaydet");
    EXPECT_EQ(bildirim(), QStringLiteral("Dosya kaydedilemedi: Dosya penceresi kullanılamıyor."));
    EXPECT_FALSE(pencere->mesgul());
    tikla("dosyadanYukle");
    EXPECT_EQ(bildirim(), QStringLiteral("Dosya okunamadı: Dosya penceresi kullanılamıyor."));
    EXPECT_FALSE(pencere->mesgul());
}

// By keys only, with the real question: the restore's row is rebuilt under the focus, which stays on
// "Kapat"; Escape then gives the focus back to the button that opened the window.
TEST_F(YedeklerTesti, YedegeDonusVeEscapeOdagiKaybetmez) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    depo->yedekle(QStringLiteral("elle"));
    // Without a hook the real question opens, so the focus passes through an actual second window
    // and back.
    onayKancasi() = nullptr;
    // The button that stands for the one which opened the window; it has the focus when ac is
    // called, and so is where the focus must return at the end.
    auto* acan = new QPushButton(QStringLiteral("Yedekler ve taşıma"));
    gezgin.sayfaAc(acan);
    acan->setFocus(Qt::TabFocusReason);
    ac();
    bul<QPushButton>(QStringLiteral("yedegeDon"))->setFocus(Qt::TabFocusReason);
    // Space presses "Yedeğe dön" and Return then accepts the question. The waits between them let
    // the question open and the restore finish.
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Space);
    isleriBekle();
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Return);
    isleriBekle();
    ASSERT_EQ(satirlar().size(), 2) << "the restore took its safety backup";
    // The button pressed was destroyed with its row, so the focus has to rest on one that outlives
    // the rebuilding of the list.
    EXPECT_EQ(QApplication::focusWidget(), bul<QPushButton>(QStringLiteral("yedeklerKapat")));

    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Escape);
    isleriBekle();
    EXPECT_EQ(bul<YedeklerPenceresi>(QStringLiteral("yedeklerPenceresi")), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), acan);
}

// A backup taken by keys leaves the focus on "Şimdi yedek al", with its ring, though the list under the
// control that held it meanwhile was built anew.
TEST_F(YedeklerTesti, SimdiYedekAlOdagiListeYenilenseDeKendindeTutar) {
    // One backup is there from the start, so a row exists to be rebuilt while the button is
    // switched off for the job.
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    depo->yedekle(QStringLiteral("elle"), Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 9), QTime(8, 5))));
    ac();
    auto* simdi = bul<QPushButton>(QStringLiteral("simdiYedekAl"));
    simdi->setFocus(Qt::TabFocusReason);
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Space);
    isleriBekle();
    ASSERT_EQ(satirlar().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), simdi);
    // Focus alone is not enough: after keyboard use the ring must be drawn too, so that the user
    // sees where it is.
    EXPECT_TRUE(halkaCizili(simdi));
}

// What the store set aside and no backup names is listed under the backups: a school it kept can be
// loaded back through the import's question, and any of them removed; what a backup keeps stays its own.
TEST_F(YedeklerTesti, KenaraKonanlarListelenirOkulOlarakYuklenirSilinir) {
    // Importing a school with the id "bozuk" sets the damaged file aside under the backup taken
    // for that import. This gives a kept file that has an owner, next to the two without one that
    // are written by hand below.
    okunamayanOkulluDepo();
    const std::optional<Yedek> sahipli =
        depo->iceAktar({adliOkul(QStringLiteral("bozuk"), QStringLiteral("Yeni"))});
    ASSERT_TRUE(sahipli && sahipli->saklananlar.size() == 1);
    const QString yedekler = dosya(QStringLiteral("veri/yedekler/"));
    // A complete school under a name that no backup refers to. Its heading is the school's own
    // name, read from the content, and it can be loaded.
    yaz(yedekler + QStringLiteral("yarim-kayit--kurtarilan.json.saklanan"),
        QByteArray::fromStdString(
            adliOkul(QStringLiteral("kurtarilan"), QStringLiteral("Kurtarılan Lise")).toJson().dump()));
    // This one holds no school, so it gets a general heading and can only be removed.
    yaz(yedekler + QStringLiteral("toplu-yazma--toplu-yazma.gunluk.saklanan"), "{\"surum\":2}");
    ac();
    // Collects the headings of the rows now shown, sorted so that the order of the list does not
    // matter. It is called again after each step because the rows are rebuilt.
    const auto kenaraKonanlar = [this] {
        QStringList basliklar;
        for (QWidget* satir : pencere->findChildren<QWidget*>(QStringLiteral("kenaraKonanSatiri")))
            basliklar << satir->findChild<QLabel*>(QStringLiteral("kenaraKonanBasligi"))->text();
        basliklar.sort();
        return basliklar;
    };
    EXPECT_EQ(kenaraKonanlar(), (QStringList{QStringLiteral("Kurtarılan Lise"),
                                             QStringLiteral("Tamamlanamayan bir değişikliğin kaydı")}))
        << "the backup's own kept file is named in its row, not here";

    // Loading goes through the same question as a file import. Once the school is in the store the
    // kept file has served its purpose, and it is gone from the disk and from the list.
    tikla("kenaraKonaniYukle");
    ASSERT_EQ(sorular.size(), 1);
    EXPECT_EQ(sorular[0].baslik, QStringLiteral("1 okul yüklensin mi?"));
    EXPECT_EQ(bildirim(), QStringLiteral("1 okul yüklendi."));
    EXPECT_TRUE(okulAdlari(depo->okullar()).contains(QStringLiteral("Kurtarılan Lise")));
    EXPECT_FALSE(QFileInfo::exists(yedekler + QStringLiteral("yarim-kayit--kurtarilan.json.saklanan")));
    EXPECT_EQ(kenaraKonanlar(), QStringList{QStringLiteral("Tamamlanamayan bir değişikliğin kaydı")});

    // Removing asks first. Declined, the row stays; confirmed, the file is deleted.
    onayCevabi = false;
    tikla("kenaraKonaniSil");
    ASSERT_EQ(sorular.size(), 2);
    EXPECT_EQ(sorular[1].baslik, QStringLiteral("Dosya silinsin mi?"));
    EXPECT_EQ(kenaraKonanlar().size(), 1) << "cancelled, it stays";
    onayCevabi = true;
    tikla("kenaraKonaniSil");
    EXPECT_EQ(bildirim(), QStringLiteral("Dosya silindi."));
    EXPECT_EQ(kenaraKonanlar(), QStringList{});
    EXPECT_FALSE(QFileInfo::exists(yedekler + QStringLiteral("toplu-yazma--toplu-yazma.gunluk.saklanan")));
    // The file owned by the backup has survived both the loading and the removal, so that backup
    // is still complete.
    for (const QString& saklanan : sahipli->saklananlar) EXPECT_TRUE(QFileInfo::exists(yedekler + saklanan));
}

// The window is as tall with one backup as with eight, and at every opening: each of its buttons
// stands where it stood the first time.
TEST_F(YedeklerTesti, DugmelerSatirSayisiVeAcilislarBoyuncaYerindeKalir) {
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    // The positions seen at the first opening; every later one is compared with them.
    std::optional<std::map<std::string, std::string>> ilk;
    int yedekler = 0;
    for (const int satir : {1, 3, 8}) {
        // yedekler runs on over the outer rounds, so only the missing backups are added: one, then
        // two, then five. Each gets its own day, from 1 to 8 January.
        for (; yedekler < satir; ++yedekler)
            depo->yedekle(QStringLiteral("gunluk"),
                          Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 1 + yedekler), QTime(8, 5))));
        // Opened twice with the same rows, so that a position which changes only on reopening is
        // found as well.
        for (int acilis = 0; acilis < 2; ++acilis) {
            SCOPED_TRACE(std::to_string(satir) + " rows, opening " + std::to_string(acilis + 1));
            ac();
            ASSERT_EQ(satirlar().size(), satir);
            // The name given is that of the buttons inside the rows, whose number grows with the
            // backups. What is compared are the window's own four buttons.
            const std::map<std::string, std::string> yerler = denetimYerleri(pencere, QStringLiteral("yedegeDon"));
            EXPECT_EQ(yerler.size(), 4u);
            if (!ilk)
                ilk = yerler;
            else
                EXPECT_EQ(yerler, *ilk);
            rotayiKapat(pencere);
            bekle();
        }
    }
}

// After going back to the second of three backups the notice lies over none of the rows' buttons that
// show, nor over the window's own.
TEST_F(YedeklerTesti, DonustenSonraBildirimHicbirDugmeninUstundeDegil) {
    // All three backups hold the same school; what counts is the layout with several rows and not
    // the content.
    depo->kaydet(adliOkul(QStringLiteral("a"), QStringLiteral("A")));
    for (int i = 0; i < 3; ++i)
        depo->yedekle(QStringLiteral("gunluk"),
                      Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 1 + i), QTime(8, 5))));
    ac();
    ASSERT_EQ(satirlar().size(), 3);
    // The middle row, so that there are rows with buttons both above and below the one used.
    tikla(satirlar()[1]->findChild<QPushButton*>(QStringLiteral("yedegeDon")));
    ASSERT_EQ(sorular.size(), 1);
    const QList<Bildirim*> gorunenler = gorunenBildirimler(gezgin);
    ASSERT_FALSE(gorunenler.isEmpty());
    const QRect bildirim = gorunenler.last()->geometry();
    int bakilan = 0;
    for (QPushButton* d : pencere->findChildren<QPushButton*>()) {
        if (!d->isVisible()) continue;
        // Only what the lists around it leave in sight.
        QRect yer(d->mapTo(&gezgin, QPoint(0, 0)), d->size());
        // Walks up through the parents and cuts the button's rectangle to each scroll area's
        // viewport. A button scrolled halfway out counts only with the half that shows, so a
        // notice over its hidden part is no overlap.
        for (QWidget* p = d->parentWidget(); p && p != &gezgin; p = p->parentWidget())
            if (auto* alan = qobject_cast<QScrollArea*>(p))
                yer &= QRect(alan->viewport()->mapTo(&gezgin, QPoint(0, 0)), alan->viewport()->size());
        // Scrolled out of sight completely, so nothing can cover it. It is not counted either.
        if (yer.isEmpty()) continue;
        ++bakilan;
        EXPECT_FALSE(bildirim.intersects(yer)) << d->objectName().toStdString() << " at " << yer.y();
    }
    // Guards against passing with nothing checked: the window's own four buttons and at least two
    // in the rows must have been in sight.
    EXPECT_GE(bakilan, 6);
}
