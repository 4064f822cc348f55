/*
 * Drives the dialog that adds many teachers from a pasted or typed list, through its real widgets
 * and key events. A test puts the teachers that must already exist into `okul`, then `ac()` opens
 * `durum` and the dialog over it, and text goes in by clipboard or by keystroke. The checks read
 * the button text, the preview and the refusal label, which are found by object name, and then
 * `okul.ogretmenler` once the dialog has been confirmed. `ac()` has to come before the other
 * dialog helpers, because they all reach through `pencere`.
 */
#include "ekranlar/ogretmenler/toplu_ogretmen_penceresi.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "bilesenler/ad_siniri.h"
#include "genel_sayfasi_yardimci.h"
#include "sinif_yardimci.h"

namespace {

class TopluOgretmenTesti : public OkulluPencereTesti {
public:
    TopluOgretmenPenceresi* ac() {
        durumAc();
        pencere = pencereyiAc(new TopluOgretmenPenceresi(durum));
        return pencere;
    }

    QPlainTextEdit* alan() const {
        return pencere->findChild<QPlainTextEdit*>(QStringLiteral("yapistirilan"));
    }
    // Pasted over whatever the field holds, as Ctrl+A and Ctrl+V do.
    void yapistir(const QString& metin) {
        // The text goes through the system clipboard and real key presses, so the field's own
        // paste handling runs, including its refusal of lists that are too big. Setting the text
        // directly would go round that.
        QGuiApplication::clipboard()->setText(metin);
        QTest::keyClick(alan(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(alan(), Qt::Key_V, Qt::ControlModifier);
        bekle();
    }
    QLabel* hata() const { return pencere->findChild<QLabel*>(QStringLiteral("yapistirilanHatasi")); }
    QLabel* onizleme() const { return pencere->findChild<QLabel*>(QStringLiteral("eklenecekler")); }
    // Joins name and branch with a bar, so one comparison covers order, names and branches; a
    // teacher without a branch reads "Veli|".
    QStringList adlar() const {
        QStringList a;
        for (const Ogretmen& o : okul.ogretmenler) a << o.ad + u'|' + o.brans;
        return a;
    }
    static Ogretmen ogretmen(const QString& id, const QString& ad) {
        Ogretmen o;
        o.id = id;
        o.ad = ad;
        return o;
    }

    // A QPointer turns null once the dialog is deleted, so `acikMi(pencere)` can still be asked
    // after the dialog has closed.
    QPointer<TopluOgretmenPenceresi> pencere;
};

TEST_F(TopluOgretmenTesti, VarOlanlarAtlanirGerisiSiraylaTekAdimdaEklenir) {
    okul.ogretmenler << ogretmen("o1", "ismail kaya") << ogretmen("o2", "Irmak Su");
    ac();
    EXPECT_TRUE(pencere->findChild<QPlainTextEdit*>(QStringLiteral("yapistirilan"))->hasFocus());
    EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("Ekle"));
    tuslaYaz(pencere->findChild<QLineEdit*>(QStringLiteral("varsayilanBrans")), QStringLiteral(" Tarih "));
    // Of the five lines, "İSMAİL KAYA" and "ırmak su" match the two existing teachers and drop
    // out. The third has two spaces inside the name and its own branch after a tab, and stays as
    // it was written. "Ali Can" has no branch and takes the default, trimmed from " Tarih " to
    // "Tarih". "Ali Can;Kimya" brings its own branch, so the same name counts twice and three
    // teachers are left.
    yapistir(
        QStringLiteral("İSMAİL KAYA\r\nırmak su\r\nismail  kaya\tFizik\r\nAli Can\r\nAli Can;Kimya\r\n"));
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("3 öğretmen ekle"));
    EXPECT_EQ(onizleme()->text(),
              QStringLiteral("Eklenecek: ismail  kaya (Fizik), Ali Can (Tarih), Ali Can (Kimya)"));
    QTest::mouseClick(pencere->onayDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_FALSE(acikMi(pencere));
    EXPECT_EQ(adlar(), (QStringList{"ismail kaya|", "Irmak Su|", "ismail  kaya|Fizik", "Ali Can|Tarih",
                                    "Ali Can|Kimya"}));
    EXPECT_TRUE(okul.ogretmenler[2].id.startsWith(u'o'));
    // The two teachers called Ali Can differ in branch, and their ids must differ too.
    EXPECT_NE(okul.ogretmenler[3].id, okul.ogretmenler[4].id);
    // One undo takes back all three teachers, 5 down to 2, and leaves nothing more to undo: the
    // whole list was a single step.
    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.ogretmenler.size(), 2);
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(TopluOgretmenTesti, OnizlemeAltiKisiyiGosterirFazlasindaUcNokta) {
    ac();
    // Six names are the most the preview spells out. The seventh below becomes an ellipsis, while
    // the button still counts all 7.
    yapistir(QStringLiteral("A\nB\nC\nD\nE\nF"));
    EXPECT_EQ(onizleme()->text(), QStringLiteral("Eklenecek: A, B, C, D, E, F"));
    yapistir(QStringLiteral("A\nB\nC\nD\nE\nF\nG"));
    EXPECT_EQ(onizleme()->text(), QStringLiteral("Eklenecek: A, B, C, D, E, F …"));
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("7 öğretmen ekle"));
}

TEST_F(TopluOgretmenTesti, HepsiVarsaEkleKapaliOnizlemeYok) {
    okul.ogretmenler << ogretmen("o1", "Ali Can");
    // A copy of the whole school, taken before the dialog opens, so the last check catches any
    // change and not just an added teacher.
    const Okul once = okul;
    ac();
    // An upper-case form, an empty line and a form with spaces around it: none leaves a new
    // teacher, so the button keeps its plain "Ekle" without a number.
    yapistir(QStringLiteral("ALİ CAN\n\n  ali can  "));
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("Ekle"));
    EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
    EXPECT_FALSE(onizleme()->isVisible());
    QTest::mouseClick(pencere->vazgecDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_EQ(okul, once);
}

TEST_F(TopluOgretmenTesti, YazarkenDuraklamadaOkunurEkleYazilaniHemenAlir) {
    ac();
    tuslaYaz(alan(), QStringLiteral("Ali Can\rVeli"));
    // Looked at before any event is handled, so that the pause cannot have run out however slow the
    // machine.
    EXPECT_FALSE(onizleme()->isVisible()) << "not read on every keystroke";
    // The button is already enabled although the preview has not been read yet, so the user need
    // not wait for the pause before confirming.
    EXPECT_TRUE(pencere->onayDugmesi()->isEnabled());
    // The 5000 ms are an upper bound for slow machines; the wait ends as soon as the preview
    // shows.
    ASSERT_TRUE(QTest::qWaitFor([&] { return onizleme()->isVisible(); }, 5000));
    EXPECT_EQ(onizleme()->text(), QStringLiteral("Eklenecek: Ali Can, Veli"));
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("2 öğretmen ekle"));

