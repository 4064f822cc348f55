// A new user's first school on the whole program, offscreen over an empty store, one step after the
// other as a user takes them: every step presses and types into the real controls and looks at what
// the screen shows and at the school. Then the program is quit and started again on the same store,
// and everything is where it was left.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <nlohmann/json.hpp>

#include "bilesenler/bildirim.h"
#include "bilesenler/cip.h"
#include "bilesenler/dakika_alani.h"
#include "bilesenler/program_tablolari.h"
#include "bilesenler/sayfa_parcalari.h"
#include "calisan_program.h"
#include "ekranlar/cikti_penceresi.h"
#include "ekranlar/dersler/meb_penceresi.h"
#include "ekranlar/okul_ekleme_pencereleri.h"
#include "ekranlar/okul_karti.h"
#include "ekranlar/program/program_gorunumleri.h"
#include "genel_sayfasi_yardimci.h"
#include "platform/pdf_onizleme.h"
#include "platform/platform.h"
#include "tests/cikti/pdf_okuyucu.h"
#include "veri/anahtarlar.h"
#include "veri/dagitim.h"
#include "veri/meb_tevrineleri.h"
#include "veri/okul_durumu.h"

using namespace Qt::StringLiterals;

namespace {

// Typed into the new school dialog, then looked for again in the heading, as the author of the PDF
// and on the school's card after the restart, so one constant ties all these checks together.
const QString okulAdi = u"Atatürk Anadolu Lisesi"_s;
const QString mudurAdi = u"Ayşe Demir"_s;

// The platform's sharing as a user who saves a copy of the shown PDF: the bytes are kept.
class KopyaKaydeden : public YazdirmaServisi {
public:
    // Answers at once with no value and keeps nothing, so a step that prints instead of sharing
    // leaves son empty.
    void yazdir(QWidget*, const QString&, const QByteArray&, ServisCevabi cevap) override {
        cevap(std::nullopt);
    }
    // The answer is given before returning, so by then the bytes and the suggested file name are
    // both recorded.
    void paylas(QWidget*, const QByteArray& pdf, const QString& dosyaAdi, ServisCevabi cevap) override {
        son = pdf;
        adlar << dosyaAdi;
        cevap(std::nullopt);
    }
    // Emptied by onizlemeyiKaydet before each press of the share button; non-empty then means that
    // a new copy has arrived.
    QByteArray son;
    QStringList adlar;
};

// One lesson as the user enters it by hand.
struct ElleDers {
    // The class, teacher and room are given by name. The ids are looked up in the school when the
    // lesson is entered, since they exist only after the earlier steps.
    QString sinif;
    QString ad;
    int saat;
    QString ogretmen;
    // Not entered anywhere, only compared with the stored lesson: picking 4 hours must give {2, 2}
    // and picking 2 hours {2}.
    QList<int> bloklar;    // as the dialog splits the hours by default
    QString derslik = {};  // none: in the class's own room
};

// Later numbers come from this list together with two hours of physics per class. 9-A has 2 + 4 =
// 6 hours, 9-B has 2 + 4 + 2 = 8, Elif Yılmaz teaches 4 + 4 = 8 and Can Demir 2. The last entry is
// for 9-B, so that class stays selected when dersleriGir reads the hour label. A change here means
// changing those expectations too.
const QList<ElleDers> elleDersler = {
    {u"9-A"_s, u"Matematik"_s, 4, u"Elif Yılmaz"_s, {2, 2}},
    {u"9-B"_s, u"Matematik"_s, 4, u"Elif Yılmaz"_s, {2, 2}},
    {u"9-B"_s, u"Beden Eğitimi"_s, 2, u"Can Demir"_s, {2}, u"Spor salonu"_s},
};

// The steps are methods that share one running program and build on the school the earlier ones
// left, so they work only in the order the test calls them. They return void because the fatal
// ASSERT macros need that; a fatal failure leaves only the method it is in, hence the
// ASSERT_NO_FATAL_FAILURE around nested calls.
class YeniKullaniciTesti : public CalisanProgramTesti {
protected:
    // The recorder is put in place before the test body starts the program, so the later presses
    // of the share button reach it.
    void SetUp() override {
        CalisanProgramTesti::SetUp();
        platformServisleri().yazdirma = paylasim;
    }

    void TearDown() override {
        // A run left going by a failed assertion must not outlive its test.
        dagitimlariDurdur();
        CalisanProgramTesti::TearDown();
    }

    // Reads through the open school screen, so it may be called only while one is open: after
    // yeniOkulKur, and after the restart once the school's card is pressed.
    const Okul& okul() const { return *ekran()->okul(); }
    OkulDurumu& durum() const { return ekran()->durum(); }

    const Sinif& sinifi(const QString& ad) const {
        const auto s = std::find_if(okul().siniflar.begin(), okul().siniflar.end(),
                                    [&ad](const Sinif& x) { return x.ad == ad; });
        EXPECT_NE(s, okul().siniflar.end()) << ad.toStdString();
        return *s;
    }
    // A function that returns a value cannot use ASSERT, so an unknown name is recorded as a
    // failure and an empty id goes back to the caller.
    QString ogretmenKimligi(const QString& ad) const {
        for (const Ogretmen& o : okul().ogretmenler)
            if (o.ad == ad) return o.id;
        ADD_FAILURE() << "no teacher " << ad.toStdString();
        return {};
    }

