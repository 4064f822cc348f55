/*
 * Checks the parts that pages are put together from: the page header, the empty state, the
 * next-step prompt, a tag that shortens its text, the form row and the plain-text label. Most
 * tests put a part alone on a page of a navigator window, since widths, visibility and scroll
 * ranges mean something only after a layout, and then find its children by object name. Where only
 * a child's absence matters, some parts are built and never shown. The label tests at the end use
 * no window and ask the label for its heights directly.
 */
#include "bilesenler/sayfa_parcalari.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "arayuz_yardimci.h"
#include "bilesenler/stil.h"

namespace {

class SayfaParcalari : public PencereTesti {
protected:
    // Shows `parca` alone on a page of the navigator.
    template <class T>
    T* sayfadaGoster(T* parca) {
        auto* sayfa = new QWidget;
        auto* duzen = new QVBoxLayout(sayfa);
        // With the default margins the part would be narrower than the window, and a window 760
        // wide would not give the header its 760.
        duzen->setContentsMargins(0, 0, 0, 0);
        duzen->addWidget(parca);
        gezgin.sayfaAc(sayfa);
        // Callers measure the part as soon as this returns, so the layout has to settle first.
        bekle();
        return parca;
    }

    // No value for `aciklama` means no description at all; an empty string still makes a
    // description label.
    SayfaBasligi* baslik(const QList<QWidget*>& eylemler, std::optional<QString> aciklama = std::nullopt) {
        return new SayfaBasligi(QStringLiteral("Dersler"), aciklama, eylemler);
    }
};

// Makes new buttons on each call: a widget has one parent, so two parts cannot share them.
QList<QWidget*> ikiEylem() {
    return {dugme(DugmeTuru::cizgili, QStringLiteral("Kopyala")),
            dugme(DugmeTuru::dolu, QStringLiteral("Ders ekle"))};
}

}  // namespace

TEST_F(SayfaParcalari, BaslikEylemleri760GenisliktenItibarenYanda) {
    // 760 and 759 stand on either side of the switch, so a comparison that is off by one fails one
    // of them.
    const struct {
        int genislik;
        bool yanYana;
    } durumlar[] = {{760, true}, {759, false}, {1000, true}, {400, false}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.genislik);
        gezgin.resize(d.genislik, 500);
        SayfaBasligi* b = sayfadaGoster(baslik(ikiEylem()));
        auto* eylemler = b->findChild<QWidget*>(QStringLiteral("eylemler"));
        auto* metin = b->findChild<QLabel*>(QStringLiteral("baslikMetni"));
        ASSERT_TRUE(eylemler && metin);
        // The limit is tested through the window's width, so the header must really have got all
        // of it.
        EXPECT_EQ(b->width(), d.genislik);
        EXPECT_EQ(b->yanYana(), d.yanYana);
        if (d.yanYana) {
            EXPECT_EQ(eylemler->y(), 0);
            EXPECT_GT(eylemler->x(), metin->geometry().right());
        } else {
            // QRect::bottom() is y + height - 1, so a row that starts right under the title
            // passes.
            EXPECT_GE(eylemler->y(), metin->geometry().bottom());
        }
        gezgin.ustRota()->kapat();
    }
}

TEST_F(SayfaParcalari, EylemsizBaslikHicEylemSatiriGostermez) {
    // One width on each side of the 760 limit, so that neither arrangement leaves an empty row
    // behind.
    for (const int genislik : {1200, 500}) {
        gezgin.resize(genislik, 500);
        SayfaBasligi* b = sayfadaGoster(baslik({}));
        EXPECT_EQ(b->findChild<QWidget*>(QStringLiteral("eylemler")), nullptr);
        gezgin.ustRota()->kapat();
    }
}

TEST_F(SayfaParcalari, BosAciklamaDaSatirAlirYoklugundaAlmaz) {
    // QString() is a null string but still a value in the optional, unlike the header below, which
    // gets none.
    SayfaBasligi* bos = sayfadaGoster(baslik({}, QString()));
    auto* satir = bos->findChild<QLabel*>(QStringLiteral("aciklamaMetni"));
    ASSERT_NE(satir, nullptr);
    EXPECT_TRUE(satir->isVisible());
    SayfaBasligi* yok = sayfadaGoster(baslik({}));
    EXPECT_EQ(yok->findChild<QLabel*>(QStringLiteral("aciklamaMetni")), nullptr);
    // The first page was not closed when the second opened, so both headers can still be compared.
    EXPECT_GT(bos->sizeHint().height(), yok->sizeHint().height());
}

TEST_F(SayfaParcalari, BosDurumSayfadaSigmazsaKayarListedeKendiKaydirmasiYok) {
    // 19 characters 60 times over, 1140 in all, cannot fit a window 240 high.
    const QString uzun = QStringLiteral("Uzun bir açıklama. ").repeated(60);
    gezgin.resize(900, 240);
    auto* sayfadaki =
        sayfadaGoster(new BosDurum(Simge::kisiler, QStringLiteral("Henüz sınıf yok"), uzun, ikiEylem()));
    auto* kaydirma = sayfadaki->findChild<QScrollArea*>(QStringLiteral("bosDurumKaydirma"));
    ASSERT_NE(kaydirma, nullptr);
    // A scroll bar's maximum is 0 while the content fits; above 0 there is something to scroll.
    EXPECT_GT(kaydirma->verticalScrollBar()->maximum(), 0);

    gezgin.resize(900, 700);
    auto* kisa = sayfadaGoster(
        new BosDurum(Simge::kisiler, QStringLiteral("Henüz sınıf yok"), QStringLiteral("Kısa."), {}));
    auto* kisaKaydirma = kisa->findChild<QScrollArea*>(QStringLiteral("bosDurumKaydirma"));
    EXPECT_EQ(kisaKaydirma->verticalScrollBar()->maximum(), 0);
    // Centred while it fits.
    auto* kisaBaslik = kisa->findChild<QLabel*>(QStringLiteral("bosDurumBasligi"));
    const int merkez = kisaBaslik->mapTo(kisa, kisaBaslik->rect().center()).y();
    // The title is one part of the centred group, so its own middle may lie off the page's; 80
    // pixels are the slack for that.
    EXPECT_NEAR(merkez, kisa->height() / 2, 80);
    EXPECT_LE(kisaBaslik->width(), BosDurum::enFazlaGenislik);

    // The same long text that had to scroll on a page; in a list no scroll area may be built for
    // it.
    auto* listede = new BosDurum(Simge::kisiler, QStringLiteral("Yok"), uzun, {}, BosDurumYeri::liste);
    EXPECT_EQ(listede->findChild<QScrollArea*>(), nullptr);
}

