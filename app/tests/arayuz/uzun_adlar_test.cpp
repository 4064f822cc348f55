// Names of the longest length a form takes, at the window's least size: wherever one is drawn it is cut
// with "…" inside its widget, its whole is then the tooltip, and an open drop-down stays inside its
// dialog and the screen.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <functional>

#include "arayuz_yardimci.h"
#include "bilesenler/acilir_liste.h"
#include "bilesenler/ad_siniri.h"
#include "bilesenler/boyali_yazi.h"
#include "bilesenler/cip.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/program_tablolari.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "cikti/pdf_ciktilari.h"
#include "ekranlar/dersler/dersler_sayfasi.h"
#include "ekranlar/okul_ekrani.h"
#include "tests/metin_yardimci.h"
#include "veri/dagitim.h"
#include "veri/metin.h"
#include "veri/nobet_dagitimi.h"
#include "veri/okul.h"
#include "veri/ornek_okul.h"

namespace {

QString uzunAd(const char* bas) {
    QString ad = q(bas) + u' ';
    while (ad.size() < enUzunAd) ad += q("Uzunadlıoğlu ");
    return ad.left(enUzunAd);
}

const QString ogretmenAdi = uzunAd("Ayşe Nur");
const QString muafAdi = uzunAd("Mehmet Ali");
const QString sinifAdi = uzunAd("9-A Bilişim");
const QString yerAdi = uzunAd("Giriş kapısı");
// A file may hold a name longer than a form takes.
const QString blokAdi = uzunAd("Ana bina") + u' ' + uzunAd("Ek bina");
const QString derslikAdi = uzunAd("Fizik laboratuvarı");

// A small sample school with a timetable and a roster whose first teacher, class and post carry
// long names; the teacher asks for duty, another long-named one is exempt, and a short-named one
// stands beside them.
const Okul& uzunAdliOkul() {
    static const Okul okul = [] {
        Okul o = ornekOkul(*ornekProfili("anadolu-kucuk"));
        o.ogretmenler[0].ad = ogretmenAdi;
        o.ogretmenler[1].ad = q("Ali Can");
        o.ogretmenler.last().ad = muafAdi;
        o.siniflar[0].ad = sinifAdi;
        o.derslikler.append(Derslik{.id = q("uzun-derslik"), .ad = derslikAdi});
        o.program = programiDagit(o, 0, 1).result().dagitilanProgram;
        o.nobetBloklari = {NobetBlogu{.id = q("ana"), .ad = blokAdi}};
        o.nobetYerleri = {NobetYeri{.id = q("giris"), .ad = yerAdi, .kisi = 2, .blok = q("ana")},
                          NobetYeri{.id = q("bahce"), .ad = q("Bahçe"), .kisi = 1}};
        o.nobetIstekli.ekle(o.ogretmenler[0].id, NobetIstegi{});
        o.nobetMuaf.ekle(o.ogretmenler.last().id, q("Başka okulda"));
        o.nobet = nobetDagit(o, 1).atamalar;
        return o;
    }();
    return okul;
}

// The whole text a widget stands for.
QString tamMetni(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (const auto* d = qobject_cast<const QAbstractButton*>(w)) return d->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (const auto* y = qobject_cast<const BoyaliYazi*>(w)) return y->metin();
    if (const auto* e = qobject_cast<const Etiket*>(w)) return e->metin();
    if (const auto* h = qobject_cast<const HaftalikHucre*>(w)) return h->satirlar().join(u'\n');
    return w->property("ad").toString();
}

// What it shows of that text: a label shows its text unless it paints it cut.
QString gorunenMetni(const QWidget* w) {
    if (const auto* c = qobject_cast<const AcilirListe*>(w)) return c->gorunenMetin();
    const QVariant boyali = w->property("gorunenMetin");
    return boyali.isValid() ? boyali.toString() : tamMetni(w);
}

// The first shown widget under `kok` that stands for `metin`, innermost first.
QWidget* gosteren(const QWidget* kok, const QString& metin) {
    QWidget* bulunan = nullptr;
    for (QWidget* w : kok->findChildren<QWidget*>())
        if (w->isVisible() && tamMetni(w).contains(metin) && (!bulunan || bulunan->isAncestorOf(w)))
            bulunan = w;
    return bulunan;
}

// The label named `ad` under `kok` that shows `metin`, or null.
QLabel* adliEtiket(const QWidget* kok, const char* ad, const QString& metin) {
    for (QLabel* l : kok->findChildren<QLabel*>(q(ad)))
        if (l->text() == metin) return l;
    return nullptr;
}

QWidget* penceresi(const QWidget* w) {
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<PencereKutusu*>(p)) return p;
    return w->window();
}

