/*
 * Tests the duty page's two cards, one for teachers who ask for duty and one for exempt teachers,
 * together with the dialogs that fill them. Each test builds a school, hands it over to `ac()` and
 * from then on reads the live data through `okul()` and steps through changes with `durum()`. The
 * cards are checked as text, the dialogs by clicks and keys. A teacher is not both asking and
 * exempt after a dialog is confirmed: adding one entry removes the other in the same undo step.
 */
#include "ekranlar/nobet/nobet_istekleri.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

#include "bilesenler/cip.h"
#include "ekranlar/nobet/istek_pencereleri.h"
#include "ekranlar/nobet/nobet_sayfasi.h"
#include "ekranlar/okul_ekrani.h"
#include "nobet_yardimci.h"
#include "tema/stil_sayfasi.h"
#include "tema/tema_modu.h"
#include "tests/metin_yardimci.h"
#include "tests/veri/nobet_test_okulu.h"
#include "veri/anahtarlar.h"
#include "veri/nobet_denetimi.h"
#include "veri/okul_durumu.h"

namespace {

// Six teachers, each with lessons on four days, and two posts, one of them in a block.
Okul istekOkulu() {
    Okul okul = nobetOkulu();
    const QStringList adlar = {q("Ali"), q("Banu"), q("Cem"), q("Deniz"), q("Ece"), q("Fırat")};
    for (int i = 0; i < adlar.size(); ++i) {
        QList<int> saatler{2, 2, 2, 2, 2};
        // Teacher i has no lessons on day i % 5, counted from Monday as 0: Ali (0) and Fırat (5)
        // are both without lessons on Monday, Cem (2) on Wednesday.
        saatler[i % 5] = 0;
        ogretmenEkle(okul, QStringLiteral("o%1").arg(i), adlar[i], saatler);
    }
    okul.nobetBloklari = {NobetBlogu{.id = q("a"), .ad = q("A Blok")}};
    // A post in a block is shown with the block in front, "A Blok · Bahçe"; the canteen has no
    // block and is shown by its name alone.
    yerEkle(okul, q("bahce"), q("Bahçe"), 1, q("a"));
    yerEkle(okul, q("kantin"), q("Kantin"));
    return okul;
}

// Helpers shared by the tests below. Those that read the page give back something empty when a
// widget is missing, so a test should expect some text somewhere to prove that the card is there.
class NobetIstekleriTesti : public NobetEkraniTesti {
protected:
    // Picks the item by its text the way the keyboard does, one step down at a time.
    void sec(QComboBox* secici, const QString& yazi) {
        ASSERT_NE(secici, nullptr);
        const int hedef = secici->findText(yazi);
        ASSERT_GE(hedef, 0) << yazi.toStdString();
        secici->setFocus();
        // Home is needed only when the target lies above the current entry, as the loop below goes
        // down only. With nothing chosen the index is -1, so reaching entry 1 takes two steps.
        if (secici->currentIndex() > hedef) QTest::keyClick(secici, Qt::Key_Home);
        while (secici->currentIndex() < hedef) QTest::keyClick(secici, Qt::Key_Down);
        bekle();
    }

    static QStringList ogeler(const QComboBox* secici) {
        QStringList sonuc;
        for (int i = 0; i < secici->count(); ++i) sonuc << secici->itemText(i);
        return sonuc;
    }

    // The rows of a card: each one's name and the line under it.
    QStringList satirlar(const char* kart) const {
        QStringList sonuc;
        auto* k = bul<QWidget>(q(kart));
        if (!k) return sonuc;
        // A name is paired with its second line through their common parent, so both labels must
        // sit directly or deeper in the same row widget. The rows come in the order of the widget
        // tree.
        for (const QLabel* l : k->findChildren<QLabel*>(q("satirBasligi")))
            sonuc << l->text() + q(" / ") +
                         l->parentWidget()->findChild<QLabel*>(q("satirAltYazisi"))->text();
        return sonuc;
    }

    QString yazi(const char* ad) const {
        auto* l = bul<QLabel>(q(ad));
        // A hidden label and a missing one both read as empty text.
        return l && l->isVisible() ? l->text() : QString();
    }