TEST_F(SayfaParcalari, SonrakiAdimDugmesiEylemiCalistirir) {
    int basildi = 0;
    auto* adim = sayfadaGoster(new SonrakiAdim(
        QStringLiteral("Öğretmenler"), QStringLiteral("Sırada öğretmenler var."), [&basildi] { ++basildi; }));
    EXPECT_EQ(adim->dugme()->text(), QStringLiteral("Öğretmenler"));
    QTest::mouseClick(adim->dugme(), Qt::LeftButton);
    EXPECT_EQ(basildi, 1);
}

TEST_F(SayfaParcalari, SikisanEtiketUcNoktaylaKesilirSimgesiKalir) {
    auto* etiket = new Etiket(QStringLiteral("Bilişim Teknolojileri Alanı"), std::nullopt, Simge::bilgi);
    auto* satir = new QWidget;
    auto* duzen = new QHBoxLayout(satir);
    duzen->addWidget(etiket);
    // The stretch takes the spare width, so the tag starts at its natural width with the whole
    // text showing.
    duzen->addStretch();
    sayfadaGoster(satir);
    EXPECT_EQ(etiket->gorunenMetin(), etiket->metin());
    // 30 pixels above the minimum are too few for 27 characters. The shown text is read without a
    // wait, so it must follow the new width at once.
    etiket->setFixedWidth(etiket->minimumSizeHint().width() + 30);
    EXPECT_TRUE(etiket->gorunenMetin().endsWith(u'…'));
    EXPECT_LT(etiket->gorunenMetin().size(), etiket->metin().size());
}

TEST_F(SayfaParcalari, FormSatiriYardimMetniVerilinceGorunur) {
    auto* yardimli = sayfadaGoster(
        new FormSatiri(QStringLiteral("Okulun adı"), QStringLiteral("Çıktılarda görünür."), new QLineEdit));
    auto* yardim = yardimli->findChild<QLabel*>(QStringLiteral("formYardimi"));
    ASSERT_NE(yardim, nullptr);
    EXPECT_EQ(yardim->text(), QStringLiteral("Çıktılarda görünür."));
    auto* yardimsiz = new FormSatiri(QStringLiteral("Müdür"), std::nullopt, new QLineEdit);
    EXPECT_EQ(yardimsiz->findChild<QLabel*>(QStringLiteral("formYardimi")), nullptr);
}

TEST(YaziEtiketi, MetniBicimlendirmedenGosterir) {
    QLabel* e = yaziEtiketi(QStringLiteral("<b>Okul</b>"));
    // Under Qt's default, AutoText, the tags would turn the text bold. text() returns the same
    // string either way, so this check is the one that tells.
    EXPECT_EQ(e->textFormat(), Qt::PlainText);
    EXPECT_EQ(e->text(), QStringLiteral("<b>Okul</b>"));
    delete e;
}

// A wrapped label keeps its measured heights; every change that can alter them must still show.
TEST(YaziEtiketi, SarilanYazininYuksekligiDegisikligiIzler) {
    std::unique_ptr<QLabel> yazi(yaziEtiketi(QStringLiteral("kısa")));
    yazi->setWordWrap(true);
    const int tekSatir = yazi->heightForWidth(200);
    ASSERT_GT(tekSatir, 0);
    // The second call may be answered from the kept height and must agree with the measured one.
    EXPECT_EQ(yazi->heightForWidth(200), tekSatir);

    yazi->setText(QString(QStringLiteral("uzun bir cümle ")).repeated(12));
    const int uzun = yazi->heightForWidth(200);
    EXPECT_GT(uzun, 2 * tekSatir);
    EXPECT_LT(yazi->heightForWidth(800), uzun) << "a wider label needs fewer lines";
    // Asked again after 800: a height kept for one width must not be given for another.
    EXPECT_EQ(yazi->heightForWidth(200), uzun);

    QFont buyuk = yazi->font();
    // pixelSize() is -1 for a font set in points, and doubling that gives no valid size; 28 is
    // used then.
    buyuk.setPixelSize(buyuk.pixelSize() > 0 ? buyuk.pixelSize() * 2 : 28);
    yazi->setFont(buyuk);
    EXPECT_GT(yazi->heightForWidth(200), uzun);

    yazi->setContentsMargins(0, 20, 0, 20);
    const int payli = yazi->heightForWidth(200);
    yazi->setContentsMargins(0, 0, 0, 0);
    // The margins were 20 above and 20 below, 40 together. The sides stayed at 0, so the text
    // wraps as before and the heights differ by the margins alone.
    EXPECT_EQ(yazi->heightForWidth(200), payli - 40);

    yazi->setWordWrap(false);
    EXPECT_LT(yazi->heightForWidth(200), payli - 40) << "unwrapped, the text stays on one line";
}
