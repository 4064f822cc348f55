/*
 * Drives the duty-roster page as a user would, with clicks, drags and keys, and checks both the
 * stored school and what the page shows. Each test builds a small Okul, hands it to ac, acts
 * through the fixture's helpers, lets bekle settle the page, and then reads okul(), the notice,
 * the warnings or the focus. Widgets are found by object name, many of them holding the day, post
 * and teacher, so those names form a contract with the page. Edits rebuild parts of the page, so a
 * widget must be looked up again after a change instead of being kept. Several tests also count
 * undo steps through durum(), and a few build the cell editor alone, with no page behind it.
 */
#include "ekranlar/nobet/nobet_sayfasi.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScrollArea>

#include "bilesenler/bildirim.h"
#include "bilesenler/cip.h"
#include "bilesenler/sayfa_parcalari.h"
#include "cikti/pdf_ciktilari.h"
#include "cikti/yazi_tipleri.h"
#include "ekranlar/cikti_penceresi.h"
#include "ekranlar/nobet/nobetci_penceresi.h"
#include "ekranlar/nobet/yer_penceresi.h"
#include "ekranlar/okul_ekrani.h"
#include "nobet_yardimci.h"
#include "tema/stil_sayfasi.h"
#include "tests/cikti/pdf_okuyucu.h"
#include "tests/metin_yardimci.h"
#include "tests/veri/nobet_test_okulu.h"
#include "veri/anahtarlar.h"
#include "veri/nobet_dagitimi.h"
#include "veri/okul_durumu.h"

namespace {

// Six teachers with lessons on every day but one, and three posts: enough for a full roster.
Okul nobetliOkul(int yerSayisi = 3) {
    // Teacher i has no lesson on day i % 5, one on the next day and two on the rest. For i = 3
    // that gives {2, 2, 2, 0, 1}. Day 5 wraps to 0, so teacher 4 is free on Friday with one lesson
    // on Monday, and teacher 5 has the same week as teacher 0. Tests below rely on these numbers,
    // such as o3 having lessons on Monday.
    Okul okul = nobetOkulu();
    const QStringList adlar = {q("Ali"), q("Banu"), q("Cem"), q("Deniz"), q("Ece"), q("Fırat")};
    for (int i = 0; i < adlar.size(); ++i) {
        QList<int> saatler{2, 2, 2, 2, 2};
        saatler[i % 5] = 0;
        saatler[(i + 1) % 5] = 1;
        ogretmenEkle(okul, QStringLiteral("o%1").arg(i), adlar[i], saatler);
    }
    // With yerSayisi 0 no post is added, which lets a caller bring its own.
    for (int i = 0; i < yerSayisi; ++i)
        yerEkle(okul, QStringLiteral("y%1").arg(i), QStringLiteral("Yer %1").arg(i));
    return okul;
}

// The roster by cell, whatever the order of its entries (a saved and restored roster may list them
// otherwise).
QMap<QString, QStringList> hucreler(const NobetHaritasi& nobet) {
    // QMap keeps its keys sorted, so two rosters with the same cells compare equal. The order of
    // teachers inside a cell still counts, since each list is copied as it stands.
    QMap<QString, QStringList> sonuc;
    for (const auto& [anahtar, liste] : nobet) sonuc.insert(anahtar, liste);
    return sonuc;
}

// The helpers find their widgets anew on each call and keep no pointer, because the page replaces
// its parts after an edit. The ones that read text give an empty string or list when nothing is
// visible, so a test can compare the result directly.
class NobetSayfasiTesti : public NobetEkraniTesti {
protected:
    QPushButton* dagitDugmesi() const { return bul<QPushButton>(q("nobetiDagit")); }

    // A tick box takes a click on its box or its label, not on the empty rest of its row.
    void isaretle(QCheckBox* kutu) {
        // A fatal assertion returns from this helper only; the calling test runs on after it.
        ASSERT_NE(kutu, nullptr);
        // Eight pixels from the left edge, at half height, lands on the box itself whatever the
        // length of its label.
        QTest::mouseClick(kutu, Qt::LeftButton, {}, QPoint(8, kutu->height() / 2));
        bekle();
    }

    // An empty result stands both for no notice at all and for one that is hidden, so comparing
    // with QString() checks that the user is told nothing.
    QString bildirim() const {
        auto* b = gezgin.findChild<Bildirim*>();
        return b && b->isVisible() ? b->mesaj() : QString();
    }

    // Hidden labels are skipped, so the result is what the user can read, in the order in which
    // the labels are found under gezgin.
    QStringList uyarilar() const {
        QStringList metinler;
        for (const QLabel* l : gezgin.findChildren<QLabel*>(q("uyari")))
            if (l->isVisible()) metinler << l->text();
        return metinler;
    }

    // Empty when the heading is missing or hidden, which is how a roster without warnings is
    // expected to look.
    QString uyariBasligi() const {
        auto* l = bul<QLabel>(q("uyariBasligi"));
        return l && l->isVisible() ? l->text() : QString();
    }

    // A widget that does not exist counts as not visible, so the same check covers parts that are
    // left out and parts that are merely hidden.
    bool gorunur(const char* ad) const {
        auto* w = bul<QWidget>(q(ad));
        return w && w->isVisible();
    }