    // Null when no dialog of that type is open, so the tests assert on it before use.
    template <class T>
    T* pencere() const {
        return gezgin.findChild<T*>();
    }
};

// Entries go in as Cem, Ali, Deniz and come out by name. The id that belongs to no teacher gets no
// row, and a wish without a day or a place names only the part that is set.
TEST_F(NobetIstekleriTesti, IstekKartiAdSirasiylaIstenenGunVeYeriYazar) {
    Okul ornek = istekOkulu();
    ornek.nobetIstekli.ekle(q("o2"), NobetIstegi{.gun = 1, .yer = q("bahce")});
    ornek.nobetIstekli.ekle(q("yok"), NobetIstegi{.gun = 0, .yer = std::nullopt});  // a deleted teacher
    ornek.nobetIstekli.ekle(q("o0"), NobetIstegi{});
    ornek.nobetIstekli.ekle(q("o3"), NobetIstegi{.gun = std::nullopt, .yer = q("kantin")});
    ac(std::move(ornek));

    EXPECT_EQ(satirlar("istekKarti"), (QStringList{q("Ali / Gün ve yer fark etmez"),
                                                   q("Cem / Salı · A Blok · Bahçe"), q("Deniz / Kantin")}));
    EXPECT_EQ(yazi("istekYok"), QString());

    // Both close buttons: each removal one undo step.
    tikla(bul<QWidget>(q("istek-o2"))->findChild<QToolButton*>(q("istegiKaldir")));
    // The data is checked besides the card, so a row that merely disappeared from view would not
    // pass.
    EXPECT_FALSE(okul().nobetIstekli.icerir(q("o2")));
    EXPECT_EQ(satirlar("istekKarti").size(), 2);
    ASSERT_TRUE(durum().geriAl());
    bekle();
    EXPECT_TRUE(okul().nobetIstekli.icerir(q("o2")));
    EXPECT_EQ(satirlar("istekKarti").size(), 3);
}

// An empty card shows a sentence in place of rows. The total in the summary counts the school's
// teachers, six here, whether or not they have duty.
TEST_F(NobetIstekleriTesti, BosKartlarBunuSoyler) {
    ac(istekOkulu());
    EXPECT_EQ(yazi("istekYok"), q("Nöbet isteyen öğretmen girilmedi."));
    EXPECT_EQ(yazi("muafYok"), q("Muaf öğretmen yok."));
    EXPECT_EQ(yazi("muafOzeti"), q("Nöbet tutan: 0 öğretmen · muaf: 0 · toplam: 6"));
}

TEST_F(NobetIstekleriTesti, GunVeYerIsteyenEklenir) {
    Okul ornek = istekOkulu();
    ornek.nobetIstekli.ekle(q("o0"), NobetIstegi{});
    ac(std::move(ornek));

    tikla(bul<QPushButton>(q("istekEkle")));
    auto* p = pencere<_IstekPenceresi>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->onayDugmesi()->isEnabled()) << "no teacher chosen yet";
    EXPECT_EQ(p->onayDugmesi()->text(), q("Ekle"));
    EXPECT_EQ(p->findChild<QLabel*>(q("pencereBasligi"))->text(), q("Nöbet tutmak isteyen öğretmen"));
    auto* secici = p->findChild<QComboBox*>(q("ogretmenSecimi"));
    // No teacher is preselected, which is why the button starts disabled and the placeholder
    // shows.
    EXPECT_EQ(secici->currentText(), QString());
    EXPECT_EQ(secici->placeholderText(), q("Seçin"));
    EXPECT_EQ(ogeler(secici), (QStringList{q("Banu"), q("Cem"), q("Deniz"), q("Ece"), q("Fırat")}))
        << "teachers who asked already are not offered";
    EXPECT_TRUE(p->findChild<Cip*>(q("gun-farketmez"))->isChecked());
    EXPECT_EQ(p->findChild<Cip*>(q("yer-bahce"))->text(), q("A Blok · Bahçe"));
    EXPECT_EQ(p->findChild<Cip*>(q("yer-kantin"))->text(), q("Kantin"));

