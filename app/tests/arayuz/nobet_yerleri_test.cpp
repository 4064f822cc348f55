/*
 * Drives the duty page's posts and blocks with clicks, keys and drags, then checks the stored
 * school as well as the widgets shown for it. A test builds its school with yerliOkul, opens it
 * with ac, and only then looks up widgets by object names that carry the post or block id. adlar
 * gives the stored order, while gorunenCipler, grupAdlari and sutununBlogu read the screen, so a
 * change that reaches only one of the two is noticed. After raw key or mouse events the tests call
 * bekle before they look again. Undo is checked by calling geriAl once and expecting the earlier
 * state.
 */
#include "veri/nobet_yerleri.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>
#include <QWindow>
#include <algorithm>

#include "bilesenler/cip.h"
#include "bilesenler/geri_al_tuslari.h"
#include "ekranlar/nobet/blok_penceresi.h"
#include "ekranlar/nobet/yer_penceresi.h"
#include "ekranlar/nobet/yerler_karti.h"
#include "nobet_yardimci.h"
#include "tests/metin_yardimci.h"
#include "tests/veri/nobet_test_okulu.h"

namespace {

// The ids of the two blocks in ikiBlok, used for the blok of a post and as the end of object names
// such as birakmaAlani-a.
const QString a = QStringLiteral("a");
const QString b = QStringLiteral("b");

// A school with a timetable (so the duty cards show) and the given posts and blocks.
Okul yerliOkul(const QList<NobetYeri>& yerler, const QList<NobetBlogu>& bloklar = {}) {
    Okul okul = nobetOkulu();
    // Two teachers, so that tests can put o1 or o2 on duty with nobetVer and then follow the duty
    // through moves, deletions and undo.
    ogretmenEkle(okul, q("o1"), q("Ali"), {1, 1, 1, 1, 1});
    ogretmenEkle(okul, q("o2"), q("Banu"), {1, 1, 1, 1, 1});
    okul.nobetYerleri = yerler;
    okul.nobetBloklari = bloklar;
    return okul;
}

// By default a post has no block and needs one person. A chip adds the count to its text only
// above one, so a post made with the defaults reads as its bare name.
NobetYeri yer(const char* id, const char* ad, std::optional<QString> blok = std::nullopt, int kisi = 1) {
    return NobetYeri{.id = q(id), .ad = q(ad), .kisi = kisi, .blok = std::move(blok)};
}

const QList<NobetBlogu> ikiBlok = {NobetBlogu{.id = a, .ad = q("A Blok")},
                                   NobetBlogu{.id = b, .ad = q("B Blok")}};

class NobetYerleriTesti : public NobetEkraniTesti {
protected:
    // Looks the chip up anew on each call, so a null result after a deletion shows that the chip
    // is gone from the screen.
    Cip* cip(const char* id) const { return bul<Cip>(q("yerCipi-") + q(id)); }
    // Null while the dialog is closed, which is how the tests tell that a save has closed it.
    _YerPenceresi* yerPenceresi() const { return gezgin.findChild<_YerPenceresi*>(); }
    _BlokPenceresi* blokPenceresi() const { return gezgin.findChild<_BlokPenceresi*>(); }
    // Goes through the open dialog without a null check, so assert that yerPenceresi() is not null
    // before calling this.
    Cip* hazir(const char* ad) const { return yerPenceresi()->findChild<Cip*>(q("hazirYer-") + q(ad)); }

    // The stored order over all blocks, in one flat list. It can differ from the order on screen,
    // which gorunenCipler reads.
    QStringList adlar() const {
        QStringList sonuc;
        for (const NobetYeri& y : okul().nobetYerleri) sonuc << y.ad;
        return sonuc;
    }

    // The chips in the order they are shown, with the name of the group each is under.
    QStringList gorunenCipler() const {
        QList<const Cip*> cipler;
        // The lookup goes through the whole widget tree, so the name prefix leaves out other
        // chips, and isVisible leaves out those not on show.
        for (const Cip* c : gezgin.findChildren<Cip*>())
            if (c->objectName().startsWith(q("yerCipi-")) && c->isVisible()) cipler << c;
        // findChildren follows the widget tree, not the screen. Positions are mapped to gezgin
        // because chips in different groups have different parents; the sort then reads row by row
        // and left to right within a row.
        std::sort(cipler.begin(), cipler.end(), [this](const Cip* x, const Cip* y) {
            const QPoint px = x->mapTo(&gezgin, QPoint()), py = y->mapTo(&gezgin, QPoint());
            return px.y() != py.y() ? px.y() < py.y() : px.x() < py.x();
        });
        // Only the chip texts are returned, with a count where there is one, as in "Giriş · 2
        // kişi".
        QStringList sonuc;
        for (const Cip* c : cipler) sonuc << c->text();
        return sonuc;
    }

    // Unlike the chips, the labels are not sorted by position: they come in the order findChildren
    // gives them.
    QStringList grupAdlari() const {
        QStringList sonuc;
        for (const QLabel* l : gezgin.findChildren<QLabel*>(q("yerGrubuAdi")))
            if (l->isVisible()) sonuc << l->text();
        return sonuc;
    }