    // Day and post id together make the cell's name, as in nobetHucresi-0-kat; days count from 0
    // for Monday.
    QWidget* hucre(int gun, const char* yer) const {
        return bul<QWidget>(QStringLiteral("nobetHucresi-%1-%2").arg(gun).arg(q(yer)));
    }
    // The cell editor opened by the keyboard: Enter on the cell of `yer` on day `gun`.
    _NobetciPenceresi* tuslaDuzenle(int gun, const char* yer) {
        // The tab reason makes this count as keyboard focus, which matters to the tests that look
        // for the focus ring once the editor has closed.
        hucre(gun, yer)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(hucre(gun, yer), Qt::Key_Return);
        bekle();
        // Null when no editor opened, so callers assert on it before use.
        return gezgin.findChild<_NobetciPenceresi*>();
    }
    // The teacher's id is part of the name, so this finds a person only in the cell given. It is
    // also how a test picks up a name to drag or drops one name on another.
    QWidget* ad(int gun, const char* yer, const char* ogretmen) const {
        return bul<QWidget>(QStringLiteral("nobetci-%1-%2-%3").arg(gun).arg(q(yer), q(ogretmen)));
    }
};

// Two posts, the second taking two teachers, with a small roster on Monday and Tuesday.
Okul elleOkul() {
    // Called with no posts, so that bahce and kat are the only two columns and bahce stands first.
    Okul ornek = nobetliOkul(0);
    yerEkle(ornek, q("bahce"), q("Bahçe"));
    yerEkle(ornek, q("kat"), q("Kat"), 2);
    // Leaves o4 and o5 without duty, Tuesday's kat empty and Wednesday to Friday wholly free,
    // which gives the tests spare teachers and empty cells to drop on.
    nobetVer(ornek, 0, q("bahce"), {q("o0")});
    nobetVer(ornek, 1, q("bahce"), {q("o1")});
    nobetVer(ornek, 0, q("kat"), {q("o2"), q("o3")});
    return ornek;
}

// Three facts decide the page's state. A missing program gives the empty state and disables the
// button, missing posts disable the button alone, and a roster entry changes the button's text and
// brings the output button whether or not distributing is possible.
TEST_F(NobetSayfasiTesti, DurumlaraGoreBaslikVeGovde) {
    const struct {
        const char* ad;
        bool programli;
        int yerSayisi;
        bool nobetli;
        const char* dugmeYazisi;
        bool etkin;
        bool bosDurum;
    } ornekler[] = {
        {"program yok, nöbet yok", false, 3, false, "Nöbeti dağıt", false, true},
        {"program yok, boş listeli nöbet", false, 3, true, "Yeniden dağıt", false, true},
        {"program var, yer yok", true, 0, false, "Nöbeti dağıt", false, false},
        {"program var, yer var", true, 3, false, "Nöbeti dağıt", true, false},
        {"program var, boş listeli nöbet", true, 3, true, "Yeniden dağıt", true, false},
    };
    for (const auto& o : ornekler) {
        SCOPED_TRACE(o.ad);
        Okul ornek = nobetliOkul(o.yerSayisi);
        // The teachers' hours come from the program, so the roster rules have nothing to work on
        // without it.
        if (!o.programli) ornek.program.reset();
        // A roster whose only entry lists nobody still counts as present.
        if (o.nobetli) nobetVer(ornek, 0, q("y0"), {});
        ASSERT_NE(ac(std::move(ornek)), nullptr);

        ASSERT_NE(dagitDugmesi(), nullptr);
        EXPECT_EQ(dagitDugmesi()->text(), q(o.dugmeYazisi));
        EXPECT_EQ(dagitDugmesi()->isEnabled(), o.etkin);
        EXPECT_EQ(gorunur("ciktiAl"), o.nobetli);
        EXPECT_EQ(gorunur("bosDurumBasligi"), o.bosDurum);
        EXPECT_EQ(gorunur("kuralKarti"), !o.bosDurum);
        if (o.bosDurum) {
            // The empty state has to lead somewhere: its button must take the user to the program
            // section.
            tikla(bul<QPushButton>(q("programaGit")));
            EXPECT_EQ(ekran->sayfa(), Bolum::program);
        }
        // The cases share one gezgin, so this page is closed before the next opens; otherwise a
        // lookup by name could meet widgets of both.
        gezgin.ustRota()->kapat();
        bekle();
    }
}

TEST_F(NobetSayfasiTesti, DagitmakHerYeriDoldururVeTekAdimdaGeriAlinir) {
    // Two posts over five days: ten slots for six teachers, each with a day of fewest lessons.
    Okul ornek = nobetliOkul(2);
    nobetVer(ornek, 0, q("y0"), {q("o5")});  // made by hand
    // Copied before ornek is moved from on the next line, as the state that undo must bring back.
    const NobetHaritasi elle = ornek.nobet;
    ac(std::move(ornek));
    ASSERT_TRUE(dagitDugmesi()->isEnabled());

    tikla(dagitDugmesi());
    for (int gun = 0; gun < 5; ++gun)
        for (int yer = 0; yer < 2; ++yer)
            EXPECT_EQ(okul().nobetciler(gun, QStringLiteral("y%1").arg(yer)).size(), 1) << gun << " " << yer;
    const QStringList denetim = nobetDenetle(okul());
    // The notice and the heading both take their number from the audit of the stored roster, so
    // the expected text is worked out from the same call and holds however the distribution turns
    // out.
    EXPECT_EQ(bildirim(), denetim.isEmpty() ? q("Nöbet dağıtıldı.")
                                            : q("Nöbet dağıtıldı; %1 uyarı var.").arg(denetim.size()));
    EXPECT_EQ(dagitDugmesi()->text(), q("Yeniden dağıt"));
    EXPECT_TRUE(gorunur("ciktiAl"));
    EXPECT_EQ(uyariBasligi(), denetim.isEmpty() ? QString() : QString::number(denetim.size()) + q(" uyarı"));

    ASSERT_TRUE(durum().geriAl());
    bekle();
    // Compared by cell, since undo need not restore the entries in their former order.
    EXPECT_EQ(hucreler(okul().nobet), hucreler(elle)) << "one undo brings the hand-made roster back whole";
}

TEST_F(NobetSayfasiTesti, EksikKalanYerlerUyariOlarakGorunur) {
    // Two teachers, three posts: a day needs three, so every day lacks one.
    Okul ornek = nobetOkulu();
    ogretmenEkle(ornek, q("o1"), q("Ali"), {1, 1, 1, 1, 1});
    ogretmenEkle(ornek, q("o2"), q("Banu"), {1, 1, 1, 1, 1});
    for (int i = 0; i < 3; ++i) yerEkle(ornek, QStringLiteral("y%1").arg(i), QStringLiteral("Yer %1").arg(i));
    ac(std::move(ornek));

    tikla(dagitDugmesi());
    const QStringList denetim = nobetDenetle(okul());
    ASSERT_FALSE(denetim.isEmpty());
    EXPECT_TRUE(bildirim().startsWith(q("Nöbet dağıtıldı; "))) << bildirim().toStdString();
    EXPECT_TRUE(bildirim().endsWith(q(" uyarı var."))) << bildirim().toStdString();
    EXPECT_EQ(uyariBasligi(), QString::number(denetim.size()) + q(" uyarı"));
    QStringList beklenen;
    // The page lists at most gosterilenUyarilar warnings, so the expected list stops at the
    // smaller of that limit and the real count. The notice and heading above still carry the full
    // count.
    for (qsizetype i = 0; i < std::min<qsizetype>(denetim.size(), NobetSayfasi::gosterilenUyarilar); ++i)
        beklenen << q("• ") + denetim[i];
    EXPECT_EQ(uyarilar(), beklenen);
}

TEST_F(NobetSayfasiTesti, OnbesUyaridanIlkOnIkisiListelenir) {
    Okul ornek = nobetliOkul();
    nobetVer(ornek, 0, q("y0"), {});  // present, and every one of the 15 slots lacks its teacher
    ac(std::move(ornek));

    // Three posts over five days make 15 slots, each short of one teacher.
    ASSERT_EQ(nobetDenetle(okul()).size(), 15);
    EXPECT_EQ(uyariBasligi(), q("15 uyarı"));
    const QStringList liste = uyarilar();
    // Written as a plain 12 and not as gosterilenUyarilar, so a change of the limit has to be made
    // here on purpose. The heading keeps counting all 15.
    ASSERT_EQ(liste.size(), 12);
    EXPECT_EQ(liste.first(), q("• ") + nobetDenetle(okul()).first());
}

TEST_F(NobetSayfasiTesti, KuralDegisinceAciklamaVeUyarilarYenilenir) {
    Okul ornek = nobetOkulu();
    // Ali is free on Tuesday only. His Monday duty falls on a day with two lessons, which the rule
    // bos reports and enAz does not report in these words, so one roster shows the warnings change
    // with the rule.
    ogretmenEkle(ornek, q("o1"), q("Ali"), {2, 0, 2, 2, 2});
    yerEkle(ornek, q("y1"), q("Bahçe"));
    nobetVer(ornek, 0, q("y1"), {q("o1")});  // Monday, a day with lessons
    ac(std::move(ornek));

    // Looks the label up on every call, since choosing a rule builds the card again and a kept
    // pointer would be stale.
    auto aciklama = [this] { return bul<QLabel>(q("kuralAciklamasi"))->text(); };
    const QString ek = q(" Kuralı değiştirince \"Yeniden dağıt\"a basın.");
    EXPECT_EQ(aciklama(), nobetKuraliAciklamasi(NobetKurali::enAz) + ek);
    EXPECT_TRUE(bul<Cip>(q("kural-enAz"))->isChecked());
    EXPECT_FALSE(uyarilar().contains(q("• Ali: Pazartesi dersi var ama nöbetçi.")));

    tikla(bul<Cip>(q("kural-bos")));
    EXPECT_EQ(okul().nobetKurali, NobetKurali::bos);
    EXPECT_EQ(okul().nobet.boyut(), 1) << "the roster stays until it is distributed again";
    EXPECT_EQ(aciklama(), nobetKuraliAciklamasi(NobetKurali::bos) + ek);
    EXPECT_TRUE(bul<Cip>(q("kural-bos"))->isChecked());
    EXPECT_FALSE(bul<Cip>(q("kural-enAz"))->isChecked());
    EXPECT_TRUE(uyarilar().contains(q("• Ali: Pazartesi dersi var ama nöbetçi.")))
        << uyarilar().join(q("\n")).toStdString();

    // The selected chip stays selected when tapped again, and nothing changes.
    ASSERT_TRUE(durum().geriAl());
    bekle();
    ASSERT_FALSE(durum().geriAlinabilir());
    tikla(bul<Cip>(q("kural-enAz")));
    EXPECT_TRUE(bul<Cip>(q("kural-enAz"))->isChecked());
    EXPECT_EQ(okul().nobetKurali, NobetKurali::enAz);
    EXPECT_FALSE(durum().geriAlinabilir()) << "no undo step for the chip already chosen";
}

TEST_F(NobetSayfasiTesti, CiktiAlNobetCizelgesininOnizlemesiniAcar) {
    Okul ornek = nobetliOkul();
    nobetVer(ornek, 1, q("y1"), {q("o2")});
    ac(std::move(ornek));

    tikla(bul<QPushButton>(q("ciktiAl")));
    auto* onizleme = gezgin.findChild<CiktiOnizleme*>();
    ASSERT_NE(onizleme, nullptr);
    // The test stops at the kind of output requested; the drawing itself is not looked at here.
    EXPECT_EQ(onizleme->istek().tur, CiktiTuru::nobetTevrinesi);
    gezgin.ustRota()->kapat();
    bekle();
}

// The drop point decides the outcome. On a name, the two teachers trade places; on a cell's free
// area, the teacher moves in if there is room, swaps if the cell holds one and is full, and is
// refused if a full cell holds two, since nothing tells which of them should leave.
TEST_F(NobetSayfasiTesti, OgretmenSuruklenerekTasinirYaDaYerDegistirir) {
    const struct {
        const char* ad;
        int kaynakGun;
        const char* kaynakYer;
        const char* ogretmen;
        int hedefGun;
        const char* hedefYer;
        const char* uzerine;  // a name in the target cell, or none: its free area
        QStringList kaynakta;
        QStringList hedefte;
        const char* bildirim;
    } ornekler[] = {
        {"boş hücreye taşır", 0, "bahce", "o0", 2, "bahce", nullptr, {}, {q("o0")}, ""},
        {"tek kişilik dolu hücrede yer değiştirir",
         0,
         "bahce",
         "o0",
         1,
         "bahce",
         nullptr,
         {q("o1")},
         {q("o0")},
         ""},
        {"adın üzerinde yer değiştirir", 0, "bahce", "o0", 0, "kat", "o3", {q("o3")}, {q("o2"), q("o0")}, ""},
        {"iki kişilik dolu hücre reddeder",
         1,
         "bahce",
         "o1",
         0,
         "kat",
         nullptr,
         {q("o1")},
         {q("o2"), q("o3")},
         "Bu yer dolu."},
    };
    for (const auto& o : ornekler) {
        SCOPED_TRACE(o.ad);
        ac(elleOkul());
        // A copy by cell, kept to tell whether the drop changed anything and to check the undo.
        const auto once = hucreler(okul().nobet);
        QWidget* hedef = o.uzerine ? ad(o.hedefGun, o.hedefYer, o.uzerine) : hucre(o.hedefGun, o.hedefYer);
        // The free area of a cell: below its names, left of the pencil.
        std::optional<QPoint> nokta;
        // Three pixels above the bottom edge is below the names. Left empty when the target is a
        // name, which leaves the point to surukle.
        if (!o.uzerine) nokta = QPoint(hedef->width() / 2, hedef->height() - 3);
        surukle(ad(o.kaynakGun, o.kaynakYer, o.ogretmen), hedef, nokta);
        EXPECT_EQ(okul().nobetciler(o.kaynakGun, q(o.kaynakYer)), o.kaynakta);
        EXPECT_EQ(okul().nobetciler(o.hedefGun, q(o.hedefYer)), o.hedefte);
        // An empty expected text means that no notice may show. A given one is matched at its
        // start only, so the notice may say more after it.
        if (*o.bildirim)
            EXPECT_TRUE(bildirim().startsWith(q(o.bildirim))) << bildirim().toStdString();
        else
            EXPECT_EQ(bildirim(), QString());
        // A refused drop leaves the roster equal to the copy and is skipped here, as there is no
        // step to take back. A swap changes two cells and must still be undone by a single step.
        if (hucreler(okul().nobet) != once) {
            ASSERT_TRUE(durum().geriAl());
            bekle();
            EXPECT_EQ(hucreler(okul().nobet), once) << "one undo step";
        }
        gezgin.ustRota()->kapat();
        bekle();
    }
}

// A name box is as wide as its name; the rest of its line belongs to the cell, which refuses a
// teacher dropped on a full cell.
TEST_F(NobetSayfasiTesti, AdKutusuAdiKadarYaniHucrenin) {
    ac(elleOkul());
    QWidget* kat = hucre(0, "kat");
    ASSERT_NE(kat, nullptr);
    for (const char* id : {"o2", "o3"}) {
        QWidget* kutu = ad(0, "kat", id);
        ASSERT_NE(kutu, nullptr) << id;
        // The layout may not stretch the box over the line, or a drop beside the name would count
        // as a drop on the name and swap instead of being refused.
        EXPECT_EQ(kutu->width(), kutu->sizeHint().width()) << id;
        EXPECT_LT(kutu->width(), kat->width() / 2) << id;
    }
    QWidget* cem = ad(0, "kat", "o2");
    // Sixteen pixels to the right of Cem's box at the height of his name, turned into the cell's
    // coordinates because surukle gets the cell as its target.
    const QPoint yani = cem->mapTo(kat, QPoint(cem->width() + 16, cem->height() / 2));
    ASSERT_LT(yani.x(), kat->width() - 30) << "left of the pencil";
    surukle(ad(1, "bahce", "o1"), kat, yani);
    EXPECT_TRUE(bildirim().startsWith(q("Bu yer dolu."))) << bildirim().toStdString();
    // A refusal must leave both ends alone: the full cell keeps its two teachers in order and o1
    // stays in Tuesday's cell.
    EXPECT_EQ(okul().nobetciler(0, q("kat")), (QStringList{q("o2"), q("o3")}));
    EXPECT_EQ(okul().nobetciler(1, q("bahce")), QStringList{q("o1")});
}

TEST_F(NobetSayfasiTesti, ZatenOradaOlanlaVeKendiHucresindeBirakmaDegistirmez) {
    Okul ornek = elleOkul();
    // Puts o0 in two cells, Monday's bahce and Tuesday's kat, and o4 in kat on both Tuesday and
    // Wednesday. These doubles are what the last two drags run into.
    nobetVer(ornek, 1, q("kat"), {q("o0"), q("o4")});
    nobetVer(ornek, 2, q("kat"), {q("o5"), q("o4")});
    ac(std::move(ornek));
    // A copy of the roster itself and not of its cells by key: as none of the drags may change it,
    // it can be compared as it stands.
    const NobetHaritasi once = okul().nobet;

    surukle(ad(0, "kat", "o2"), ad(0, "kat", "o3"));
    EXPECT_EQ(okul().nobet, once) << "a name in its own cell takes nothing";
    EXPECT_EQ(bildirim(), QString());

    // o0 already serves in Monday's bahce, so moving him there from Tuesday would list him twice
    // in one cell. The check comes before the swap that a full cell for one would otherwise give.
    surukle(ad(1, "kat", "o0"), hucre(0, "bahce"), QPoint(hucre(0, "bahce")->width() / 2, 3));
    EXPECT_EQ(okul().nobet, once);
    EXPECT_EQ(bildirim(), q("Bu öğretmen o gün zaten orada nöbetçi."));

    // A swap with o4 would bring o4 into the cell it already serves in.
    surukle(ad(2, "kat", "o5"), ad(1, "kat", "o4"));
    EXPECT_EQ(okul().nobet, once);
    EXPECT_EQ(bildirim(), q("Bu öğretmen o gün zaten orada nöbetçi."));
}

TEST_F(NobetSayfasiTesti, SonOgretmenTasininincaHucreBosGorunur) {
    ac(elleOkul());
    surukle(ad(0, "bahce", "o0"), hucre(3, "bahce"));
    // Asks for the entry itself, since the empty list checked next would not show by itself that
    // the key is still in the roster.
    ASSERT_NE(okul().nobet.bul(nobetAnahtari(0, q("bahce"))), nullptr) << "the emptied entry stays";
    EXPECT_TRUE(okul().nobetciler(0, q("bahce")).isEmpty());
    EXPECT_NE(hucre(0, "bahce")->findChild<QLabel*>(q("bosHucre")), nullptr);
    EXPECT_EQ(okul().nobetciler(3, q("bahce")), QStringList{q("o0")});
}

TEST_F(NobetSayfasiTesti, YalnizcaGosterdigiDegisenHucreYenidenKurulur) {
    ac(elleOkul());
    // QPointer turns null when its widget is deleted. A rebuilt cell therefore fails the
    // comparison below even if the new widget happens to get the old one's address.
    QPointer<QWidget> kat = hucre(0, "kat");
    QPointer<QWidget> bos = hucre(4, "bahce");
    surukle(ad(0, "bahce", "o0"), hucre(3, "bahce"));
    EXPECT_EQ(hucre(4, "bahce"), bos.data()) << "cells the move did not touch stay as they were";
    EXPECT_EQ(hucre(0, "kat"), kat.data());
    EXPECT_NE(hucre(3, "bahce")->findChild<QWidget*>(QStringLiteral("nobetci-3-bahce-o0")), nullptr);

    // What else a cell shows: a request's mark, a teacher's name, the rule's colour.
    auto adYazisi = [this] { return ad(0, "kat", "o3")->findChild<QLabel*>(q("nobetciAdi")); };
    EXPECT_EQ(adYazisi()->palette().color(QPalette::WindowText), palet().yazi);
    // These edits go to the school directly and not through the page, so they also show that the
    // page follows changes made elsewhere.
    durum().degistir([](Okul& o) { o.nobetIstekli.ekle(q("o3"), NobetIstegi{}); });
    bekle();
    ASSERT_NE(ad(0, "kat", "o3"), nullptr);
    QStringList ipuclari;
    // Gathers the tooltips of all widgets inside the name box, so the test does not depend on
    // which of them carries the request's mark.
    for (const QWidget* w : ad(0, "kat", "o3")->findChildren<QWidget*>()) ipuclari << w->toolTip();
    EXPECT_TRUE(ipuclari.contains(q("Nöbet istiyor")));
    durum().degistir([](Okul& o) { o.ogretmen(q("o3"))->ad = q("Derya"); });
    bekle();
    EXPECT_EQ(adYazisi()->text(), q("Derya"));
    // o3 has two lessons on Monday. That suits enAz but not bos, so the same name turns from the
    // text colour to the error colour with no change to the roster.
    durum().degistir([](Okul& o) { o.nobetKurali = NobetKurali::bos; });
    bekle();
    EXPECT_EQ(adYazisi()->palette().color(QPalette::WindowText), palet().hata)
        << "Monday has lessons for o3: against the rule now";
}

TEST_F(NobetSayfasiTesti, YerBasligiSuruklenerekSutunlarSiralanir) {
    Okul ornek = elleOkul();
    yerEkle(ornek, q("kapi"), q("Kapı"));
    ac(std::move(ornek));
    // Reads the header's text through its first label. A post for two shows its number in
    // brackets, as in "Kat (2)"; a post for one shows its name alone.
    auto etiket = [this](const char* id) {
        return bul<QWidget>(q("yerBasligi-") + q(id))->findChild<QLabel*>()->text();
    };
    EXPECT_EQ(etiket("bahce"), q("Bahçe"));
    EXPECT_EQ(etiket("kat"), q("Kat (2)"));

    // A dropped header takes the place in front of the one it lands on: bahce, kat, kapi becomes
    // kapi, bahce, kat.
    surukle(bul<QWidget>(q("yerBasligi-kapi")), bul<QWidget>(q("yerBasligi-bahce")));
    QStringList sira;
    for (const NobetYeri& y : okul().nobetYerleri) sira << y.id;
    EXPECT_EQ(sira, (QStringList{q("kapi"), q("bahce"), q("kat")}));
    EXPECT_EQ(okul().nobetciler(0, q("bahce")), QStringList{q("o0")}) << "the roster stays with its post";
    auto* kapi = bul<QWidget>(q("yerBasligi-kapi"));
    auto* bahce = bul<QWidget>(q("yerBasligi-bahce"));
    // Both headers are mapped to gezgin, so their positions can be compared whatever widgets lie
    // between.
    EXPECT_LT(kapi->mapTo(&gezgin, QPoint()).x(), bahce->mapTo(&gezgin, QPoint()).x());
    PdfOkuyucu cikti(
        ciktiOlustur(okul(), CiktiIstegi{.tur = CiktiTuru::nobetTevrinesi}, YaziTipleri::yukle()));
    ASSERT_TRUE(cikti.okundu());
    const QRectF basilanKapi = cikti.yeri(0, q("Kapı")), basilanBahce = cikti.yeri(0, q("Bahçe"));
    // A text that is not found would give an empty rectangle, whose position would make the
    // comparison below meaningless.
    ASSERT_FALSE(basilanKapi.isEmpty());
    ASSERT_FALSE(basilanBahce.isEmpty());
    EXPECT_LT(basilanKapi.x(), basilanBahce.x()) << "the printed roster takes the new order too";

    surukle(bul<QWidget>(q("yerBasligi-kat")), bul<QWidget>(q("yerBasligi-kat")));
    sira.clear();
    for (const NobetYeri& y : okul().nobetYerleri) sira << y.id;
    EXPECT_EQ(sira, (QStringList{q("kapi"), q("bahce"), q("kat")})) << "its own header takes nothing";
    // One undo has to bring bahce back to the front. It also shows that the drop on its own header
    // left no step, since otherwise this undo would have taken back that one.
    ASSERT_TRUE(durum().geriAl());
    EXPECT_EQ(okul().nobetYerleri.first().id, q("bahce")) << "one undo step";
}

TEST_F(NobetSayfasiTesti, BlokDisiYereBaslikBloguDegistirir) {
    Okul ornek = elleOkul();
    ornek.nobetBloklari = {NobetBlogu{.id = q("a"), .ad = q("A Blok")}};
    // Index 1 is kat, as elleOkul adds bahce first. bahce keeps no block and so falls under the
    // heading for posts without one.
    ornek.nobetYerleri[1].blok = q("a");
    ac(std::move(ornek));
    QStringList basliklar;
    for (const QLabel* l : gezgin.findChildren<QLabel*>(q("blokBasligi"))) basliklar << l->text();
    EXPECT_EQ(basliklar, (QStringList{q("A Blok"), q("Blok seçilmemiş")}));

    // Dropping on a header of another block both places the post before it and gives it that
    // block. With no post left outside a block, the second heading goes away.
    surukle(bul<QWidget>(q("yerBasligi-bahce")), bul<QWidget>(q("yerBasligi-kat")));
    ASSERT_EQ(okul().nobetYerleri.size(), 2);
    EXPECT_EQ(okul().nobetYerleri[0].id, q("bahce"));
    EXPECT_EQ(okul().nobetYerleri[0].blok, std::optional<QString>(q("a")));
    EXPECT_EQ(gezgin.findChildren<QLabel*>(q("blokBasligi")).size(), 1);
}

TEST_F(NobetSayfasiTesti, BilinmeyenOgretmenSoruIsaretiyleGorunur) {
    Okul ornek = elleOkul();
    // No teacher has this id. The cell must still draw the entry, with a question mark for the
    // name, so that the user can see it and take it out.
    nobetVer(ornek, 4, q("bahce"), {q("yok")});
    ac(std::move(ornek));
    EXPECT_EQ(ad(4, "bahce", "yok")->findChild<QLabel*>(q("nobetciAdi"))->text(), q("?"));
}

TEST_F(NobetSayfasiTesti, HucreyeDokununcaNobetcilerSecilirVeSiraKorunur) {
    Okul ornek = elleOkul();
    // o5 holds no duty in this roster, so leaving him out of the candidates hides no one already
    // chosen.
    ornek.nobetMuaf.ekle(q("o5"), q("Rapor"));
    ac(std::move(ornek));

    tikla(hucre(0, "kat"));
    auto* pencere = gezgin.findChild<_NobetciPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    EXPECT_FALSE(pencere->adaylar().contains(q("o5"))) << "exempt teachers are left out";
    EXPECT_EQ(pencere->_secili(), (QStringList{q("o2"), q("o3")}));

    // o2 unticked and ticked again goes to the end, after the newly ticked o4.
    auto kutu = [&](const char* id) { return pencere->findChild<QCheckBox*>(q("aday-") + q(id)); };
    isaretle(kutu("o2"));
    isaretle(kutu("o4"));
    isaretle(kutu("o2"));
    // Starting from o2, o3 the list goes to o3, then o3, o4, then o3, o4, o2. The post takes two,
    // yet all three are saved: the editor does not hold the user to the post's number.
    tikla(pencere->onayDugmesi());
    EXPECT_EQ(okul().nobetciler(0, q("kat")), (QStringList{q("o3"), q("o4"), q("o2")}));
    ASSERT_TRUE(durum().geriAl());
    EXPECT_EQ(okul().nobetciler(0, q("kat")), (QStringList{q("o2"), q("o3")})) << "one undo step";

    // A tap on a name opens the same editor; saving with nothing ticked leaves an empty entry.
    bekle();
    tikla(ad(0, "bahce", "o0"));
    pencere = gezgin.findChild<_NobetciPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    isaretle(pencere->findChild<QCheckBox*>(q("aday-o0")));
    tikla(pencere->onayDugmesi());
    ASSERT_NE(okul().nobet.bul(nobetAnahtari(0, q("bahce"))), nullptr);
    EXPECT_TRUE(okul().nobetciler(0, q("bahce")).isEmpty());
    EXPECT_NE(hucre(0, "bahce")->findChild<QLabel*>(q("bosHucre")), nullptr);
}

// A part of the page built again under the focus keeps it on the control the user pressed, in view.
TEST_F(NobetSayfasiTesti, YenidenKurulanBolumOdagiBasilanDenetimdeTutar) {
    NobetSayfasi* sayfa = ac(nobetliOkul());
    // A window this small does not hold the whole page, so keeping the focus in view is a real
    // demand on the scroll position.
    gezgin.resize(1000, 600);
    bekle();
    // True only if the whole widget lies within the viewport; one that is partly scrolled out
    // fails. The widget has to sit inside the scroll area, as mapTo needs an ancestor to map to.
    const auto gorunurde = [&](const QWidget* w) {
        const QWidget* alan = sayfa->kaydirma()->viewport();
        return alan->rect().contains(QRect(w->mapTo(alan, QPoint(0, 0)), w->size()));
    };

    // "Nöbeti dağıt" from the keyboard: the header is built again, with "Çıktı al" before it.
    QPushButton* dagit = dagitDugmesi();
    dagit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dagit, Qt::Key_Space);
    bekle();
    ASSERT_FALSE(okul().nobet.bosMu());
    // From here on the old dagit pointer is not used, as the header it belonged to has been built
    // again. The focus must be on the new button, found by the same name.
    QWidget* odak = QApplication::focusWidget();
    ASSERT_NE(odak, nullptr);
    EXPECT_EQ(odak, dagitDugmesi());
    EXPECT_EQ(dagitDugmesi()->text(), q("Yeniden dağıt"));
    EXPECT_TRUE(gorunurde(odak));
    EXPECT_TRUE(halkaCizili(odak));