class UzunAdlarTesti : public DepoluPencereTesti {
protected:
    void SetUp() override {
        DepoluPencereTesti::SetUp();
        gezgin.resize(980, 640);
        bekle();
        ekran = bolumuAc(uzunAdliOkul());
    }

    // The name `ad` fits the widget that shows it: whole while it has room, else cut with "…" and
    // whole as the tooltip.
    static void kesilir(const QWidget* w, const QString& ad) {
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->metaObject()->className() + (u' ' + w->objectName()).toStdString());
        ASSERT_TRUE(tamMetni(w).contains(ad)) << tamMetni(w).toStdString();
        EXPECT_LE(w->geometry().right(), w->parentWidget()->rect().right())
            << "the widget runs past its parent";
        EXPECT_LE(w->mapTo(w->window(), w->rect().topRight()).x(), w->window()->width())
            << "it widens the window";
        const QString gorunen = gorunenMetni(w);
        if (gorunen == tamMetni(w)) {
            // A widget that paints its text in a font of its own asks for the room it needs.
            const bool boyali = w->property("gorunenMetin").isValid() && !qobject_cast<const QLabel*>(w);
            EXPECT_LE(boyali ? w->sizeHint().width() : w->fontMetrics().horizontalAdvance(gorunen),
                      boyali ? w->width() : w->contentsRect().width())
                << "shown whole in a widget too narrow for it";
            EXPECT_TRUE(w->toolTip().isEmpty());
            return;
        }
        // A cell of several lines cuts the one that is too long.
        const QStringList tamSatirlar = tamMetni(w).split(u'\n');
        const QStringList gorunenSatirlar = gorunen.split(u'\n');
        ASSERT_EQ(gorunenSatirlar.size(), tamSatirlar.size());
        for (int i = 0; i < tamSatirlar.size(); ++i) {
            if (gorunenSatirlar[i] == tamSatirlar[i]) continue;
            ASSERT_TRUE(gorunenSatirlar[i].endsWith(u'…')) << gorunenSatirlar[i].toStdString();
            EXPECT_TRUE(tamSatirlar[i].startsWith(gorunenSatirlar[i].chopped(1)))
                << gorunenSatirlar[i].toStdString();
        }
        EXPECT_EQ(w->toolTip(), duzIpucu(tamMetni(w)));
    }

    static void tamGorunur(const QWidget* w) {
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(gorunenMetni(w), tamMetni(w));
        EXPECT_TRUE(w->toolTip().isEmpty()) << w->toolTip().toStdString();
    }

    // Opened, the drop-down's list is no wider than its dialog and stays on the screen, and its
    // entry `ad` is cut at its end with its whole as the tooltip. What the entry shows is returned.
    QString listesiSigar(AcilirListe* liste, const QString& ad) {
        if (!liste) return ADD_FAILURE() << "no drop-down", QString();
        liste->showPopup();
        bekle();
        const QWidget* kap = liste->view()->window();
        const QWidget* pencere = penceresi(liste);
        EXPECT_LE(kap->width(), pencere->width());
        EXPECT_TRUE(liste->screen()->availableGeometry().contains(kap->geometry()))
            << kap->geometry().x() << "," << kap->geometry().width();
        const int satir = liste->findText(ad);
        const QString acik = liste->acikMetin(satir);
        const QModelIndex index = liste->model()->index(satir, 0);
        liste->view()->scrollTo(index);
        const QPoint orta = liste->view()->visualRect(index).center();
        QHelpEvent ipucuSor(QEvent::ToolTip, orta, liste->view()->viewport()->mapToGlobal(orta));
        QApplication::sendEvent(liste->view()->viewport(), &ipucuSor);
        if (acik == ad) {
            EXPECT_FALSE(QToolTip::isVisible());
        } else {
            EXPECT_TRUE(acik.endsWith(u'…')) << acik.toStdString();
            EXPECT_TRUE(ad.startsWith(acik.chopped(1))) << acik.toStdString();
            EXPECT_EQ(QToolTip::text(), duzIpucu(ad));
        }
        QToolTip::hideText();
        liste->hidePopup();
        bekle();
        return acik;
    }

    void git(Bolum bolum) {
        ekran->_git(bolum);
        bekle();
    }

    QWidget* sayfa(Bolum bolum) const {
        return gezgin.findChild<QWidget*>(QStringLiteral("bolumSayfasi-%1").arg(bolumSirasi(bolum)));
    }

    QWidget* ustPencere() const { return gezgin.findChildren<PencereKutusu*>().value(0); }

    void pencereyiKapat() {
        gezgin.ustRota()->kapat();
        bekle();
    }

    const Ogretmen& ogretmen(int i) const {
        return i < 0 ? uzunAdliOkul().ogretmenler.last() : uzunAdliOkul().ogretmenler[i];
    }

    // A lesson of the long-named teacher.
    static Ders ogretmeninDersi() {
        for (const Ders& d : uzunAdliOkul().dersler)
            if (d.ogretmenler.contains(uzunAdliOkul().ogretmenler[0].id) && !d.siniflar.isEmpty()) return d;
        return {};
    }

    OkulEkrani* ekran = nullptr;
};