    // The block names over the roster table that holds the post's column header.
    QString sutununBlogu(const char* yerId) const {
        // Climbs from the column header to the nearest ancestor named nobetGrubu and reads that
        // group's title. A missing header, or one outside such a group, gives "(yok)", so it can't
        // be mistaken for a group that merely has no title.
        QWidget* w = bul<QWidget>(q("yerBasligi-") + q(yerId));
        for (; w; w = w->parentWidget())
            if (w->objectName() == q("nobetGrubu")) {
                auto* baslik = w->findChild<QLabel*>(q("blokBasligi"));
                return baslik ? baslik->text() : QString();
            }
        return q("(yok)");
    }

    // Set on the same widget whose window gets the Ctrl+Z key in the deletion test; the other
    // tests undo through durum().geriAl().
    GeriAlKisayollari tuslar_{&gezgin};
};

TEST_F(NobetYerleriTesti, YerVeBlokYokkenYalnizcaAciklamaBlokBosKenBirakmaKutusu) {
    ac(yerliOkul({}));
    ASSERT_NE(bul<QLabel>(q("yerYokYazisi")), nullptr);
    EXPECT_TRUE(bul<QLabel>(q("yerYokYazisi"))->isVisible());
    EXPECT_TRUE(grupAdlari().isEmpty());
    EXPECT_EQ(bul<QWidget>(q("birakmaAlani-bloksuz")), nullptr);
    // The first screen has to be gone before the second opens, or its yerYokYazisi could still be
    // found and fail the null check below.
    gezgin.ustRota()->kapat();
    bekle();

    ac(yerliOkul({}, ikiBlok));
    EXPECT_EQ(bul<QLabel>(q("yerYokYazisi")), nullptr);
    EXPECT_EQ(grupAdlari(), (QStringList{q("A Blok"), q("B Blok")}));
    // A block without posts still needs a place to drop on, so its zone shows the hint text from
    // the start.
    for (const QString& id : {a, b}) {
        auto* alan = bul<QWidget>(q("birakmaAlani-") + id);
        ASSERT_NE(alan, nullptr);
        EXPECT_TRUE(alan->findChild<QLabel*>(q("burayaBirakin"))->isVisible());
    }
}

TEST_F(NobetYerleriTesti, HazirYerlerdenEklenenlerKatSirasinaGirerTekAdimda) {
    ac(yerliOkul({yer("kantin", "Kantin")}));
    tikla(bul<QPushButton>(q("nobetYeriEkle")));
    ASSERT_NE(yerPenceresi(), nullptr);
    // The school has no blocks, so the dialog has no block chips and every Cip in it is a preset.
    EXPECT_EQ(yerPenceresi()->findChildren<Cip*>().size(), _YerPenceresi::hazirYerler.size());
    EXPECT_FALSE(yerPenceresi()->onayDugmesi()->isEnabled());
    for (const char* ad : {"Zemin kat", "1. kat", "Giriş"}) tikla(hazir(ad));
    EXPECT_EQ(yerPenceresi()->onayDugmesi()->text(), q("3 yeri ekle"));
    // One press takes the count from 1 to 2, and that count goes to all three new posts. Kantin,
    // already stored, is left out of the check below.
    tikla(yerPenceresi()->findChild<QPushButton*>(q("kisiArtir")));
    tikla(yerPenceresi()->onayDugmesi());
    EXPECT_EQ(yerPenceresi(), nullptr);

    // The presets were ticked as Zemin kat, 1. kat, Giriş, yet they are stored by floor and ahead
    // of Kantin, which is not a floor name.
    EXPECT_EQ(adlar(), (QStringList{q("Giriş"), q("Zemin kat"), q("1. kat"), q("Kantin")}));
    for (const NobetYeri& y : okul().nobetYerleri) {
        if (y.id == q("kantin")) continue;
        EXPECT_EQ(y.kisi, 2);
        // New posts get a generated id starting with n; the test relies on no more of it than
        // that.
        EXPECT_TRUE(y.id.startsWith(q("n"))) << y.id.toStdString();
    }
    EXPECT_EQ(gorunenCipler(),
              (QStringList{q("Giriş · 2 kişi"), q("Zemin kat · 2 kişi"), q("1. kat · 2 kişi"), q("Kantin")}));
    EXPECT_EQ(bul<QPushButton>(q("katlariSirala")), nullptr) << "the floors are in order";
    ASSERT_TRUE(durum().geriAl());
    EXPECT_EQ(adlar(), QStringList{q("Kantin")}) << "one undo step";
}

// Space picks and Enter saves, also while there is nothing to save yet: Enter then picks nothing.
TEST_F(NobetYerleriTesti, KaydedilecekYokkenEnterHazirYeriSecmez) {
    ac(yerliOkul({}));
    tikla(bul<QPushButton>(q("nobetYeriEkle")));
    ASSERT_NE(yerPenceresi(), nullptr);
    Cip* giris = hazir("Giriş");
    // The chip itself holds the focus, so the key reaches it first. Enter must neither tick it nor
    // save while the confirm button is disabled.
    giris->setFocus(Qt::TabFocusReason);
    QTest::keyClick(giris, Qt::Key_Return);
    bekle();
    EXPECT_FALSE(giris->isChecked());
    EXPECT_FALSE(yerPenceresi()->onayDugmesi()->isEnabled());
    QTest::keyClick(giris, Qt::Key_Space);
    bekle();
    EXPECT_TRUE(giris->isChecked());
    // The same key on the same chip as before, but now a name is ticked, so Enter saves and closes
    // the dialog.
    QTest::keyClick(giris, Qt::Key_Return);
    bekle();
    EXPECT_EQ(yerPenceresi(), nullptr);
    EXPECT_EQ(adlar(), QStringList{q("Giriş")});
}

TEST_F(NobetYerleriTesti, IsaretliVeYazilanlarSecilenBlogaKatSirasiylaGirer) {
    ac(yerliOkul({yer("z", "Zemin kat", a), yer("k", "Kantin", a), yer("c", "Çatı", b)}, ikiBlok));
    tikla(bul<QPushButton>(q("blogaYerEkle-a")));
    ASSERT_NE(yerPenceresi(), nullptr);
    // Opened from a block's own button, the dialog starts with that block chosen.
    EXPECT_EQ(yerPenceresi()->secilenBlok(), std::optional(a));
    tikla(hazir("Giriş"));
    tikla(hazir("2. kat"));
    alanaYaz(yerPenceresi()->findChild<QLineEdit*>(q("yerAdi")), q("Bahçe"));
    // Ticked presets come first and the typed name last; the button's count includes both kinds.
    EXPECT_EQ(yerPenceresi()->_eklenecek(), (QStringList{q("Giriş"), q("2. kat"), q("Bahçe")}));
    EXPECT_EQ(yerPenceresi()->onayDugmesi()->text(), q("3 yeri ekle"));
    tikla(yerPenceresi()->onayDugmesi());
    // Block a held Zemin kat and Kantin. Giriş goes before Zemin kat, 2. kat between Zemin kat and
    // Kantin, and Bahçe, not a floor, to the end of block a. That is still ahead of Çatı, which
    // belongs to block b.
    EXPECT_EQ(adlar(),
              (QStringList{q("Giriş"), q("Zemin kat"), q("2. kat"), q("Kantin"), q("Bahçe"), q("Çatı")}));
    for (const NobetYeri& y : okul().nobetYerleri)
        EXPECT_EQ(y.blok, std::optional(y.ad == q("Çatı") ? b : a)) << y.ad.toStdString();
}

TEST_F(NobetYerleriTesti, BloktaOlanAdlarSolukVeAtlanirBaskaBloktaSecilebilir) {
    ac(yerliOkul({yer("g", "Giriş", a)}, ikiBlok));
    tikla(bul<QPushButton>(q("nobetYeriEkle")));
    ASSERT_NE(yerPenceresi(), nullptr);
    EXPECT_EQ(yerPenceresi()->secilenBlok(), std::optional(a)) << "without a block, the first one";
    // A name the chosen block already has is shown ticked but disabled, and it doesn't count among
    // those to be added.
    EXPECT_TRUE(hazir("Giriş")->isChecked());
    EXPECT_FALSE(hazir("Giriş")->isEnabled());

    // Typed as a ticked preset reads, or as the block has it already: added once, or not at all.
    auto* ad = yerPenceresi()->findChild<QLineEdit*>(q("yerAdi"));
    // Names are compared without regard to case or outer spaces, and the dotted İ must match i, so
    // this counts as the Giriş already in block a.
    alanaYaz(ad, q("  GİRİŞ "));
    EXPECT_FALSE(yerPenceresi()->onayDugmesi()->isEnabled());
    EXPECT_FALSE(yerPenceresi()->findChild<QLabel*>(q("yerAdiHatasi"))->isVisible())
        << "adding never clashes";
    tikla(hazir("Bahçe"));
    alanaYaz(ad, q("bahçe"));
    // The ticked preset and the typed name are one post, and the preset's spelling is the one
    // kept. With a single name to add, the button drops the count.
    EXPECT_EQ(yerPenceresi()->_eklenecek(), QStringList{q("Bahçe")});
    EXPECT_EQ(yerPenceresi()->onayDugmesi()->text(), q("Ekle"));

    // Block b has no Giriş, so the preset becomes free again: the same name may stand once in each
    // block.
    tikla(yerPenceresi()->findChild<Cip*>(q("blokSecimi-b")));
    EXPECT_TRUE(hazir("Giriş")->isEnabled());
    EXPECT_FALSE(hazir("Giriş")->isChecked());
    EXPECT_TRUE(hazir("Bahçe")->isChecked()) << "ticks outlive a change of block";
    tikla(hazir("Giriş"));
    tikla(yerPenceresi()->onayDugmesi());
    // The first Giriş is the old one in block a; the second Giriş and Bahçe are the new ones in
    // block b.
    EXPECT_EQ(adlar(), (QStringList{q("Giriş"), q("Giriş"), q("Bahçe")}));
    EXPECT_EQ(okul().nobetYerleri[1].blok, std::optional(b));
}

TEST_F(NobetYerleriTesti, DuzenlemeYeriniKorurAdCakisinaKisiSiniri) {
    ac(yerliOkul({yer("g", "Giriş", a), yer("k", "Kantin", a), yer("z", "Zemin", a), yer("c", "Çatı", b)},
                 ikiBlok));
    tikla(cip("k"));
    _YerPenceresi* p = yerPenceresi();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->findChild<QLabel*>(q("pencereBasligi"))->text(), q("A Blok · Kantin"));
    EXPECT_EQ(p->onayDugmesi()->text(), q("Kaydet"));
    EXPECT_EQ(p->findChildren<Cip*>(QRegularExpression(q("^hazirYer-"))).size(), 0)
        << "no presets when editing";
    auto* ad = p->findChild<QLineEdit*>(q("yerAdi"));
    EXPECT_EQ(ad->text(), q("Kantin"));
    EXPECT_TRUE(ad->hasFocus());