    QString derslikKimligi(const QString& ad) const {
        for (const Derslik& d : okul().derslikler)
            if (d.ad == ad) return d.id;
        ADD_FAILURE() << "no room kind " << ad.toStdString();
        return {};
    }

    // Presses the section's own button and then checks the page, so a step that begins here never
    // goes on to look for controls on the wrong page.
    void bolumeGit(Bolum bolum) {
        tikla(u"bolum-%1"_s.arg(bolumSirasi(bolum)));
        ASSERT_EQ(ekran()->sayfa(), bolum);
    }

    // Ctrl+A selects what the field already holds, so the typed text replaces it; without it the
    // new characters would be added to the old value.
    void alanaYaz(QLineEdit* alan, const QString& metin) {
        ASSERT_NE(alan, nullptr);
        tikla(alan);
        QTest::keyClick(alan, Qt::Key_A, Qt::ControlModifier);
        tuslaYaz(alan, metin);
        bekle();
    }

    // The first notice shown, or an empty text when there is none, so a comparison fails plainly
    // instead of reading past the end of the list.
    QString bildirim() const { return bildirimMetinleri(*pencere).value(0); }

    // The shown weekly table's cells that hold a lesson, by cell code.
    QList<int> doluHucreler() const {
        // The scan goes day by day and hour by hour, so two results can be compared directly. It
        // counts hours, not blocks: a two-hour block gives two cells. A missing table is reported
        // and gives an empty list.
        auto* tablo = ogesi<HaftalikTablo>(u"haftalikTablo"_s);
        EXPECT_NE(tablo, nullptr);
        QList<int> dolu;
        if (!tablo) return dolu;
        for (int gun = 0; gun < okul().gunSayisi; ++gun)
            for (int saat = 0; saat < okul().saatSayisi; ++saat)
                if (!tablo->hucre(hucreKodu(gun, saat))->satirlar().isEmpty()) dolu << hucreKodu(gun, saat);
        return dolu;
    }

