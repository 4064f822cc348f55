#include "bilesenler/bolum_sayfasi.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "arayuz_yardimci.h"
#include "bilesenler/stil.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

// A page as the section pages are made: a persistent field typed into as one series, and a region
// built by key from the teachers, tall (`uzun`) or above a tall block (`ustte`).
class DenemeSayfasi : public BolumSayfasi {
public:
    DenemeSayfasi(OkulDurumu& durum, bool uzun, bool ustte)
        : BolumSayfasi(Bolum::genel, durum, [](Bolum) {}), uzun_(uzun), ustte_(ustte) {
        ad_ = new QLineEdit(this);
        ad_->setObjectName(QStringLiteral("ad"));
        connect(ad_, &QLineEdit::textEdited, this, [this](const QString& metin) {
            this->durum().degistir([metin](Okul& o) { o.ad = metin; }, QStringLiteral("ad"));
        });
        govde()->addWidget(ad_);
        ogretmenler_ = bolgeEkle();
        if (ustte) {
            auto* alt = new QWidget(this);
            alt->setObjectName(QStringLiteral("alt"));
            alt->setMinimumHeight(3000);
            govde()->addWidget(alt);
        }
        govde()->addStretch();
        ilkYenileme();
    }

    int kurulum = 0;

protected:
    void yenile() override {
        metinEsitle(ad_, okul().ad);
        const int sayi = static_cast<int>(okul().ogretmenler.size());
        ogretmenler_->yenile(QString::number(sayi), [this, sayi] {
            ++kurulum;
            auto* etiket = yaziEtiketi(QStringLiteral("%1 öğretmen").arg(sayi));
            etiket->setObjectName(QStringLiteral("sayi"));
            if (ustte_) {  // wrapped, so its height is known only once laid out at the page's width
                etiket->setText(etiket->text() +
                                QStringLiteral(" uzun bir açıklama").repeated(40 * (sayi + 1)));
                etiket->setWordWrap(true);
            }
            if (uzun_) etiket->setMinimumHeight(3000);
            return etiket;
        });
    }

private:
    bool uzun_;
    bool ustte_;
    QLineEdit* ad_;
    YenilenenBolge* ogretmenler_;
};

class BolumSayfasiTesti : public OkulluPencereTesti {
protected:
    DenemeSayfasi* ac(bool uzun = false, bool ustte = false) {
        auto* sayfa = new DenemeSayfasi(durumAc(), uzun, ustte);
        gezgin.sayfaAc(sayfa);
        bekle();
        return sayfa;
    }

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
    QWidget* ilk = sayfa->findChild<QLabel*>(QStringLiteral("sayi"));
    durum->degistir([](Okul& o) { o.mudur = QStringLiteral("Ayşe Kaya"); });
    bekle();
    EXPECT_EQ(sayfa->kurulum, 1);
    EXPECT_EQ(sayfa->findChild<QLabel*>(QStringLiteral("sayi")), ilk);

    ogretmenEkle();
    EXPECT_EQ(sayfa->kurulum, 2);
    Q_EMIT temaModu().paletDegisti(false);
    bekle();
    EXPECT_EQ(sayfa->kurulum, 3) << "a new palette builds every region again";
}

// Counts the layout requests a widget receives.
class DuzenSayaci : public QObject {
public:
    int sayi = 0;

protected:
    bool eventFilter(QObject*, QEvent* olay) override {
        if (olay->type() == QEvent::LayoutRequest) ++sayi;
        return false;
    }
};

TEST_F(BolumSayfasiTesti, YenilemeYalnizcaKendiDuzeniniHemenKurar) {
    DenemeSayfasi* sayfa = ac(true);
    QWidget baska;
    DuzenSayaci sayac;
    baska.installEventFilter(&sayac);
    QCoreApplication::postEvent(&baska, new QEvent(QEvent::LayoutRequest));
    sayfa->kaydirma()->verticalScrollBar()->setValue(900);

    durum->degistir([](Okul& o) { o.ogretmenler.append(Ogretmen{.id = QStringLiteral("o1")}); });
    EXPECT_EQ(sayac.sayi, 0) << "another widget's layout waits for the event loop";
    EXPECT_EQ(sayfa->kaydirma()->verticalScrollBar()->value(), 900);
    bekle();
    EXPECT_EQ(sayac.sayi, 1);
}

// The region above the view is built again, taller and then as it was; the view stays at the
// position the user scrolled to.
TEST_F(BolumSayfasiTesti, UstteKurulanBolgeKaydirmaKonumunuDegistirmez) {
    gezgin.resize(800, 500);
    DenemeSayfasi* sayfa = ac(false, true);
    QScrollBar* cubuk = sayfa->kaydirma()->verticalScrollBar();
    ASSERT_GT(cubuk->maximum(), 2000);
    cubuk->setValue(1200);
    const QWidget* alt = sayfa->findChild<QWidget*>(QStringLiteral("alt"));
    const int altYeri = alt->y();

    ogretmenEkle();
    ASSERT_EQ(sayfa->kurulum, 2);
    EXPECT_GT(alt->y(), altYeri);
    EXPECT_EQ(cubuk->value(), 1200);

    ASSERT_TRUE(durum->geriAl());
    bekle();
    ASSERT_EQ(sayfa->kurulum, 3);
    EXPECT_EQ(alt->y(), altYeri);
    EXPECT_EQ(cubuk->value(), 1200);
}

TEST_F(BolumSayfasiTesti, YenilemeKaydirmaKonumunuKorur) {
    gezgin.resize(800, 500);
    DenemeSayfasi* sayfa = ac(true);
    QScrollBar* cubuk = sayfa->kaydirma()->verticalScrollBar();
    ASSERT_GT(cubuk->maximum(), 1000);
    cubuk->setValue(900);
    ogretmenEkle();
    ASSERT_EQ(sayfa->kurulum, 2);
    EXPECT_EQ(cubuk->value(), 900);
}

}  // namespace