    // Clashes with Zemin in the same block despite the case and the trailing space. When adding,
    // such a name is skipped; when editing, it is an error that blocks saving.
    alanaYaz(ad, q("zemin "));
    EXPECT_TRUE(p->findChild<QLabel*>(q("yerAdiHatasi"))->isVisible());
    EXPECT_FALSE(p->onayDugmesi()->isEnabled());
    QTest::keyClick(ad, Qt::Key_Return);
    bekle();
    ASSERT_EQ(yerPenceresi(), p) << "Enter does nothing while the name clashes";
    alanaYaz(ad, q("Kantin önü"));
    EXPECT_FALSE(p->findChild<QLabel*>(q("yerAdiHatasi"))->isVisible());

    auto* artir = p->findChild<QPushButton*>(q("kisiArtir"));
    auto* azalt = p->findChild<QPushButton*>(q("kisiAzalt"));
    // The count starts at 1, its lower limit. Five presses take it to 6, which is enFazlaKisi, and
    // there the other button is disabled in turn.
    EXPECT_FALSE(azalt->isEnabled());
    for (int i = 0; i < 5; ++i) tikla(artir);
    EXPECT_EQ(p->kisi(), _YerPenceresi::enFazlaKisi);
    EXPECT_FALSE(artir->isEnabled());
    EXPECT_EQ(p->findChild<QLabel*>(q("kisiSayisi"))->text(), q("6"));
    QTest::keyClick(ad, Qt::Key_Return);
    bekle();
    EXPECT_EQ(yerPenceresi(), nullptr);
    EXPECT_EQ(adlar(), (QStringList{q("Giriş"), q("Kantin önü"), q("Zemin"), q("Çatı")})) << "kept its place";
    EXPECT_EQ(okul().nobetYerleri[1].kisi, 6);
    EXPECT_EQ(cip("k")->text(), q("Kantin önü · 6 kişi"));

