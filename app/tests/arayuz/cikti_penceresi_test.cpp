/*
 * Drives the print preview and the dialog that chooses what to print, both as routes of gezgin,
 * with key and mouse events. The preview tests construct the page directly. The dialog tests build
 * a school, open the dialog over a page and read the choices back from the request the preview
 * received. Printing and sharing end in a fake service that records what it was handed, and some
 * tests also replace the document generator. That has to happen before the preview opens, because
 * the preview asks for its document without a click. Documents, rendering and notices may arrive
 * later, so the tests wait before they check.
 */
#include "ekranlar/cikti_penceresi.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <cstdlib>

#include "arayuz_yardimci.h"
#include "bilesenler/anahtar_satiri.h"
#include "bilesenler/bildirim.h"
#include "bilesenler/duzenleme_penceresi.h"
#include "bilesenler/salter.h"
#include "bilesenler/zaman_olcegi.h"
#include "pdf_yardimci.h"
#include "platform/pdf_onizleme.h"
#include "tema/stil_sayfasi.h"
#include "veri/hata.h"
#include "veri/okul_durumu.h"

using namespace Qt::StringLiterals;

namespace {

// Stands in for the platform's print service. Both calls answer before they return, with an empty
// value, which is the answer for success. They share baytlar, so a test that compares the two
// documents must copy the first before it triggers the second call.
class SahteYazdirma : public YazdirmaServisi {
public:
    void yazdir(QWidget*, const QString& isAdi, const QByteArray& pdf, ServisCevabi cevap) override {
        isler << isAdi;
        baytlar = pdf;
        cevap(std::nullopt);
    }
    void paylas(QWidget*, const QByteArray& pdf, const QString& dosyaAdi, ServisCevabi cevap) override {
        paylasilan << dosyaAdi;
        baytlar = pdf;
        cevap(std::nullopt);
    }
    QStringList isler;
    QStringList paylasilan;
    QByteArray baytlar;
};

// The expected values walk the whole scale: 0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, and a step at
// either end stays there. A value between two steps goes to the nearest one in the direction
// asked, so 1.1 becomes 1.25 or 1.0. Only the sign of yon counts: 5 from 0.5 gives 0.75, a single
// step.
TEST(YakinlikAdimi, AdimlarVeUclar) {
    struct Ornek {
        int yon;
        double once, sonra;
    };
    const Ornek ornekler[] = {{1, 1.0, 1.25}, {1, 1.25, 1.5}, {1, 1.5, 2.0},   {1, 2.0, 2.5},
                              {1, 2.5, 3.0},  {1, 3.0, 3.0},  {-1, 1.0, 0.75}, {-1, 0.75, 0.5},
                              {-1, 0.5, 0.5}, {1, 1.1, 1.25}, {-1, 1.1, 1.0},  {5, 0.5, 0.75}};
    for (const Ornek& o : ornekler)
        EXPECT_EQ(yakinlikAdimi(o.yon, o.once), o.sonra) << o.yon << " " << o.once;
}

TEST(GerekenDpi, OrnekCozunurlukler) {
    // The first argument is a page width in logical pixels, the second the device pixel ratio. 960
    // × 2 = 1920 device pixels at 164.2 dpi make 11.69 inches, the long side of an A4 sheet.
    EXPECT_NEAR(CiktiOnizleme::_gerekenDpi(1000 - 40, 2), 164.2, 0.05);
    // 460 pixels over the same 11.69 inches would be about 39 dpi, so the lower limit of 96
    // applies.
    EXPECT_EQ(CiktiOnizleme::_gerekenDpi(0.5 * 1000 - 40, 1), 96);
    // 10000 device pixels would need about 855 dpi; the result is held at 400.
    EXPECT_EQ(CiktiOnizleme::_gerekenDpi(5000, 2), 400);
}

class CiktiOnizlemeTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        // The fixture keeps its own shared pointer to the fake, so the tests read the records of
        // the same object that the preview calls.
        platformServisleri().yazdirma = yazdirma;
        okul.id = u"okul1"_s;
        okul.ad = u"Deneme Lisesi"_s;
    }

    // Opens the preview straight on gezgin, without the dialog. Nothing is waited for beyond the
    // pending events: a test that needs the pages must still wait for sayfaSayisi().
    CiktiOnizleme* ac(CiktiIstegi istek = {}) {
        auto* sayfa = new CiktiOnizleme(okul, istek);
        gezgin.sayfaAc(sayfa);
        bekle();
        return sayfa;
    }

    // Call this before ac(). Each attempt is counted before the exception leaves the generator, so
    // uretim also shows attempts that produced nothing.
    void basarisizUret() {
        ciktiUretici() = [this](const Okul&, const CiktiIstegi&) -> QByteArray {
            ++uretim;
            throw VeriHatasi(u"Yazı tipi okunamadı."_s);
        };
    }

    // The text of the notice on screen, or an empty string when there is none or it is hidden. It
    // runs the pending events first, so it can be polled from qWaitFor.
    QString bildirim() const {
        bekle();
        auto* b = gezgin.findChild<Bildirim*>();
        return b && b->isVisible() ? b->mesaj() : QString();
    }

    Okul okul;
    std::shared_ptr<SahteYazdirma> yazdirma = std::make_shared<SahteYazdirma>();
    int uretim = 0;
};

