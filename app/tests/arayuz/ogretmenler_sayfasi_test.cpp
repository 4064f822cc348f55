/*
 * Checks the page that lists the teachers, and two text helpers beside it: one splits a pasted
 * list into pairs of name and branch, the other makes initials. The page tests fill the school,
 * open the page, and read back what is on screen in order from top to bottom, so grouping, sorting
 * and filtering are all judged by the visible result. Later changes go through the shared state
 * object, which makes the page refresh. The remaining tests cover labels, shortened names, the
 * empty page, and the way focus moves between rows, dialogs and the search field.
 */
#include "ekranlar/ogretmenler/ogretmenler_sayfasi.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "bilesenler/ad_siniri.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "ekranlar/ogretmenler/ogretmen_penceresi.h"
#include "ekranlar/ogretmenler/toplu_ogretmen_penceresi.h"
#include "genel_sayfasi_yardimci.h"
#include "sinif_yardimci.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"

namespace {

using Ciftler = QList<std::pair<QString, QString>>;

// One row of the table below: the pasted text, the branch to use where a line has none, and the
// pairs expected. The name goes into the trace, so a failure tells which row it came from.
struct CozumDurumu {
    const char* ad;
    QString metin;
    QString varsayilan;
    Ciftler beklenen;
};

TEST(OgretmenListesiCoz, YapistirilanMetinler) {
    // A comma, a semicolon or a tab separates columns, and empty columns are dropped before they
    // are counted. So "Ali;;Fizik" gives Ali and Fizik, and "\tFizik" has Fizik as its name and
    // takes the default branch. Columns after the second are ignored, a line without any text
    // gives no teacher, and a carriage return ends a line only together with a line feed.
    const QList<CozumDurumu> durumlar = {
        {"virgül ve varsayılan",
         "Ali Kaya, Fizik\nAyşe Yılmaz",
         " Kimya ",
         {{"Ali Kaya", "Fizik"}, {"Ayşe Yılmaz", "Kimya"}}},
        {"sekme, varsayılanı ezmez", "Ali Kaya\tFizik", "Kimya", {{"Ali Kaya", "Fizik"}}},
        {"varsayılan boş", "Ali Kaya", "", {{"Ali Kaya", ""}}},
        {"CRLF ve boş satırlar", "Ali\r\n\r\n   \r\nVeli;Tarih\r\n", "", {{"Ali", ""}, {"Veli", "Tarih"}}},
        {"yalnız CR satır bitirmez", "Ali\rVeli", "", {{"Ali\rVeli", ""}}},
        {"üçüncü sütun yok sayılır", "Ali\tFizik\t12", "", {{"Ali", "Fizik"}}},
        {"iki noktalı virgül", "Ali;;Fizik", "", {{"Ali", "Fizik"}}},
        {"sondaki ayraçlar", "Ali,\nVeli;\t", "Tarih", {{"Ali", "Tarih"}, {"Veli", "Tarih"}}},
        {"yalnız ayraçlar", ",;\t,\nAli", "", {{"Ali", ""}}},
        {"ad sütunu boş: branş ad olur", "\tFizik", "Kimya", {{"Fizik", "Kimya"}}},
        {"addaki virgül keser", "Kaya, Ali, Fizik", "", {{"Kaya", "Ali"}}},
        {"başlık satırı da öğretmendir",
         "Ad Soyad\tBranş\nAli\tFizik",
         "",
         {{"Ad Soyad", "Branş"}, {"Ali", "Fizik"}}},
        {"boş metin", "", "Fizik", {}},
    };
    for (const CozumDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(ogretmenListesiCoz(d.metin, d.varsayilan), d.beklenen);
    }
}

TEST(BasHarfler, IlkIkiKelimeninIlkHarfleriTurkceBuyuk) {
    // Only the first two words count, with runs of spaces skipped, and blank text gives a question
    // mark. Capitals follow Turkish, so i becomes İ and ı becomes I. A letter written with a
    // combining accent keeps it: the first "letter" of the last case is two code units long.
    const QList<std::pair<QString, QString>> durumlar = {
        {"Ayşe Yılmaz", "AY"},          {"ismail", "İ"}, {"  ılgaz  öz ", "IÖ"},
        {"Ali Rıza Kaya", "AR"},        {"", "?"},       {"   ", "?"},
        {"e\u0301mre can", "E\u0301C"},
    };
    for (const auto& [ad, beklenen] : durumlar) EXPECT_EQ(basHarfler(ad), beklenen) << ad.toStdString();
}

class OgretmenlerSayfasiTesti : public KayitSayfasiTesti<OgretmenlerSayfasi> {
protected:
    template <class T>
    QList<T*> gorunenler(const std::function<bool(T*)>& uyan) const {
        QList<T*> liste;
        for (T* w : sayfa->findChildren<T*>())
            if (w->isVisible() && uyan(w)) liste << w;
        // findChildren() follows the object tree, not the screen, so the widgets are sorted by
        // their height on the page. Rows and headings are stacked, which gives each its own
        // position.
        std::sort(liste.begin(), liste.end(), [this](T* a, T* b) {
            return a->mapTo(sayfa, QPoint()).y() < b->mapTo(sayfa, QPoint()).y();
        });
        return liste;
    }
    QStringList basliklar() const {
        QStringList s;
        for (QLabel* l : gorunenler<QLabel>([](QLabel* l) { return l->objectName() == "grupBasligi"; }))
            s << l->text();
        return s;
    }
    QStringList satirlar() const {
        QStringList s;
        // The rows are known by the start of their object name, which ends with the teacher's id,
        // and the name comes from a property of the row and not from a label.
        for (QWidget* w : gorunenler<QWidget>(
                 [](QWidget* w) { return w->objectName().startsWith(QStringLiteral("ogretmenSatiri-")); }))
            s << w->property("ad").toString();
        return s;
    }
    QWidget* satir(const QString& id) const {
        return sayfa->findChild<QWidget*>(QStringLiteral("ogretmenSatiri-") + id);
    }
    // The row has to be on the page already: satir() gives null for an unknown id and the result
    // is used without a check.
    QStringList etiketler(const QString& id) const { return satir(id)->property("etiketler").toStringList(); }
    QColor etiketRengi(const QString& id, qsizetype sira) const {
        const QVariantList renkler = satir(id)->property("etiketRenkleri").toList();
        // A negative index counts from the end: with two labels, -1 becomes 2 - 1 = 1, the last
        // one. An index out of range gives an invalid colour and no crash.
        return renkler.value(sira < 0 ? renkler.size() + sira : sira).value<QColor>();
    }
    QLineEdit* arama() const { return sayfa->findChild<QLineEdit*>(QStringLiteral("ogretmenArama")); }
    QString adimYazisi() const {
        return sayfa->findChild<QLabel*>(QStringLiteral("sonrakiAdimMetni"))->text();
    }
    void dokuzOgretmen() {
        const QStringList adlar = {"İsmail Er", "ilker Su",  "Irmak Ay", "Matlı Can", "Ece Kır",
                                   "Ali Veli",  "Deniz Göl", "Oya Tan",  "Ufuk Dağ"};
        for (int i = 0; i < adlar.size(); ++i)
            okul.ogretmenler << ogretmen(QStringLiteral("o%1").arg(i), adlar[i],
                                         i < 2 ? QStringLiteral("Matematik") : QStringLiteral("Tarih"));
    }
};

TEST_F(OgretmenlerSayfasiTesti, BransaGoreGruplarBransiOlmayanlarIlkte) {
    // A branch of spaces alone counts as none, so Ceren joins Burak in the first group. Within a
    // group the names are sorted: Ahmet, İpek, Zeki, although they were added in another order.
    okul.ogretmenler << ogretmen("a", "Zeki Ak", "Matematik") << ogretmen("b", "Ceren Su", "  ")
                     << ogretmen("c", "Ömer Taş", "Fizik") << ogretmen("d", "Ahmet Er", "Matematik")
                     << ogretmen("e", "Burak Öz") << ogretmen("f", "İpek Can", "Matematik");
    ac();
    EXPECT_EQ(basliklar(), (QStringList{"Branşı yazılmamış (2)", "Fizik (1)", "Matematik (3)"}));
    EXPECT_EQ(satirlar(),
              (QStringList{"Burak Öz", "Ceren Su", "Ömer Taş", "Ahmet Er", "İpek Can", "Zeki Ak"}));
    EXPECT_EQ(adimYazisi(), QStringLiteral("6 öğretmen"));
    EXPECT_FALSE(arama()->isVisible());
    EXPECT_EQ(sayfa->findChild<BosDurum*>(), nullptr);
}

TEST_F(OgretmenlerSayfasiTesti, AramaAlaniDokuzuncuOgretmenleGorunur) {
    dokuzOgretmen();
    // Leaves eight, one below the number that brings the search field. The ninth then arrives
    // through the state object while the page is open, so the field has to appear on a refresh.
    okul.ogretmenler.removeLast();
    ac();
    EXPECT_FALSE(arama()->isVisible());
    durum->degistir([](Okul& o) { o.ogretmenler << ogretmen("yeni", "Yeni Kişi"); });
    bekle();
    EXPECT_TRUE(arama()->isVisible());
    EXPECT_EQ(arama()->placeholderText(), QStringLiteral("Ad ya da branş ara"));
}

TEST_F(OgretmenlerSayfasiTesti, AramaTurkceVeBuyukKucukHarfeDuyarsiz) {
    dokuzOgretmen();
    ac();
    // "is" finds İsmail because İ folds to i, while "ı" finds Irmak but neither İsmail nor ilker.
    // The third search is trimmed and looks in the branch too: two teachers match by Matematik and
    // one by the name Matlı.
    const QList<std::pair<QString, QStringList>> durumlar = {
        {"is", {"İsmail Er"}},
        {"ı", {"Ece Kır", "Irmak Ay", "Matlı Can"}},
        {"  MAT ", {"ilker Su", "İsmail Er", "Matlı Can"}},
    };
    for (const auto& [metin, beklenen] : durumlar) {
        SCOPED_TRACE(metin.toStdString());
        // tuslaYaz() types into what the field holds, so the text of the case before has to go
        // first.
        arama()->clear();
        tuslaYaz(arama(), metin);
        bekle();
        EXPECT_EQ(satirlar(), beklenen);
    }
    EXPECT_EQ(basliklar(), (QStringList{"Matematik (2)", "Tarih (1)"})) << "counts only the shown teachers";

    arama()->clear();
    tuslaYaz(arama(), QStringLiteral("xyz"));
    bekle();
    EXPECT_TRUE(satirlar().isEmpty());
    auto* yok = sayfa->findChild<QLabel*>(QStringLiteral("aramaSonucsuz"));
    ASSERT_NE(yok, nullptr);
    EXPECT_TRUE(yok->isVisible());
    EXPECT_EQ(yok->text(), QStringLiteral("Aramaya uyan öğretmen yok."));
    // The step at the bottom counts the teachers of the school, not the rows that passed the
    // filter.
    EXPECT_EQ(adimYazisi(), QStringLiteral("9 öğretmen"));
}

TEST_F(OgretmenlerSayfasiTesti, AramaMetniVeOdagiYenilemedeKalir) {
    dokuzOgretmen();
    ac();
    arama()->setFocus();
    tuslaYaz(arama(), QStringLiteral("tar"));
    // The cursor is put inside the word because setting the text again would move it to the end;
    // position 1 after the refresh shows that the field was left alone.
    arama()->setCursorPosition(1);
    bekle();
    // This teacher is in Tarih, so the renamed row still matches "tar" and has to show its new
    // name under the same search.
    durum->degistir([](Okul& o) { o.ogretmenler[2].ad = QStringLiteral("Irmak Aydın"); });
    bekle();
    EXPECT_EQ(arama()->text(), QStringLiteral("tar"));
    EXPECT_TRUE(arama()->hasFocus());
    EXPECT_EQ(arama()->cursorPosition(), 1);
    EXPECT_TRUE(satirlar().contains(QStringLiteral("Irmak Aydın")));
}

TEST_F(OgretmenlerSayfasiTesti, AramaSilininceMetinOdakVeButunSatirlarGeriGelir) {
    dokuzOgretmen();
    // Every row in view: a row below it is built only once it shows.
    gezgin.resize(1000, 900);
    ac();
    QStringList hepsi = satirlar();
    const QStringList hepsininBasliklari = basliklar();
    // A QPointer turns null when its widget is destroyed. A plain pointer could compare equal by
    // chance if a new row were built at the same address.
    QPointer<QWidget> ilkSatir = satir(QStringLiteral("o0"));
    arama()->setFocus();
    tuslaYaz(arama(), QStringLiteral("an"));
    bekle();
    EXPECT_EQ(satirlar(), (QStringList{"Matlı Can", "Oya Tan"}));
    EXPECT_EQ(basliklar(), (QStringList{"Tarih (2)"}));
    // A change to the group while the search stands builds it anew, still filtered.
    durum->degistir([](Okul& o) { o.ogretmenler[4].ad = QStringLiteral("Ece Kırlı"); });
    bekle();
    EXPECT_EQ(satirlar(), (QStringList{"Matlı Can", "Oya Tan"}));
    EXPECT_EQ(basliklar(), (QStringList{"Tarih (2)"}));
    // The rename is carried into the expected list, whose order stays the same, so the whole list
    // can be compared once the search is gone.
    hepsi.replace(hepsi.indexOf(QStringLiteral("Ece Kır")), QStringLiteral("Ece Kırlı"));
    // The text is deleted key by key and not with clear(), so the filter also passes through the
    // wider result for "a" before it ends.
    QTest::keyClick(arama(), Qt::Key_Backspace);
    bekle();
    EXPECT_EQ(arama()->text(), QStringLiteral("a"));
    QTest::keyClick(arama(), Qt::Key_Backspace);
    bekle();
    EXPECT_TRUE(arama()->text().isEmpty());
    EXPECT_TRUE(arama()->hasFocus());
    EXPECT_EQ(satirlar(), hepsi);
    EXPECT_EQ(basliklar(), hepsininBasliklari);
    EXPECT_EQ(basliklar(), (QStringList{"Matematik (2)", "Tarih (7)"}));
    // This row is in Matematik, the group the rename did not touch, so it must be the very same
    // widget as before the search.
    EXPECT_EQ(ilkSatir, satir(QStringLiteral("o0"))) << "a search shows and hides rows, it builds none";
    EXPECT_FALSE(sayfa->findChild<QLabel*>(QStringLiteral("aramaSonucsuz"))->isVisible());
}

TEST_F(OgretmenlerSayfasiTesti, AramadaGrupIlkGorunenOgretmenininYerinde) {
    // The leading spaces sort Zeynep before every branch, but her group is "Kimya".
    okul.ogretmenler << ogretmen("a", "Zeynep Er", "  Kimya") << ogretmen("b", "Ali Cem", "Fizik")
                     << ogretmen("c", "Can Ak", "Kimya");
    // Six more teachers bring the school to nine, so the search field is there to type in. None of
    // them has a c in the name or the branch.
    for (int i = 0; i < 6; ++i) okul.ogretmenler << ogretmen(QStringLiteral("t%1").arg(i), "Tan Öz", "Tarih");
    ac();
    EXPECT_EQ(basliklar(), (QStringList{"Kimya (2)", "Fizik (1)", "Tarih (6)"}));
    // The search hides Zeynep, so Can is the first one shown in Kimya. His branch has no leading
    // spaces and sorts after Fizik, which moves the whole group below it.
    tuslaYaz(arama(), QStringLiteral("c"));
    bekle();
    EXPECT_EQ(basliklar(), (QStringList{"Fizik (1)", "Kimya (1)"}));
    EXPECT_EQ(satirlar(), (QStringList{"Ali Cem", "Can Ak"}));
    arama()->clear();
    bekle();
    EXPECT_EQ(basliklar(), (QStringList{"Kimya (2)", "Fizik (1)", "Tarih (6)"}));
    EXPECT_EQ(satirlar().mid(0, 3), (QStringList{"Zeynep Er", "Can Ak", "Ali Cem"}));
}

TEST_F(OgretmenlerSayfasiTesti, SatirEtiketleriKosullarinaGore) {
    okul.saatSayisi = 8;
    Ogretmen tam = ogretmen("tam", "Tam Gün", "Fizik");
    tam.bosGunIster = true;
    tam.kapali = {1, 2, 3};
    // A limit as long as the day of 8 hours limits nothing, so this teacher gets no label for it,
    // while the limit of 6 below does get one.
    tam.gunlukEnFazla = 8;
    Ogretmen sinirli = ogretmen("sinirli", "Sınırlı Hoca", "Fizik");
    sinirli.gunlukEnFazla = 6;
    okul.ogretmenler << tam << sinirli;
    okul.siniflar << sinif("s1", "9-A");
    Ders d = ders("fiz", {"s1"}, 4);
    d.ogretmenler = {"tam"};
    okul.dersler << d;
    ac();
    EXPECT_EQ(etiketler("tam"), (QStringList{"boş gün istiyor", "3 kapalı saat", "4 saat ders"}));
    EXPECT_EQ(etiketler("sinirli"), (QStringList{"günde en çok 6", "0 saat ders"}));
    EXPECT_EQ(etiketRengi("tam", 0), QColor::fromRgba(tohumRengi));
    EXPECT_NE(etiketRengi("tam", 2), palet().dikkat);
    // The hours label comes last. It takes the warning colour at 0 hours and not at 4, which the
    // check above it covers.
    EXPECT_EQ(etiketRengi("sinirli", -1), palet().dikkat);
    EXPECT_EQ(satir("sinirli")->property("harfler").toString(), QStringLiteral("SH"));
}

TEST_F(OgretmenlerSayfasiTesti, UzunAdUcNoktaylaKesilirTamamiIpucunda) {
    struct Durum {
        const char* id;
        QString ad;
        bool kesilir;
    };
    // "Mehmet Ali " is 11 characters long, so the padding makes a name of exactly enUzunAd. It
    // must show whole, while the name of more than 10000 characters has to be cut.
    const QList<Durum> durumlar = {
        {"kisa", QStringLiteral("Ali Can"), false},
        // The longest name a form takes fits the row's free width beside its labels.
        {"sinirda", QStringLiteral("Mehmet Ali ") + QString(enUzunAd - 11, u'a'), false},
        // Stored before names had a limit: only its head is measured and drawn.
        {"eski", QStringLiteral("Ayşe ") + QString(10000, u'k'), true},
    };
    for (const Durum& d : durumlar) okul.ogretmenler << ogretmen(QString::fromLatin1(d.id), d.ad);
    ac();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.id);
        QWidget* s = satir(QString::fromLatin1(d.id));
        const QString gorunen = s->property("gorunenMetin").toString();
        if (d.kesilir) {
            ASSERT_TRUE(gorunen.endsWith(u'…'));
            // The ellipsis is a single character, so chopping one leaves the drawn head, which
            // must be a true beginning of the name. The full name then moves to the tooltip.
            EXPECT_TRUE(d.ad.startsWith(gorunen.chopped(1)));
            EXPECT_LT(gorunen.size(), 200);
            EXPECT_EQ(s->toolTip(), duzIpucu(d.ad));
        } else {
            EXPECT_EQ(gorunen, d.ad);
            EXPECT_TRUE(s->toolTip().isEmpty());
        }
    }
}