    // Into another block, a floor name takes its floor place there.
    tikla(cip("z"));
    tikla(yerPenceresi()->findChild<Cip*>(q("blokSecimi-b")));
    tikla(yerPenceresi()->onayDugmesi());
    // The flat list looks the same because Zemin, third before, now stands ahead of Çatı in block
    // b. Only its blok shows that it moved.
    EXPECT_EQ(adlar(), (QStringList{q("Giriş"), q("Kantin önü"), q("Zemin"), q("Çatı")}));
    EXPECT_EQ(okul().nobetYerleri[2].blok, std::optional(b));
    EXPECT_EQ(gorunenCipler(), (QStringList{q("Giriş"), q("Kantin önü · 6 kişi"), q("Zemin"), q("Çatı")}));
}

// A clashing name is told under its field, in room the field keeps: nothing of the place's or the
// block's dialog moves as it shows.
TEST_F(NobetYerleriTesti, AdCakisinincaPencereDenetimleriYerindeKalir) {
    ac(yerliOkul({yer("g", "Giriş", a), yer("k", "Kantin", a)}, ikiBlok));
    tikla(cip("k"));
    _YerPenceresi* yerP = yerPenceresi();
    ASSERT_NE(yerP, nullptr);
    // Taken before the clashing name is typed, so the comparison below shows whether the error
    // label pushed any control aside.
    const std::map<std::string, std::string> yerOnce = denetimYerleri(yerP);
    alanaYaz(yerP->findChild<QLineEdit*>(q("yerAdi")), q("giriş"));
    ASSERT_TRUE(yerP->findChild<QLabel*>(q("yerAdiHatasi"))->isVisible());
    EXPECT_EQ(denetimYerleri(yerP), yerOnce);
    // Closes the dialog without saving, since the blokEkle button pressed next is on the page
    // beneath it.
    rotayiKapat(yerP);
    bekle();

    tikla(bul<QPushButton>(q("blokEkle")));
    _BlokPenceresi* blokP = blokPenceresi();
    ASSERT_NE(blokP, nullptr);
    const std::map<std::string, std::string> blokOnce = denetimYerleri(blokP);
    alanaYaz(blokP->findChild<QLineEdit*>(q("blokAdi")), q("a blok"));
    ASSERT_TRUE(blokP->findChild<QLabel*>(q("blokAdiHatasi"))->isVisible());
    EXPECT_EQ(denetimYerleri(blokP), blokOnce);
}