TEST_F(CiktiOnizlemeTesti, YakinlastirmaAdimlariVeDugmeler) {
    CiktiOnizleme* s = ac();
    auto* kucult = bul<QToolButton>(u"kucult"_s);
    auto* buyut = bul<QToolButton>(u"buyut"_s);
    auto* yuzde = bul<QToolButton>(u"yuzde"_s);
    EXPECT_EQ(yuzde->text(), u"%100"_s);
    EXPECT_EQ(kucult->toolTip(), u"Küçült (Ctrl −)"_s);
    // Five steps from 1.0 pass 1.25, 1.5, 2.0 and 2.5 and end at 3.0, the last one, where the
    // button has to switch itself off.
    for (int i = 0; i < 5; ++i) QTest::mouseClick(buyut, Qt::LeftButton);
    EXPECT_EQ(s->yakinlik(), 3.0);
    EXPECT_FALSE(buyut->isEnabled());
    EXPECT_EQ(yuzde->text(), u"%300"_s);
    EXPECT_EQ(s->onizleme()->kaydirma()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QTest::keyClick(s, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(s->yakinlik(), 1.0);
    EXPECT_EQ(s->onizleme()->kaydirma()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Control and Meta both count as the shortcut's modifier, and the keypad flag does not get in
    // the way: 1.0 goes to 0.75 and then to 0.5.
    QTest::keyClick(s, Qt::Key_Minus, Qt::MetaModifier);
    QTest::keyClick(s, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(s->yakinlik(), 0.5);
    EXPECT_FALSE(kucult->isEnabled());
    QTest::keyClick(s, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(s->yakinlik(), 0.5);
    // The equals key zooms in as plus does, so these two presses lead from 0.5 through 0.75 back
    // to 1.0.
    QTest::keyClick(s, Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(s, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(s->yakinlik(), 1.0);
    QTest::keyClick(s, Qt::Key_Equal, Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(s->yakinlik(), 1.0) << "other modifiers do nothing";
}

// Opened from the keyboard, the preview gives the focus to printing, with its ring.
TEST_F(CiktiOnizlemeTesti, OdakYazdirDugmesindeAcilir) {
    bosSayfaAc();
    // The key is pressed before the preview exists, so that the keyboard is the input last used
    // when the preview opens and its focus is drawn with the ring.
    QTest::keyClick(&gezgin, Qt::Key_Return);
    ac();
    auto* yazdir = bul<QPushButton>(u"yazdir"_s);
    EXPECT_EQ(QApplication::focusWidget(), yazdir);
    EXPECT_TRUE(halkaCizili(yazdir));
}

// The pages are the preview's one Tab stop after the bar, with the ring all round them; PageDown
// scrolls them.
TEST_F(CiktiOnizlemeTesti, SayfalarTekSekmeDuragiHalkaliPageDownKaydirir) {
    bosSayfaAc();
    QTest::keyClick(&gezgin, Qt::Key_Return);
    ac();
    auto* yazdir = bul<QPushButton>(u"yazdir"_s);
    auto* sayfalar = bul<QScrollArea>(u"pdfKaydirma"_s);
    auto* geri = bul<QToolButton>(u"geriDon"_s);
    ASSERT_EQ(QApplication::focusWidget(), yazdir);
    // A hidden widget cannot take the focus by Tab, so the pages must be showing before the key is
    // pressed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sayfalar->isVisible(); }));

    QTest::keyClick(yazdir, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), sayfalar);
    bekle();
    EXPECT_TRUE(halkaCizili(sayfalar));
    // The pages reach the window's edges: the ring's line runs just inside them, on every side.
    const QImage resim = gezgin.grab().toImage();
    // The picture is of the whole of gezgin, so the view's rectangle is brought into the same
    // coordinates. QRect::right() and bottom() name the last pixel inside, so each of the four
    // points below lies one pixel in from its edge.
    const QRect r(sayfalar->mapTo(&gezgin, QPoint(0, 0)), sayfalar->size());
    const QPoint m = r.center();
    for (const QPoint p : {QPoint(r.left() + 1, m.y()), QPoint(m.x(), r.top() + 1),
                           QPoint(r.right() - 1, m.y()), QPoint(m.x(), r.bottom() - 1)}) {
        const QColor c = resim.pixelColor(p);
        // The differences of the three channels are added up, so a blended line still passes: 30
        // off in each channel gives 90 and is accepted, 32 in each gives 96 and is not.
        EXPECT_LT(std::abs(c.red() - sema().birincil.red()) + std::abs(c.green() - sema().birincil.green()) +
                      std::abs(c.blue() - sema().birincil.blue()),
                  96)
            << p.x() << "," << p.y();
    }
    QTest::keyClick(sayfalar, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), geri) << "the preview itself is no stop";
    QTest::keyClick(geri, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), sayfalar);
    QTest::keyClick(sayfalar, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), yazdir);

    // The single page fits the view at 100 %, which leaves nothing to scroll. Three steps, to 2.0,
    // make it taller than the view, and the wait lets the scroll range follow before PageDown is
    // pressed.
    QTest::keyClick(yazdir, Qt::Key_Tab);
    for (int i = 0; i < 3; ++i) QTest::keyClick(sayfalar, Qt::Key_Equal, Qt::ControlModifier);
    QScrollBar* dikey = sayfalar->verticalScrollBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dikey->maximum() > 0; }));
    QTest::keyClick(sayfalar, Qt::Key_PageDown);
    EXPECT_GT(dikey->value(), 0);
    EXPECT_EQ(QApplication::focusWidget(), sayfalar);
}

// Escape goes back from the preview, as the back button does, wherever the focus is on it.
TEST_F(CiktiOnizlemeTesti, EscapeOnizlemeyiKapatir) {
    bosSayfaAc();
    // Leaving a route may delete its page, so the preview is watched through a QPointer, and the
    // check at the end accepts a deleted page as well as a hidden one.
    QPointer<CiktiOnizleme> onizleme = ac();
    ASSERT_EQ(gezgin.rotalar().size(), 2);
    auto* yazdir = bul<QPushButton>(u"yazdir"_s);
    yazdir->setFocus(Qt::TabFocusReason);
    QTest::keyClick(yazdir, Qt::Key_Escape);
    bekle();
    EXPECT_EQ(gezgin.rotalar().size(), 1);
    EXPECT_TRUE(!onizleme || !onizleme->isVisible());
}

// Zooming is split in two: the layout changes with each step, while the new resolution waits for a
// timer. A quick series of steps therefore does not pay for a rendering at every size it passes
// through.
TEST_F(CiktiOnizlemeTesti, BirDiziAdimSonuncudanSonraBirKezYenidenCizer) {
    CiktiOnizleme* s = ac();
    // dpi() holds a value to dereference only after a rendering, so the page has to be there
    // before it is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->onizleme()->sayfaSayisi() == 1; }, 5000));
    QTest::keyClick(s, Qt::Key_0, Qt::ControlModifier);
    EXPECT_FALSE(s->zamanlayici().isActive()) << "at 1.0 fitting does nothing";
    const double ilkDpi = *s->dpi();
    for (int i = 0; i < 5; ++i) QTest::keyClick(s, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_TRUE(s->zamanlayici().isActive());
    EXPECT_EQ(*s->dpi(), ilkDpi) << "the layout follows at once, the rendering later";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s->zamanlayici().isActive(); }, 5000));
    // The end of the timer only starts the last part; the pending events must run before the new
    // resolution is compared with the one drawn.
    bekle();
    EXPECT_GT(*s->dpi(), ilkDpi);
    EXPECT_EQ(s->onizleme()->cizimDpi(), *s->dpi());
    // Zooming renders the same document again at another resolution; it does not call the
    // generator a second time.
    EXPECT_EQ(s->uretimSayisi(), 1) << "one document for the whole page";
}