    // A rule chip clicked: the rule card is built again around the chip now checked.
    sayfa->kaydirma()->ensureWidgetVisible(bul<Cip>(q("kural-enCok")));
    bekle();
    tikla(bul<Cip>(q("kural-enCok")));
    EXPECT_EQ(okul().nobetKurali, NobetKurali::enCok);
    odak = QApplication::focusWidget();
    ASSERT_NE(odak, nullptr);
    EXPECT_EQ(odak, bul<Cip>(q("kural-enCok")));
    EXPECT_TRUE(bul<Cip>(q("kural-enCok"))->isChecked());
    EXPECT_TRUE(gorunurde(odak));
    EXPECT_FALSE(halkaCizili(odak)) << "a click gives no ring";

    // Space then acts on the same chip, and nothing opens.
    QTest::keyClick(odak, Qt::Key_Space);
    bekle();
    EXPECT_EQ(okul().nobetKurali, NobetKurali::enCok);
    // A single route means that no dialog came up: the key went to the chip and not to a button
    // elsewhere on the page.
    EXPECT_EQ(gezgin.rotalar().size(), 1);
}

// The roster from the keyboard: Tab reaches each table once, the arrows move between its cells, Enter
// opens the cell editor, and the focus comes back to the cell once the editor has changed it.
TEST_F(NobetSayfasiTesti, TevrineHucreleriKlavyeyleGezilipDuzenlenir) {
    ac(elleOkul());
    const auto odak = [] { return QApplication::focusWidget(); };
    // Sends each key to whichever widget has the focus, as a real keyboard does, so the test
    // follows the focus and does not steer it.
    const auto bas = [&](Qt::Key tus, Qt::KeyboardModifiers degistirici = Qt::NoModifier) {
        ASSERT_NE(odak(), nullptr);
        QTest::keyClick(odak(), tus, degistirici);
        bekle();
    };
    Cip* kural = bul<Cip>(q("kural-enAz"));
    // The rule card stands right before the table, so one Tab from its chosen chip must reach the
    // first cell.
    kural->setFocus(Qt::TabFocusReason);
    bas(Qt::Key_Tab);
    EXPECT_EQ(odak(), hucre(0, "bahce"));
    EXPECT_TRUE(halkaCizili(hucre(0, "bahce")));
    bas(Qt::Key_Right);
    EXPECT_EQ(odak(), hucre(0, "kat"));
    bas(Qt::Key_Right);
    EXPECT_EQ(odak(), hucre(0, "kat")) << "the last column keeps the focus";
    bas(Qt::Key_Down);
    EXPECT_EQ(odak(), hucre(1, "kat"));
    EXPECT_TRUE(halkaCizili(hucre(1, "kat")));
    bas(Qt::Key_Left);
    bas(Qt::Key_Up);
    EXPECT_EQ(odak(), hucre(0, "bahce"));
    // The steps Left, Up and Down end on Tuesday's bahce, away from the first cell. Returning
    // there with Shift+Tab then proves that the table remembers its cell and does not start over.
    bas(Qt::Key_Down);

    // One Tab leaves the table; Shift+Tab comes back to the cell last in focus.
    bas(Qt::Key_Tab);
    ASSERT_NE(odak(), nullptr);
    EXPECT_FALSE(odak()->objectName().startsWith(q("nobetHucresi-")));
    bas(Qt::Key_Backtab);
    EXPECT_EQ(odak(), hucre(1, "bahce"));

    bas(Qt::Key_Return);
    auto* pencere = gezgin.findChild<_NobetciPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    EXPECT_EQ(pencere->_secili(), QStringList{q("o1")});
    isaretle(pencere->findChild<QCheckBox*>(q("aday-o4")));
    tikla(pencere->onayDugmesi());
    // bahce takes one teacher, and the editor still saves o4 behind o1. The change rebuilds the
    // cell, so the focus checked next is on a new widget under the same name.
    EXPECT_EQ(okul().nobetciler(1, q("bahce")), (QStringList{q("o1"), q("o4")}));
    EXPECT_EQ(odak(), hucre(1, "bahce"));

    // Space opens it too, and the arrows still move from the cell built anew.
    bas(Qt::Key_Space);
    pencere = gezgin.findChild<_NobetciPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    // Escape closes the editor without saving and must give the focus back to the cell, or the
    // arrow that follows would have nothing to move from.
    bas(Qt::Key_Escape);
    EXPECT_EQ(gezgin.findChild<_NobetciPenceresi*>(), nullptr);
    bas(Qt::Key_Right);
    EXPECT_EQ(odak(), hucre(1, "kat"));
}