TEST_F(NobetYerleriTesti, BloksuzYerDuzenlenenceIlkBlogaGirer) {
    ac(yerliOkul({yer("g", "Giriş", a), yer("k", "Kantin")}, ikiBlok));
    // Once there are blocks, posts without one are gathered under a heading of their own, after
    // the blocks.
    EXPECT_EQ(grupAdlari(), (QStringList{q("A Blok"), q("B Blok"), q("Blok seçilmemiş")}));
    tikla(cip("k"));
    ASSERT_NE(yerPenceresi(), nullptr);
    EXPECT_EQ(yerPenceresi()->secilenBlok(), std::optional(a));
    // Nothing was edited: confirming alone stores the preselected first block, and the heading for
    // posts without a block goes with its last post.
    tikla(yerPenceresi()->onayDugmesi());
    EXPECT_EQ(okul().nobetYerleri[1].blok, std::optional(a));
    EXPECT_EQ(grupAdlari(), (QStringList{q("A Blok"), q("B Blok")}));
}

TEST_F(NobetYerleriTesti, BaskaBlogaSuruklenenYerOrayaGecerSutunuDaGider) {
    Okul ornek = yerliOkul({yer("g", "Giriş", a), yer("bahce", "Bahçe", a), yer("z", "Zemin", b)}, ikiBlok);
    nobetVer(ornek, 0, q("bahce"), {q("o1")});
    ac(std::move(ornek));
    EXPECT_EQ(sutununBlogu("bahce"), q("A Blok"));

    // Dropping on a chip puts the post in that chip's block, just before it. Bahçe was already
    // ahead of Zemin in the list, so only its blok changes.
    surukle(cip("bahce"), bul<QWidget>(q("surukleCip-z")));
    EXPECT_EQ(adlar(), (QStringList{q("Giriş"), q("Bahçe"), q("Zemin")}));
    EXPECT_EQ(okul().nobetYerleri[1].blok, std::optional(b));
    EXPECT_EQ(sutununBlogu("bahce"), q("B Blok")) << "its roster column follows";
    // The duty is looked up by day and post id, not by block, so the teacher stays on it through
    // the move.
    EXPECT_EQ(okul().nobetciler(0, q("bahce")), QStringList{q("o1")});
    EXPECT_EQ(gorunenCipler(), (QStringList{q("Giriş"), q("Bahçe"), q("Zemin")}));
    ASSERT_TRUE(durum().geriAl());
    EXPECT_EQ(okul().nobetYerleri[1].blok, std::optional(a)) << "one undo step";
    // The page must catch up with the undo before the next drag, which aims at widgets by their
    // place on screen.
    bekle();

    // Its own block's zone: to the end of the block. Itself: nothing.
    surukle(cip("g"), bul<QWidget>(q("birakmaAlani-a")));
    EXPECT_EQ(adlar(), (QStringList{q("Bahçe"), q("Giriş"), q("Zemin")}));
    surukle(cip("g"), bul<QWidget>(q("surukleCip-g")));
    EXPECT_EQ(adlar(), (QStringList{q("Bahçe"), q("Giriş"), q("Zemin")}));

    // A column header dropped on an empty block's zone, and a chip on a column header.
    surukle(bul<QWidget>(q("yerBasligi-z")), bul<QWidget>(q("birakmaAlani-a")));
    EXPECT_EQ(adlar(), (QStringList{q("Bahçe"), q("Giriş"), q("Zemin")}));
    EXPECT_EQ(okul().nobetYerleri[2].blok, std::optional(a));
    EXPECT_TRUE(bul<QWidget>(q("birakmaAlani-b"))->findChild<QLabel*>(q("burayaBirakin"))->isVisible());
    // A column header takes a drop as a chip does: the post lands before it, here from the last
    // place to the first.
    surukle(cip("z"), bul<QWidget>(q("yerBasligi-bahce")));
    EXPECT_EQ(adlar(), (QStringList{q("Zemin"), q("Bahçe"), q("Giriş")}));
}