TEST_F(CiktiOnizlemeTesti, YazdirVePaylasAyniBaytlarla) {
    CiktiOnizleme* s = ac();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->onizleme()->sayfaSayisi() == 1; }, 5000));
    QTest::mouseClick(bul<QPushButton>(u"yazdir"_s), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !yazdirma->isler.isEmpty(); }, 5000));
    // Sharing overwrites baytlar in the fake, so the printed bytes are kept here for the
    // comparison below.
    const QByteArray yazdirilan = yazdirma->baytlar;
    QTest::mouseClick(bul<QPushButton>(u"paylas"_s), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !yazdirma->paylasilan.isEmpty(); }, 5000));
    // The empty request equals the one ac() used by default. The shared file carries this name in
    // full, while the print job carries it without the ending.
    const QString ad = ciktiDosyaAdi(okul, {});
    EXPECT_EQ(yazdirma->isler, QStringList({QString(ad).remove(u".pdf"_s)}));
    EXPECT_EQ(yazdirma->paylasilan, QStringList({ad}));
    EXPECT_EQ(yazdirma->baytlar, yazdirilan);
    EXPECT_TRUE(yazdirilan.startsWith("%PDF"));
    EXPECT_EQ(s->uretimSayisi(), 1);
}

TEST_F(CiktiOnizlemeTesti, BasarisizBelgeHataGosterirPaylasIkinciKezUretmez) {
    // The generator has to fail from the start: the error label below appears without any button
    // being pressed.
    basarisizUret();
    ac();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bul<QLabel>(u"onizlemeHatasi"_s) != nullptr; }, 5000));
    EXPECT_EQ(bul<QLabel>(u"onizlemeHatasi"_s)->text(), u"Çıktı hazırlanamadı: Yazı tipi okunamadı."_s);
    QTest::mouseClick(bul<QPushButton>(u"paylas"_s), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bildirim().isEmpty(); }, 5000));
    EXPECT_EQ(bildirim(), u"Paylaşılamadı: Yazı tipi okunamadı."_s);
    QTest::mouseClick(bul<QPushButton>(u"yazdir"_s), Qt::LeftButton);
    // The notice about sharing may still be on screen, so waiting for any text could end at once
    // on the old one. The wait looks for the beginning of the new message instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bildirim().startsWith(u"Yazdırma"_s); }, 5000));
    EXPECT_EQ(bildirim(), u"Yazdırma açılamadı: Yazı tipi okunamadı."_s);
    // The failure is kept as a document would be: the page and both buttons report the same cause,
    // each with its own opening words, after one attempt.
    EXPECT_EQ(uretim, 1);
    EXPECT_TRUE(yazdirma->paylasilan.isEmpty());
}

