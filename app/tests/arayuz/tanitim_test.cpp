/*
 * Checks the tour's state and the lookup of its targets, with no overlay or window. The tour tests
 * start a list of steps on the shared Tanitim object and follow its index, its busy state and its
 * change signal; step actions hand their completion callback to the fixture, which can call it
 * late, after the tour has ended or been replaced. The lookup tests register widgets under a key
 * and ask which one answers as they are shown, hidden, renamed or destroyed.
 */
#include "bilesenler/tanitim.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <memory>
#include <stdexcept>

namespace {

// Without an action the step holds an empty function, which the tour treats as "just move on".
TanitimAdimi adim(const QString& baslik, TanitimEylemi eylem = {}) {
    TanitimAdimi a;
    a.adimBasligi = baslik;
    a.adimMetni = baslik + " metni";
    a.eylem = std::move(eylem);
    return a;
}

class TanitimTesti : public ::testing::Test {
protected:
    // The tour is shared by the process, so it is closed before the next test.
    void TearDown() override { tur.bitir(); }

    // An action that finishes only when the test says so.
    TanitimEylemi bekleyenEylem() {
        // The lambda stores the callback in this fixture, so it must not run after the test object
        // is gone.
        return [this](std::function<void(std::exception_ptr)> bitti) { bekleyen = std::move(bitti); };
    }

