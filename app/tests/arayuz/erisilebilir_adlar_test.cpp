// A screen reader names every control: no focusable widget of a page or a dialog is without an
// accessible name.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QScrollArea>
#include <QTest>
#include <functional>

#include "arayuz_yardimci.h"
#include "bilesenler/cip.h"
#include "bilesenler/klavye.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/sayfa_parcalari.h"
#include "calisan_program.h"
#include "ekranlar/cikti_penceresi.h"
#include "ekranlar/dersler/dersler_sayfasi.h"
#include "ekranlar/derslikler/derslikler_sayfasi.h"
#include "ekranlar/ogretmenler/ogretmenler_sayfasi.h"
#include "ekranlar/siniflar/siniflar_sayfasi.h"
#include "platform/pdf_onizleme.h"
#include "tests/metin_yardimci.h"
#include "veri/dagitim.h"
#include "veri/dosya_deposu.h"
#include "veri/nobet_dagitimi.h"
#include "veri/ornek_okul.h"

namespace {

// What a screen reader says a widget is called.
QString erisilebilirAdi(QWidget* w) {
    QAccessibleInterface* arayuz = QAccessible::queryAccessibleInterface(w);
    return arayuz ? arayuz->text(QAccessible::Name).trimmed() : QString();
}

// The shown widgets under `kok` that a screen reader lists as focusable (any focus policy, disabled
// ones too) and cannot name.
std::string adsizOdaklananlar(const QWidget* kok) {
    QStringList adsizlar;
    for (QWidget* w : kok->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus) continue;
        if (erisilebilirAdi(w).isEmpty())
            adsizlar << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() + u' ' +
                            w->toolTip();
    }
    return adsizlar.join(u'\n').toStdString();
}

// A small sample school with a timetable, a roster, a request and an exemption.
Okul doluOkul() {
    Okul o = ornekOkul(*ornekProfili("anadolu-kucuk"));
    o.program = programiDagit(o, 0, 1).result().dagitilanProgram;
    o.nobetBloklari = {NobetBlogu{.id = q("ana"), .ad = q("Ana bina")}};
    o.nobetYerleri = {NobetYeri{.id = q("giris"), .ad = q("Giriş"), .kisi = 2, .blok = q("ana")},
                      NobetYeri{.id = q("bahce"), .ad = q("Bahçe"), .kisi = 1}};
    o.nobetIstekli.ekle(o.ogretmenler[0].id, NobetIstegi{});
    o.nobetMuaf.ekle(o.ogretmenler.last().id, q("Başka okulda"));
    o.nobet = nobetDagit(o, 1).atamalar;
    return o;
}

class ErisilebilirAdlarTesti : public DepoluPencereTesti {
protected:
    void SetUp() override {
        DepoluPencereTesti::SetUp();
        okul = doluOkul();
        bolumuAc(okul);
    }

    void git(Bolum bolum) {
        ekran->_git(bolum);
        bekle();
    }

    // The dialog on top, which `ac` opened, names all its controls; it is closed after.
    void pencereAdlari(const char* ad, const std::function<void()>& ac) {
        SCOPED_TRACE(ad);
        ac();
        bekle();
        auto* pencere = qobject_cast<QWidget*>(gezgin.ustRota()->icerik());
        ASSERT_NE(pencere, nullptr);
        EXPECT_EQ(adsizOdaklananlar(pencere), "");
        gezgin.ustRota()->kapat();
        bekle();
    }

    Okul okul;
};

TEST_F(ErisilebilirAdlarTesti, SayfalardaAdsizDenetimYok) {
    for (int i = 0; i < bolumSayisi; ++i) {
        SCOPED_TRACE(i);
        git(bolumSirada(i));
        EXPECT_EQ(adsizOdaklananlar(&gezgin), "");
    }
}

