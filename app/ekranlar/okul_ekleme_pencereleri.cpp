/*
 * Builds two dialogs that hand their answer to rotayiKapat and save nothing themselves. In the
 * new-school dialog the day and hour choices are written to members as they are made, while
 * adDegisti sets or removes the confirm action as the name changes; _olustur then gathers
 * everything into an Okul. In the sample dialog each card closes the window with its own index,
 * and the confirm button closes it with no answer.
 */
#include "ekranlar/okul_ekleme_pencereleri.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "bilesenler/basilir_kart.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "tema/stil_sayfasi.h"
#include "tevrine_motor/senaryolar.h"
#include "veri/kimlik.h"

namespace {

// Both the button labels and the chosen value are read from here by position, so they stay in
// step. The preselected position 2 and the initial saatSayisi_ of 8 rely on this order and have to
// change with it.
constexpr int saatSecenekleri[] = {6, 7, 8, 9, 10};

// A tappable row of the sample list.
class ProfilKarti : public BasilirKart {
public:
    ProfilKarti(const tevrine_motor::OkulProfili& profil, std::function<void()> basildi, QWidget* ebeveyn)
        : BasilirKart(std::move(basildi), ebeveyn) {
        setProperty("kart", true);
        auto* satir = new QHBoxLayout(this);
        satir->setContentsMargins(16, 10, 12, 10);
        satir->setSpacing(14);
        const Simge simgesi = profil.mtal ? Simge::makine : Simge::okul;
        satir->addWidget(new SimgeGorunumu(
            simgesi, [] { return sema().birincil; }, 24, this));
        auto* yazilar = new QVBoxLayout;
        yazilar->setSpacing(2);
        yazilar->addWidget(yaziEtiketi(QString::fromStdString(profil.ad), YaziTuru::kalin, this));
        yazilar->addWidget(
            yaziEtiketi(QStringLiteral("Günde %1 ders saati").arg(profil.saatSayisi), YaziTuru::soluk, this));
        // The stretch gives the texts the spare width, which keeps the arrow at the right edge.
        satir->addLayout(yazilar, 1);
        satir->addWidget(new SimgeGorunumu(
            Simge::ileri, [] { return palet().solukYazi; }, 20, this));
    }

protected:
    // Down and Up go to the next and the previous sample, as in a list; at the ends they stay.
    void keyPressEvent(QKeyEvent* olay) override {
        const int adim = olay->key() == Qt::Key_Down ? 1 : olay->key() == Qt::Key_Up ? -1 : 0;
        // Arrow keys can carry the keypad modifier, on macOS for one, so it is ignored. With
        // Shift, Ctrl or another modifier the key goes to the base class, as do all other keys.
        if (adim == 0 || (olay->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return BasilirKart::keyPressEvent(olay);
        // The cards are siblings, created in the order they are shown, so a position in this list
        // is a position on screen. A card placed inside another container would drop out of the
        // walk.
        const auto kartlar = parentWidget()->findChildren<ProfilKarti*>(Qt::FindDirectChildrenOnly);
        const qsizetype sira = kartlar.indexOf(this) + adim;
        // At an end the key is used up without moving: Down on the last of three cards gives
        // position 3, which is out of range.
        if (sira < 0 || sira >= kartlar.size()) return;
        kartlar[sira]->setFocus(adim > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        gorunureKaydir(kartlar[sira]);
    }
};

// Runs as an argument to the base constructor, before the window is ready, so the body starts
// without a parent and the cards close the window through the body.
QWidget* ornekGovdesi() {
    auto* govde = new QWidget;
    auto* duzen = new QVBoxLayout(govde);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(10);
    auto* not_ =
        yaziEtiketi(QStringLiteral("Bu okullar deneme içindir; adlar ve dersler uydurmadır. İstediğiniz "
                                   "kadar değiştirip silebilirsiniz."),
                    YaziTuru::soluk, govde);
    not_->setWordWrap(true);
    duzen->addWidget(not_);
    const auto& profiller = tevrine_motor::ornekProfiller();
    // OrnekPenceresi focuses the first card without a test, so at least one profile is needed.
    for (int i = 0; i < static_cast<int>(profiller.size()); ++i) {
        // The index is captured by value, so each card keeps its own; it is the answer the caller
        // looks up in ornekProfiller.
        auto* kart = new ProfilKarti(
            profiller[i], [govde, i] { rotayiKapat(govde, i); }, govde);
        kart->setObjectName(QStringLiteral("ornek-%1").arg(QString::fromStdString(profiller[i].kimlik)));
        duzen->addWidget(kart);
    }
    return govde;
}

}  // namespace

YeniOkulPenceresi::YeniOkulPenceresi(QWidget* ebeveyn)
    : DuzenlemePenceresi(QStringLiteral("Yeni okul"), new QWidget, {}, QStringLiteral("Oluştur"), genislik,
                         nullptr, ebeveyn) {
    setObjectName(QStringLiteral("yeniOkulPenceresi"));
    auto* duzen = new QVBoxLayout(icerik());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(formAraligi);

    adAlani_ = new QLineEdit(icerik());
    adAlani_->setObjectName(QStringLiteral("okulAdi"));
    adAlani_->setPlaceholderText(QStringLiteral("Ör. Atatürk Anadolu Lisesi"));
    connect(adAlani_, &QLineEdit::textChanged, this, &YeniOkulPenceresi::adDegisti);
    duzen->addWidget(new FormSatiri(QStringLiteral("Okulun adı"), std::nullopt, adAlani_));

    auto* gunler = new BolumluDugme({QStringLiteral("5 gün"), QStringLiteral("6 gün")}, icerik());
    gunler->setObjectName(QStringLiteral("gunSayisi"));
    // Position 0 has to agree with the initial gunSayisi_ of 5, which holds when the user never
    // touches the control. Position 1 gives 5 + 1 = 6.
    gunler->setSecili(0);
    connect(gunler, &BolumluDugme::secildi, this, [this](int sira) { gunSayisi_ = 5 + sira; });
    duzen->addWidget(new FormSatiri(QStringLiteral("Haftada kaç gün ders var?"), std::nullopt, gunler));

    QStringList saatYazilari;
    for (int saat : saatSecenekleri) saatYazilari << QString::number(saat);
    auto* saatler = new BolumluDugme(saatYazilari, icerik());
    saatler->setObjectName(QStringLiteral("saatSayisi"));
    saatler->setSecili(2);
    connect(saatler, &BolumluDugme::secildi, this, [this](int sira) { saatSayisi_ = saatSecenekleri[sira]; });
    duzen->addWidget(new FormSatiri(QStringLiteral("Günde kaç ders saati var?"),
                                    QStringLiteral("En uzun gününüzü seçin. Daha kısa günler için sonra "
                                                   "saatleri kapatabilirsiniz."),
                                    saatler));
    adAlani_->setFocus();
}

QString YeniOkulPenceresi::ad() const { return adAlani_->text(); }

// A name of spaces alone counts as empty, so it leaves the button without an action.
void YeniOkulPenceresi::adDegisti() {
    if (ad().trimmed().isEmpty())
        setOnayla({});
    else
        setOnayla([this] { _olustur(); });
}

// Public, so it can be called without the button; it therefore trims and tests the name itself and
// does nothing when it is blank.
void YeniOkulPenceresi::_olustur() {
    const QString temiz = ad().trimmed();
    if (temiz.isEmpty()) return;
    auto okul = std::make_shared<Okul>();
    okul->id = yeniKimlik(QStringLiteral("okul"));
    okul->ad = temiz;
    okul->gunSayisi = gunSayisi_;
    okul->saatSayisi = saatSayisi_;
    okul->guncelleme = Zaman::simdi();
    // The variant holds a share of the school, which thus outlives this window. The receiver has
    // to read it as OkulPayi, the exact type stored.
    rotayiKapat(this, QVariant::fromValue(okul));
}

OrnekPenceresi::OrnekPenceresi(QWidget* ebeveyn)
    : DuzenlemePenceresi(QStringLiteral("Örnek okul seçin"), ornekGovdesi(), {}, QStringLiteral("Kapat"),
                         genislik, nullptr, ebeveyn) {
    setObjectName(QStringLiteral("ornekPenceresi"));
    // The keyboard starts on the list, where Down and Up go.
    findChild<ProfilKarti*>()->setFocus();
    // No value is passed, which differs from 0, the first sample: a caller has to test that there
    // is an answer before reading it as a number.
    setOnayla([this] { rotayiKapat(this); });
}