    // The preview on top, once its document is there; the copy the user saves of it, read back.
    void onizlemeyiKaydet(int sayfa, PdfOkuyucu*& pdf) {
        // The expected page count is also the sign that the document is ready: a preview that ends
        // with another number of pages fails here by running out of time.
        auto* onizleme = ogesi<CiktiOnizleme>(u"ciktiOnizleme"_s);
        ASSERT_NE(onizleme, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return onizleme->onizleme()->sayfaSayisi() == sayfa; }, 20000));
        // Drops the bytes of an earlier copy; otherwise the wait below would succeed at once and
        // the previous PDF would be read.
        paylasim->son.clear();
        tikla(u"paylas"_s);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !paylasim->son.isEmpty(); }, 10000));
        // The fixture owns the reader and the caller gets a bare pointer, which stays valid until
        // the next call replaces the reader.
        okunan = std::make_unique<PdfOkuyucu>(paylasim->son);
        pdf = okunan.get();
        ASSERT_TRUE(pdf->okundu());
        tikla(u"geriDon"_s);
        ASSERT_EQ(gezgin()->ustRota()->icerik(), ekran()) << "back on the school screen";
    }

    // The first start asks about the tour; a new user says not now and makes a school of their own.
    void yeniOkulKur() {
        // The question may come up some time after the start, so it is waited for and not expected
        // at once.
        ASSERT_TRUE(QTest::qWaitFor([this] { return ogesi(u"tanitimSorusu"_s) != nullptr; }, 10000));
        tikla(u"simdiDegil"_s);
        tikla(u"yeniOkul"_s);
        // This local name hides the fixture's pencere, the program's main window that bildirim and
        // ortasi use; inside this method it means the dialog.
        auto* pencere = ogesi<YeniOkulPenceresi>(u"yeniOkulPenceresi"_s);
        ASSERT_NE(pencere, nullptr);
        auto* ad = ogesi<QLineEdit>(u"okulAdi"_s);
        ASSERT_TRUE(ad->hasFocus());
        tuslaYaz(ad, okulAdi);
        // The first segment stands for five days, as the check at the end of the method confirms;
        // later counts such as 5 x 6 = 30 hours a week rest on it.
        tikla(ogesi<BolumluDugme>(u"gunSayisi"_s)->bolum(0));
        tikla(pencere->onayDugmesi());
        ASSERT_NE(ekran(), nullptr);
        EXPECT_EQ(ekran()->sayfa(), Bolum::genel);
        EXPECT_EQ(ogesi<QLabel>(u"okulBasligi"_s)->text(), okulAdi);
        EXPECT_EQ(okul().ad, okulAdi);
        EXPECT_EQ(okul().gunSayisi, 5);
    }

    // The principal, six lessons a day, and the bell schedule with 45-minute lessons.
    void genelBilgileriGir() {
        alanaYaz(ogesi<QLineEdit>(u"mudurAdi"_s), mudurAdi);
        tikla(ogesi<BolumluDugme>(u"saatSayisi"_s)->bolum(1));
        // The bell schedule exists only once this switch is on, so the lesson length is typed
        // after it, and the assertion guards the later reads of okul().zil.
        tikla(u"zilAnahtari"_s);
        ASSERT_TRUE(okul().zil.has_value());
        alanaYaz(ogesi<DakikaAlani>(u"zil-sure"_s)->yazi(), u"45"_s);
        EXPECT_EQ(okul().mudur, mudurAdi);
        EXPECT_EQ(okul().saatSayisi, 6);
        EXPECT_EQ(okul().zil->dersSuresi, 45);
        QStringList saatler;
        // One label per lesson of the day: six, following the number of hours picked above. The
        // first lesson runs from 08:30, which the test does not type, to 08:30 + 45 minutes =
        // 09:15.
        for (const Etiket* e : ogesi(u"zilSaatleri"_s)->findChildren<Etiket*>()) saatler << e->metin();
        ASSERT_EQ(saatler.size(), 6);
        EXPECT_EQ(saatler[0], u"1. ders 08:30–09:15"_s);
    }

    // The preset chip alone supplies both the code SAY and the name Sayısal. The whole list is
    // compared, so a second or duplicate entry would fail as well.
    void alanEkle() {
        tikla(u"alanEkle"_s);
        tikla(ogesi<Cip>(u"hazirAlan-SAY"_s));
        tikla(ogesi<DuzenlemePenceresi>(u"alanPenceresi"_s)->onayDugmesi());
        EXPECT_EQ(okul().alanlar, (QList<Alan>{{u"SAY"_s, u"Sayısal"_s}}));
        ASSERT_NE(ogesi<Cip>(u"alan-SAY"_s), nullptr);
        EXPECT_EQ(ogesi<Cip>(u"alan-SAY"_s)->text(), u"Sayısal"_s);
    }

    // Two ninth-grade classes at once.
    void siniflariTopluEkle() {
        ASSERT_NO_FATAL_FAILURE(bolumeGit(Bolum::siniflar));
        tikla(u"bosTopluEkle"_s);
        // Each press adds one class to the ninth grade, and the names follow in letter order: two
        // presses give 9-A and 9-B. The button's text must show the same count before anything is
        // added.
        tikla(u"artir-9"_s);
        tikla(u"artir-9"_s);
        auto* pencere = ogesi<DuzenlemePenceresi>(u"topluSinifPenceresi"_s);
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(pencere->onayDugmesi()->text(), u"2 sınıf ekle"_s);
        tikla(pencere->onayDugmesi());
        QStringList adlar;
        for (const Sinif& s : okul().siniflar) adlar << s.ad;
        EXPECT_EQ(adlar, (QStringList{u"9-A"_s, u"9-B"_s}));
        for (const Sinif& s : okul().siniflar) EXPECT_NE(ogesi(u"sinifKarti-"_s + s.id), nullptr);
    }

    // A list copied from elsewhere, names and branches separated by tabs, pasted into the dialog.
    void ogretmenleriYapistir() {
        ASSERT_NO_FATAL_FAILURE(bolumeGit(Bolum::ogretmenler));
        tikla(u"bosListeYapistir"_s);
        auto* alan = ogesi<QPlainTextEdit>(u"yapistirilan"_s);
        ASSERT_NE(alan, nullptr);
        ASSERT_TRUE(alan->hasFocus());
        // The text ends with a line break, as copied lists often do; it must not count as a
        // fourth, empty teacher. The paste goes through the clipboard and Ctrl+V, so the field's
        // own paste handling is exercised.
        QGuiApplication::clipboard()->setText(
            u"Elif Yılmaz\tMatematik\nMehmet Öztürk\tFizik\nCan Demir\tBeden Eğitimi\n"_s);
        QTest::keyClick(alan, Qt::Key_V, Qt::ControlModifier);
        bekle();
        auto* pencere = ogesi<DuzenlemePenceresi>(u"topluOgretmenPenceresi"_s);
        EXPECT_EQ(ogesi<QLabel>(u"eklenecekler"_s)->text(),
                  u"Eklenecek: Elif Yılmaz (Matematik), Mehmet Öztürk (Fizik), Can Demir (Beden Eğitimi)"_s);
        EXPECT_EQ(pencere->onayDugmesi()->text(), u"3 öğretmen ekle"_s);
        tikla(pencere->onayDugmesi());
        QStringList adlar;
        for (const Ogretmen& o : okul().ogretmenler) adlar << o.ad + u'|' + o.brans;
        EXPECT_EQ(adlar, (QStringList{u"Elif Yılmaz|Matematik"_s, u"Mehmet Öztürk|Fizik"_s,
                                      u"Can Demir|Beden Eğitimi"_s}));
        for (const Ogretmen& o : okul().ogretmenler) EXPECT_NE(ogesi(u"ogretmenSatiri-"_s + o.id), nullptr);
    }

    // One gym, from the page's quick choices.
    void derslikEkle() {
        ASSERT_NO_FATAL_FAILURE(bolumeGit(Bolum::derslikler));
        // Opens the dialog already filled in, and it is confirmed unchanged. The name has to stay
        // the same as the room in elleDersler, because dersEkle picks the room from the list by
        // that name.
        tikla(u"hazirDerslik-0"_s);
        auto* pencere = ogesi<DuzenlemePenceresi>(u"derslikPenceresi"_s);
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(ogesi<QLineEdit>(u"derslikAdi"_s)->text(), u"Spor salonu"_s);
        EXPECT_EQ(ogesi<QLabel>(u"adet"_s)->text(), u"1"_s);
        tikla(pencere->onayDugmesi());
        ASSERT_EQ(okul().derslikler.size(), 1);
        EXPECT_EQ(okul().derslikler[0].ad, u"Spor salonu"_s);
        EXPECT_EQ(okul().derslikler[0].adet, 1);
        EXPECT_NE(ogesi(u"derslikKarti-"_s + okul().derslikler[0].id), nullptr);
    }

    // The class picked in the list, then the lesson dialog: the name typed, the hours picked, the
    // teacher taken from the suggestions that match the branch.
    void dersEkle(const ElleDers& d) {
        // A copy of the id, not a reference into the school, because the school changes before the
        // id is used in the checks below.
        const QString sinifId = sinifi(d.sinif).id;
        tikla(u"sinifSatiri-"_s + sinifId);
        ASSERT_EQ(ogesi<QLabel>(u"panelBasligi"_s)->text(), d.sinif + u" dersleri"_s);
        tikla(u"dersEkle"_s);
        auto* pencere = ogesi<DuzenlemePenceresi>(u"dersPenceresi"_s);
        ASSERT_NE(pencere, nullptr);
        auto* ad = ogesi<QLineEdit>(u"dersAdi"_s);
        ASSERT_TRUE(ad->hasFocus());
        tuslaYaz(ad, d.ad);
        bekle();
        tikla(ogesi<Cip>(u"saat-%1"_s.arg(d.saat)));
        // The chip is found by the teacher's id, so the press works only if that teacher is among
        // the suggestions for the typed lesson name.
        tikla(ogesi<Cip>(u"oneri-"_s + ogretmenKimligi(d.ogretmen)));
        // Without a room the list is left untouched, and the stored lesson must then hold no room
        // at all, not an empty id.
        if (!d.derslik.isEmpty()) {
            auto* yer = ogesi<QComboBox>(u"derslikSecimi"_s);
            ASSERT_NE(yer, nullptr);
            ASSERT_NO_FATAL_FAILURE(listedenSec(yer, d.derslik));
            bekle();
            EXPECT_EQ(yer->currentText(), d.derslik);
        }
        tikla(pencere->onayDugmesi());
        ASSERT_FALSE(okul().dersler.isEmpty());
        // A new lesson goes to the end of the list, so the last one is the lesson just confirmed.
        const Ders& ders = okul().dersler.last();
        EXPECT_EQ(ders.ad, d.ad);
        EXPECT_EQ(ders.siniflar, QStringList{sinifId});
        EXPECT_EQ(ders.ogretmenler, QStringList{ogretmenKimligi(d.ogretmen)});
        EXPECT_EQ(ders.bloklar, d.bloklar);
        EXPECT_EQ(ders.derslik,
                  d.derslik.isEmpty() ? std::nullopt : std::optional(derslikKimligi(d.derslik)));
        EXPECT_NE(ogesi(u"ders-"_s + ders.id), nullptr) << "the lesson's row on the page";
    }

    // From the empty 9-A, the Ministry's table of an Anadolu school's ninth grade: of its rows only
    // physics, for the whole level at once, so that the test's distribution stays short.
    void mebdenEkle() {
        tikla(u"sinifSatiri-"_s + sinifi(u"9-A"_s).id);
        auto* ac = ogesi<QPushButton>(u"mebEkleBos"_s);
        ASSERT_NE(ac, nullptr);
        EXPECT_EQ(ac->text(), u"MEB tevrinesinden ekle"_s);
        tikla(ac);
        auto* meb = ogesi<MebPenceresi>(u"mebPenceresi"_s);
        ASSERT_NE(meb, nullptr);
        // The segment is picked by the enum's number, so the segments have to stand in the same
        // order as OkulTuru.
        tikla(ogesi<BolumluDugme>(u"okulTuru"_s)->bolum(int(OkulTuru::anadolu)));
        tikla(ogesi<BolumluDugme>(u"sinifDuzeyi"_s)->bolum(0));
        // The button offers to select none because the rows start out ticked. Once it is pressed,
        // the confirm button loses its count and reads just Ekle, which shows that nothing is left
        // chosen.
        auto* hepsi = ogesi<QPushButton>(u"hepsiniSec"_s);
        EXPECT_EQ(hepsi->text(), u"Hiçbirini seçme"_s);
        tikla(hepsi);
        EXPECT_EQ(meb->onayDugmesi()->text(), u"Ekle"_s);
        QWidget* fizik = nullptr;
        // The rows are numbered from 0 without gaps, so the first number with no row ends the
        // loop. Physics is found by its shown name, so its place in the table does not matter.
        for (int i = 0; QWidget* satir = ogesi(u"mebSatiri-%1"_s.arg(i)); ++i)
            if (const auto* ad = satir->findChild<QLabel*>(u"satirAdi"_s); ad && ad->text() == u"Fizik"_s)
                fizik = satir;
        ASSERT_NE(fizik, nullptr);
        auto* kutu = fizik->findChild<QCheckBox*>(u"secili"_s);
        // Pressed near the left edge, where the box itself is drawn: a QCheckBox ignores clicks on
        // the empty space beyond its indicator and text, and the middle of a wide one may lie
        // there.
        QTest::mouseClick(kutu, Qt::LeftButton, {}, QPoint(6, kutu->height() / 2));
        bekle();
        ASSERT_TRUE(kutu->isChecked());
        // Widens the choice from 9-A to its whole level, so one ticked row becomes two lessons,
        // one for each class.
        tikla(u"duzeyiSec"_s);
        EXPECT_EQ(meb->onayDugmesi()->text(), u"1 dersi 2 sınıfa ekle"_s);
        tikla(meb->onayDugmesi());
        EXPECT_EQ(ogesi(u"mebPenceresi"_s), nullptr);
        EXPECT_EQ(bildirim(), u"2 ders eklendi. Öğretmenleri seçmeyi unutmayın."_s);
        ASSERT_EQ(okul().dersler.size(), 2);
        for (const Sinif& s : okul().siniflar) {
            const QList<Ders> dersler = okul().sinifDersleri(s.id);
            ASSERT_EQ(dersler.size(), 1) << s.ad.toStdString();
            EXPECT_EQ(dersler[0].ad, u"Fizik"_s);
            EXPECT_EQ(dersler[0].bloklar, QList<int>{2});
            EXPECT_TRUE(dersler[0].ogretmenler.isEmpty());
        }
    }

    // Each class's physics opened from its row, and its teacher taken from the suggestions.
    void ogretmeniSec(const QString& sinif, const QString& ogretmen) {
        const QString sinifId = sinifi(sinif).id;
        tikla(u"sinifSatiri-"_s + sinifId);
        const QList<Ders> dersler = okul().sinifDersleri(sinifId);
        ASSERT_EQ(dersler.size(), 1);
        // The id is kept instead of the lesson, which is looked up again after the dialog has
        // changed the school.
        const QString dersId = dersler[0].id;
        tikla(u"ders-"_s + dersId);
        auto* pencere = ogesi<DuzenlemePenceresi>(u"dersPenceresi"_s);
        ASSERT_NE(pencere, nullptr);
        tikla(ogesi<Cip>(u"oneri-"_s + ogretmenKimligi(ogretmen)));
        tikla(pencere->onayDugmesi());
        ASSERT_NE(okul().ders(dersId), nullptr);
        EXPECT_EQ(okul().ders(dersId)->ogretmenler, QStringList{ogretmenKimligi(ogretmen)});
    }

    // The order matters: mebdenEkle needs 9-A still empty and expects two lessons in the whole
    // school, and ogretmeniSec expects exactly one lesson per class. The lessons entered by hand
    // therefore come last. The total is 3 + 2 = 5, and the label shows 9-B's 8 hours out of 5 days
    // x 6 hours = 30.
    void dersleriGir() {
        ASSERT_NO_FATAL_FAILURE(bolumeGit(Bolum::dersler));
        ASSERT_NO_FATAL_FAILURE(mebdenEkle());
        for (const QString& sinif : {u"9-A"_s, u"9-B"_s})
            ASSERT_NO_FATAL_FAILURE(ogretmeniSec(sinif, u"Mehmet Öztürk"_s));
        for (const ElleDers& d : elleDersler) ASSERT_NO_FATAL_FAILURE(dersEkle(d));
        EXPECT_EQ(okul().dersler.size(), elleDersler.size() + 2);
        EXPECT_EQ(ogesi<Etiket>(u"saatEtiketi"_s)->metin(), u"8 / 30 saat"_s);
    }

    // The quick search, cut short by the test as soon as it runs.
    void programiDagit() {
        ASSERT_NO_FATAL_FAILURE(bolumeGit(Bolum::program));
        EXPECT_EQ(ogesi(u"sorunKarti"_s), nullptr) << "nothing for the pre-check to report";
        tikla(ogesi<BolumluDugme>(u"aramaSuresi"_s)->bolum(0));
        tikla(u"dagit"_s);
        ASSERT_TRUE(durum().dagitimBaslangici().has_value());
        EXPECT_EQ(durum().dagitimSuresi(), 20);
        EXPECT_TRUE(ogesi(u"ilerlemeKarti"_s)->isVisible());
        // Stopping only asks the run to end; the wait lets the event loop bring in the result.
        // Even a run cut short must leave a complete timetable without hard violations.
        dagitimlariDurdur();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !durum().dagitimBaslangici(); }, 20000));
        bekle();
        ASSERT_TRUE(okul().program.has_value());
        EXPECT_EQ(okul().program->kesinIhlal, 0);
        // Physics gives one block in each class, mathematics two in each and the gym lesson one: 2
        // + 4 + 1 = 7.
        EXPECT_EQ(okul().program->yerlesim.size(), 7u) << "every block placed";
        EXPECT_FALSE(durum().programEski());
        EXPECT_EQ(ogesi<QPushButton>(u"dagit"_s)->text(), u"Yeniden dağıt"_s);
    }

    // Each class's week, then a teacher's.
    void gorunumlereBak() {
        EXPECT_EQ(ogesi<QComboBox>(u"gezginListesi"_s)->currentText(), u"9-A"_s);
        EXPECT_EQ(doluHucreler().size(), 6);
        tikla(u"sonraki"_s);
        EXPECT_EQ(ogesi<QComboBox>(u"gezginListesi"_s)->currentText(), u"9-B"_s);
        EXPECT_EQ(doluHucreler().size(), 8);

        // The teachers were pasted as Elif, Mehmet, Can, but the list starts with Can Demir and
        // goes on to Elif Yılmaz, so it is sorted by name and not by order of entry.
        tikla(ogesi<BolumluDugme>(u"gorunumSecici"_s)->bolum(1));
        EXPECT_EQ(ogesi<QComboBox>(u"gezginListesi"_s)->currentText(), u"Can Demir"_s)
            << "Turkish name order";
        EXPECT_EQ(doluHucreler().size(), 2);
        tikla(u"sonraki"_s);
        EXPECT_EQ(ogesi<QComboBox>(u"gezginListesi"_s)->currentText(), u"Elif Yılmaz"_s);
        EXPECT_EQ(doluHucreler().size(), 8);
        QStringList etiketler;
        for (const Etiket* e : ogesi(u"ogretmenEtiketleri"_s)->findChildren<Etiket*>())
            etiketler << e->metin();
        // Only the first two labels are compared, so further ones may follow them.
        EXPECT_EQ(etiketler.mid(0, 2), (QStringList{u"Matematik"_s, u"8 saat ders"_s}));

        tikla(ogesi<BolumluDugme>(u"gorunumSecici"_s)->bolum(0));
        // Leaves 9-A on screen, the class whose block the next step drags.
        tikla(u"onceki"_s);
        EXPECT_EQ(ogesi<QComboBox>(u"gezginListesi"_s)->currentText(), u"9-A"_s);
    }

    // The mouse events are sent to the window and not to a cell, so the cell's middle is
    // translated into window coordinates.
    QPoint ortasi(HaftalikTablo* tablo, int kod) const {
        HaftalikHucre* h = tablo->hucre(kod);
        return h->mapTo(pencere.get(), h->rect().center());
    }

    // A block of 9-A dragged to a free hour the rules allow, then the move taken back with the undo
    // button of the title bar.
    void elleTasiVeGeriAl() {
        // A full copy of the timetable, since the one in the school changes with the move; it is
        // what the undo must bring back exactly.
        const KayitliProgram dagitilan = *okul().program;
        tikla(ogesi<Cip>(u"elleDuzenle"_s));
        auto* tablo = ogesi<HaftalikTablo>(u"haftalikTablo"_s);
        ASSERT_NE(tablo, nullptr);
        // Walks up through the parents and scrolls each scroll area to the table, because a press
        // sent to the window reaches a cell only where that cell is visible.
        for (QWidget* w = tablo; w; w = w->parentWidget())
            if (auto* alan = qobject_cast<QScrollArea*>(w)) alan->ensureWidgetVisible(tablo, 0, 0);
        bekle();
        const QList<int> dolu = doluHucreler();
        ASSERT_FALSE(dolu.isEmpty());
        QWindow* pencereKolu = pencere->windowHandle();
        const QPoint kaynak = ortasi(tablo, dolu.first());
        QTest::mousePress(pencereKolu, Qt::LeftButton, {}, kaynak);
        // Moves far enough from the press to count as a drag and not a click; the assertion makes
        // sure the drag has begun before a target is chosen.
        QTest::mouseMove(pencereKolu, kaynak + QPoint(12, 12));
        ASSERT_TRUE(tablo->suruklemede());
        std::optional<int> hedef;
        // The search runs during the drag, while the table knows which block is held and can tell
        // what blocks each hour. It takes the first hour, day by day, that is empty and has no
        // obstacle; the timetable differs between runs, so no fixed cell could be used.
        for (int gun = 0; gun < okul().gunSayisi && !hedef; ++gun)
            for (int saat = 0; saat < okul().saatSayisi && !hedef; ++saat) {
                const int kod = hucreKodu(gun, saat);
                if (!dolu.contains(kod) && !tablo->engel(kod)) hedef = kod;
            }
        ASSERT_TRUE(hedef.has_value()) << "a free hour the block may go to";
        // The target is approached in two moves, so the table receives a move at the very middle
        // of the cell just before the release.
        QTest::mouseMove(pencereKolu, ortasi(tablo, *hedef) + QPoint(5, 5));
        QTest::mouseMove(pencereKolu, ortasi(tablo, *hedef));
        QTest::mouseRelease(pencereKolu, Qt::LeftButton, {}, ortasi(tablo, *hedef));
        bekle();
        ASSERT_NE(okul().program, dagitilan);
        EXPECT_TRUE(okul().program->elle);
        EXPECT_EQ(okul().sabitler.boyut(), 1) << "the moved block is pinned";
        EXPECT_TRUE(bildirim().endsWith(u"taşındı."_s)) << bildirim().toStdString();
        EXPECT_TRUE(doluHucreler().contains(*hedef));

        // One press has to take back both effects of the drag, the new place and the pin.
        tikla(u"geriAl"_s);
        EXPECT_EQ(okul().program, dagitilan);
        EXPECT_TRUE(okul().sabitler.bosMu());
        EXPECT_EQ(doluHucreler(), dolu);
        tikla(ogesi<Cip>(u"elleDuzenle"_s));
    }

    // The output dialog's first choice, every class timetable, previewed and saved as a copy.
    void sinifProgramlariniYazdir() {
        tikla(u"ciktiAl"_s);
        auto* secim = ogesi<CiktiPenceresi>(u"ciktiPenceresi"_s);
        ASSERT_NE(secim, nullptr);
        EXPECT_EQ(secim->istek().tur, CiktiTuru::sinifProgrami);
        EXPECT_EQ(secim->istek().hedef, std::nullopt) << "every class";
        // Two classes give two pages, the same number the preview is waited on for below.
        EXPECT_EQ(ogesi<QComboBox>(u"secici"_s)->currentText(), u"Bütün sınıflar (2 sayfa)"_s);
        tikla(u"onayla"_s);
        PdfOkuyucu* pdf = nullptr;
        ASSERT_NO_FATAL_FAILURE(onizlemeyiKaydet(2, pdf));
        EXPECT_EQ(paylasim->adlar.last(), u"Sınıf programları.pdf"_s);
        EXPECT_EQ(pdf->sayfaSayisi(), 2);
        EXPECT_EQ(pdf->bilgi(QPdfDocument::MetaDataField::Title).toString(), u"Sınıf programları"_s);
        // The school's name and the principal typed in the first steps must reach the document:
        // the one as its author, the other on the page.
        EXPECT_EQ(pdf->bilgi(QPdfDocument::MetaDataField::Author).toString(), okulAdi);
        EXPECT_TRUE(pdf->icerir(0, u"9-A Sınıfı Haftalık Ders Programı"_s));
        EXPECT_TRUE(pdf->icerir(1, u"9-B Sınıfı Haftalık Ders Programı"_s));
        EXPECT_TRUE(pdf->icerir(0, mudurAdi));
    }

    // Two posts ticked among the presets, then a building they all go into.
    void nobetYerleriniEkle() {
        tikla(u"nobetYeriEkle"_s);
        auto* yerler = ogesi<DuzenlemePenceresi>(u"yerPenceresi"_s);
        ASSERT_NE(yerler, nullptr);
        // With no post ticked there is nothing to add, so the dialog cannot be confirmed yet.
        EXPECT_FALSE(yerler->onayDugmesi()->isEnabled());
        for (const QString& ad : {u"Bahçe"_s, u"Kantin"_s}) tikla(ogesi<Cip>(u"hazirYer-"_s + ad));
        EXPECT_EQ(yerler->onayDugmesi()->text(), u"2 yeri ekle"_s);
        tikla(yerler->onayDugmesi());
        QStringList adlar;
        for (const NobetYeri& y : okul().nobetYerleri) adlar << y.ad;
        EXPECT_EQ(adlar, (QStringList{u"Bahçe"_s, u"Kantin"_s}));
        for (const NobetYeri& y : okul().nobetYerleri) EXPECT_NE(ogesi(u"yerCipi-"_s + y.id), nullptr);

        tikla(u"blokEkle"_s);
        auto* blok = ogesi<DuzenlemePenceresi>(u"blokPenceresi"_s);
        ASSERT_NE(blok, nullptr);
        // Comes after the posts because the check below expects those already present to be put
        // into the new building without being picked.
        tikla(ogesi<Cip>(u"hazirBlok-Ana bina"_s));
        EXPECT_EQ(ogesi<QLineEdit>(u"blokAdi"_s)->text(), u"Ana bina"_s);
        tikla(blok->onayDugmesi());
        ASSERT_EQ(okul().nobetBloklari.size(), 1);
        EXPECT_EQ(okul().nobetBloklari[0].ad, u"Ana bina"_s);
        for (const NobetYeri& y : okul().nobetYerleri)
            EXPECT_EQ(y.blok, std::optional(okul().nobetBloklari[0].id)) << y.ad.toStdString();
        EXPECT_NE(ogesi(u"yerGrubu-"_s + okul().nobetBloklari[0].id), nullptr);
    }

    // The posts, the rule, the roster and its PDF. Under the free-day rule any teacher may take a day,
    // so three teachers fill both posts every day.
    void nobetHazirla() {
        ASSERT_NO_FATAL_FAILURE(bolumeGit(Bolum::nobet));
        ASSERT_NO_FATAL_FAILURE(nobetYerleriniEkle());
        tikla(ogesi<Cip>(u"kural-bos"_s));
        EXPECT_EQ(okul().nobetKurali, NobetKurali::bos);
        EXPECT_TRUE(ogesi<Cip>(u"kural-bos"_s)->isChecked());

        tikla(u"nobetiDagit"_s);
        // Five days with two posts make ten places for three teachers; each place must hold
        // exactly one of them and have its own cell on the page.
        for (int gun = 0; gun < okul().gunSayisi; ++gun)
            for (const NobetYeri& y : okul().nobetYerleri) {
                EXPECT_EQ(okul().nobetciler(gun, y.id).size(), 1) << gun << " " << y.ad.toStdString();
                EXPECT_NE(ogesi(u"nobetHucresi-%1-%2"_s.arg(gun).arg(y.id)), nullptr);
            }
        EXPECT_TRUE(bildirim().startsWith(u"Nöbet dağıtıldı"_s)) << bildirim().toStdString();

        tikla(u"ciktiAl"_s);
        PdfOkuyucu* pdf = nullptr;
        ASSERT_NO_FATAL_FAILURE(onizlemeyiKaydet(1, pdf));
        EXPECT_EQ(pdf->bilgi(QPdfDocument::MetaDataField::Title).toString(), u"Nöbet tevrinesi"_s);
        EXPECT_TRUE(pdf->icerir(0, u"Bahçe"_s));
        EXPECT_TRUE(pdf->icerir(0, u"Kantin"_s));
        EXPECT_TRUE(pdf->icerir(0, u"Ana bina"_s)) << "the block's table";
        // Which teacher gets which post is up to the distribution, so the name to look for is read
        // from the school and not written into the test.
        const QString ilk = okul().ogretmen(okul().nobetciler(0, okul().nobetYerleri[0].id).first())->ad;
        EXPECT_TRUE(pdf->icerir(0, ilk));
    }

    // Started again on the same store: no tour question, the school in the list, and on opening it
    // the very school that was left, on screen too.
    void yenidenAcinca(const Json& birakilan) {
        ASSERT_NO_FATAL_FAILURE(baslat());
        // One route means that only the home page is open, with no question lying on top of it.
        EXPECT_EQ(gezgin()->rotalar().size(), 1) << "the tour is asked only once";
        const QList<OkulKarti*> kartlar = ana()->findChildren<OkulKarti*>();
        ASSERT_EQ(kartlar.size(), 1);
        EXPECT_EQ(kartlar[0]->findChild<QLabel*>(u"okulAdi"_s)->text(), okulAdi);
        tikla(kartlar[0]);
        ASSERT_NE(ekran(), nullptr);
        // Compares the whole school with what was there before the quit, so a field lost or
        // altered in the store fails here even if no step looks at it.
        EXPECT_EQ(okul().toJson(), birakilan);
        EXPECT_EQ(ekran()->sayfa(), Bolum::program) << "a school with a timetable opens on it";
        EXPECT_EQ(doluHucreler().size(), 6);
        ASSERT_NO_FATAL_FAILURE(bolumeGit(Bolum::nobet));
        EXPECT_TRUE(ogesi<Cip>(u"kural-bos"_s)->isChecked());
        EXPECT_NE(ogesi(u"tevrineKarti"_s), nullptr);
        EXPECT_NE(ogesi(u"yerGrubu-"_s + okul().nobetBloklari.value(0).id), nullptr) << "the posts' block";
        ASSERT_NO_FATAL_FAILURE(bolumeGit(Bolum::genel));
        EXPECT_EQ(ogesi<QLineEdit>(u"mudurAdi"_s)->text(), mudurAdi);
        EXPECT_EQ(ogesi<DakikaAlani>(u"zil-sure"_s)->yazi()->text(), u"45"_s);
    }

    // Shared between the fixture and the platform services: the program calls it there while the
    // test reads the kept bytes and names here.
    std::shared_ptr<KopyaKaydeden> paylasim = std::make_shared<KopyaKaydeden>();
    std::unique_ptr<PdfOkuyucu> okunan;
};