TEST_F(ErisilebilirAdlarTesti, PencerelerdeAdsizDenetimYok) {
    const Sinif& sinif = okul.siniflar[0];
    git(Bolum::siniflar);
    pencereAdlari("class", [&] { gezgin.findChild<SiniflarSayfasi*>()->_duzenle(sinif.id); });
    pencereAdlari("new class", [&] { gezgin.findChild<SiniflarSayfasi*>()->_duzenle(); });
    pencereAdlari("classes at once", [&] { gezgin.findChild<SiniflarSayfasi*>()->_topluEkle(); });
    git(Bolum::ogretmenler);
    pencereAdlari("teacher",
                  [&] { gezgin.findChild<OgretmenlerSayfasi*>()->_duzenle(okul.ogretmenler[0].id); });
    pencereAdlari("new teacher", [&] { gezgin.findChild<OgretmenlerSayfasi*>()->_duzenle(); });
    pencereAdlari("teachers at once", [&] { gezgin.findChild<OgretmenlerSayfasi*>()->_topluEkle(); });
    git(Bolum::derslikler);
    pencereAdlari("room", [&] { gezgin.findChild<DersliklerSayfasi*>()->_duzenle(); });
    git(Bolum::dersler);
    auto* dersler = gezgin.findChild<DerslerSayfasi*>();
    pencereAdlari("lesson", [&] { dersler->_dersPenceresi(sinif.id, okul.dersler[0]); });
    pencereAdlari("ministry", [&] { dersler->_meb(sinif); });
    pencereAdlari("copy", [&] { dersler->_kopyala(sinif); });
    git(Bolum::program);
    pencereAdlari("output", [&] { tikla(q("ciktiAl")); });
    git(Bolum::nobet);
    pencereAdlari("duty cell", [&] { tikla(bul<QWidget>(q("nobetHucresi-0-giris"))); });
    pencereAdlari("request", [&] { tikla(bul<QWidget>(q("istek-") + okul.ogretmenler[0].id)); });
    pencereAdlari("exemption", [&] { tikla(q("muafEkle")); });
}

TEST_F(ErisilebilirAdlarTesti, BaskiOnizlemesindeAdsizDenetimYok) {
    git(Bolum::program);
    tikla(q("ciktiAl"));
    tikla(q("onayla"));
    auto* onizleme = gezgin.findChild<CiktiOnizleme*>();
    ASSERT_NE(onizleme, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([onizleme] { return onizleme->onizleme()->sayfaSayisi() > 0; }, 20000));
    bekle();
    EXPECT_EQ(adsizOdaklananlar(onizleme), "");
    // The pages' view takes the focus through their area and is reported focused with it.
    auto* sayfalar = onizleme->findChild<QScrollArea*>(q("pdfKaydirma"));
    ASSERT_NE(sayfalar, nullptr);
    sayfalar->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(sayfalar->viewport()->hasFocus());
    EXPECT_EQ(erisilebilirAdi(sayfalar->viewport()), q("Sayfalar"));
}

TEST_F(ErisilebilirAdlarTesti, ElleDuzenlemedeVeGeriAlinabilirkenAdsizDenetimYok) {
    // A change to undo brings "Geri al"; the second class brings "Önceki"; hand editing its tools.
    git(Bolum::genel);
    alanaYaz(bul<QLineEdit>(q("okulAdi")), q("Deneme Lisesi"));
    git(Bolum::program);
    tikla(q("sonraki"));
    tikla(q("elleDuzenle"));
    ASSERT_TRUE(bul<QWidget>(q("geriAl"))->isEnabled());
    ASSERT_TRUE(bul<QWidget>(q("onceki"))->isEnabled());
    EXPECT_EQ(adsizOdaklananlar(&gezgin), "");
}