// After a distribution the roster tables stand above the exemptions: Tab reaches them first.
TEST_F(NobetSayfasiTesti, DagitimdanSonraSekmeTevrineyeMuaftanOnceUlasir) {
    ac(nobetliOkul());
    QPushButton* dagit = dagitDugmesi();
    dagit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dagit, Qt::Key_Space);
    bekle();
    ASSERT_FALSE(okul().nobet.bosMu());
    QWidget* muaf = bul<QWidget>(q("muafEkle"));
    ASSERT_NE(muaf, nullptr);
    // Makes sure of the layout on screen first, as the Tab order checked below is meant to follow
    // it.
    ASSERT_LT(hucre(0, "y0")->mapTo(&gezgin, QPoint()).y(), muaf->mapTo(&gezgin, QPoint()).y());
    // From "Yeniden dağıt" down to "Muaf ekle" Tab goes only through what stands between them.
    const int ust = dagitDugmesi()->mapTo(&gezgin, QPoint()).y();
    const int alt = muaf->mapTo(&gezgin, QPoint()).y();
    QStringList gidilen;
    // The limit of 40 ends the walk if Tab never reaches the button; the assertion after the loop
    // then reports it.
    for (int i = 0; i < 40 && QApplication::focusWidget() != muaf; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        bekle();
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        gidilen << odak->objectName();
        const int y = odak->mapTo(&gezgin, QPoint()).y();
        // A stop above the header or below the button would mean that Tab jumps out of the visible
        // order. The names passed so far are printed to show where.
        EXPECT_TRUE(y >= ust && y <= alt) << gidilen.join(u' ').toStdString();
    }
    ASSERT_EQ(QApplication::focusWidget(), muaf);
    EXPECT_EQ(gidilen.count(q("nobetHucresi-0-y0")), 1) << gidilen.join(u' ').toStdString();
    // The table for three posts has 15 cells, but Tab may stop at one of them only; the arrows are
    // for the others.
    EXPECT_EQ(gidilen.filter(q("nobetHucresi-")).size(), 1) << "the table is one stop";
}