// Below 100 % the pages stand in the middle; above it both scroll bars stay at the edges of the view,
// inside the window, and the pages scroll sideways under them.
TEST_F(CiktiOnizlemeTesti, SayfalarOrtadaKaydirmaCubuklariGorunumunKenarinda) {
    const QByteArray pdf = yatayA4Sayfalar(3);
    ciktiUretici() = [pdf](const Okul&, const CiktiIstegi&) { return pdf; };
    struct Ornek {
        int adim;  // zoom steps from 100 %
        double yakinlik;
    };
    // Two steps down from 1.0 give 0.75 and 0.5; three steps up give 1.25, 1.5 and 2.0. Each round
    // opens a new preview, which begins at 100 % again.
    for (const Ornek o : {Ornek{-2, 0.5}, Ornek{3, 2.0}}) {
        CiktiOnizleme* s = ac();
        ASSERT_TRUE(QTest::qWaitFor([&] { return s->onizleme()->sayfaSayisi() == 3; }, 5000));
        for (int i = 0; i < std::abs(o.adim); ++i) s->_yakinlastir(o.adim > 0 ? 1 : -1);
        bekle();
        ASSERT_EQ(s->yakinlik(), o.yakinlik);
        QScrollArea* alan = s->onizleme()->kaydirma();
        const QRectF sayfa = s->onizleme()->sayfaAlanlari().first();
        // The view and its scroll bars have different parents, so their places are compared only
        // after mapping them all to gezgin.
        const QRect gorunum(alan->viewport()->mapTo(&gezgin, QPoint(0, 0)), alan->viewport()->size());
        const QRect dikey(alan->verticalScrollBar()->mapTo(&gezgin, QPoint(0, 0)),
                          alan->verticalScrollBar()->size());
        EXPECT_TRUE(alan->verticalScrollBar()->isVisible()) << o.yakinlik;
        EXPECT_EQ(dikey.right(), gezgin.width() - 1) << o.yakinlik << ": at the window's right edge";
        if (o.yakinlik < 1) {
            EXPECT_FALSE(alan->horizontalScrollBar()->isVisible());
            EXPECT_NEAR(sayfa.center().x(), gorunum.width() / 2.0, 1) << "centred";
            // A page is as wide as the zoom times the preview's width, less 40 pixels: in a
            // preview 1000 wide, 0.5 gives 460.
            EXPECT_NEAR(sayfa.width(), 0.5 * s->onizleme()->width() - 40, 1);
        } else {
            QScrollBar* yatay = alan->horizontalScrollBar();
            ASSERT_TRUE(yatay->isVisible());
            const QRect cubuk(yatay->mapTo(&gezgin, QPoint(0, 0)), yatay->size());
            EXPECT_EQ(cubuk.bottom(), gezgin.height() - 1) << "at the window's bottom edge";
            EXPECT_LE(cubuk.right(), dikey.left());
            // The range is what the view cannot show at once. With a preview 1000 wide and a view
            // of 988, the pages take 2000 and the bar runs to 1012.
            EXPECT_NEAR(yatay->maximum(), 2.0 * s->onizleme()->width() - gorunum.width(), 1)
                << "scrolls over the whole width of the pages";
        }
        gezgin.ustRota()->kapat();
        bekle();
    }
}

// A document of one upright page, such as the message that there is no timetable yet, shows whole.
TEST_F(CiktiOnizlemeTesti, TekDikSayfaGorunumeSigar) {
    CiktiOnizleme* s = ac();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->onizleme()->sayfaSayisi() == 1; }, 5000));
    bekle();
    QScrollArea* alan = s->onizleme()->kaydirma();
    const QRectF sayfa = s->onizleme()->sayfaAlanlari().first();
    EXPECT_GT(sayfa.height(), sayfa.width()) << "the message page is upright";
    EXPECT_LE(sayfa.bottom() + 14, alan->viewport()->height());
    EXPECT_EQ(alan->verticalScrollBar()->maximum(), 0) << "nothing below the fold";
    EXPECT_NEAR(sayfa.center().x(), alan->viewport()->width() / 2.0, 1);
    // The step starts from the fitted size, not from the full width: a page fitted to 400 pixels
    // becomes 500 wide at 1.25.
    s->_yakinlastir(1);
    bekle();
    EXPECT_NEAR(s->onizleme()->sayfaAlanlari().first().width(), 1.25 * sayfa.width(), 1)
        << "zooming in still enlarges it";
}