TEST_F(UzunAdlarTesti, SayfalardakiAdlarKesilirIpucuTamAdi) {
    struct Yer {
        const char* ad;
        Bolum bolum;
        std::function<QWidget*(QWidget*)> bul;
        QString uzun;
    };
    const QList<Yer> yerler = {
        {"teacher row", Bolum::ogretmenler,
         [&](QWidget* s) {
             // Rows are built as they come into view: the search brings this one up.
             alanaYaz(s->findChild<QLineEdit*>(), q("Ayşe Nur"));
             return s->findChild<QWidget*>(q("ogretmenSatiri-") + ogretmen(0).id);
         },
         ogretmenAdi},
        {"class card", Bolum::siniflar, [&](QWidget* s) { return gosteren(s, sinifAdi); }, sinifAdi},
        {"class list row", Bolum::dersler, [&](QWidget* s) { return gosteren(s, sinifAdi); }, sinifAdi},
        {"lesson row teachers", Bolum::dersler,
         [&](QWidget* s) {
             gezgin.findChild<DerslerSayfasi*>()->sinifSec(ogretmeninDersi().siniflar[0]);
             bekle();
             return s->findChild<QWidget*>(q("ders-") + ogretmeninDersi().id)
                 ->findChild<QWidget*>(q("dersOgretmenleri"));
         },
         ogretmenAdi},
        {"lessons page title", Bolum::dersler,
         [&](QWidget* s) {
             gezgin.findChild<DerslerSayfasi*>()->sinifSec(uzunAdliOkul().siniflar[0].id);
             bekle();
             return s->findChild<QWidget*>(q("panelBasligi"));
         },
         sinifAdi},
        {"duty block", Bolum::nobet, [&](QWidget* s) { return adliEtiket(s, "yerGrubuAdi", blokAdi); },
         blokAdi},
        {"duty post header", Bolum::nobet,
         [&](QWidget* s) { return s->findChild<QWidget*>(q("yerBasligi-giris"))->findChild<QLabel*>(); },
         yerAdi},
        {"duty cell", Bolum::nobet, [&](QWidget* s) { return adliEtiket(s, "nobetciAdi", ogretmenAdi); },
         ogretmenAdi},
        {"request row", Bolum::nobet,
         [&](QWidget* s) {
             return s->findChild<QWidget*>(q("istek-") + ogretmen(0).id)
                 ->findChild<QLabel*>(q("satirBasligi"));
         },
         ogretmenAdi},
        {"exemption row", Bolum::nobet,
         [&](QWidget* s) {
             return s->findChild<QWidget*>(q("muaf-") + ogretmen(-1).id)
                 ->findChild<QLabel*>(q("satirBasligi"));
         },
         muafAdi},
    };
    for (const Yer& y : yerler) {
        SCOPED_TRACE(y.ad);
        git(y.bolum);
        kesilir(y.bul(sayfa(y.bolum)), y.uzun);
    }
}

TEST_F(UzunAdlarTesti, KisaAdIpucsuzVeTam) {
    git(Bolum::ogretmenler);
    tamGorunur(gosteren(sayfa(Bolum::ogretmenler), q("Ali Can")));
    git(Bolum::nobet);
    tamGorunur(adliEtiket(sayfa(Bolum::nobet), "nobetciAdi", q("Ali Can")));
    tamGorunur(gosteren(sayfa(Bolum::nobet), q("Bahçe")));
}