// The ring of a cell in the tables' last column and last row shows on every side, light and dark.
TEST_F(NobetSayfasiTesti, SonSutunHucresininHalkasiKesilmez) {
    ac(elleOkul());
    for (const bool koyu : {false, true}) {
        SCOPED_TRACE(koyu ? "dark" : "light");
        temaUygula(koyu);
        bekle();
        // Looked up after the theme was applied, so the walk starts from the chip that is on the
        // page now.
        Cip* kural = bul<Cip>(q("kural-enAz"));
        kural->setFocus(Qt::TabFocusReason);
        QTest::keyClick(kural, Qt::Key_Tab);
        // Four steps down lead from Monday to Friday and one to the right from bahce to kat, the
        // corner where an edge of the table could cut the ring. The assertion on the focus
        // confirms the arrival.
        for (int i = 0; i < 4; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        bekle();
        QWidget* son = hucre(4, "kat");
        ASSERT_EQ(QApplication::focusWidget(), son);
        // Scroll areas can be nested, so every one around the cell is scrolled. The margin of 20
        // pixels above and below leaves room for the ring, which is drawn outside the cell.
        for (QWidget* w = son->parentWidget(); w; w = w->parentWidget())
            if (auto* alan = qobject_cast<QScrollArea*>(w)) alan->ensureWidgetVisible(son, 0, 20);
        bekle();
        ASSERT_TRUE(halkaCizili(son));
        EXPECT_EQ(halkaKenarlari(son), (std::array<bool, 4>{true, true, true, true}));
    }
    // The theme applies to the whole application, so the light one is put back for the tests that
    // follow.
    temaUygula(false);
}

// In the cell editor Space ticks the candidate in focus and Enter saves, wherever the focus is.
TEST_F(NobetSayfasiTesti, HucreDuzenleyicisindeBoslukSecerEnterKaydeder) {
    ac(elleOkul());
    auto* pencere = tuslaDuzenle(0, "kat");
    ASSERT_NE(pencere, nullptr);
    auto* arama = pencere->findChild<QLineEdit*>(q("ogretmenAra"));
    arama->setFocus(Qt::TabFocusReason);
    QTest::keyClick(arama, Qt::Key_Tab);
    auto* kutu = qobject_cast<QCheckBox*>(QApplication::focusWidget());
    ASSERT_NE(kutu, nullptr);
    // The id is the part of the object name after "aday-". Taking it from the box in focus keeps
    // the test independent of which candidate comes first.
    const QString id = kutu->objectName().mid(q("aday-").size());
    const bool onceden = kutu->isChecked();
    QTest::keyClick(kutu, Qt::Key_Space);
    EXPECT_NE(kutu->isChecked(), onceden);
    ASSERT_NE(gezgin.findChild<_NobetciPenceresi*>(), nullptr) << "Space does not save";
    QTest::keyClick(kutu, Qt::Key_Return);
    bekle();
    EXPECT_EQ(gezgin.findChild<_NobetciPenceresi*>(), nullptr);
    // Whether that candidate was on duty before or not, the saved cell must hold the opposite.
    EXPECT_EQ(okul().nobetciler(0, q("kat")).contains(id), !onceden);
    EXPECT_EQ(QApplication::focusWidget(), hucre(0, "kat"));
    EXPECT_TRUE(halkaCizili(hucre(0, "kat")));
}

// Filtering the candidates leaves the dialog's height, and so its buttons, where they stood.
TEST_F(NobetSayfasiTesti, HucreDuzenleyicisiAramaylaKisalmaz) {
    ac(elleOkul());
    auto* pencere = tuslaDuzenle(0, "kat");
    ASSERT_NE(pencere, nullptr);
    const auto kaydetYeri = [pencere] {
        // Measured against the window and not the dialog, so a dialog that shrinks and is centred
        // anew shows up as well as a button that moves inside it.
        return pencere->onayDugmesi()->mapTo(pencere->window(), QPoint(0, 0));
    };
    const auto gorunenAdaylar = [pencere] {
        int sayi = 0;
        // Counts by name and visibility, which leaves out other tick boxes and hidden candidates.
        // A box that is only scrolled out of sight still counts as visible for Qt.
        for (QCheckBox* kutu : pencere->findChildren<QCheckBox*>())
            if (kutu->isVisible() && kutu->objectName().startsWith(q("aday-"))) ++sayi;
        return sayi;
    };
    const QPoint ilk = kaydetYeri();
    const int adaySayisi = gorunenAdaylar();
    auto* arama = pencere->findChild<QLineEdit*>(q("ogretmenAra"));
    arama->setFocus(Qt::TabFocusReason);
    // Only Fırat of the six teachers contains these letters, so the list drops to one line, the
    // strongest pull on the dialog's height.
    tuslaYaz(arama, q("Fı"));
    bekle();
    ASSERT_LT(gorunenAdaylar(), adaySayisi);
    EXPECT_EQ(kaydetYeri(), ilk);
    QTest::keyClick(arama, Qt::Key_Backspace);
    QTest::keyClick(arama, Qt::Key_Backspace);
    bekle();
    EXPECT_EQ(gorunenAdaylar(), adaySayisi);
    EXPECT_EQ(kaydetYeri(), ilk);
}

// A request for the day comes first, then the rule's view of lessons that day, then fewer duties
// in the week. Under enAz and enCok a teacher without lessons comes last; under bos such a teacher
// goes ahead of those with lessons.
TEST_F(NobetSayfasiTesti, AdaylarKuralIstekNobetVeAdSirasiyla) {
    Okul ornek = nobetOkulu();
    ogretmenEkle(ornek, q("ders"), q("Zeki"), {2, 2, 2, 2, 2});   // lessons on Monday
    ogretmenEkle(ornek, q("bos"), q("Yavuz"), {0, 2, 2, 2, 2});   // none on Monday
    ogretmenEkle(ornek, q("istek"), q("Tuna"), {0, 2, 2, 2, 2});  // none, but asks for Monday
    ogretmenEkle(ornek, q("az"), q("Ahmet"), {2, 2, 2, 2, 2});    // lessons, no duty yet
    ogretmenEkle(ornek, q("cok"), q("Berk"), {2, 2, 2, 2, 2});    // lessons, two duties
    ornek.nobetIstekli.ekle(q("istek"), NobetIstegi{.gun = 0, .yer = std::nullopt});
    yerEkle(ornek, q("y"), q("Bahçe"));
    nobetVer(ornek, 1, q("y"), {q("cok")});
    // Gives Berk two duties, Zeki one and Ahmet none. Zeki must then stand before Berk although
    // his name comes later, so duties weigh more than names.
    nobetVer(ornek, 2, q("y"), {q("cok"), q("ders")});
    const struct {
        NobetKurali kural;
        QStringList sira;
    } ornekler[] = {
        {NobetKurali::enAz, {q("istek"), q("az"), q("ders"), q("cok"), q("bos")}},
        {NobetKurali::enCok, {q("istek"), q("az"), q("ders"), q("cok"), q("bos")}},
        {NobetKurali::bos, {q("istek"), q("bos"), q("az"), q("ders"), q("cok")}},
    };
    for (const auto& o : ornekler) {
        SCOPED_TRACE(adi(o.kural).toStdString());
        ornek.nobetKurali = o.kural;
        // Built from the school alone, with no page open. Each rule gets a new dialog, as the
        // candidates are ordered for the rule the school holds at that time.
        _NobetciPenceresi pencere(ornek, 0, ornek.nobetYerleri.first());
        EXPECT_EQ(pencere.adaylar(), o.sira);
    }
    _NobetciPenceresi pencere(ornek, 0, ornek.nobetYerleri.first());
    auto* altYazi =
        pencere.findChild<QCheckBox*>(q("aday-cok"))->parentWidget()->findChild<QLabel*>(q("adayAltYazisi"));
    EXPECT_EQ(altYazi->text(), q("Bu gün 2 ders · haftada 2 nöbet"));
    altYazi = pencere.findChild<QCheckBox*>(q("aday-istek"))
                  ->parentWidget()
                  ->findChild<QLabel*>(q("adayAltYazisi"));
    // The request adds a third part to the line, and zero duties are written out, not left out.
    EXPECT_EQ(altYazi->text(), q("Bu gün dersi yok · haftada 0 nöbet · nöbet istiyor"));
}

// A candidate reached with Tab has its ring round its name and the line under it, not through that line.
TEST_F(NobetSayfasiTesti, AdayinOdakHalkasiAltYazisiniCevreler) {
    ac(elleOkul());
    tikla(hucre(0, "kat"));
    auto* pencere = gezgin.findChild<_NobetciPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    pencere->findChild<QLineEdit*>(q("ogretmenAra"))->setFocus(Qt::TabFocusReason);
    // Sent to the window and not to a widget, so Qt itself passes the key to the search field in
    // focus.
    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Tab);
    auto* kutu = qobject_cast<QCheckBox*>(QApplication::focusWidget());
    ASSERT_NE(kutu, nullptr);
    ASSERT_TRUE(kutu->objectName().startsWith(q("aday-")));
    bekle();
    EXPECT_TRUE(halkaCizili(kutu));
    // Box and line are two widgets, and the ring has to be reported for both, as it goes round the
    // pair.
    EXPECT_TRUE(halkaCizili(kutu->parentWidget()->findChild<QLabel*>(q("adayAltYazisi"))));
}