TEST_F(CiktiOnizlemeTesti, ZamanlayiciSurerkenSayfadanCikmakHicbirSeyYapmaz) {
    CiktiOnizleme* s = ac();
    QPointer<CiktiOnizleme> sayfa(s);
    QTest::keyClick(s, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_TRUE(s->zamanlayici().isActive());
    QTest::mouseClick(bul<QToolButton>(u"geriDon"_s), Qt::LeftButton);
    // Events keep running after the page is left, so that a timer still pending would get its
    // chance to fire. The page must be deleted by then, not merely hidden, and since it was the
    // only route, none remains.
    QTest::qWait(olcekli(600) + 100);
    bekle();
    EXPECT_TRUE(sayfa.isNull());
    EXPECT_TRUE(gezgin.rotalar().isEmpty());
}

TEST_F(CiktiOnizlemeTesti, NobetOnizlemesiBasligiVeIstegi) {
    auto* yer = new QWidget;
    gezgin.sayfaAc(yer);
    // This entry skips the dialog and fixes the request itself: the duty roster, with no target,
    // in colour and with soz on. yer is already on a route when it is handed over.
    ASSERT_NE(ciktiOnizlemeAc(yer, okul), nullptr);
    bekle();
    auto* s = gezgin.findChild<CiktiOnizleme*>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->istek().tur, CiktiTuru::nobetTevrinesi);
    EXPECT_EQ(s->istek().hedef, std::nullopt);
    EXPECT_TRUE(s->istek().renkli && s->istek().soz);
    EXPECT_EQ(bul<QLabel>(u"onizlemeBasligi"_s)->text(), ciktiDosyaAdi(okul, s->istek()).remove(u".pdf"_s));
}

// Runs the dialog on a school held in memory. The dialog works on durum, which shares ortakOkul
// with the fixture, so okul here and the school in the dialog are the same object.
class CiktiPenceresiTesti : public DepoluPencereTesti {
protected:
    // May be called again within a test, but it replaces both the school and durum. Close the
    // dialog and the page of the call before first, as the tests here do, so that no open route is
    // left working on the old ones.
    void ac(const Okul& o) {
        okul = o;
        okul.id = u"okul1"_s;
        durum = std::make_unique<OkulDurumu>(ortakOkul, *depo);
        sayfa = new QWidget;
        gezgin.sayfaAc(sayfa);
        ciktiAl(sayfa, *durum);
        bekle();
    }

    void TearDown() override {
        // The base goes first, so that durum is still alive while the base takes its part down.
        DepoluPencereTesti::TearDown();
        durum.reset();
    }