TEST_F(NobetYerleriTesti, BaskaBlogaGecenSutunHucreleriyleTasinirDokunulmayanHucrelerKalir) {
    Okul ornek = yerliOkul({yer("g", "Giriş", a), yer("bahce", "Bahçe", a), yer("z", "Zemin", b)}, ikiBlok);
    nobetVer(ornek, 0, q("bahce"), {q("o1")});
    nobetVer(ornek, 1, q("g"), {q("o2")});
    ac(std::move(ornek));
    // A QPointer turns null when its widget is destroyed, so these tell whether a cell survived or
    // was built again under the same name.
    const QPointer<QWidget> giris = bul<QWidget>(q("nobetHucresi-1-g"));
    const QPointer<QWidget> zemin = bul<QWidget>(q("nobetHucresi-0-z"));
    const QPointer<QWidget> bahce = bul<QWidget>(q("nobetHucresi-0-bahce"));
    ASSERT_TRUE(giris && zemin && bahce);

    surukle(bul<QWidget>(q("yerBasligi-bahce")), bul<QWidget>(q("yerBasligi-z")));
    ASSERT_EQ(okul().nobetYerleri[1].blok, std::optional(b));
    EXPECT_EQ(sutununBlogu("bahce"), q("B Blok"));
    EXPECT_EQ(sutununBlogu("g"), q("A Blok"));
    EXPECT_TRUE(giris && zemin) << "the cells the move did not touch keep their widgets";
    // Being alive is not enough: the cell found by name must be this very widget, not a second one
    // beside it.
    EXPECT_EQ(bul<QWidget>(q("nobetHucresi-1-g")), giris.data());
    EXPECT_EQ(bul<QWidget>(q("nobetHucresi-0-z")), zemin.data());

    // The moved column's cells go with it, teachers and all, and stand under its header.
    ASSERT_TRUE(bahce);
    EXPECT_EQ(bul<QWidget>(q("nobetHucresi-0-bahce")), bahce.data());
    EXPECT_TRUE(bahce->isVisible());
    auto* ad = bahce->findChild<QLabel*>(q("nobetciAdi"));
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->text(), q("Ali"));
    QWidget* baslik = bul<QWidget>(q("yerBasligi-bahce"));
    // Both are mapped to gezgin so that their x positions can be compared even if their parents
    // differ.
    EXPECT_EQ(bahce->mapTo(&gezgin, QPoint()).x(), baslik->mapTo(&gezgin, QPoint()).x());
    EXPECT_LT(baslik->mapTo(&gezgin, QPoint()).x(),
              bul<QWidget>(q("yerBasligi-z"))->mapTo(&gezgin, QPoint()).x());

    ASSERT_TRUE(durum().geriAl());
    bekle();
    EXPECT_EQ(sutununBlogu("bahce"), q("A Blok"));
    EXPECT_TRUE(giris && zemin && bahce);
    EXPECT_TRUE(bahce->isVisible());
}

TEST_F(NobetYerleriTesti, SuruklerkenIsaretlerBelirirBosYereBirakmakDegistirmez) {
    ac(yerliOkul({yer("g", "Giriş"), yer("k", "Kantin")}));
    auto* kendi = bul<_SurukleCip>(q("surukleCip-g"));
    auto* hedef = bul<_SurukleCip>(q("surukleCip-k"));
    auto* alan = bul<QWidget>(q("birakmaAlani-bloksuz"));
    ASSERT_TRUE(kendi && hedef && alan);
    auto* yazi = alan->findChild<QLabel*>(q("burayaBirakin"));
    EXPECT_FALSE(yazi->isVisible()) << "after posts, the zone is an unseen strip";
    const int darGenislik = alan->width();

    // The mouse is moved step by step here, where other tests use surukle, because the marks have
    // to be checked while the button is still down.
    QWindow* pencere = gezgin.windowHandle();
    auto uzerine = [&](QWidget* w) { QTest::mouseMove(pencere, w->mapTo(&gezgin, w->rect().center())); };
    const QPoint basis = cip("g")->mapTo(&gezgin, QPoint(8, cip("g")->height() / 2));
    QTest::mousePress(pencere, Qt::LeftButton, {}, basis);
    // Twelve pixels each way is enough to turn the press into a drag; the faded chip below
    // confirms that it began.
    QTest::mouseMove(pencere, basis + QPoint(12, 12));
    EXPECT_NE(cip("g")->graphicsEffect(), nullptr) << "the chip left behind is faint";
    uzerine(hedef);
    EXPECT_TRUE(hedef->uzerinde());
    uzerine(kendi);
    EXPECT_FALSE(hedef->uzerinde());
    EXPECT_FALSE(kendi->uzerinde()) << "its own chip takes nothing";
    uzerine(alan);
    bekle();
    // Under the pointer the strip widens and shows its hint, so posts can be dropped behind the
    // last chip.
    EXPECT_TRUE(yazi->isVisible());
    EXPECT_GT(alan->width(), darGenislik);

    // The release is over the add button on purpose: it takes no drop, and the drag's release must
    // not count as a click that opens the dialog.
    QWidget* baslik = bul<QPushButton>(q("nobetYeriEkle"));
    uzerine(baslik);
    QTest::mouseRelease(pencere, Qt::LeftButton, {}, baslik->mapTo(&gezgin, baslik->rect().center()));
    bekle();
    EXPECT_FALSE(yazi->isVisible());
    EXPECT_EQ(cip("g")->graphicsEffect(), nullptr);
    EXPECT_EQ(adlar(), (QStringList{q("Giriş"), q("Kantin")}));
    // A drag that ends nowhere must not leave an empty undo step behind.
    EXPECT_FALSE(durum().geriAlinabilir());
    EXPECT_EQ(yerPenceresi(), nullptr) << "the release ends the drag, it presses nothing";
}