TEST_F(NobetSayfasiTesti, AltmisAdayListelenirAramaTurkceVeSecimlerKalir) {
    Okul ornek = nobetOkulu();
    for (int i = 0; i < 70; ++i)
        ogretmenEkle(ornek, QStringLiteral("o%1").arg(i, 2, 10, QLatin1Char('0')),
                     QStringLiteral("Öğretmen %1").arg(i, 2, 10, QLatin1Char('0')), {1, 1, 1, 1, 1});
    ogretmenEkle(ornek, q("isik"), q("Işık Ilgaz"), {1, 1, 1, 1, 1});
    ogretmenEkle(ornek, q("irem"), q("İrem İnce"), {1, 1, 1, 1, 1});
    yerEkle(ornek, q("y"), q("Bahçe"));
    _NobetciPenceresi pencere(ornek, 0, ornek.nobetYerleri.first());
    auto kutular = [&] { return pencere.findChildren<QCheckBox*>().size(); };
    // There are 72 candidates, 70 numbered and two named, and the list stops at sixty.
    EXPECT_EQ(kutular(), 60);

    pencere.findChild<QCheckBox*>(q("aday-o03"))->setChecked(true);
    auto* arama = pencere.findChild<QLineEdit*>(q("ogretmenAra"));
    arama->setText(q("  ışı "));
    bekle();
    EXPECT_EQ(pencere.adaylar(), QStringList{q("isik")}) << "the dotless i matches its own capital only";
    arama->setText(q("İ"));
    bekle();
    EXPECT_EQ(pencere.adaylar(), QStringList{q("irem")});
    pencere.findChild<QCheckBox*>(q("aday-irem"))->setChecked(true);
    arama->setText(q("men 69"));
    bekle();
    ASSERT_EQ(pencere.adaylar(), QStringList{q("o69")}) << "a search brings up those beyond the sixtieth";
    // Both ticked boxes had left the list by the time of the last search, so the choice is kept
    // apart from the boxes shown, in the order of ticking.
    EXPECT_EQ(pencere._secili(), (QStringList{q("o03"), q("irem")})) << "ticks outside the list stay";
}