    // findChildren returns the cards in the order of the object tree, so they are sorted by their
    // place on screen. y() is relative to the parent, which works as long as the cards have the
    // same one.
    QList<QWidget*> kartlar() const {
        QList<QWidget*> sonuc;
        for (auto* w : gezgin.findChildren<QFrame*>())
            if (w->objectName().startsWith(u"secenek-"_s)) sonuc << w;
        std::sort(sonuc.begin(), sonuc.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
        return sonuc;
    }

    // Chooses a kind as a user would, by a click on its card. The cards are built anew when the
    // kind changes, so pointers to cards or selectors taken before this call must not be used
    // after it.
    void sec(CiktiTuru tur) {
        QWidget* kart = bul<QWidget>(u"secenek-%1"_s.arg(int(tur)));
        // The dialog is as high as the screen allows; a card below the fold is scrolled to first.
        for (QWidget* w = kart; w; w = w->parentWidget())
            if (auto* alan = qobject_cast<QScrollArea*>(w)) alan->ensureWidgetVisible(kart, 0, 10);
        bekle();
        // The click goes near the top of the card, because a chosen card can hold a selector
        // further down that would take a click in the middle.
        QTest::mouseClick(kart, Qt::LeftButton, {}, QPoint(40, 20));
        bekle();
    }

    // The selector of the chosen kind, or null when that kind has none. Several may bear the same
    // name, so only a visible one counts. Ask again after every change of kind.
    QComboBox* secici() const {
        for (auto* k : gezgin.findChildren<QComboBox*>(u"secici"_s))
            if (k->isVisible()) return k;
        return nullptr;
    }

    CiktiIstegi onizle() {
        QTest::mouseClick(bul<QPushButton>(u"onayla"_s), Qt::LeftButton);
        bekle();
        auto* s = gezgin.findChild<CiktiOnizleme*>();
        // ASSERT_NE needs a function that returns void, so a missing preview is recorded here and
        // an empty request is returned for the caller to compare.
        EXPECT_NE(s, nullptr);
        return s ? s->istek() : CiktiIstegi{};
    }

    std::shared_ptr<Okul> ortakOkul = std::make_shared<Okul>();
    // A reference into ortakOkul; members are initialised in the order they are declared, so it
    // must stay below it.
    Okul& okul = *ortakOkul;
    std::unique_ptr<OkulDurumu> durum;
    QWidget* sayfa = nullptr;
};

// Levels run from 9 to 12 and start over, so from the fifth class on the names repeat (s0 and s4
// are both 9-A) while the ids stay distinct. Zeynep stands before Ali so that a list sorted by
// name differs from the stored order. There are no areas and no duty entries, which leaves four
// cards.
Okul siniflariOlan(int adet) {
    Okul o;
    for (int i = 0; i < adet; ++i)
        o.siniflar << Sinif{.id = u"s%1"_s.arg(i), .ad = u"%1-A"_s.arg(9 + i % 4), .duzey = 9 + i % 4};
    o.ogretmenler << Ogretmen{.id = u"o1"_s, .ad = u"Zeynep"_s} << Ogretmen{.id = u"o2"_s, .ad = u"Ali"_s};
    return o;
}

TEST_F(CiktiPenceresiTesti, KartlarOkulaGoreSiralanir) {
    ac(siniflariOlan(24));
    ASSERT_EQ(kartlar().size(), 4) << "no roster, no area";
    EXPECT_EQ(secici()->itemText(0), u"Bütün sınıflar (24 sayfa)"_s);
    gezgin.ustRota()->kapat();
    bekle();
    EXPECT_EQ(gezgin.findChild<CiktiOnizleme*>(), nullptr) << "dismissing opens nothing";

    Okul o = siniflariOlan(2);
    o.alanlar << Alan{u"BIL"_s, u"Bilişim"_s} << Alan{u"ELK"_s, u"Elektrik"_s};
    // One duty entry is enough to bring the roster card, and the areas bring theirs, so four cards
    // become six.
    o.nobet.ekle(u"0#n1"_s, {u"o1"_s});
    // The dialog was closed above; this takes away the page under it before ac() opens a new one.
    gezgin.ustRota()->kapat();
    ac(o);
    const QList<QWidget*> k = kartlar();
    ASSERT_EQ(k.size(), 6);
    EXPECT_EQ(k[4]->objectName(), u"secenek-%1"_s.arg(int(CiktiTuru::nobetTevrinesi)));
    EXPECT_EQ(k[5]->objectName(), u"secenek-%1"_s.arg(int(CiktiTuru::alanTablosu)));
    sec(CiktiTuru::alanTablosu);
    EXPECT_TRUE(bul<QPushButton>(u"onayla"_s)->isEnabled());
    // The areas offer no entry for all of them: the first one is chosen from the start, and the
    // request therefore carries its id rather than an empty target.
    EXPECT_EQ(secici()->currentText(), u"Bilişim"_s);
    const CiktiIstegi istek = onizle();
    EXPECT_EQ(istek.tur, CiktiTuru::alanTablosu);
    EXPECT_EQ(istek.hedef, u"BIL"_s);
}

TEST_F(CiktiPenceresiTesti, SecimlerKartlarArasindaKalirIstekDogruHedefiTasir) {
    ac(siniflariOlan(3));
    secici()->setCurrentIndex(2);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a choice made by the
    // user, so the test sends it.
    Q_EMIT secici()->activated(2);
    const QString sinif = secici()->currentData().toString();
    sec(CiktiTuru::ogretmenProgrami);
    // Entry 0 stands for all teachers, so the first name is at 1. Ali comes first although Zeynep
    // was stored before him.
    EXPECT_EQ(secici()->itemText(1), u"Ali"_s) << "teachers in Turkish name order";
    sec(CiktiTuru::sinifProgrami);
    EXPECT_EQ(secici()->currentData().toString(), sinif);
    sec(CiktiTuru::ogretmenProgrami);
    const CiktiIstegi istek = onizle();
    EXPECT_EQ(istek.tur, CiktiTuru::ogretmenProgrami);
    // The class chosen earlier is still remembered for its own card, but no teacher was chosen, so
    // the target is empty, which means all.
    EXPECT_EQ(istek.hedef, std::nullopt) << "never the class id";
}

TEST_F(CiktiPenceresiTesti, RenksizVeSozsuzSinifIstegi) {
    ac(siniflariOlan(2));
    QTest::mouseClick(bul<AnahtarSatiri>(u"renkli"_s)->dugme(), Qt::LeftButton);
    auto* soz = bul<QCheckBox>(u"soz"_s);
    // The check box may be wider than its text, and a click outside its mark and text does
    // nothing; x = 8 falls on the mark.
    QTest::mouseClick(soz, Qt::LeftButton, {}, QPoint(8, soz->height() / 2));
    const CiktiIstegi istek = onizle();
    EXPECT_EQ(istek.tur, CiktiTuru::sinifProgrami);
    EXPECT_FALSE(istek.renkli);
    EXPECT_FALSE(istek.soz);
}

// Each card's control stands under the card's title, not under its icon.
TEST_F(CiktiPenceresiTesti, SecicilerBaslikHizasinda) {
    Okul o = siniflariOlan(2);
    o.alanlar << Alan{u"BIL"_s, u"Bilişim"_s};
    ac(o);
    const std::pair<CiktiTuru, QString> kartlar[] = {
        {CiktiTuru::sinifProgrami, u"Sınıf ders programları"_s},
        {CiktiTuru::ogretmenProgrami, u"Öğretmen el programları"_s},
        {CiktiTuru::alanTablosu, u"Alan (bölüm) tablosu"_s},
    };
    for (const auto& [tur, baslik] : kartlar) {
        // A card shows its selector only while it is chosen, and choosing rebuilds the cards, so
        // the card is looked up after this.
        sec(tur);
        QWidget* kart = bul<QWidget>(u"secenek-%1"_s.arg(int(tur)));
        const QLabel* yazi = metniOlan<QLabel>(kart, baslik);
        ASSERT_NE(yazi, nullptr) << baslik.toStdString();
        ASSERT_NE(secici(), nullptr) << baslik.toStdString();
        // The selector and the title may sit in different containers, so both are measured from
        // the card.
        EXPECT_EQ(secici()->mapTo(kart, QPoint(0, 0)).x(), yazi->mapTo(kart, QPoint(0, 0)).x())
            << baslik.toStdString();
    }
}

// Enter runs "Önizle" wherever the focus is in the dialog, with the choices made.
TEST_F(CiktiPenceresiTesti, EnterOdakNeredeOlursaOlsunOnizler) {
    Okul o = siniflariOlan(2);
    // siniflariOlan(2) gives 9-A and 10-A, so this name occurs once and the search by name below
    // can only end on the id s10b.
    o.siniflar << Sinif{.id = u"s10b"_s, .ad = u"10-B"_s, .duzey = 10};
    struct Durum {
        const char* ad;
        std::function<void()> yap;
        CiktiTuru tur;
        std::optional<QString> hedef;
        bool renkli = true;
    };
    const auto sinifSec = [this] {
        // The loop stops only at 10-B, so it needs a school that has this class.
        secici()->setFocus(Qt::MouseFocusReason);
        while (secici()->currentText() != u"10-B"_s) QTest::keyClick(secici(), Qt::Key_Down);
    };
    const Durum durumlar[] = {
        {"freshly opened", [] {}, CiktiTuru::sinifProgrami, std::nullopt},
        {"in the drop-down", sinifSec, CiktiTuru::sinifProgrami, u"s10b"_s},
        {"after one card", [this] { sec(CiktiTuru::ogretmenProgrami); }, CiktiTuru::ogretmenProgrami,
         std::nullopt},
        {"after the drop-down and two cards",
         [&] {
             sinifSec();
             sec(CiktiTuru::ogretmenProgrami);
             sec(CiktiTuru::sinifProgrami);
             EXPECT_EQ(QApplication::focusWidget(),
                       bul<QWidget>(u"secenek-%1"_s.arg(int(CiktiTuru::sinifProgrami))))
                 << "the card clicked has the focus";
         },
         CiktiTuru::sinifProgrami, u"s10b"_s},
        {"on a switch clicked", [this] { tikla(bul<AnahtarSatiri>(u"renkli"_s)->dugme()); },
         CiktiTuru::sinifProgrami, std::nullopt, false},
    };
    // Every case gets a dialog of its own. All routes are closed at its end, so that the search
    // for a preview in the next round cannot find the one from this round.
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ac(o);
        d.yap();
        bekle();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The key goes to whatever holds the focus after the case's steps, not to the main button;
        // that Enter still reaches "Önizle" from there is the point of the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        bekle();
        auto* s = gezgin.findChild<CiktiOnizleme*>();
        ASSERT_NE(s, nullptr) << "the preview opens";
        EXPECT_EQ(s->istek().tur, d.tur);
        EXPECT_EQ(s->istek().hedef, d.hedef);
        EXPECT_EQ(s->istek().renkli, d.renkli);
        while (!gezgin.rotalar().isEmpty()) gezgin.ustRota()->kapat();
        bekle();
    }
}