TEST_F(OgretmenlerSayfasiTesti, AdPencereDaralincaKesilirGenisleyinceTamGorunur) {
    const QString ad = QStringLiteral("Mehmet Ali Karaosmanoğlu Yıldırımbeyazıt");
    okul.ogretmenler << ogretmen("o", ad);
    gezgin.resize(1200, 700);
    ac();
    // Finds the row again on each call, so the test holds whether a resize keeps the row or builds
    // a new one.
    const auto gorunen = [this] { return satir(QStringLiteral("o"))->property("gorunenMetin").toString(); };
    EXPECT_EQ(gorunen(), ad);
    EXPECT_TRUE(satir(QStringLiteral("o"))->toolTip().isEmpty());

    gezgin.resize(480, 700);
    bekle();
    ASSERT_TRUE(gorunen().endsWith(u'…'));
    EXPECT_TRUE(ad.startsWith(gorunen().chopped(1)));
    EXPECT_EQ(satir(QStringLiteral("o"))->toolTip(), duzIpucu(ad));

    // Going back to the first width must bring back the whole name and clear the tooltip, so
    // nothing of the narrow state may stay behind.
    gezgin.resize(1200, 700);
    bekle();
    EXPECT_EQ(gorunen(), ad);
    EXPECT_TRUE(satir(QStringLiteral("o"))->toolTip().isEmpty());
}