// The bell schedule with every part shown (a lunch break, a long break and Friday's own hours): each
// minute field is named by the label above it, and the switches by their titles.
TEST_F(ErisilebilirAdlarTesti, ZilSaatleriAlanlariEtiketleriyleAdlanir) {
    git(Bolum::genel);
    tikla(bul<QWidget>(q("zilAnahtari")));
    tikla(q("zil-uzunEkle"));
    tikla(bul<QWidget>(q("cumaAnahtari")));
    ASSERT_NE(bul<QWidget>(q("cuma-ogle")), nullptr);
    EXPECT_EQ(adsizOdaklananlar(&gezgin), "");
    const std::pair<const char*, QString> alanlar[] = {
        {"zil-sure", q("Ders süresi")},
        {"zil-teneffus", q("Teneffüs")},
        {"cuma-ogle", q("Öğle arası süresi")},
    };
    for (const auto& [ad, etiket] : alanlar) {
        auto* alan = bul<QWidget>(QString::fromLatin1(ad));
        ASSERT_NE(alan, nullptr) << ad;
        EXPECT_EQ(erisilebilirAdi(alan->findChild<QLineEdit*>(q("dakikaYazisi"))), etiket) << ad;
    }
    EXPECT_EQ(erisilebilirAdi(bul<QWidget>(q("cumaAnahtari"))), q("Cuma günü farklı olsun (cuma namazı)"));
}

// The chips of the lesson dialog say which choice they make, not only the number they show.
TEST_F(ErisilebilirAdlarTesti, CiplerGruplariylaAdlanir) {
    git(Bolum::dersler);
    auto* dersler = gezgin.findChild<DerslerSayfasi*>();
    dersler->_dersPenceresi(okul.siniflar[0].id, std::nullopt);
    bekle();
    tikla(bul<Cip>(q("saat-4")));
    EXPECT_EQ(erisilebilirAdi(bul<QWidget>(q("saat-2"))), q("Haftalık saat: 2"));
    auto* bolunus = bul<QWidget>(q("dagilim-2+2"));
    ASSERT_NE(bolunus, nullptr);
    EXPECT_EQ(erisilebilirAdi(bolunus), q("Bölünüş: 2+2"));
}

// The output kinds are radio buttons: the chosen one is checked, and no name carries the state.
TEST_F(ErisilebilirAdlarTesti, CiktiTurleriSecilebilirDugmelerdir) {
    git(Bolum::program);
    tikla(q("ciktiAl"));
    int kartlar = 0, secililer = 0;
    for (QWidget* kart : gezgin.ustRota()->findChildren<QWidget*>()) {
        if (!kart->objectName().startsWith(q("secenek-"))) continue;
        ++kartlar;
        QAccessibleInterface* arayuz = QAccessible::queryAccessibleInterface(kart);
        EXPECT_EQ(arayuz->role(), QAccessible::RadioButton);
        EXPECT_TRUE(arayuz->state().checkable);
        EXPECT_EQ(bool(arayuz->state().checked), kart->property("secili").toBool());
        EXPECT_FALSE(arayuz->text(QAccessible::Name).contains(q("seçili")));
        secililer += arayuz->state().checked;
    }
    EXPECT_GT(kartlar, 1);
    EXPECT_EQ(secililer, 1);
    // Down chooses the next kind, which is heard checked.
    const QString secili = QApplication::focusWidget()->objectName();
    ASSERT_TRUE(secili.startsWith(q("secenek-")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    bekle();
    QWidget* sonraki = QApplication::focusWidget();
    ASSERT_NE(sonraki->objectName(), secili);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(sonraki)->state().checked);
}

// A school with warnings shows its problems in a list that is named and reached by Tab; while it
// is distributed, the focus rests on named controls only.
TEST_F(ErisilebilirAdlarTesti, SorunListesiVeDagitimSirasindaOdakAdlidir) {
    Okul uyarili{.ad = q("Küçük Lise"),
                 .siniflar = {Sinif{.id = q("s1"), .ad = q("9-A")}},
                 .ogretmenler = {Ogretmen{.id = q("o1"), .ad = q("Ali Kaya")}}};
    uyarili.dersler << Ders{.id = q("d1"),
                            .ad = q("Matematik"),
                            .kisa = q("MAT"),
                            .siniflar = {q("s1")},
                            .ogretmenler = {q("o1")},
                            .bloklar = {2, 2, 1}};
    // Lessons without a teacher are warnings, which leave the distribution allowed.
    for (const char* id : {"d2", "d3", "d4"})
        uyarili.dersler << Ders{
            .id = q(id), .ad = q(id), .kisa = q(id), .siniflar = {q("s1")}, .bloklar = {1}};
    while (gezgin.rotalar().size() > 0) gezgin.ustRota()->kapat();
    bekle();
    bolumuAc(uyarili, Bolum::program);
    auto* kart = bul<QWidget>(q("sorunKarti"));
    ASSERT_NE(kart, nullptr);
    EXPECT_EQ(adsizOdaklananlar(&gezgin), "");
    auto* liste = kart->findChild<QScrollArea*>();
    ASSERT_NE(liste, nullptr);
    EXPECT_FALSE(erisilebilirAdi(liste).isEmpty());
    bool sekmede = false;
    for (QWidget* w : okumaSirasi(&gezgin)) sekmede = sekmede || w == liste || liste->isAncestorOf(w);
    EXPECT_TRUE(sekmede) << "the list or its rows are Tab stops";

    // From the press on, every control the focus can rest on has a name.
    auto* dagit = bul<QAbstractButton>(q("dagit"));
    ASSERT_NE(dagit, nullptr);
    ASSERT_TRUE(dagit->isEnabled());
    dagit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dagit, Qt::Key_Space);
    QCoreApplication::processEvents();
    ASSERT_TRUE(bul<QWidget>(q("ilerlemeKarti"))->isVisible());
    QWidget* odak = QApplication::focusWidget();
    ASSERT_NE(odak, nullptr);
    EXPECT_FALSE(erisilebilirAdi(odak).isEmpty())
        << odak->metaObject()->className() << ' ' << odak->objectName().toStdString();
    EXPECT_EQ(adsizOdaklananlar(&gezgin), "");
    // The run ends here, before the store it writes to goes.
    dagitimlariDurdur();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !ekran->durum().dagitimBaslangici(); }, 10000));
    bekle();
}