// A kind chosen is an edit: a press beside the dialog no longer throws it away.
TEST_F(CiktiPenceresiTesti, KartSecilinceDisariBasmakKapatmaz) {
    ac(siniflariOlan(2));
    // The route covers more than the dialog itself, so a point in its corner lies beside the
    // dialog.
    QTest::mouseClick(gezgin.ustRota(), Qt::LeftButton, {}, QPoint(4, 4));
    bekle();
    ASSERT_EQ(gezgin.findChild<CiktiPenceresi*>(), nullptr) << "nothing chosen: it closes";
    // The press closed the dialog only; the page beneath it must go too before ac() replaces
    // durum.
    gezgin.ustRota()->kapat();
    ac(siniflariOlan(2));
    sec(CiktiTuru::sinifCarsafi);
    QTest::mouseClick(gezgin.ustRota(), Qt::LeftButton, {}, QPoint(4, 4));
    bekle();
    ASSERT_NE(gezgin.findChild<CiktiPenceresi*>(), nullptr);
    EXPECT_EQ(onizle().tur, CiktiTuru::sinifCarsafi);
}

// The close button takes the focus only from the keyboard; reached so, it shows its ring and Enter
// presses it.
TEST_F(CiktiPenceresiTesti, KapatDugmesiOdagiKlavyedenAlirEnterOnuBasar) {
    ac(siniflariOlan(2));
    auto* kapat = gezgin.ustRota()->findChild<QToolButton*>(u"kapat"_s);
    ASSERT_NE(kapat, nullptr);
    // With this policy a mouse click does not move the focus to the button, while Tab does.
    EXPECT_EQ(kapat->focusPolicy(), Qt::TabFocus);
    sec(CiktiTuru::ogretmenProgrami);
    // The limit of 20 keeps the loop from running forever if the button cannot be reached; the
    // assertion after it then fails instead.
    for (int i = 0; i < 20 && QApplication::focusWidget() != kapat; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), kapat);
    bekle();
    auto* halka = gezgin.findChild<QWidget*>(u"odakHalkasi"_s);
    ASSERT_NE(halka, nullptr);
    EXPECT_TRUE(halka->isVisible());
    // The ring is a widget of its own, not part of the button, so its place is compared in the
    // coordinates of gezgin.
    EXPECT_TRUE(halka->geometry().contains(QRect(kapat->mapTo(&gezgin, QPoint()), kapat->size())));
    QTest::keyClick(kapat, Qt::Key_Return);
    bekle();
    // Elsewhere in the dialog Enter opens the preview. On this button it must close the dialog and
    // open nothing.
    EXPECT_EQ(gezgin.findChild<CiktiOnizleme*>(), nullptr);
    EXPECT_EQ(gezgin.findChild<CiktiPenceresi*>(), nullptr) << "closed with no request";
}