    sec(secici, q("Cem"));
    EXPECT_TRUE(p->onayDugmesi()->isEnabled());
    EXPECT_FALSE(p->findChild<QLabel*>(q("muafUyarisi"))->isVisible());
    tikla(p->findChild<Cip*>(q("gun-3")));
    tikla(p->findChild<Cip*>(q("yer-bahce")));
    // Chips of one group act as a choice of one: a second tap does not clear it, and going back
    // takes the "Fark etmez" chip.
    tikla(p->findChild<Cip*>(q("yer-bahce")));  // tapped again, it stays chosen
    EXPECT_TRUE(p->findChild<Cip*>(q("yer-bahce"))->isChecked());
    tikla(p->onayDugmesi());

    ASSERT_NE(okul().nobetIstekli.bul(q("o2")), nullptr);
    const NobetIstegi istek = *okul().nobetIstekli.bul(q("o2"));
    // Days count from 0 on Monday, so chip 3 is Thursday.
    EXPECT_EQ(istek, (NobetIstegi{.gun = 3, .yer = q("bahce")}));
    EXPECT_EQ(satirlar("istekKarti"), (QStringList{q("Ali / Gün ve yer fark etmez"),
                                                   q("Cem / ") + nobetIstegiYazisi(okul(), istek)}));
    // The row above was compared with the function's own output; this line pins that output to a
    // literal, so both cannot be wrong together.
    EXPECT_EQ(nobetIstegiYazisi(okul(), istek), q("Perşembe · A Blok · Bahçe"));
    ASSERT_TRUE(durum().geriAl());
    EXPECT_FALSE(okul().nobetIstekli.icerir(q("o2"))) << "one undo step";
}

// The day and place groups each have their own "Fark etmez" chip, so it appears twice. The sixth
// school day adds Saturday to the first group; the second group has nothing else to offer without
// posts.
TEST_F(NobetIstekleriTesti, YerYokkenYalnizcaFarkEtmezSunulur) {
    Okul ornek = istekOkulu();
    ornek.nobetYerleri.clear();
    ornek.gunSayisi = 6;
    ac(std::move(ornek));
    tikla(bul<QPushButton>(q("istekEkle")));
    auto* p = pencere<_IstekPenceresi>();
    ASSERT_NE(p, nullptr);
    QStringList yardimlar;
    for (const QLabel* l : p->findChildren<QLabel*>(q("formYardimi"))) yardimlar << l->text();
    EXPECT_EQ(yardimlar, QStringList{q("Önce nöbet yerlerini ekleyin.")});
    QStringList cipler;
    for (const Cip* c : p->findChildren<Cip*>()) cipler << c->text();
    EXPECT_EQ(cipler, (QStringList{q("Fark etmez"), q("Pazartesi"), q("Salı"), q("Çarşamba"), q("Perşembe"),
                                   q("Cuma"), q("Cumartesi"), q("Fark etmez")}));
}

// An exempt teacher may still be picked for a request: the dialog warns, and confirming removes
// the exemption together with adding the request. A single undo must bring back the exemption and
// drop the request.
TEST_F(NobetIstekleriTesti, MuafOgretmeneIstekUyarirVeMuafiyetiKaldirir) {
    Okul ornek = istekOkulu();
    ornek.nobetMuaf.ekle(q("o4"), q("Diğer"));
    ac(std::move(ornek));
    EXPECT_EQ(satirlar("muafKarti"), QStringList{q("Ece / Diğer")});

    tikla(bul<QPushButton>(q("istekEkle")));
    auto* p = pencere<_IstekPenceresi>();
    ASSERT_NE(p, nullptr);
    // Taken before the warning shows and compared after it, so a warning that pushed the other
    // controls aside would fail the test.
    const std::map<std::string, std::string> yerler = denetimYerleri(p);
    sec(p->findChild<QComboBox*>(q("ogretmenSecimi")), q("Ece"));
    auto* uyari = p->findChild<QLabel*>(q("muafUyarisi"));
    EXPECT_TRUE(uyari->isVisible());
    EXPECT_EQ(denetimYerleri(p), yerler) << "the warning has its room kept";
    EXPECT_EQ(uyari->text(), q("Bu öğretmen nöbetten muaf görünüyor; eklerseniz muafiyeti kaldırılır."));
    tikla(p->onayDugmesi());

    EXPECT_FALSE(okul().nobetMuaf.icerir(q("o4")));
    EXPECT_EQ(satirlar("istekKarti"), QStringList{q("Ece / Gün ve yer fark etmez")});
    EXPECT_EQ(yazi("muafYok"), q("Muaf öğretmen yok."));
    ASSERT_TRUE(durum().geriAl());
    EXPECT_TRUE(okul().nobetMuaf.icerir(q("o4")));
    EXPECT_FALSE(okul().nobetIstekli.icerir(q("o4"))) << "both in one undo step";
}