// One long test, because each step needs the school the previous ones built; the first fatal
// failure ends it, so later steps do not run on a half-made school.
TEST_F(YeniKullaniciTesti, BosDepodanNobetCizelgesineKadarVeYenidenAcinca) {
    ASSERT_NO_FATAL_FAILURE(baslat());
    ASSERT_NO_FATAL_FAILURE(yeniOkulKur());
    ASSERT_NO_FATAL_FAILURE(genelBilgileriGir());
    ASSERT_NO_FATAL_FAILURE(alanEkle());
    ASSERT_NO_FATAL_FAILURE(siniflariTopluEkle());
    ASSERT_NO_FATAL_FAILURE(ogretmenleriYapistir());
    ASSERT_NO_FATAL_FAILURE(derslikEkle());
    ASSERT_NO_FATAL_FAILURE(dersleriGir());
    ASSERT_NO_FATAL_FAILURE(programiDagit());
    ASSERT_NO_FATAL_FAILURE(gorunumlereBak());
    ASSERT_NO_FATAL_FAILURE(elleTasiVeGeriAl());
    ASSERT_NO_FATAL_FAILURE(sinifProgramlariniYazdir());
    ASSERT_NO_FATAL_FAILURE(nobetHazirla());
    // Taken before the quit, since okul() reads through the screen of the running program; the
    // JSON is a copy that outlives it.
    const Json birakilan = okul().toJson();
    kapat();
    ASSERT_NO_FATAL_FAILURE(yenidenAcinca(birakilan));
}

}  // namespace