// The kinds by keyboard: the cards are one Tab stop, the chosen one; Down and Up choose the next or the
// previous kind, stopping at the ends, with the focus ring on the card chosen; Enter previews it.
TEST_F(CiktiPenceresiTesti, KartlarKlavyeyleSecilir) {
    Okul o = siniflariOlan(2);
    // With a duty entry and no areas there are five cards, and the roster is the last of them.
    o.nobet.ekle(u"0#n1"_s, {u"o1"_s});
    ac(o);
    const auto kart = [this](CiktiTuru tur) { return bul<QWidget>(u"secenek-%1"_s.arg(int(tur))); };
    QList<QWidget*> duraklar;
    // Collects the stops of one full round of Tab: it ends when a widget comes up a second time,
    // or after 30 presses.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (duraklar.contains(QApplication::focusWidget())) break;
        duraklar << QApplication::focusWidget();
    }
    int kartDuraklari = 0;
    for (QWidget* w : duraklar) kartDuraklari += w->objectName().startsWith(u"secenek-"_s);
    EXPECT_EQ(kartDuraklari, 1) << "one Tab stop for the cards";
    ASSERT_TRUE(duraklar.contains(kart(CiktiTuru::sinifProgrami)));
    // This ends because the assertion above has shown that the card is among the stops of the
    // round.
    while (QApplication::focusWidget() != kart(CiktiTuru::sinifProgrami))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    // The roster stands twice because the last Down is pressed on the last card and must stay
    // there instead of going round to the first.
    const CiktiTuru sira[] = {CiktiTuru::ogretmenProgrami, CiktiTuru::sinifCarsafi,
                              CiktiTuru::ogretmenCarsafi, CiktiTuru::nobetTevrinesi,
                              CiktiTuru::nobetTevrinesi};
    for (CiktiTuru tur : sira) {
        SCOPED_TRACE(int(tur));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        bekle();
        ASSERT_EQ(QApplication::focusWidget(), kart(tur));
        EXPECT_TRUE(kart(tur)->property("secili").toBool());
        EXPECT_TRUE(halkaCizili(kart(tur)));
    }
    // Two presses lead from the roster over the teachers' sheet to the classes' sheet. The third,
    // below, reaches the teacher card.
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        bekle();
    }
    ASSERT_EQ(QApplication::focusWidget(), kart(CiktiTuru::sinifCarsafi));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    bekle();
    // The teacher card shows its selector; Tab goes on to it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), secici());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    bekle();
    auto* s = gezgin.findChild<CiktiOnizleme*>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->istek().tur, CiktiTuru::ogretmenProgrami);
}

TEST_F(CiktiPenceresiTesti, CarsafIstekleriHedefsizdir) {
    ac(siniflariOlan(2));
    // Entry 1 is the first class. The sheet covers all classes, so a class chosen on the other
    // card must not get into its request.
    Q_EMIT secici()->activated(1);
    sec(CiktiTuru::sinifCarsafi);
    EXPECT_EQ(onizle().hedef, std::nullopt);
}

// The dialog opens on the chosen kind: the arrows choose another at once, by keys alone.
TEST_F(CiktiPenceresiTesti, SeciliTurdeAcilirOkTuslariHemenSecer) {
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_A);  // the keyboard in use
    ac(siniflariOlan(2));
    const QList<QWidget*> k = kartlar();
    ASSERT_GE(k.size(), 2);
    ASSERT_EQ(QApplication::focusWidget(), k[0]);
    EXPECT_TRUE(halkaCizili(k[0]));
    const QString ikinci = k[1]->objectName();  // the cards are built anew as the kind changes
    // The key is sent to the window rather than to a widget, so it reaches the card only if the
    // dialog has really given it the focus.
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Down);
    bekle();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), ikinci);
    EXPECT_EQ(onizle().tur, CiktiTuru::ogretmenProgrami);
}

// The main button keeps its place whichever kind is chosen.
TEST_F(CiktiPenceresiTesti, OnizleTurSecildikceYerindeKalir) {
    Okul o = siniflariOlan(2);
    o.alanlar << Alan{u"BIL"_s, u"Bilişim"_s} << Alan{u"ELK"_s, u"Elektrik"_s};
    o.nobet.ekle(u"0#n1"_s, {u"o1"_s});
    // Tall enough that no kind reaches the window's limit.
    gezgin.resize(1000, 1400);
    bekle();
    ac(o);
    // Looks the button up at every call and measures it from gezgin, so the result does not depend
    // on how the dialog is built inside.
    const auto yeri = [this] { return bul<QPushButton>(u"onayla"_s)->mapTo(&gezgin, QPoint(0, 0)); };
    const QPoint ilk = yeri();
    // The cards are built anew at each choice.
    QStringList adlar;
    for (QWidget* kart : kartlar()) adlar << kart->objectName();
    ASSERT_EQ(adlar.size(), 6);
    for (const QString& ad : adlar) {
        SCOPED_TRACE(ad.toStdString());
        // The card is found by its name each time, because the click before has replaced the
        // widgets.
        QTest::mouseClick(bul<QWidget>(ad), Qt::LeftButton, {}, QPoint(40, 20));
        bekle();
        EXPECT_EQ(yeri(), ilk);
    }
}

}  // namespace