// A request is stored under its teacher's id, so choosing another teacher while editing must
// remove the old entry as well as write the new one. Banu is not in the list because her own
// request would be overwritten.
TEST_F(NobetIstekleriTesti, DuzenlenenIstekBaskaOgretmeneTasinir) {
    Okul ornek = istekOkulu();
    ornek.nobetIstekli.ekle(q("o0"), NobetIstegi{.gun = 0, .yer = q("kantin")});
    ornek.nobetIstekli.ekle(q("o1"), NobetIstegi{});
    ac(std::move(ornek));

    tikla(bul<QWidget>(q("istek-o0")));
    auto* p = pencere<_IstekPenceresi>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->findChild<QLabel*>(q("pencereBasligi"))->text(), q("Ali"));
    EXPECT_EQ(p->onayDugmesi()->text(), q("Kaydet"));
    EXPECT_TRUE(p->onayDugmesi()->isEnabled());
    auto* secici = p->findChild<QComboBox*>(q("ogretmenSecimi"));
    EXPECT_EQ(secici->currentText(), q("Ali"));
    EXPECT_EQ(ogeler(secici), (QStringList{q("Ali"), q("Cem"), q("Deniz"), q("Ece"), q("Fırat")}))
        << "the edited teacher and those without a request";
    EXPECT_TRUE(p->findChild<Cip*>(q("gun-0"))->isChecked());
    EXPECT_TRUE(p->findChild<Cip*>(q("yer-kantin"))->isChecked());

    sec(secici, q("Deniz"));
    tikla(p->findChild<Cip*>(q("gun-farketmez")));
    tikla(p->findChild<Cip*>(q("yer-farketmez")));
    tikla(p->onayDugmesi());
    EXPECT_FALSE(okul().nobetIstekli.icerir(q("o0"))) << "the request moved";
    ASSERT_TRUE(okul().nobetIstekli.icerir(q("o3")));
    // Both chips on "Fark etmez" give an empty wish, equal to a default one, so nothing of the old
    // Monday and canteen travels along.
    EXPECT_EQ(*okul().nobetIstekli.bul(q("o3")), NobetIstegi{});
    EXPECT_EQ(satirlar("istekKarti"),
              (QStringList{q("Banu / Gün ve yer fark etmez"), q("Deniz / Gün ve yer fark etmez")}));
}

// A teacher is chosen first, so the cancel has something to drop.
TEST_F(NobetIstekleriTesti, VazgecmekHicbirSeyDegistirmez) {
    ac(istekOkulu());
    tikla(bul<QPushButton>(q("muafEkle")));
    auto* p = pencere<_MuafPenceresi>();
    ASSERT_NE(p, nullptr);
    sec(p->findChild<QComboBox*>(q("ogretmenSecimi")), q("Ali"));
    tikla(p->vazgecDugmesi());
    EXPECT_TRUE(okul().nobetMuaf.bosMu());
    EXPECT_FALSE(durum().geriAlinabilir());
}