// The focus ring marks focus that came from the keyboard alone: a dialog that a key closes hands the
// focus back with the ring, one the mouse closes without it, and a control that the mouse's work left
// the focus on (its card built anew, a chip clicked) draws no mark of its own either.
TEST_F(NobetSayfasiTesti, OdakHalkasiYalnizKlavyeninVerdigiOdakta) {
    ac(elleOkul());
    const auto klavyeyleBas = [&](const char* ad) {
        auto* dugme = bul<QPushButton>(q(ad));
        // Going back with Shift+Tab and forward with Tab brings the focus to the button by a real
        // key. Setting it with the mouse reason first makes sure that the ring asserted below
        // comes from that key.
        dugme->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(dugme, Qt::Key_Backtab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(halkaCizili(dugme));
        QTest::keyClick(dugme, Qt::Key_Return);
        bekle();
    };
    const auto yerPenceresi = [&] { return gezgin.findChild<_YerPenceresi*>(); };
    // Goes to the widget in focus, which is inside the dialog while one is open.
    const auto escape = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        bekle();
    };
    const struct {
        const char* ne;
        std::function<void()> yap;
        const char* odakta;
        // Tells how the focus came back, not how the dialog was opened: Escape gives the ring even
        // after a click, and the mouse takes it away even after Enter.
        bool halka;
    } durumlar[] = {
        {"opened with Enter, closed by Vazgeç",
         [&] {
             klavyeyleBas("nobetYeriEkle");
             tikla(yerPenceresi()->vazgecDugmesi());
         },
         "nobetYeriEkle", false},
        {"opened with Enter, closed by a press beside it",
         [&] {
             klavyeyleBas("nobetYeriEkle");
             // A point in the window's corner, outside the dialog, where a press dismisses it.
             QTest::mouseClick(gezgin.windowHandle(), Qt::LeftButton, {}, QPoint(5, 5));
             bekle();
         },
         "nobetYeriEkle", false},
        {"opened with Enter, closed by Escape",
         [&] {
             klavyeyleBas("nobetYeriEkle");
             escape();
         },
         "nobetYeriEkle", true},
        {"opened by a click, closed by Escape",
         [&] {
             tikla(q("nobetYeriEkle"));
             escape();
         },
         "nobetYeriEkle", true},
        {"a post added with the mouse, its card built anew",
         [&] {
             tikla(q("nobetYeriEkle"));
             tikla(yerPenceresi()->findChild<Cip*>(q("hazirYer-Kantin")));
             // Saving adds a post and rebuilds the card with the button on it, so the focus must
             // move to the new button and still show no ring.
             tikla(yerPenceresi()->onayDugmesi());
         },
         "nobetYeriEkle", false},
        {"a post's chip clicked, its dialog closed by Vazgeç",
         [&] {
             tikla(bul<Cip>(q("yerCipi-bahce")));
             tikla(yerPenceresi()->vazgecDugmesi());
         },
         "yerCipi-bahce", false},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        d.yap();
        // The cases run one after another on the same page, so each has to leave its dialog closed
        // for the next.
        ASSERT_EQ(yerPenceresi(), nullptr);
        QWidget* odak = QApplication::focusWidget();
        ASSERT_NE(odak, nullptr);
        EXPECT_EQ(odak->objectName(), q(d.odakta));
        EXPECT_EQ(halkaCizili(odak), d.halka);
        EXPECT_EQ(halkaGorunur(odak), d.halka);
        // Holds in both kinds of case: even where the ring is due, the control may not draw a
        // focus mark of its own beside it.
        EXPECT_FALSE(kendiOdakIziVar(odak));
    }
}