TEST_F(NobetYerleriTesti, IlkBlokButunYerleriAlirKaldirilanBlogunYerleriKalir) {
    ac(yerliOkul({yer("g", "Giriş"), yer("k", "Kantin")}));
    EXPECT_TRUE(grupAdlari().isEmpty());
    tikla(bul<QPushButton>(q("blokEkle")));
    _BlokPenceresi* p = blokPenceresi();
    ASSERT_NE(p, nullptr);
    // Told only when the first block is added, as that one takes in all existing posts; the second
    // time the label is absent.
    EXPECT_NE(p->findChild<QLabel*>(q("yerlerBlogaKonacak")), nullptr);
    EXPECT_EQ(p->findChild<QPushButton*>(q("bloguKaldir")), nullptr);
    EXPECT_FALSE(p->onayDugmesi()->isEnabled());
    tikla(p->findChild<Cip*>(q("hazirBlok-Ana bina")));
    EXPECT_EQ(p->findChild<QLineEdit*>(q("blokAdi"))->text(), q("Ana bina"));
    QTest::keyClick(p->findChild<QLineEdit*>(q("blokAdi")), Qt::Key_Return);
    bekle();
    ASSERT_EQ(blokPenceresi(), p) << "Enter does not confirm";
    tikla(p->onayDugmesi());
    ASSERT_EQ(okul().nobetBloklari.size(), 1);
    // The id is generated, so it is read back here. It outlives the renaming below, where
    // blokDuzenle- with the same id still finds the block's button.
    const QString ana = okul().nobetBloklari.first().id;
    EXPECT_TRUE(ana.startsWith(q("b")));
    for (const NobetYeri& y : okul().nobetYerleri) EXPECT_EQ(y.blok, std::optional(ana));
    EXPECT_EQ(grupAdlari(), QStringList{q("Ana bina")});

    // A second block: the presets leave out the names taken, a taken name is refused.
    tikla(bul<QPushButton>(q("blokEkle")));
    p = blokPenceresi();
    EXPECT_EQ(p->findChild<Cip*>(q("hazirBlok-Ana bina")), nullptr);
    EXPECT_EQ(p->findChild<QLabel*>(q("yerlerBlogaKonacak")), nullptr);
    alanaYaz(p->findChild<QLineEdit*>(q("blokAdi")), q("ANA BİNA "));
    EXPECT_TRUE(p->_ayniAd());
    EXPECT_TRUE(p->findChild<QLabel*>(q("blokAdiHatasi"))->isVisible());
    EXPECT_FALSE(p->onayDugmesi()->isEnabled());
    // The outer spaces are dropped before the name is stored.
    alanaYaz(p->findChild<QLineEdit*>(q("blokAdi")), q(" Ek bina "));
    tikla(p->onayDugmesi());
    ASSERT_EQ(okul().nobetBloklari.size(), 2);
    EXPECT_EQ(okul().nobetBloklari[1].ad, q("Ek bina"));
    const QString ek = okul().nobetBloklari[1].id;

    // Renamed: the name may stay its own; removed: its posts stay, without a block.
    tikla(bul<QToolButton>(q("blokDuzenle-") + ana));
    p = blokPenceresi();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->findChild<QLabel*>(q("pencereBasligi"))->text(), q("Blok: Ana bina"));
    EXPECT_EQ(p->onayDugmesi()->text(), q("Kaydet"));
    EXPECT_FALSE(p->_ayniAd());
    alanaYaz(p->findChild<QLineEdit*>(q("blokAdi")), q("Ana bina 1"));
    tikla(p->onayDugmesi());
    EXPECT_EQ(grupAdlari(), (QStringList{q("Ana bina 1"), q("Ek bina")}));

    tikla(bul<QToolButton>(q("blokDuzenle-") + ana));
    tikla(blokPenceresi()->findChild<QPushButton*>(q("bloguKaldir")));
    EXPECT_EQ(okul().nobetYerleri.size(), 2);
    // Ana bina 1 held both posts. They lose their block but are not moved into Ek bina, though it
    // is the only block left.
    for (const NobetYeri& y : okul().nobetYerleri) EXPECT_EQ(y.blok, std::nullopt);
    EXPECT_EQ(grupAdlari(), (QStringList{q("Ek bina"), q("Blok seçilmemiş")}));
    EXPECT_EQ(gorunenCipler(), (QStringList{q("Giriş"), q("Kantin")}));

    tikla(bul<QToolButton>(q("blokDuzenle-") + ek));
    tikla(blokPenceresi()->findChild<QPushButton*>(q("bloguKaldir")));
    EXPECT_TRUE(okul().nobetBloklari.isEmpty());
    EXPECT_TRUE(grupAdlari().isEmpty()) << "without blocks, no group headers";
    // Each removal is its own undo step, so one undo brings back Ek bina alone.
    ASSERT_TRUE(durum().geriAl());
    EXPECT_EQ(okul().nobetBloklari.size(), 1) << "one undo step";
}