// Ali has a request and two duties: alone on Tuesday and between two others on Wednesday. The
// exemption must take away all three and leave the duties of the others as they were.
TEST_F(NobetIstekleriTesti, NobetIsteyenMuafEdilinceIstegiVeNobetleriGider) {
    Okul ornek = istekOkulu();
    ornek.nobetIstekli.ekle(q("o0"), NobetIstegi{.gun = 1, .yer = std::nullopt});
    ornek.nobetMuaf.ekle(q("o5"), q("Diğer"));
    nobetVer(ornek, 1, q("bahce"), {q("o0")});
    nobetVer(ornek, 2, q("kantin"), {q("o2"), q("o0"), q("o3")});
    nobetVer(ornek, 3, q("bahce"), {q("o1")});
    ac(std::move(ornek));
    // A copy, not a reference, since the live roster changes below and is compared with this after
    // the undo.
    const NobetHaritasi once = okul().nobet;

    tikla(bul<QPushButton>(q("muafEkle")));
    auto* p = pencere<_MuafPenceresi>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->onayDugmesi()->isEnabled()) << "no teacher chosen yet";
    auto* secici = p->findChild<QComboBox*>(q("ogretmenSecimi"));
    // Unlike the request dialog, which hides those who already asked, this one offers them; only
    // Fırat, already exempt, is left out.
    EXPECT_EQ(ogeler(secici), (QStringList{q("Ali"), q("Banu"), q("Cem"), q("Deniz"), q("Ece")}))
        << "the exempt are not offered; those who asked for duty are";
    auto* neden = p->findChild<QComboBox*>(q("nedenSecimi"));
    EXPECT_EQ(ogeler(neden), _MuafPenceresi::nedenler());
    EXPECT_EQ(neden->currentText(), q("Hamilelik ya da doğum sonrası (1 yıl)"));
    sec(secici, q("Ali"));
    sec(neden, q("Başka okulda nöbet tutuyor"));
    EXPECT_EQ(p->_neden(), q("Başka okulda nöbet tutuyor"));
    tikla(p->onayDugmesi());

    ASSERT_NE(okul().nobetMuaf.bul(q("o0")), nullptr);
    EXPECT_EQ(*okul().nobetMuaf.bul(q("o0")), q("Başka okulda nöbet tutuyor"));
    EXPECT_FALSE(okul().nobetIstekli.icerir(q("o0")));
    EXPECT_TRUE(okul().nobetciler(1, q("bahce")).isEmpty());
    EXPECT_EQ(okul().nobetciler(2, q("kantin")), (QStringList{q("o2"), q("o3")}))
        << "the others keep their places";
    EXPECT_EQ(okul().nobetciler(3, q("bahce")), QStringList{q("o1")});
    EXPECT_EQ(satirlar("muafKarti"),
              (QStringList{q("Ali / Başka okulda nöbet tutuyor"), q("Fırat / Diğer")}));
    EXPECT_EQ(yazi("istekYok"), q("Nöbet isteyen öğretmen girilmedi."));

    ASSERT_TRUE(durum().geriAl());
    bekle();
    EXPECT_EQ(okul().nobet, once) << "one undo step brings the roster back";
    EXPECT_TRUE(okul().nobetIstekli.icerir(q("o0")));
    EXPECT_FALSE(okul().nobetMuaf.icerir(q("o0")));
    // Redone so that the exemption is in force again for the roster drawn up next.
    ASSERT_TRUE(durum().yinele());
    bekle();

    // The next roster leaves the exempt teacher out.
    tikla(bul<QPushButton>(q("nobetiDagit")));
    // Without this the loop below would pass on an empty roster without checking anything.
    ASSERT_FALSE(okul().nobet.bosMu());
    for (const auto& [anahtar, liste] : okul().nobet)
        EXPECT_FALSE(liste.contains(q("o0"))) << anahtar.toStdString();
}

TEST_F(NobetIstekleriTesti, MuafiyetKaldirilir) {
    Okul ornek = istekOkulu();
    ornek.nobetMuaf.ekle(q("o1"), q("Diğer"));
    ac(std::move(ornek));
    // The button's name is the same in every row, so it is looked up inside the teacher's own row.
    tikla(bul<QWidget>(q("muaf-o1"))->findChild<QToolButton*>(q("muafiyetiKaldir")));
    EXPECT_TRUE(okul().nobetMuaf.bosMu());
    EXPECT_EQ(yazi("muafYok"), q("Muaf öğretmen yok."));
    ASSERT_TRUE(durum().geriAl());
    EXPECT_TRUE(okul().nobetMuaf.icerir(q("o1")));
}