    Tanitim& tur = Tanitim::tur();
    std::function<void(std::exception_ptr)> bekleyen;
};

TEST_F(TanitimTesti, BosListeyleTurAcilmaz) {
    tur.baslat({});
    EXPECT_FALSE(tur.acik());
    EXPECT_EQ(tur.adim(), nullptr);
    EXPECT_EQ(tur.adimSayisi(), 0);
}

// Three signals: the start, the move to the second step and the closing. The index is -1 once
// closed.
TEST_F(TanitimTesti, AdimlarSirayla_SonundaKapanir) {
    QSignalSpy bildirimler(&tur, &Tanitim::degisti);
    tur.baslat({adim("bir"), adim("iki")});
    ASSERT_TRUE(tur.acik());
    EXPECT_EQ(tur.adim()->adimBasligi, "bir");
    tur.ileri();
    EXPECT_EQ(tur.adim()->adimBasligi, "iki");
    tur.ileri();
    EXPECT_FALSE(tur.acik());
    EXPECT_EQ(tur.sira(), -1);
    EXPECT_EQ(tur.adimSayisi(), 0);
    EXPECT_EQ(bildirimler.count(), 3);
    tur.ileri();  // closed: nothing happens
    EXPECT_EQ(bildirimler.count(), 3);
}

// Starting again from step index 1 must go back to 0 and drop the old list.
TEST_F(TanitimTesti, YenidenBaslatmaYeniListeninIlkAdiminaGider) {
    tur.baslat({adim("a"), adim("b"), adim("c")});
    tur.ileri();
    tur.baslat({adim("x"), adim("y")});
    EXPECT_EQ(tur.sira(), 0);
    EXPECT_EQ(tur.adimSayisi(), 2);
    EXPECT_EQ(tur.adim()->adimBasligi, "x");
}

TEST_F(TanitimTesti, EylemsizDugmeIlerler) {
    tur.baslat({adim("a"), adim("b")});
    tur.dugmeyeBasildi();
    EXPECT_EQ(tur.sira(), 1);
}

TEST_F(TanitimTesti, EylemBitinceIlerler) {
    tur.baslat({adim("a", bekleyenEylem()), adim("b")});
    tur.dugmeyeBasildi();
    EXPECT_TRUE(tur.calisiyor());
    EXPECT_EQ(tur.sira(), 0);
    // The action is started within the button call itself, so the callback is already here.
    ASSERT_TRUE(bekleyen);
    bekleyen(nullptr);
    EXPECT_FALSE(tur.calisiyor());
    EXPECT_EQ(tur.sira(), 1);
}

// The callback belongs to a tour that is over; calling it must neither reopen the tour nor leave
// it marked as busy.
TEST_F(TanitimTesti, EylemSurerkenTurBiterseGecTamamlanmaTuruAcmaz) {
    tur.baslat({adim("a", bekleyenEylem()), adim("b")});
    tur.dugmeyeBasildi();
    tur.bitir();
    bekleyen(nullptr);
    EXPECT_FALSE(tur.acik());
    EXPECT_FALSE(tur.calisiyor());
}

// The late callback comes from the old tour's second step. If it counted for the new tour, the
// index would go from 0 to 1 and "q" would be shown.
TEST_F(TanitimTesti, EylemSurerkenYeniTurBaslarsaGecTamamlanmaIlerletmez) {
    tur.baslat({adim("a"), adim("b", bekleyenEylem()), adim("c")});
    tur.ileri();
    tur.dugmeyeBasildi();
    tur.baslat({adim("p"), adim("q")});
    bekleyen(nullptr);
    EXPECT_EQ(tur.sira(), 0);
    EXPECT_EQ(tur.adim()->adimBasligi, "p");
}

TEST_F(TanitimTesti, BasarisizEylemAdimdaKalirVeHatayiIletir) {
    tur.baslat({adim("a", bekleyenEylem()), adim("b")});
    std::exception_ptr gelen;
    tur.dugmeyeBasildi([&gelen](std::exception_ptr hata) { gelen = hata; });
    // Made after the button press, so it counts the one signal of the failure and not that of the
    // start of the action.
    QSignalSpy bildirimler(&tur, &Tanitim::degisti);
    bekleyen(std::make_exception_ptr(std::runtime_error("olmadı")));
    EXPECT_TRUE(tur.acik());
    EXPECT_EQ(tur.sira(), 0);
    EXPECT_FALSE(tur.calisiyor());
    EXPECT_EQ(bildirimler.count(), 1);
    ASSERT_TRUE(gelen);
    EXPECT_THROW(std::rethrow_exception(gelen), std::runtime_error);
}

class HedefKaydiTesti : public ::testing::Test {
protected:
    // A shown top-level widget; targets are shown with it.
    QWidget* gosterilen(QWidget* w) {
        w->show();
        return w;
    }
};

// The newest registration answers for a key. When the older widget is destroyed it may remove its
// own entry, but not the one that replaced it.
TEST_F(HedefKaydiTesti, YeniKayitKazanir_EskisininKalkmasiYenisiniSilmez) {
    auto eski = std::make_unique<QLabel>("eski");
    auto yeni = std::make_unique<QLabel>("yeni");
    tanitimHedefiYap(gosterilen(eski.get()), "ornekAnahtar");
    EXPECT_EQ(tanitimHedefiBul("ornekAnahtar"), eski.get());
    tanitimHedefiYap(gosterilen(yeni.get()), "ornekAnahtar");
    EXPECT_EQ(tanitimHedefiBul("ornekAnahtar"), yeni.get());
    eski.reset();
    EXPECT_EQ(tanitimHedefiBul("ornekAnahtar"), yeni.get());
    yeni.reset();
    EXPECT_EQ(tanitimHedefiBul("ornekAnahtar"), nullptr);
}

// Registration follows visibility: a target on a hidden page is not found, so the tour does not
// point at it.
TEST_F(HedefKaydiTesti, YalnizcaGosterilirkenKayitlidir) {
    QLabel hedef("hedef");
    tanitimHedefiYap(&hedef, "gizliAnahtar");
    EXPECT_EQ(tanitimHedefiBul("gizliAnahtar"), nullptr);
    hedef.show();
    EXPECT_EQ(tanitimHedefiBul("gizliAnahtar"), &hedef);
    hedef.hide();
    EXPECT_EQ(tanitimHedefiBul("gizliAnahtar"), nullptr);
}

TEST_F(HedefKaydiTesti, SarmalayiciAnahtarDegisinceEskiKaydiniBirakir) {
    // The wrapper becomes the parent of its content and registers itself, not the label.
    TanitimHedefi sarmal("ilkAnahtar", new QLabel("içerik"));
    sarmal.show();
    EXPECT_EQ(tanitimHedefiBul("ilkAnahtar"), &sarmal);
    EXPECT_EQ(sarmal.icerik()->parentWidget(), &sarmal);

    QLabel baska("başka");
    sarmal.setHedefAnahtari("ikinciAnahtar");
    EXPECT_EQ(tanitimHedefiBul("ilkAnahtar"), nullptr);
    EXPECT_EQ(tanitimHedefiBul("ikinciAnahtar"), &sarmal);

    // A newer registration of the old key survives when the wrapper moves on again.
    sarmal.setHedefAnahtari("ilkAnahtar");
    // The second widget takes over the key the wrapper still holds, so the wrapper's next change
    // of key must leave this entry alone.
    tanitimHedefiYap(gosterilen(&baska), "ilkAnahtar");
    sarmal.setHedefAnahtari("ucuncuAnahtar");
    EXPECT_EQ(tanitimHedefiBul("ilkAnahtar"), &baska);
    EXPECT_EQ(tanitimHedefiBul("ucuncuAnahtar"), &sarmal);
}

}  // namespace