    // A line typed and "Ekle" pressed before the pause ran out: the field as it is now is added.
    tuslaYaz(alan(), QStringLiteral("\rCan, Fizik"));
    QTest::mouseClick(pencere->onayDugmesi(), Qt::LeftButton);
    bekle();
    EXPECT_FALSE(acikMi(pencere));
    EXPECT_EQ(adlar(), (QStringList{"Ali Can|", "Veli|", "Can|Fizik"}));
}

// Whatever is pasted, read or refused, the controls stay where the dialog opened with them: the
// preview and the refusal have their line kept, the button its widest words' width.
TEST_F(TopluOgretmenTesti, YapistirilanOkununcaDenetimlerYerindeKalir) {
    ac();
    // Taken while the dialog is still untouched; every later layout is compared with this one.
    const std::map<std::string, std::string> ilk = denetimYerleri(pencere);
    QString uzun;
    for (int i = 0; i < 40; ++i) uzun += QStringLiteral("Öğretmen %1, Matematik\n").arg(i);
    // The first names alone, long as names may be, would take many lines of the preview.
    QString uzunAdlar;
    for (int i = 0; i < 8; ++i)
        uzunAdlar +=
            QStringLiteral("Abdurrahman Karamustafaoğlu Hacıhüseyinoğulları %1, Beden Eğitimi ve Spor\n")
                .arg(i);
    for (const QString& metin : {QStringLiteral("Ayşe Yılmaz, Matematik"), uzun, uzunAdlar,
                                 QStringLiteral("Ali Can\nVeli\nCan, Fizik"), QString()}) {
        yapistir(metin);
        // Waits 150 ms longer than the pause, so that a delayed reading has also had time to move
        // something before the places are compared.
        QTest::qWait(TopluOgretmenPenceresi::duraklama + 150);
        EXPECT_EQ(denetimYerleri(pencere), ilk) << metin.left(30).toStdString();
    }
}

