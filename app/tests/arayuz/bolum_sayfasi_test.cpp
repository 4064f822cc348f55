/*
 * Checks how a section page follows changes to the school without disturbing its user. A small
 * page with one text field and one keyed region stands over a shared edit state; the tests change
 * or undo through that state, and the page's yenile brings the field and the region up to date.
 * They then look at focus, selection, scroll position, the number of times the region was built
 * and which layouts were carried out at once.
 */
#include "bilesenler/bolum_sayfasi.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "arayuz_yardimci.h"
#include "bilesenler/stil.h"
#include "tema/tema_modu.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

// A page as the section pages are made: a persistent field typed into as one series, and a region
// built by key from the teachers.
class DenemeSayfasi : public BolumSayfasi {
public:
    DenemeSayfasi(std::shared_ptr<OkulDurumu> durum, bool uzun)
        : BolumSayfasi(Bolum::genel, std::move(durum), [](Bolum) {}), uzun_(uzun) {
        ad_ = new QLineEdit(this);
        ad_->setObjectName(QStringLiteral("ad"));
        // textEdited comes from the user's typing and not from setText, so filling the field
        // during a refresh does not write back to the school as a new change.
        connect(ad_, &QLineEdit::textEdited, this, [this](const QString& metin) {
            // The series name joins successive keystrokes into one undo step: typing "Lise" is
            // four changes but a single geriAl takes them all back.
            this->durum().degistir([metin](Okul& o) { o.ad = metin; }, QStringLiteral("ad"));
        });
        govde()->addWidget(ad_);
        ogretmenler_ = bolgeEkle();
        govde()->addStretch();
        // Has to come last, because yenile uses both ad_ and ogretmenler_.
        ilkYenileme();
    }

    // How many times the region's builder has run.
    int kurulum = 0;

protected:
    void yenile() override {
        metinEsitle(ad_, okul().ad);
        const int sayi = static_cast<int>(okul().ogretmenler.size());
        // The key is the teacher count alone, so the builder runs again when that number changes
        // and not for other edits to the school.
        ogretmenler_->yenile(QString::number(sayi), [this, sayi] {
            ++kurulum;
            auto* etiket = yaziEtiketi(QStringLiteral("%1 öğretmen").arg(sayi));
            etiket->setObjectName(QStringLiteral("sayi"));
            if (uzun_) etiket->setMinimumHeight(3000);
            return etiket;
        });
    }

private:
    bool uzun_;
    QLineEdit* ad_;
    YenilenenBolge* ogretmenler_;
};

class BolumSayfasiTesti : public OkulluPencereTesti {
protected:
    DenemeSayfasi* ac(bool uzun = false) {
        auto* sayfa = new DenemeSayfasi(durumAc(), uzun);
        gezgin.sayfaAc(sayfa);
        bekle();
        return sayfa;
    }

    // Uses durum directly, so ac() must have been called before to create it.
    void ogretmenEkle() {
        durum->degistir([](Okul& o) { o.ogretmenler.append(Ogretmen{.id = QStringLiteral("o1")}); });
        bekle();
    }
};

TEST_F(BolumSayfasiTesti, YazilanAlanGeriAlmadaOdaginiVeImleciniKorur) {
    DenemeSayfasi* sayfa = ac();
    auto* ad = sayfa->findChild<QLineEdit*>(QStringLiteral("ad"));
    ad->setFocus();
    QTest::keyClicks(ad, QStringLiteral("Lise"));
    ogretmenEkle();
    ad->setCursorPosition(2);
    // Selects "is", two characters from position 1. Setting the text anew would drop the
    // selection, so its survival shows that the field was left alone.
    ad->setSelection(1, 2);
    ASSERT_EQ(sayfa->findChild<QLabel*>(QStringLiteral("sayi"))->text(), QStringLiteral("1 öğretmen"));

    ASSERT_TRUE(durum->geriAl());  // takes the teacher back; the name stays as typed
    bekle();
    EXPECT_EQ(sayfa->findChild<QLabel*>(QStringLiteral("sayi"))->text(), QStringLiteral("0 öğretmen"));
    EXPECT_TRUE(ad->hasFocus());
    EXPECT_EQ(ad->text(), QStringLiteral("Lise"));
    EXPECT_EQ(ad->selectionStart(), 1);
    EXPECT_EQ(ad->selectedText(), QStringLiteral("is"));

    ASSERT_TRUE(durum->geriAl());  // the typing, one step
    bekle();
    EXPECT_EQ(okul.ad, QString());
    EXPECT_EQ(ad->text(), QString());
    EXPECT_TRUE(ad->hasFocus());
}

