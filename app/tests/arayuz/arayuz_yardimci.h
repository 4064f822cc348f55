#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QThreadPool>
#include <QWheelEvent>
#include <array>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "bilesenler/bildirim.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/odak_halkasi.h"
#include "bilesenler/onay.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/okul_ekrani.h"
#include "platform/platform.h"
#include "tema/stil_sayfasi.h"
#include "tests/gecici_veri_klasoru.h"
#include "tests/havuz_tutucu.h"
#include "tevrine_motor/model.h"
#include "veri/bolum.h"
#include "veri/dosya_deposu.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

// A school of that id and name and nothing else.
inline Okul adliOkul(const QString& id, const QString& ad) {
    Okul okul;
    okul.id = id;
    okul.ad = ad;
    return okul;
}

// Types the text key by key; letters outside ASCII (ş, ı, İ ...) go as key events carrying their text,
// which QTest::keyClicks cannot send.
inline void tuslaYaz(QWidget* alan, const QString& metin) {
    for (const QChar c : metin) {
        if (c.unicode() < 0x80)
            QTest::keyClick(alan, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, alan, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The first shown widget under `kok` whose text reads `metin` exactly (a label, a button).
template <class T>
T* metniOlan(const QWidget* kok, const QString& metin) {
    for (T* w : kok->findChildren<T*>())
        if (w->isVisible() && w->text() == metin) return w;
    return nullptr;
}

// Where `w` stands in its window, as "x,y wxh".
inline std::string penceredekiYeri(const QWidget* w) {
    const QRect yer(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return QStringLiteral("%1,%2 %3x%4")
        .arg(yer.x())
        .arg(yer.y())
        .arg(yer.width())
        .arg(yer.height())
        .toStdString();
}

// Where the shown controls of a dialog stand in the window, keyed by build order and name; the
// controls whose names start with `haric` are left out (rows that come and go by design).
inline std::map<std::string, std::string> denetimYerleri(const QWidget* pencere, const QString& haric = {}) {
    std::map<std::string, std::string> yerler;
    int sira = 0;
    for (QWidget* w : pencere->findChildren<QWidget*>()) {
        const bool denetim =
            qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w);
        if (!denetim || !w->isVisible() || (!haric.isEmpty() && w->objectName().startsWith(haric))) continue;
        yerler[std::to_string(sira++) + " " + w->objectName().toStdString()] = penceredekiYeri(w);
    }
    return yerler;
}

// Whether the focus ring is drawn around `w`: the ring is shown and encloses it.
inline bool halkaCizili(const QWidget* w) {
    const auto* halka = w->window()->findChild<QWidget*>(QStringLiteral("odakHalkasi"));
    const QRect yer(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return halka && halka->isVisible() && halka->geometry().contains(yer);
}

// The sides of `w` (left, top, right, bottom) on which the window shows the focus ring's line: the
// pixel in the middle of each side, 3 px out, in the ring's colour.
inline std::array<bool, 4> halkaKenarlari(const QWidget* w) {
    const QImage resim = w->window()->grab().toImage();
    const QRect r(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    const QColor renk = sema().birincil;
    const auto cizili = [&](QPoint p) {
        const QColor c = resim.pixelColor(p);
        return std::abs(c.red() - renk.red()) < 48 && std::abs(c.green() - renk.green()) < 48 &&
               std::abs(c.blue() - renk.blue()) < 48;
    };
    const QPoint m = r.center();
    return {cizili({r.left() - 3, m.y()}), cizili({m.x(), r.top() - 3}), cizili({r.right() + 3, m.y()}),
            cizili({m.x(), r.bottom() + 3})};
}

// Whether `w` paints a mark of its own for the focus it has: its picture changes once the focus
// leaves it, which it does here.
inline bool kendiOdakIziVar(QWidget* w) {
    const QImage odakli = w->grab().toImage();
    w->clearFocus();
    return w->grab().toImage() != odakli;
}

// The notices shown in `pencere`, in the order they were made.
inline QList<Bildirim*> gorunenBildirimler(const QWidget& pencere) {
    QList<Bildirim*> gorunenler;
    for (Bildirim* b : pencere.findChildren<Bildirim*>())
        if (b->isVisible()) gorunenler << b;
    return gorunenler;
}

// What the notices shown in `pencere` say, in the order they were made.
inline QStringList bildirimMetinleri(const QWidget& pencere) {
    QStringList metinler;
    for (const Bildirim* b : gorunenBildirimler(pencere)) metinler << b->mesaj();
    return metinler;
}

// Whether a home screen of any window is still reading the school files.
inline bool okulListesiOkunuyor() {
    for (QWidget* pencere : QApplication::topLevelWidgets()) {
        if (auto* ana = qobject_cast<AnaEkran*>(pencere); ana && ana->okulListesi().yukleniyor()) return true;
        for (AnaEkran* ana : pencere->findChildren<AnaEkran*>())
            if (ana->okulListesi().yukleniyor()) return true;
    }
    return false;
}

// Whether every job of the store has ended and posted its result to the main thread. A job is
// uncounted on the store's thread just before its result is posted, so the count alone says too early;
// the thread has posted every result once it has no work left. While a test holds the thread, its jobs
// are not waited for.
inline bool depoSonuclariGeldi() {
    return havuzuTutanlar > 0 || (!depoIsiSuruyor() && depoIsParcacigi().activeThreadCount() == 0);
}

// Lets queued work and deferred deletions run until the store's jobs have ended and their results have
// been handled here, and no home screen is reading the school files. A result handled may start another
// job, which is waited for in turn.
inline void olaylariIsle() {
    const auto isle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    };
    const auto bitti = [] { return depoSonuclariGeldi() && !okulListesiOkunuyor(); };
    isle();
    do {
        const bool bekleyenYok = bitti() || QTest::qWaitFor(bitti, 20000);
        EXPECT_TRUE(bekleyenYok);
        // What the results and the last read drew shows once their queued work has run.
        isle();
        if (!bekleyenYok) return;
    } while (!bitti());
}

// A shown and active main window holding one navigator, in the light theme. Process-wide hooks are
// put back after every test by the test program itself (surec_kancalari.h).
class PencereTesti : public ::testing::Test {
protected:
    void SetUp() override {
        temaUygula(false);
        gezgin.resize(1000, 700);
        gezgin.show();
        gezgin.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&gezgin));
    }

    void TearDown() override { bekle(); }

    static void bekle() { olaylariIsle(); }

    template <class T>
    T* bul(const QString& ad) const {
        return gezgin.findChild<T*>(ad);
    }

    // An empty page in the navigator, for what opens above a page.
    QWidget* bosSayfaAc() {
        auto* sayfa = new QWidget;
        gezgin.sayfaAc(sayfa);
        bekle();
        return sayfa;
    }

    // A click at `yer` in `w`, its centre unless given.
    void tikla(QWidget* w, std::optional<QPoint> yer = std::nullopt) {
        ASSERT_NE(w, nullptr);
        QTest::mouseClick(w, Qt::LeftButton, {}, yer.value_or(w->rect().center()));
        bekle();
    }

    // A click on the button of that name, which must be there to press.
    void tikla(const QString& ad) {
        auto* dugme = bul<QAbstractButton>(ad);
        ASSERT_NE(dugme, nullptr) << ad.toStdString();
        ASSERT_TRUE(dugme->isEnabled()) << ad.toStdString();
        tikla(dugme);
    }

    // Replaces the field's text by typing, as a user who selects it all first.
    void alanaYaz(QLineEdit* alan, const QString& metin) {
        ASSERT_NE(alan, nullptr);
        alan->setFocus();
        alan->selectAll();
        if (metin.isEmpty())
            QTest::keyClick(alan, Qt::Key_Backspace);
        else
            tuslaYaz(alan, metin);
        bekle();
    }

    // A whole drag with the mouse, in the window's coordinates: press at `basis`, move through `yol`,
    // release at its last point.
    void surukle(QPoint basis, const QList<QPoint>& yol) {
        QTest::mousePress(gezgin.windowHandle(), Qt::LeftButton, {}, basis);
        for (const QPoint& p : yol) QTest::mouseMove(gezgin.windowHandle(), p);
        QTest::mouseRelease(gezgin.windowHandle(), Qt::LeftButton, {}, yol.last());
        bekle();
    }

    // From near the left edge of `kaynak` over `hedef` at `nokta` (its centre when not given).
    void surukle(QWidget* kaynak, QWidget* hedef, std::optional<QPoint> nokta = std::nullopt) {
        ASSERT_NE(kaynak, nullptr);
        ASSERT_NE(hedef, nullptr);
        const QPoint basis = kaynak->mapTo(&gezgin, QPoint(8, kaynak->height() / 2));
        const QPoint son = hedef->mapTo(&gezgin, nokta.value_or(hedef->rect().center()));
        surukle(basis, {basis + QPoint(12, 12), son});
    }

    Gezgin gezgin;
};

// A window test over a store in a temporary folder; every route the test opened is closed after it.
class DepoluPencereTesti : public PencereTesti {
protected:
    void SetUp() override {
        PencereTesti::SetUp();
        ASSERT_TRUE(klasor.isValid());
        depo = std::make_unique<DosyaDeposu>(klasor.path());
    }

    void TearDown() override {
        while (gezgin.rotalar().size() > 0) gezgin.ustRota()->kapat();
        PencereTesti::TearDown();
    }

    // Opens the school screen over a copy of `okul`, stored as "okul_test", at `bolum` (where the
    // screen starts when not given).
    OkulEkrani* bolumuAc(Okul okul, std::optional<Bolum> bolum = std::nullopt) {
        okul.id = QStringLiteral("okul_test");
        ekran = new OkulEkrani(std::make_shared<Okul>(std::move(okul)), *depo);
        gezgin.sayfaAc(ekran);
        bekle();
        if (bolum) {
            ekran->_git(*bolum);
            bekle();
        }
        return ekran;
    }

    // Opens the home screen over the store, past the first start's tour question, which would cover it.
    AnaEkran* anaEkraniAc() {
        depo->ayarYaz(QStringLiteral("tanitim"), QStringLiteral("soruldu"));
        auto* ana = new AnaEkran(*depo);
        gezgin.sayfaAc(ana);
        bekle();
        return ana;
    }

    GeciciVeriKlasoru klasor;
    std::unique_ptr<DosyaDeposu> depo;
    QPointer<OkulEkrani> ekran;
};

// A window test over one school in a temporary store, edited through its own edit state.
class OkulluPencereTesti : public DepoluPencereTesti {
protected:
    void SetUp() override {
        DepoluPencereTesti::SetUp();
        okul.id = QStringLiteral("okul_test");
    }

    void TearDown() override {
        DepoluPencereTesti::TearDown();
        if (durum) durum->dispose();
        durum.reset();
    }

    // The school's edit state, made at the first call.
    const std::shared_ptr<OkulDurumu>& durumAc() {
        if (!durum) durum = std::make_shared<OkulDurumu>(ortakOkul, *depo);
        return durum;
    }

    // Opens a dialog above an empty page, as the pages do.
    template <class T>
    T* pencereyiAc(T* pencere) {
        bosSayfaAc();
        pencereAc<bool>(gezgin.ustRota(), pencere, nullptr);
        bekle();
        return pencere;
    }

    // Answers every confirmation with `cevap` and keeps what was asked.
    void onaylari(bool cevap) {
        onayKancasi() = [this, cevap](QWidget*, const OnayIstegi& istek, OnayCevabi yanit) {
            sorulanlar.append(istek);
            yanit(cevap);
        };
    }

    static Sinif sinif(const QString& id, const QString& ad, int duzey = 9) {
        Sinif s;
        s.id = id;
        s.ad = ad;
        s.duzey = duzey;
        return s;
    }

    static Ogretmen ogretmen(const QString& id, const QString& ad, const QString& brans = {}) {
        Ogretmen o;
        o.id = id;
        o.ad = ad;
        o.brans = brans;
        return o;
    }

    static Ders ders(const QString& id, QStringList siniflar, int saat) {
        Ders d;
        d.id = id;
        d.ad = id;
        d.siniflar = std::move(siniflar);
        d.bloklar = {saat};
        return d;
    }

    template <class T>
    static bool acikMi(const QPointer<T>& pencere) {
        return pencere && Gezgin::gosteriliyor(pencere);
    }

    // The edit state shares this school; the tests read and set it in place.
    std::shared_ptr<Okul> ortakOkul = std::make_shared<Okul>();
    Okul& okul = *ortakOkul;
    std::shared_ptr<OkulDurumu> durum;
    QList<OnayIstegi> sorulanlar;
};

// A test on the school screen, opened by `bolumuAc`, which edits its own copy of the school.
class BolumTesti : public DepoluPencereTesti {
protected:
    OkulDurumu& durum() const { return ekran->durum(); }
    const Okul& okul() const { return *ekran->okul(); }
};

// One placed block, for the timetables that tests build by hand.
inline tevrine_motor::Yerlesim yerlesimYap(const char* ders, int blok, int gun, int saat, int uzunluk,
                                           std::optional<std::string> oda = std::nullopt) {
    return {.ders = ders, .blok = blok, .gun = gun, .saat = saat, .uzunluk = uzunluk, .oda = std::move(oda)};
}

// Turns the mouse wheel over every shown drop-down inside `kok`, a few notches each way, and answers
// the names of those whose entry changed at any point.
inline QStringList tekerlekleDegisenListeler(const QWidget* kok) {
    QStringList degisenler;
    for (QComboBox* liste : kok->findChildren<QComboBox*>()) {
        if (!liste->isVisible()) continue;
        const int once = liste->currentIndex();
        const QPoint orta = liste->rect().center();
        bool degisti = false;
        for (const int adim : {-120, -120, 120, 120, 120}) {
            QWheelEvent tekerlek(orta, liste->mapToGlobal(orta), QPoint(), QPoint(0, adim), Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(liste, &tekerlek);
            degisti = degisti || liste->currentIndex() != once;
        }
        if (degisti) degisenler << liste->objectName();
    }
    return degisenler;
}