TEST_F(ErisilebilirAdlarTesti, AdlarDenetimiVeDurumunuSoyler) {
    const Sinif& sinif = okul.siniflar[0];
    const Ders& ders = okul.dersler[0];
    git(Bolum::dersler);
    gezgin.findChild<DerslerSayfasi*>()->sinifSec(ders.siniflar[0]);
    bekle();
    auto* satir = bul<QWidget>(q("ders-") + ders.id);
    ASSERT_NE(satir, nullptr);
    EXPECT_EQ(erisilebilirAdi(satir->findChild<QWidget*>(q("dersiSil"))), q("Dersi sil: ") + ders.ad);
    EXPECT_TRUE(erisilebilirAdi(satir).startsWith(ders.ad)) << erisilebilirAdi(satir).toStdString();
    EXPECT_EQ(erisilebilirAdi(bul<QWidget>(q("geriDon"))), q("Okullara dön"));

    // So do the remove buttons of a duty request and an exemption.
    git(Bolum::nobet);
    const std::pair<const char*, QString> kaldirmalar[] = {
        {"istegiKaldir", q("İsteği kaldır: ") + okul.ogretmenler[0].ad},
        {"muafiyetiKaldir", q("Muafiyeti kaldır: ") + okul.ogretmenler.last().ad},
    };
    for (const auto& [ad, beklenen] : kaldirmalar)
        EXPECT_EQ(erisilebilirAdi(bul<QWidget>(QString::fromLatin1(ad))), beklenen) << ad;

    git(Bolum::siniflar);
    auto* kart = bul<QWidget>(q("sinifKarti-") + sinif.id);
    ASSERT_NE(kart, nullptr);
    EXPECT_TRUE(erisilebilirAdi(kart).startsWith(sinif.ad)) << erisilebilirAdi(kart).toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(kart)->role(), QAccessible::Button);

    git(Bolum::ogretmenler);
    auto* ogretmenSatiri = bul<QWidget>(q("ogretmenSatiri-") + okul.ogretmenler[0].id);
    ASSERT_NE(ogretmenSatiri, nullptr);
    EXPECT_TRUE(erisilebilirAdi(ogretmenSatiri).startsWith(okul.ogretmenler[0].ad));

    // A closed-hours cell says its day, hour and state, and the new state once toggled.
    gezgin.findChild<OgretmenlerSayfasi*>()->_duzenle(okul.ogretmenler[0].id);
    bekle();
    auto* hucre = bul<QAbstractButton>(q("kapaliHucre-0-2"));
    ASSERT_NE(hucre, nullptr);
    ASSERT_TRUE(hucre->isVisible());
    EXPECT_EQ(erisilebilirAdi(hucre), q("Pazartesi 3. saat, açık"));
    tikla(hucre);
    EXPECT_EQ(erisilebilirAdi(hucre), q("Pazartesi 3. saat, kapalı"));
    gezgin.ustRota()->kapat();
    bekle();

    // The Ministry dialog's tick boxes name their lessons.
    git(Bolum::dersler);
    gezgin.findChild<DerslerSayfasi*>()->_meb(sinif);
    bekle();
    int adli = 0;
    for (QCheckBox* kutu : gezgin.ustRota()->icerik()->findChildren<QCheckBox*>(q("secili"))) {
        if (!kutu->isVisible()) continue;
        const auto* ad = kutu->parentWidget()->findChild<QLabel*>(q("satirAdi"));
        if (!ad->isVisible()) continue;
        EXPECT_EQ(erisilebilirAdi(kutu), ad->text());
        ++adli;
    }
    EXPECT_GT(adli, 0);
}