TEST_F(UzunAdlarTesti, ProgramGorunumlerindekiAdlarKesilir) {
    git(Bolum::program);
    QWidget* s = sayfa(Bolum::program);
    const auto gorunumSec = [&](int sira) {
        tikla(s->findChild<BolumluDugme*>(q("gorunumSecici"))->bolum(sira));
        bekle();
    };
    const auto sec = [&](const QString& ad) {
        auto* liste = s->findChild<AcilirListe*>(q("gezginListesi"));
        ASSERT_NE(liste, nullptr);
        const int sira = liste->findText(ad);
        ASSERT_GE(sira, 0);
        liste->setCurrentIndex(sira);
        emit liste->activated(sira);
        bekle();
    };
    const auto hucresi = [&](const QString& ad) -> QWidget* {
        for (HaftalikHucre* h : s->findChildren<HaftalikHucre*>())
            if (h->isVisible() && h->satirlar().join(u'\n').contains(ad)) {
                // Scrolled into view, where it is painted.
                for (QWidget* p = h->parentWidget(); p; p = p->parentWidget())
                    if (auto* alan = qobject_cast<QScrollArea*>(p)) alan->ensureWidgetVisible(h);
                bekle();
                return h;
            }
        return nullptr;
    };

    {
        // The class view: the long-named teacher's lesson under the table names the teacher.
        SCOPED_TRACE("class view");
        gorunumSec(0);
        sec(sinifAdi);
        QWidget* kutu = nullptr;
        for (QWidget* w : s->findChild<QWidget*>(q("dersAciklamasi"))->findChildren<QWidget*>())
            if (w->property("ad").toString().contains(ogretmenAdi)) kutu = w;
        kesilir(kutu, ogretmenAdi);
    }
    {
        // The class view: a cell of the long-named teacher's lesson cuts the teacher's short form
        // and names the teacher whole as its tooltip.
        SCOPED_TRACE("class view cell");
        const Ders ders = ogretmeninDersi();
        sec(uzunAdliOkul().sinif(ders.siniflar[0])->ad);
        const QString kisa = kisaKisiAdi(ogretmenAdi);
        QWidget* hucre = hucresi(kisa);
        ASSERT_NE(hucre, nullptr);
        const QStringList satirlar = tamMetni(hucre).split(u'\n');
        const QStringList gorunen = gorunenMetni(hucre).split(u'\n');
        ASSERT_EQ(gorunen.size(), satirlar.size());
        ASSERT_EQ(satirlar.value(1), kisa) << "the lesson has one teacher";
        ASSERT_TRUE(gorunen[1].endsWith(u'…')) << gorunen[1].toStdString();
        EXPECT_TRUE(kisa.startsWith(gorunen[1].chopped(1)));
        QStringList tam = satirlar;
        tam[1] = ogretmenAdi;
        EXPECT_EQ(hucre->toolTip(), duzIpucu(tam.join(u'\n')));
    }
    {
        // The teacher view: a cell names the long-named class.
        SCOPED_TRACE("teacher view");
        gorunumSec(1);
        sec(ogretmenAdi);
        kesilir(hucresi(sinifAdi), sinifAdi);
    }

    // The sheets: a row's label is cut and tells its whole on hover.
    for (const bool ogretmenMi : {false, true}) {
        SCOPED_TRACE(ogretmenMi ? "teacher sheet" : "class sheet");
        gorunumSec(ogretmenMi ? 3 : 2);
        auto* carsaf = s->findChild<CarsafTablo*>();
        ASSERT_NE(carsaf, nullptr);
        const QString ad = ogretmenMi ? kisaKisiAdi(ogretmenAdi) : sinifAdi;
        int satir = 0;
        while (satir < carsaf->satirSayisi() && !carsaf->etiketYazisi(satir).startsWith(ad.left(6))) ++satir;
        ASSERT_LT(satir, carsaf->satirSayisi());
        const QString gorunen = carsaf->etiketYazisi(satir);
        ASSERT_TRUE(gorunen.endsWith(u'…')) << gorunen.toStdString();
        EXPECT_TRUE(ad.startsWith(gorunen.chopped(1)));
        carsaf->verticalScrollBar()->setValue(satir * CarsafTablo::satirYuksekligi);
        bekle();
        const int y = CarsafTablo::gunBasligiYuksekligi + CarsafTablo::saatBasligiYuksekligi +
                      satir * CarsafTablo::satirYuksekligi - carsaf->verticalScrollBar()->value() +
                      CarsafTablo::hucreYuksekligi / 2;
        QTest::mouseMove(carsaf->viewport(), QPoint(CarsafTablo::etiketGenisligi / 2 + ogretmenMi, y));
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 2000));
        EXPECT_EQ(QToolTip::text(), duzIpucu(ad));
        QToolTip::hideText();
        bekle();
    }
}