// In the cell editor a box reached by Tab has the ring; one clicked after it has neither the ring nor
// a frame of the style's, which Qt would draw for it once Tab was used in the window.
TEST_F(NobetSayfasiTesti, HucreDuzenleyicisindeTiklananKutuOdakCizmez) {
    ac(elleOkul());
    tikla(hucre(0, "kat"));
    auto* pencere = gezgin.findChild<_NobetciPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    auto* arama = pencere->findChild<QLineEdit*>(q("ogretmenAra"));
    // Focus by mouse first, then one Tab, so that the window has seen keyboard navigation before
    // the click that matters.
    tikla(arama);
    QTest::keyClick(arama, Qt::Key_Tab);
    auto* ilk = qobject_cast<QCheckBox*>(QApplication::focusWidget());
    ASSERT_NE(ilk, nullptr);
    EXPECT_TRUE(halkaCizili(ilk));
    EXPECT_TRUE(halkaGorunur(ilk));

    QCheckBox* tiklanan = pencere->findChild<QCheckBox*>(q("aday-") + pencere->adaylar().last());
    // The list must hold at least two candidates, or the clicked box would be the one that already
    // has the ring.
    ASSERT_NE(tiklanan, ilk);
    isaretle(tiklanan);
    ASSERT_TRUE(tiklanan->hasFocus());
    // The click has to tick the box, so the last candidate must be one not yet on duty in this
    // cell.
    EXPECT_TRUE(tiklanan->isChecked());
    EXPECT_FALSE(halkaCizili(tiklanan));
    EXPECT_FALSE(halkaGorunur(tiklanan));
    EXPECT_FALSE(kendiOdakIziVar(tiklanan));
}

}  // namespace

// The cell editor opens on its search: a name typed at once filters the list.
TEST_F(NobetSayfasiTesti, HucreDuzenleyicisiAramadaAcilir) {
    ac(elleOkul());
    tikla(hucre(0, "kat"));
    auto* pencere = gezgin.findChild<_NobetciPenceresi*>();
    ASSERT_NE(pencere, nullptr);
    auto* arama = pencere->findChild<QLineEdit*>(q("ogretmenAra"));
    // Nothing is clicked or tabbed to after opening: the search must have the focus by itself, and
    // the keys then go to the focused widget and not to arama by name.
    ASSERT_EQ(QApplication::focusWidget(), arama);
    QTest::keyClicks(QApplication::focusWidget(), q("zzz"));
    EXPECT_EQ(arama->text(), q("zzz"));
}