// The home screen and what opens from it, over a store that holds one school.
class AnaEkranAdlariTesti : public CalisanProgramTesti {
protected:
    void SetUp() override {
        CalisanProgramTesti::SetUp();
        Okul okul = doluOkul();
        okul.id = q("okul_test");
        okulAdi = okul.ad;
        DosyaDeposu(klasor.path()).kaydet(okul);
        baslat();
    }

    std::string ustRotaninAdsizlari() const {
        return adsizOdaklananlar(qobject_cast<QWidget*>(gezgin()->ustRota()->icerik()));
    }

    QString okulAdi;
};

TEST_F(AnaEkranAdlariTesti, AnaEkrandaVePencerelerindeAdsizDenetimYok) {
    ASSERT_NE(ana()->findChild<QWidget*>(q("okulKarti")), nullptr);
    EXPECT_EQ(adsizOdaklananlar(pencere.get()), "");
    EXPECT_EQ(erisilebilirAdi(ana()->findChild<QWidget*>(q("okulMenusu"))), q("Diğer"));
    // Its menu is named by the school it acts on.
    auto* menu = ana()->findChild<QWidget*>(q("okulMenusu"))->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(erisilebilirAdi(menu), okulAdi);
    // A school's card is read by its name first, not its initial, and ends with its timetable's state.
    auto* kart = ana()->findChild<QWidget*>(q("okulKarti"));
    const QString kartAdi = erisilebilirAdi(kart);
    EXPECT_TRUE(kartAdi.startsWith(okulAdi + q(", "))) << kartAdi.toStdString();
    EXPECT_TRUE(kartAdi.endsWith(kart->findChild<Etiket*>(q("programEtiketi"))->metin()))
        << kartAdi.toStdString();
    {
        SCOPED_TRACE("backups");
        tikla(ana()->findChild<QWidget*>(q("yedeklerDugmesi")));
        EXPECT_EQ(ustRotaninAdsizlari(), "");
        gezgin()->ustRota()->kapat();
        bekle();
    }
    {
        SCOPED_TRACE("new school");
        tikla(ana()->findChild<QWidget*>(q("yeniOkul")));
        EXPECT_EQ(ustRotaninAdsizlari(), "");
    }
}

}  // namespace
