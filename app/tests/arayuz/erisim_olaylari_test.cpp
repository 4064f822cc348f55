// What a screen reader hears: the focus after a dialog closes, and the duty roster as a table of cells.
#include <QAccessible>
#include <QAccessibleInterface>
#include <QTest>

#include "arayuz_yardimci.h"
#include "bilesenler/onay.h"
#include "erisim_dinleyici.h"
#include "tests/metin_yardimci.h"
#include "veri/dagitim.h"
#include "veri/nobet_dagitimi.h"
#include "veri/ornek_okul.h"

namespace {

Okul dagitilmisOkul() {
    Okul o = ornekOkul(*ornekProfili("anadolu-kucuk"));
    o.program = programiDagit(o, 0, 1).result().dagitilanProgram;
    o.nobetYerleri = {NobetYeri{.id = q("giris"), .ad = q("Giriş"), .kisi = 2},
                      NobetYeri{.id = q("bahce"), .ad = q("Bahçe"), .kisi = 1}};
    o.nobetMuaf.ekle(o.ogretmenler.last().id, q("Başka okulda"));
    o.nobet = nobetDagit(o, 1).atamalar;
    return o;
}

class ErisimOlaylariTesti : public DepoluPencereTesti {
protected:
    void SetUp() override {
        DepoluPencereTesti::SetUp();
        okul = dagitilmisOkul();
        bolumuAc(okul);
    }

    // The control of that name takes the focus as Tab gives it and opens its dialog by Space.
    QWidget* bosluklaAc(const QString& ad) {
        auto* acan = bul<QWidget>(ad);
        if (!acan) return nullptr;
        acan->setFocus(Qt::TabFocusReason);
        QTest::keyClick(acan, Qt::Key_Space);
        bekle();
        return acan;
    }