TEST_F(BolumSayfasiTesti, BolgeYalnizcaVerisiDegisinceKurulur) {
    DenemeSayfasi* sayfa = ac();
    ASSERT_EQ(sayfa->kurulum, 1);
    // Kept to compare by address: the same label afterwards means that the region was not built
    // again with equal contents.
    QWidget* ilk = sayfa->findChild<QLabel*>(QStringLiteral("sayi"));
    durum->degistir([](Okul& o) { o.mudur = QStringLiteral("Ayşe Kaya"); });
    bekle();
    EXPECT_EQ(sayfa->kurulum, 1);
    EXPECT_EQ(sayfa->findChild<QLabel*>(QStringLiteral("sayi")), ilk);

    ogretmenEkle();
    EXPECT_EQ(sayfa->kurulum, 2);
    // Sent by hand, with the theme and the teacher count unchanged, so the signal alone must cause
    // the third build.
    Q_EMIT temaModu().paletDegisti(false);
    bekle();
    EXPECT_EQ(sayfa->kurulum, 3) << "a new palette builds every region again";
}

TEST_F(BolumSayfasiTesti, YenilemeKaydirmaKonumunuKorur) {
    gezgin.resize(800, 500);
    DenemeSayfasi* sayfa = ac(true);
    QScrollBar* cubuk = sayfa->kaydirma()->verticalScrollBar();
    // The 3000 px label in a window 500 high gives ample range, so 900 is a real position and not
    // one cut down to the maximum.
    ASSERT_GT(cubuk->maximum(), 1000);
    cubuk->setValue(900);
    ogretmenEkle();
    ASSERT_EQ(sayfa->kurulum, 2);
    EXPECT_EQ(cubuk->value(), 900);
}

// Counts the layout requests delivered to the widgets it watches.
class DuzenSayaci : public QObject {
public:
    int sayi = 0;

protected:
    // Only counts; the event goes on to its widget, so the watched layouts are still carried out.
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() == QEvent::LayoutRequest) ++sayi;
        return QObject::eventFilter(nesne, olay);
    }
};

TEST_F(BolumSayfasiTesti, YenilemeYalnizcaKendiDuzenleriniBitirirKaydirmayiKorur) {
    gezgin.resize(800, 500);
    DenemeSayfasi* sayfa = ac(true);
    QScrollBar* cubuk = sayfa->kaydirma()->verticalScrollBar();
    cubuk->setValue(900);
    // A panel of the window outside the page, with a layout waiting to be done.
    QWidget disari(&gezgin);
    auto* duzen = new QVBoxLayout(&disari);
    duzen->addWidget(new QLabel(QStringLiteral("dışarıda"), &disari));
    disari.show();
    // Settles the layouts caused by opening the panel, so that the counters see only what follows.
    bekle();
    DuzenSayaci disaridaki;
    disari.installEventFilter(&disaridaki);
    DuzenSayaci sayfadaki;
    for (QWidget* w : sayfa->findChildren<QWidget*>()) w->installEventFilter(&sayfadaki);
    // Posts a layout request to the panel, which stays queued until events are processed.
    duzen->invalidate();

    // Written out instead of calling ogretmenEkle, whose bekle would run the event loop and
    // deliver the panel's request before the counters are read.
    durum->degistir([](Okul& o) { o.ogretmenler.append(Ogretmen{.id = QStringLiteral("o1")}); });
    EXPECT_EQ(disaridaki.sayi, 0) << "left to the event loop";
    EXPECT_GT(sayfadaki.sayi, 0) << "the page's own layouts are done before the position is put back";
    EXPECT_EQ(cubuk->value(), 900);
    bekle();
    EXPECT_EQ(disaridaki.sayi, 1);
    ASSERT_EQ(sayfa->kurulum, 2);
    EXPECT_EQ(cubuk->value(), 900);
}

}  // namespace