TEST_F(OgretmenlerSayfasiTesti, BosOkuldaIkiDugmeliBosDurum) {
    ac();
    auto* bos = sayfa->findChild<BosDurum*>();
    ASSERT_NE(bos, nullptr);
    EXPECT_TRUE(bos->isVisible());
    EXPECT_EQ(adimYazisi(), QStringLiteral("0 öğretmen"));
    // The dialog opened from here has no teacher behind it, so its name is empty. It is cancelled
    // before the second button is tried.
    tikla(QStringLiteral("tekTekEkle"));
    auto* pencere = gezgin.findChild<OgretmenPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    EXPECT_TRUE(pencere->duzenlenen().ad.isEmpty());
    QTest::mouseClick(pencere->vazgecDugmesi(), Qt::LeftButton);
    bekle();
    tikla(QStringLiteral("bosListeYapistir"));
    EXPECT_NE(gezgin.findChild<TopluOgretmenPenceresi*>(), nullptr);
}

TEST_F(OgretmenlerSayfasiTesti, SatiraTiklamakOgretmeniAcarSonrakiAdimDersliklere) {
    okul.ogretmenler << ogretmen("a", "Ali Kaya", "Fizik");
    ac();
    QTest::mouseClick(satir("a"), Qt::LeftButton);
    bekle();
    auto* pencere = gezgin.findChild<OgretmenPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(pencere->duzenlenen().id, QStringLiteral("a"));
    QTest::mouseClick(pencere->vazgecDugmesi(), Qt::LeftButton);
    bekle();
    QTest::mouseClick(sayfa->findChild<SonrakiAdim*>()->findChild<QPushButton*>(), Qt::LeftButton);
    // The list holds the sections asked for so far. One entry shows that neither opening nor
    // cancelling the dialog led anywhere else.
    EXPECT_EQ(gidilen, QList<Bolum>{Bolum::derslikler});
}