TEST_F(UzunAdlarTesti, PencerelerdekiAdlarVeAcilirListelerSigar) {
    // The request dialog: the closed drop-down cuts the name, the open one stays in the dialog.
    git(Bolum::nobet);
    tikla(bul<QWidget>(q("istek-") + ogretmen(0).id));
    auto* secici = ustPencere()->findChild<AcilirListe*>(q("ogretmenSecimi"));
    kesilir(secici, ogretmenAdi);
    EXPECT_NE(listesiSigar(secici, ogretmenAdi), ogretmenAdi) << "the open list has room for the whole name";
    listesiSigar(secici, q("Ali Can"));
    pencereyiKapat();

    // The cell editor's candidates.
    QLabel* nobetci = adliEtiket(sayfa(Bolum::nobet), "nobetciAdi", ogretmenAdi);
    ASSERT_NE(nobetci, nullptr);
    const QString hucre = nobetci->parentWidget()->objectName().section(u'-', 1, 2);
    tikla(bul<QWidget>(q("nobetHucresi-") + hucre));
    kesilir(ustPencere()->findChild<QCheckBox*>(q("aday-") + ogretmen(0).id), ogretmenAdi);
    {
        // Its title names the long post and wraps whole over its lines.
        auto* baslik = ustPencere()->findChild<QLabel*>(q("pencereBasligi"));
        ASSERT_TRUE(baslik->text().contains(yerAdi));
        EXPECT_GE(baslik->height(), baslik->heightForWidth(baslik->width())) << "the title is clipped";
    }
    pencereyiKapat();

    // The lesson editor's teacher chip.
    git(Bolum::dersler);
    auto* dersSayfasi = gezgin.findChild<DerslerSayfasi*>();
    const Ders ders = ogretmeninDersi();
    dersSayfasi->_dersPenceresi(ders.siniflar[0], ders);
    bekle();
    kesilir(ustPencere()->findChild<QWidget*>(q("ogretmen-") + ogretmen(0).id), ogretmenAdi);
    // Its room drop-down, the long-named room chosen.
    auto* derslikSecici = ustPencere()->findChild<AcilirListe*>(q("derslikSecimi"));
    ASSERT_NE(derslikSecici, nullptr);
    derslikSecici->setCurrentIndex(derslikSecici->findText(derslikAdi));
    bekle();
    kesilir(derslikSecici, derslikAdi);
    listesiSigar(derslikSecici, derslikAdi);
    pencereyiKapat();

    // The Ministry and copy dialogs' class chips, opened from another class.
    for (const bool meb : {true, false}) {
        SCOPED_TRACE(meb ? "ministry" : "copy");
        const Sinif& kaynak = uzunAdliOkul().siniflar[1];
        meb ? dersSayfasi->_meb(kaynak) : dersSayfasi->_kopyala(kaynak);
        bekle();
        kesilir(ustPencere()->findChild<QWidget*>(q("hedef-") + uzunAdliOkul().siniflar[0].id), sinifAdi);
        if (meb) {
            // A row's lesson under the longest name a table could give it.
            QLabel* satirAdi = nullptr;
            for (QLabel* l : ustPencere()->findChildren<QLabel*>(q("satirAdi")))
                if (!satirAdi && l->isVisible()) satirAdi = l;
            ASSERT_NE(satirAdi, nullptr);
            satirAdi->setText(derslikAdi);
            bekle();
            kesilir(satirAdi, derslikAdi);
        }
        pencereyiKapat();
    }

    // The output dialog's class and teacher selectors, the teacher's shown once its card is chosen.
    git(Bolum::program);
    tikla(q("ciktiAl"));
    for (const auto& [ad, kart] : {std::pair{sinifAdi, CiktiTuru::sinifProgrami},
                                   std::pair{ogretmenAdi, CiktiTuru::ogretmenProgrami}}) {
        SCOPED_TRACE(ad.left(8).toStdString());
        tikla(ustPencere()->findChild<QWidget*>(q("secenek-%1").arg(static_cast<int>(kart))));
        AcilirListe* secici = nullptr;
        for (AcilirListe* l : ustPencere()->findChildren<AcilirListe*>(q("secici")))
            if (l->findText(ad) >= 0) secici = l;
        ASSERT_NE(secici, nullptr);
        secici->setCurrentIndex(secici->findText(ad));
        bekle();
        kesilir(secici, ad);
        listesiSigar(secici, ad);
        emit secici->activated(secici->currentIndex());
        bekle();
    }
    // The preview of the long-named teacher's page: its title in the top bar.
    tikla(ustPencere()->findChild<QWidget*>(q("onayla")));
    kesilir(bul<QWidget>(q("onizlemeBasligi")), ogretmenAdi);
    pencereyiKapat();

    // The timetable views' drop-down of classes.
    auto* gezginListesi = sayfa(Bolum::program)->findChild<AcilirListe*>(q("gezginListesi"));
    kesilir(gezginListesi, sinifAdi);
    listesiSigar(gezginListesi, sinifAdi);
}

}  // namespace