TEST_F(NobetYerleriTesti, SilinenYerHucreleriyleGiderCtrlZIkisiniGeriGetirir) {
    Okul ornek = yerliOkul({yer("g", "Giriş"), yer("k", "Kantin")});
    nobetVer(ornek, 0, q("k"), {q("o1")});
    nobetVer(ornek, 3, q("k"), {q("o2")});
    nobetVer(ornek, 0, q("g"), {q("o2")});
    // A wish that names both a day and the post. When the post is deleted the wish stays for day 1
    // and only its yer is cleared.
    ornek.nobetIstekli.ekle(q("o1"), NobetIstegi{.gun = 1, .yer = q("k")});
    ac(std::move(ornek));
    // A copy of the whole school from before the deletion, to compare posts, duties and wishes
    // with after the undo.
    const Okul once = okul();
    ASSERT_NE(bul<QWidget>(q("nobetHucresi-0-k")), nullptr);

    Cip* kantin = cip("k");
    ASSERT_NE(kantin, nullptr);
    // Aimed at the chip's delete area, because a click on the chip itself opens the post's dialog.
    QTest::mouseClick(kantin, Qt::LeftButton, {}, kantin->silmeAlani().center());
    bekle();
    EXPECT_EQ(adlar(), QStringList{q("Giriş")});
    // Duty keys are the day, a # and the post id. Of 0#k, 3#k and 0#g only the last is left.
    EXPECT_EQ(okul().nobet.anahtarlar(), QStringList{q("0#g")});
    EXPECT_EQ(*okul().nobetIstekli.bul(q("o1")), (NobetIstegi{.gun = 1, .yer = std::nullopt}));
    EXPECT_EQ(bul<QWidget>(q("nobetHucresi-0-k")), nullptr);
    EXPECT_EQ(cip("k"), nullptr);

    QTest::keyClick(gezgin.windowHandle(), Qt::Key_Z, Qt::ControlModifier);
    bekle();
    EXPECT_EQ(okul().nobetYerleri, once.nobetYerleri);
    EXPECT_EQ(okul().nobet, once.nobet);
    EXPECT_EQ(okul().nobetIstekli, once.nobetIstekli);
    EXPECT_NE(cip("k"), nullptr);
    EXPECT_NE(bul<QWidget>(q("nobetHucresi-3-k")), nullptr);
}

// Delete on the focused chip does what its cross does; the focus goes to the chip now in its place.
TEST_F(NobetYerleriTesti, SilTusuOdaktakiCipiCarpisiGibiKaldirir) {
    Okul ornek = yerliOkul({yer("g", "Giriş"), yer("k", "Kantin"), yer("b", "Bahçe")});
    nobetVer(ornek, 0, q("k"), {q("o1")});
    ac(std::move(ornek));
    Cip* kantin = cip("k");
    ASSERT_NE(kantin, nullptr);
    kantin->setFocus(Qt::TabFocusReason);
    QTest::keyClick(kantin, Qt::Key_Delete);
    bekle();
    EXPECT_EQ(adlar(), (QStringList{q("Giriş"), q("Bahçe")}));
    EXPECT_EQ(okul().nobet.bul(q("0#k")), nullptr);
    // Bahçe followed Kantin, so it now stands in its place and gets the focus; the keyboard can go
    // on from there.
    EXPECT_EQ(QApplication::focusWidget(), cip("b"));

    // The chip's other keys keep their meaning: Space opens the post.
    QTest::keyClick(cip("b"), Qt::Key_Space);
    bekle();
    ASSERT_NE(yerPenceresi(), nullptr);
    EXPECT_EQ(adlar(), (QStringList{q("Giriş"), q("Bahçe")}));
}

TEST_F(NobetYerleriTesti, KatSirasiBozukkenSunulurVeKatlariSiralaGibiDizer) {
    // Order is judged within each block and only between floor names. Kantin between Giriş and 3.
    // kat does no harm, and 3. kat in block a may precede Giriş in block b. In the last case block
    // a has 3. kat before Zemin, so the button is offered although block b is in order.
    const struct {
        const char* ad;
        QList<NobetYeri> yerler;
        bool sunulur;
    } ornekler[] = {
        {"sırada", {yer("g", "Giriş"), yer("k", "Kantin"), yer("3", "3. kat")}, false},
        {"bozuk", {yer("3", "3. kat"), yer("k", "Kantin"), yer("g", "Giriş"), yer("1", "1. kat")}, true},
        {"bloklar ayrı", {yer("3", "3. kat", a), yer("g", "Giriş", b), yer("1", "1. kat", b)}, false},
        {"blokta bozuk",
         {yer("g", "Giriş", b), yer("3", "3. kat", a), yer("z", "Zemin", a), yer("k", "Kantin", b)},
         true},
    };
    for (const auto& o : ornekler) {
        SCOPED_TRACE(o.ad);
        ac(yerliOkul(o.yerler, ikiBlok));
        auto* dugme = bul<QPushButton>(q("katlariSirala"));
        ASSERT_EQ(dugme != nullptr, o.sunulur);
        if (dugme) {
            // The expected list comes from katlariSirala itself, so this checks that the button
            // does the same as that function, not what the floor order is.
            QList<NobetYeri> beklenen = o.yerler;
            katlariSirala(beklenen);
            tikla(dugme);
            EXPECT_EQ(okul().nobetYerleri, beklenen);
            EXPECT_EQ(bul<QPushButton>(q("katlariSirala")), nullptr) << "gone once sorted";
            ASSERT_TRUE(durum().geriAl());
            EXPECT_EQ(okul().nobetYerleri, o.yerler) << "one undo step";
        }
        // Closes this case's screen before the next one opens, so that the button looked up
        // belongs to the current case.
        gezgin.ustRota()->kapat();
        bekle();
    }
}

}  // namespace
