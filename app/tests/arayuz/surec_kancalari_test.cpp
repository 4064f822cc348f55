/*
 * Checks that the `SurecKancalari` listener puts hooks, theme, undo target, time scale and tour
 * back once a test ends. The first test only changes them and the second only looks, so the pair
 * means something only when both run in one process, in this order, with the listener registered.
 */
#include "surec_kancalari.h"

#include "arayuz_yardimci.h"
#include "tema/stil_sayfasi.h"
#include "tema/tema_modu.h"

namespace {

// Function objects held in a `std::function` cannot be compared with each other. A named type for
// each fake lets the second test ask `target_type()` whether it is still installed.
struct IsaretliAktarim {
    void operator()(const QUrl&, AktarimCevabi) const {}
};
struct IsaretliBaglanti {
    void operator()(const QUrl&, AcildiCevabi) const {}
};
struct IsaretliDosyaSecici {
    void operator()(QWidget*, YolCevabi) const {}
};
struct IsaretliKayitYeri {
    void operator()(QWidget*, const QString&, YolCevabi) const {}
};

struct DenemeHedefi : GeriAlHedefi {
    void klavyeIleGeriAl() override {}
    void klavyeIleYinele() override {}
};
// Lives for the whole program, because its address stays registered after the first test's body
// returns, until the listener releases it.
DenemeHedefi denemeHedefi;

class DenemeDiyaloglari : public DosyaDiyaloglari {
public:
    void acilacakDosyaSec(QWidget*, const QList<DosyaTuru>&, YolCevabi) override {}
    void kayitYeriSec(QWidget*, const QString&, const QList<DosyaTuru>&, YolCevabi) override {}
};

}  // namespace

// The two tests run in this order: the first leaves every hook set, the second finds none of it.
TEST(SurecKancalariTesti, BirTestHerKancayiKurar) {
    onayKancasi() = [](QWidget*, const OnayIstegi&, OnayCevabi cevap) { cevap(true); };
    platformServisleri().dosyaDiyaloglari = std::make_shared<DenemeDiyaloglari>();
    guncellemeAktarimi() = IsaretliAktarim{};
    baglantiAcici() = IsaretliBaglanti{};
    okulDosyasiSec() = IsaretliDosyaSecici{};
    kayitYeriSec() = IsaretliKayitYeri{};
    guncellemeDurumu().ayarla(Guncelleme{.surum = QStringLiteral("9.9.9")});
    etkinHedefAyarla(&denemeHedefi);
    temaModu().ayarla(TemaSecimi::koyu);
    temaUygula(true);
    zamanOlcegi() = 1;
    kendiligindenGitmeTutulur() = false;
    sonMebTuru() = OkulTuru::meslek;
    Tanitim::tur().baslat({TanitimAdimi{.adimBasligi = QStringLiteral("Adım")}});
    EXPECT_TRUE(Tanitim::tur().acik());
}

TEST(SurecKancalariTesti, SonrakiTestKancalariBastakiGibiBulur) {
    // These two hooks start out empty, so being empty again is enough and no marker type is
    // needed.
    EXPECT_FALSE(onayKancasi());
    EXPECT_EQ(platformServisleri().dosyaDiyaloglari, nullptr);
    EXPECT_NE(guncellemeAktarimi().target_type(), typeid(IsaretliAktarim));
    EXPECT_NE(baglantiAcici().target_type(), typeid(IsaretliBaglanti));
    EXPECT_NE(okulDosyasiSec().target_type(), typeid(IsaretliDosyaSecici));
    EXPECT_NE(kayitYeriSec().target_type(), typeid(IsaretliKayitYeri));
    EXPECT_FALSE(guncellemeDurumu().deger().has_value());
    EXPECT_EQ(etkinHedef(), nullptr);
    EXPECT_EQ(temaModu().deger(), TemaSecimi::sistem);
    EXPECT_FALSE(palet().koyu);
    // Exact comparison is fine here: the listener assigns this very constant, with no arithmetic
    // between.
    EXPECT_EQ(zamanOlcegi(), testZamanOlcegi);
    EXPECT_TRUE(kendiligindenGitmeTutulur());
    EXPECT_FALSE(sonMebTuru().has_value());
    EXPECT_FALSE(Tanitim::tur().acik());
}