    Okul okul;
};

// Each dialog, closed by Escape or by "Vazgeç", leaves the reader on the control that opened it: the
// last focus event is the opener's, and none names a control of the closing dialog.
TEST_F(ErisimOlaylariTesti, KapananPenceredenSonraOdakOlayiAcaninDir) {
    const QString sinifId = okul.siniflar[0].id;
    const QString ogretmenId = okul.ogretmenler[0].id;
    struct Durum {
        const char* ad;
        Bolum bolum;
        QString acan;
        bool vazgecle;
    };
    const Durum durumlar[] = {
        {"class by Escape", Bolum::siniflar, q("sinifKarti-") + sinifId, false},
        {"class by Vazgeç", Bolum::siniflar, q("sinifKarti-") + sinifId, true},
        {"teacher by Escape", Bolum::ogretmenler, q("ogretmenSatiri-") + ogretmenId, false},
        {"teacher by Vazgeç", Bolum::ogretmenler, q("ogretmenSatiri-") + ogretmenId, true},
        {"room by Escape", Bolum::derslikler, q("derslikEkle"), false},
        {"output by Escape", Bolum::program, q("ciktiAl"), false},
        {"duty cell by Escape", Bolum::nobet, q("nobetHucresi-0-giris"), false},
        {"exemption by Vazgeç", Bolum::nobet, q("muafEkle"), true},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        ekran->_git(d.bolum);
        bekle();
        const qsizetype rotalar = gezgin.rotalar().size();
        QWidget* acan = bosluklaAc(d.acan);
        ASSERT_NE(acan, nullptr);
        ASSERT_EQ(gezgin.rotalar().size(), rotalar + 1);
        ErisimDinleyici dinleyici;
        if (d.vazgecle) {
            auto* vazgec = gezgin.ustRota()->findChild<QAbstractButton*>(q("vazgec"));
            ASSERT_NE(vazgec, nullptr);
            tikla(vazgec);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            bekle();
        }
        ASSERT_EQ(gezgin.rotalar().size(), rotalar);
        EXPECT_TRUE(acan->hasFocus());
        const std::string duyulan = dinleyici.duyulanlar();
        EXPECT_EQ(dinleyici.sonOdak(), acan) << duyulan;
        EXPECT_EQ(duyulan.find("(gizli)"), std::string::npos) << duyulan;
    }
}

// A dialog that deletes the control that opened it leaves the reader on its neighbour, through named
// places only: the page holds the focus for a moment while its list is built anew.
TEST_F(ErisimOlaylariTesti, AcaniSilenPenceredenSonraOdakKomsudadir) {
    onayKancasi() = [](QWidget*, const OnayIstegi&, OnayCevabi cevap) { cevap(true); };
    ekran->_git(Bolum::ogretmenler);
    bekle();
    const QString silinen = okul.ogretmenler[0].id;
    ASSERT_NE(bosluklaAc(q("ogretmenSatiri-") + silinen), nullptr);
    auto* sil = gezgin.ustRota()->findChild<QAbstractButton*>(q("ogretmeniSil"));
    ASSERT_NE(sil, nullptr);
    sil->setFocus(Qt::TabFocusReason);
    ErisimDinleyici dinleyici;
    QTest::keyClick(sil, Qt::Key_Space);
    bekle();
    ASSERT_EQ(bul<QWidget>(q("ogretmenSatiri-") + silinen), nullptr);
    auto* komsu = qobject_cast<QWidget*>(dinleyici.sonOdak());
    ASSERT_NE(komsu, nullptr) << dinleyici.duyulanlar();
    EXPECT_TRUE(komsu->objectName().startsWith(q("ogretmenSatiri-"))) << dinleyici.duyulanlar();
    for (const ErisimDinleyici::Olay& o : dinleyici.turden(QAccessible::Focus))
        EXPECT_FALSE(o.ad.trimmed().isEmpty()) << dinleyici.duyulanlar();
    EXPECT_EQ(dinleyici.duyulanlar().find("(gizli)"), std::string::npos) << dinleyici.duyulanlar();
}

// The roster is read as a table of days and posts: its cells are focusable cells in their row and
// column, and the arrows that move the focus between them are heard cell by cell.
TEST_F(ErisimOlaylariTesti, NobetCizelgesiHucreleriTabloHucresidir) {
    ekran->_git(Bolum::nobet);
    bekle();
    QWidget* ilk = bul<QWidget>(q("nobetHucresi-0-giris"));
    ASSERT_NE(ilk, nullptr);
    QAccessibleInterface* hucre = QAccessible::queryAccessibleInterface(ilk);
    EXPECT_EQ(hucre->role(), QAccessible::Cell);
    EXPECT_TRUE(hucre->state().focusable);
    ASSERT_NE(hucre->tableCellInterface(), nullptr);
    QAccessibleInterface* tablo = hucre->tableCellInterface()->table();
    ASSERT_NE(tablo, nullptr);
    EXPECT_EQ(tablo->role(), QAccessible::Table);
    EXPECT_EQ(hucre->parent(), tablo);
    EXPECT_EQ(tablo->text(QAccessible::Name), q("Nöbet çizelgesi"));
    QAccessibleTableInterface* izgara = tablo->tableInterface();
    EXPECT_EQ(izgara->rowCount(), okul.gunSayisi);
    EXPECT_EQ(izgara->columnCount(), 2);
    EXPECT_EQ(izgara->rowDescription(2), q("Çarşamba"));
    EXPECT_TRUE(izgara->columnDescription(1).startsWith(q("Bahçe")))
        << izgara->columnDescription(1).toStdString();
    QAccessibleInterface* bahce = izgara->cellAt(1, 1);
    ASSERT_NE(bahce, nullptr);
    EXPECT_EQ(bahce->object(), bul<QWidget>(q("nobetHucresi-1-bahce")));
    EXPECT_EQ(bahce->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(bahce->tableCellInterface()->columnIndex(), 1);

    ilk->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tablo->focusChild(), hucre);
    ErisimDinleyici dinleyici;
    QTest::keyClick(ilk, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(dinleyici.sonOdak(), bahce->object());
    EXPECT_EQ(tablo->focusChild(), bahce);
    EXPECT_TRUE(bahce->state().focused);
    const QStringList duyulan = QString::fromStdString(dinleyici.duyulanlar()).split(u'|');
    ASSERT_EQ(duyulan.size(), 2) << dinleyici.duyulanlar();
    EXPECT_TRUE(duyulan[0].startsWith(q("Salı, Giriş: "))) << dinleyici.duyulanlar();
    EXPECT_TRUE(duyulan[1].startsWith(q("Salı, Bahçe: "))) << dinleyici.duyulanlar();
}

}  // namespace