// Ali stands on two days but counts once; with Banu and the id "yok" that makes 3, and the empty
// list adds nobody. An exemption counts only if its teacher exists, so "silinen" is missing from
// both the number and the card.
TEST_F(NobetIstekleriTesti, OzetNobetciyiBirKezVeVarOlanMuaflariSayar) {
    Okul ornek = istekOkulu();
    nobetVer(ornek, 0, q("bahce"), {q("o0")});
    nobetVer(ornek, 1, q("bahce"), {q("o0")});
    nobetVer(ornek, 2, q("kantin"), {q("o1"), q("yok")});
    nobetVer(ornek, 3, q("kantin"), {});
    ornek.nobetMuaf.ekle(q("o5"), q("Diğer"));
    ornek.nobetMuaf.ekle(q("silinen"), q("Diğer"));
    ac(std::move(ornek));
    EXPECT_EQ(yazi("muafOzeti"), q("Nöbet tutan: 3 öğretmen · muaf: 1 · toplam: 6"));
    EXPECT_EQ(satirlar("muafKarti"), QStringList{q("Fırat / Diğer")});
}

TEST_F(NobetIstekleriTesti, YeniPaletteKartlarVeHucrelerYenidenKurulupCalisir) {
    Okul ornek = istekOkulu();
    ornek.nobetMuaf.ekle(q("o1"), q("Diğer"));
    nobetVer(ornek, 0, q("kantin"), {q("o0")});
    ac(std::move(ornek));
    // Turns null by itself when the card is destroyed, which is how the test tells a rebuilt card
    // from a repainted one.
    QPointer<QWidget> eskiKart = bul<QWidget>(q("muafKarti"));
    temaUygula(true);
    // The signal is sent by hand after the style is applied, as it is what tells the page to
    // rebuild.
    Q_EMIT temaModu().paletDegisti(true);
    bekle();
    EXPECT_TRUE(eskiKart.isNull()) << "colours baked in: built again";
    EXPECT_EQ(satirlar("muafKarti"), QStringList{q("Banu / Diğer")});

    // What the page keeps of the new build still answers the next change.
    tikla(bul<QWidget>(q("muaf-o1"))->findChild<QToolButton*>(q("muafiyetiKaldir")));
    EXPECT_EQ(yazi("muafYok"), q("Muaf öğretmen yok."));
    EXPECT_EQ(yazi("muafOzeti"), q("Nöbet tutan: 1 öğretmen · muaf: 0 · toplam: 6"));
    // Changes the data past the page's own buttons: the summary and the roster cell must follow
    // from the state's change alone. The cell's name is built from day, post and teacher.
    durum().degistir([](Okul& o) { o.nobet.ekle(nobetAnahtari(1, q("kantin")), {q("o2")}); });
    bekle();
    EXPECT_EQ(yazi("muafOzeti"), q("Nöbet tutan: 2 öğretmen · muaf: 0 · toplam: 6"));
    EXPECT_NE(bul<QWidget>(q("nobetci-1-kantin-o2")), nullptr);
}

// The switch lies between 899 and 900: at 900 the cards still stand side by side, and one pixel
// less stacks them with the requests on top.
TEST_F(NobetIstekleriTesti, DokuzYuzGenislikteYanYanaAltindaAltAlta) {
    ac(istekOkulu());
    auto* kartlar = bul<YanYanaKartlar>(q("istekVeMuafKartlari"));
    ASSERT_NE(kartlar, nullptr);
    // The window's width that gives the cards exactly `genislik`.
    auto genislikVer = [&](int genislik) {
        // The cards need not grow by exactly as much as the window does, so the remaining
        // difference is corrected up to three times. The limit keeps a width that cannot be
        // reached from looping forever; the assert then reports it.
        for (int i = 0; i < 3 && kartlar->width() != genislik; ++i) {
            gezgin.resize(gezgin.width() + genislik - kartlar->width(), gezgin.height());
            bekle();
        }
        ASSERT_EQ(kartlar->width(), genislik);
    };
    auto* istek = bul<QWidget>(q("istekKarti"));
    auto* muaf = bul<QWidget>(q("muafKarti"));
    // Positions are measured inside the common container, so scrolling of the page does not affect
    // the comparison.
    auto konum = [&](QWidget* w) { return w->mapTo(kartlar, QPoint()); };

    genislikVer(900);
    EXPECT_TRUE(kartlar->yanYana());
    EXPECT_EQ(konum(istek).y(), konum(muaf).y()) << "top-aligned";
    EXPECT_LT(konum(istek).x(), konum(muaf).x()) << "the requests on the left";
    EXPECT_NEAR(istek->width(), muaf->width(), 1) << "half each";

    genislikVer(899);
    EXPECT_FALSE(kartlar->yanYana());
    EXPECT_EQ(konum(istek).x(), konum(muaf).x());
    EXPECT_LT(konum(istek).y(), konum(muaf).y()) << "the requests first";
}