TEST_F(OgretmenlerSayfasiTesti, SatirSekmeyleOdaklanirEnterIleAcilir) {
    okul.ogretmenler << ogretmen("a", "Ali Kaya", "Fizik") << ogretmen("b", "Banu Er", "Fizik");
    ac();
    satir("a")->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(satir("a")->hasFocus());
    QTest::keyClick(satir("a"), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), satir("b"));
    // Qt has two codes for this key: Key_Enter on the keypad and Key_Return on the main block. The
    // row has to open with the keypad one too; the next test uses the other.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    bekle();
    auto* pencere = gezgin.findChild<OgretmenPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(pencere->duzenlenen().id, QStringLiteral("b"));
}

// The row is built anew by the save; the focus comes back to the new one, with its ring.
TEST_F(OgretmenlerSayfasiTesti, DegisiklikKaydedilinceOdakSatiraHalkasiylaDoner) {
    okul.ogretmenler << ogretmen("a", "Ali Kaya", "Fizik") << ogretmen("b", "Banu Er", "Fizik");
    ac();
    satir("a")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(satir("a"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), satir("b"));
    // Kept to show that the save really replaced the row. Without that, the focus could look right
    // simply because it had never left.
    QPointer<QWidget> eski = satir("b");
    QTest::keyClick(eski, Qt::Key_Return);
    bekle();
    auto* pencere = gezgin.findChild<OgretmenPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    auto* ad = pencere->findChild<QLineEdit*>(QStringLiteral("ogretmenAdi"));
    ad->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ad, Qt::Key_End);
    // Added at the end of the name, the letter keeps Banu after Ali, so Shift+Tab from the new row
    // must still reach the first one.
    tuslaYaz(ad, QStringLiteral("ş"));
    QTest::keyClick(ad, Qt::Key_Return);
    bekle();
    ASSERT_EQ(durum->okul().ogretmenler[1].ad, QStringLiteral("Banu Erş"));
    ASSERT_NE(satir("b"), eski.data());
    EXPECT_EQ(QApplication::focusWidget(), satir("b"));
    EXPECT_TRUE(halkaCizili(satir("b")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), satir("a"));
}