TEST_F(TopluOgretmenTesti, SiniriAsanListeAciklamayla) {
    // One character over the longest name allowed; the same string serves as a branch that is too
    // long.
    const QString uzunAd = QString(enUzunAd + 1, u'a');
    struct Durum {
        const char* ad;
        QString yapistirilan;
        QString hata;
        bool alinir;  // whether the paste enters the field
    };
    const QList<Durum> durumlar = {
        {"çok satır", QStringLiteral("Ad\n").repeated(TopluOgretmenPenceresi::enCokSatir + 1),
         QStringLiteral(
             "Liste yapıştırılmadı: en çok 1000 satır ve satır başına en çok 300 karakter alınır."),
         false},
        {"çok uzun satır", QStringLiteral("Ali, ") + QString(TopluOgretmenPenceresi::enUzunSatir, u'x'),
         QStringLiteral(
             "Liste yapıştırılmadı: en çok 1000 satır ve satır başına en çok 300 karakter alınır."),
         false},
        {"uzun ad", QStringLiteral("Ali\n") + uzunAd + QStringLiteral(", Fizik"),
         QStringLiteral("2. satırdaki ad çok uzun: bir ad en çok 80 karakter olabilir."), true},
        {"uzun branş", QStringLiteral("Ali\tVeli\t") + QStringLiteral("\nCan, ") + uzunAd,
         QStringLiteral("2. satırdaki branş çok uzun: bir branş en çok 80 karakter olabilir."), true},
    };
    ac();
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Every case starts from a good one-line list, which gives a refused paste something to
        // leave untouched and clears the message of the case before.
        yapistir(QStringLiteral("Ayşe Kaya"));
        ASSERT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("1 öğretmen ekle"));
        yapistir(d.yapistirilan);
        EXPECT_TRUE(hata()->isVisible());
        EXPECT_EQ(hata()->text(), d.hata);
        if (d.alinir) {
            EXPECT_FALSE(pencere->onayDugmesi()->isEnabled());
            EXPECT_FALSE(onizleme()->isVisible());
            // Called directly because a disabled button takes no clicks: the method itself must
            // add nothing while the list has an error.
            pencere->_ekle();
            EXPECT_TRUE(okul.ogretmenler.isEmpty());
        } else {
            EXPECT_EQ(alan()->toPlainText(), QStringLiteral("Ayşe Kaya")) << "the field keeps what it had";
            EXPECT_TRUE(pencere->onayDugmesi()->isEnabled());
        }
    }
    // The message goes with the next change that leaves the list within bounds.
    yapistir(QStringLiteral("Ali"));
    EXPECT_FALSE(hata()->isVisible());
    EXPECT_EQ(pencere->onayDugmesi()->text(), QStringLiteral("1 öğretmen ekle"));
}

// The list field gives Tab back to the dialog: it moves on to the branch field and types nothing.
TEST_F(TopluOgretmenTesti, SekmeListeAlanindanSonrakiAlanaGecer) {
    ac();
    tuslaYaz(alan(), QStringLiteral("Ali Can"));
    QTest::keyClick(alan(), Qt::Key_Tab);
    // A tab separates name and branch in pasted text, so one typed into the field by accident
    // would change how the line is read.
    EXPECT_EQ(alan()->toPlainText(), QStringLiteral("Ali Can"));
    EXPECT_EQ(QApplication::focusWidget(), pencere->findChild<QLineEdit*>(QStringLiteral("varsayilanBrans")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), alan());
}

}  // namespace