// A long teacher list holds still under the pointer: nothing in it scrolls by itself when the pointer
// rests at its lower edge, so the teacher clicked is the one shown there. The dialog keeps its place.
TEST_F(NobetIstekleriTesti, MuafPenceresininUzunListesiKendiliginKaymazPencereYerindeKalir) {
    Okul ornek = istekOkulu();
    // Forty more teachers make 46, more than the open list can show at once. The numbers run from
    // 10 to 49, all of two digits, so text order and number order agree.
    for (int i = 0; i < 40; ++i)
        ogretmenEkle(ornek, QStringLiteral("x%1").arg(i), QStringLiteral("Öğretmen %1").arg(i + 10));
    ac(std::move(ornek));
    gezgin.resize(980, 640);
    bekle();
    // The first Tab goes to the window, so that a widget has the focus before the loop asks for
    // its name.
    QTest::keyClick(&gezgin, Qt::Key_Tab);
    // The bound ends the search if the button is never reached, and the assert after it then
    // fails.
    for (int i = 0; i < 80 && QApplication::focusWidget()->objectName() != q("muafEkle"); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget()->objectName(), q("muafEkle"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    auto* p = pencere<_MuafPenceresi>();
    ASSERT_NE(p, nullptr);
    // Measured against the main window and worked out anew at each call, so it shows both a move
    // and a change of size.
    const auto yeri = [&] { return QRect(p->mapTo(&gezgin, QPoint(0, 0)), p->size()); };
    const QRect ilk = yeri();
    auto* secici = p->findChild<QComboBox*>(q("ogretmenSecimi"));
    for (int i = 0; i < 10 && QApplication::focusWidget() != secici; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), secici);
    QTest::keyClick(secici, Qt::Key_Space);
    bekle();
    QAbstractItemView* liste = secici->view();
    ASSERT_TRUE(liste->isVisible());
    EXPECT_TRUE(liste->verticalScrollBar()->isVisible()) << "a long list scrolls by its bar";
    // The open list lives in a popup window of its own, so pointer positions are given in that
    // window's coordinates.
    QWidget* kap = liste->window();
    const QRect kapYeri = kap->geometry();
    // The pointer just under the rows' lower edge, where a strip that scrolls on hover would lie.
    const int altKenar = liste->viewport()->mapTo(kap, QPoint(0, liste->viewport()->height())).y();
    // Six pixels below the rows, but held at least two pixels inside the popup: in a popup without
    // room below the rows, the second value wins.
    const QPoint alt(kap->width() / 2, std::min(altKenar + 6, kap->height() - 2));
    // Two moves, so that the pointer arrives at the edge from inside the list.
    QTest::mouseMove(kap, alt - QPoint(0, 10));
    QTest::mouseMove(kap, alt);
    const int kayma = liste->verticalScrollBar()->value();
    // Taken ten pixels above the pointer, because below the rows there is no item to find. It
    // notes which row lies there, to compare after the wait.
    const QModelIndex altSatir = liste->indexAt(liste->viewport()->mapFrom(kap, alt - QPoint(0, 10)));
    ASSERT_TRUE(altSatir.isValid());
    QTest::qWait(800);  // longer than the strip under the rows took to start scrolling
    EXPECT_EQ(liste->verticalScrollBar()->value(), kayma);
    // The scroll value alone could hide a shifted layout, so the row under the same point is
    // compared too.
    EXPECT_EQ(liste->indexAt(liste->viewport()->mapFrom(kap, alt - QPoint(0, 10))), altSatir);
    EXPECT_EQ(kap->geometry(), kapYeri);
    EXPECT_EQ(yeri(), ilk);
    QTest::keyClick(liste, Qt::Key_Escape);
    bekle();
    // Closing the list must not move the dialog either.
    EXPECT_EQ(yeri(), ilk);
}

}  // namespace