TEST_F(OgretmenlerSayfasiTesti, SekmeListedenOnceDuraksizIlkSatiraGecer) {
    okul.ogretmenler << ogretmen("a", "Ali Kaya", "Fizik") << ogretmen("b", "Banu Er", "Fizik");
    ac();
    QWidget* ekle = sayfa->findChild<QWidget*>(QStringLiteral("ogretmenEkle"));
    ekle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ekle, Qt::Key_Tab);
    // With two teachers the search field is hidden, and the scroll area around the list must not
    // be a stop of its own, in either direction.
    EXPECT_EQ(QApplication::focusWidget(), satir("a"));
    QTest::keyClick(satir("a"), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), ekle);
}

TEST_F(OgretmenlerSayfasiTesti, UzunListedeSekmeHerSatiraSirayleUlasirAramaSondakiniBulur) {
    // Far more rows than the window shows, in two groups.
    QStringList sirali;
    for (int i = 0; i < 60; ++i) {
        // The number is padded to two digits so that sorting as text gives the order of the loop:
        // without it "t10" would come before "t2".
        const QString id = QStringLiteral("t%1").arg(i, 2, 10, QChar(u'0'));
        okul.ogretmenler << ogretmen(id, QStringLiteral("Öğretmen %1").arg(id), i < 30 ? "Fizik" : "Tarih");
        sirali << id;
    }
    ac();
    auto* liste = sayfa->findChild<QScrollArea*>(QStringLiteral("ogretmenListesi"));
    ASSERT_NE(liste, nullptr);
    // True when the row lies wholly inside the viewport; one cut off at the edge does not count as
    // seen.
    const auto gorunurde = [liste](QWidget* w) {
        const QRect yer(w->mapTo(liste->viewport(), QPoint()), w->size());
        return liste->viewport()->rect().contains(yer);
    };
    satir(sirali.first())->setFocus(Qt::TabFocusReason);
    for (const QString& id : sirali.mid(1)) {
        // Rows are built once they show, so each Tab near the lower edge needs the next row built,
        // focused and scrolled into view. The step from t29 to t30 also crosses from one group to
        // the other.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        bekle();
        ASSERT_EQ(QApplication::focusWidget(), satir(id)) << id.toStdString();
        EXPECT_TRUE(gorunurde(satir(id))) << id.toStdString();
    }
    for (const QString& id : {QStringLiteral("t58"), QStringLiteral("t57")}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), satir(id)) << id.toStdString();
    }

    // Back at the top the last row is far out of view, so the search itself has to bring it up,
    // ready to be clicked.
    liste->verticalScrollBar()->setValue(0);
    bekle();
    arama()->setFocus();
    tuslaYaz(arama(), QStringLiteral("t59"));
    bekle();
    EXPECT_EQ(satirlar(), QStringList{QStringLiteral("Öğretmen t59")});
    EXPECT_EQ(basliklar(), QStringList{QStringLiteral("Tarih (1)")});
    QTest::mouseClick(satir("t59"), Qt::LeftButton);
    bekle();
    auto* pencere = gezgin.findChild<OgretmenPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(pencere->duzenlenen().id, QStringLiteral("t59"));
}

}  // namespace
