#include "ekranlar/okul_ekrani.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "bilesenler/bildirim.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/gezinme_dugmesi.h"
#include "bilesenler/kisaltma.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "bilesenler/tanitim.h"
#include "ekranlar/bolum_sayfalari.h"
#include "tema/stil_sayfasi.h"
#include "tema/tema_modu.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"

namespace {

constexpr std::array<Simge, bolumSayisi> bolumSimgeleri = {
    Simge::okul, Simge::kisiler, Simge::kisi, Simge::oda, Simge::kitap, Simge::takvim, Simge::kalkan,
};

}  // namespace

OkulEkrani::OkulEkrani(std::shared_ptr<Okul> okul, Depo& depo, QWidget* ebeveyn)
    : OkulEkrani(okul, std::make_shared<OkulDurumu>(okul, depo), ebeveyn) {}

OkulEkrani::OkulEkrani(std::shared_ptr<Okul> okul, std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn)
    : QWidget(ebeveyn), okul_(std::move(okul)), _durum(std::move(durum)), _sayfa(_baslangicSayfasi(*okul_)) {
    setObjectName(QStringLiteral("okulEkrani"));
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(0);
    duzen->addWidget(baslikCubugu());
    duzen->addWidget(ayirici());

    auto* govde = new QHBoxLayout;
    govde->setSpacing(0);
    ray_ = new QFrame(this);
    ray_->setObjectName(QStringLiteral("bolumRayi"));
    ray_->setProperty("yuzeyZemini", true);
    ray_->setProperty("okumaBlogu", true);
    auto* rayDuzeni = new QVBoxLayout(ray_);
    rayDuzeni->setContentsMargins(6, 12, 6, 12);
    rayDuzeni->setSpacing(4);
    rayDuzeni->addStretch();
    govde->addWidget(ray_);
    rayAyirici_ = ayirici(Qt::Vertical, this);
    govde->addWidget(rayAyirici_);
    sayfaYeri_ = new QVBoxLayout;
    sayfaYeri_->setContentsMargins(0, 0, 0, 0);
    govde->addLayout(sayfaYeri_, 1);
    duzen->addLayout(govde, 1);

    altAyirici_ = ayirici(Qt::Horizontal, this);
    duzen->addWidget(altAyirici_);
    altCubuk_ = new QFrame(this);
    altCubuk_->setObjectName(QStringLiteral("bolumCubugu"));
    altCubuk_->setProperty("yuzeyZemini", true);
    auto* altDuzen = new QHBoxLayout(altCubuk_);
    altDuzen->setContentsMargins(4, 4, 4, 4);
    altDuzen->setSpacing(0);
    duzen->addWidget(altCubuk_);
    gezinmeyiKur();

    connect(_durum.get(), &OkulDurumu::degisti, this, &OkulEkrani::guncelle);
    connect(&temaModu(), &TemaModu::paletDegisti, this, &OkulEkrani::guncelle);
    etkinHedefAyarla(this);
    guncelle();
    sayfayiKur();
}

OkulEkrani::~OkulEkrani() {
    etkinHedefiBirak(this);
    // The pages share the edit state and go after this body: what they change on their way out is not
    // shown here any more. The state ends with its last owner.
    disconnect(_durum.get(), nullptr, this, nullptr);
}

Bolum OkulEkrani::_baslangicSayfasi(const Okul& okul) {
    if (okul.program || !okul.dersler.isEmpty()) return Bolum::program;
    if (okul.siniflar.isEmpty()) return Bolum::genel;
    if (okul.ogretmenler.isEmpty()) return Bolum::ogretmenler;
    return Bolum::dersler;
}

bool OkulEkrani::_tamam(Bolum bolum) const {
    const Okul& o = *okul_;
    switch (bolum) {
        case Bolum::genel:
            return !o.ad.trimmed().isEmpty();
        case Bolum::siniflar:
            return !o.siniflar.isEmpty();
        case Bolum::ogretmenler:
            return !o.ogretmenler.isEmpty();
        case Bolum::derslikler:
            return !o.derslikler.isEmpty();
        case Bolum::dersler: {
            // One pass over the lessons: a school may have hundreds of classes.
            const QHash<QString, int> saatler = o.sinifSaatleri();
            return !o.siniflar.isEmpty() &&
                   std::all_of(o.siniflar.begin(), o.siniflar.end(),
                               [&saatler](const Sinif& s) { return saatler.value(s.id) > 0; });
        }
        case Bolum::program:
            return o.program && o.program->tamam() && !_durum->programEski();
        case Bolum::nobet:
            return !o.nobet.bosMu();
    }
    return false;
}

QWidget* OkulEkrani::baslikCubugu() {
    auto* cubuk = new QFrame(this);
    cubuk->setObjectName(QStringLiteral("baslikCubugu"));
    cubuk->setProperty("yuzeyZemini", true);
    auto* satir = new QHBoxLayout(cubuk);
    satir->setContentsMargins(8, 6, 16, 6);
    satir->setSpacing(6);

    auto* geriDon = simgeDugmesi(Simge::geri, QStringLiteral("Okullara dön"), cubuk);
    geriDon->setObjectName(QStringLiteral("geriDon"));
    tanitimHedefiYap(geriDon, QStringLiteral("geriDon"));
    connect(geriDon, &QToolButton::clicked, this, [this] { rotayiKapat(this); });
    satir->addWidget(geriDon);

    baslik_ = yaziEtiketi(QString(), YaziTuru::baslik, cubuk);
    baslik_->setObjectName(QStringLiteral("okulBasligi"));
    baslik_->setMinimumWidth(40);
    baslik_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    baslik_->installEventFilter(this);
    satir->addWidget(baslik_, 1);

    geriAlDugmesi_ = simgeDugmesi(Simge::geriAl, QStringLiteral("Geri al (%1)").arg(geriAlKisayolu), cubuk);
    geriAlDugmesi_->setObjectName(QStringLiteral("geriAl"));
    // The shortcut is for the eye; a screen reader says the action.
    geriAlDugmesi_->setAccessibleName(QStringLiteral("Geri al"));
    tanitimHedefiYap(geriAlDugmesi_, QStringLiteral("geriAl"));
    connect(geriAlDugmesi_, &QToolButton::clicked, this, &OkulEkrani::_geriAl);
    satir->addWidget(geriAlDugmesi_);
    yineleDugmesi_ = simgeDugmesi(Simge::yinele, QStringLiteral("Yinele (%1)").arg(yineleKisayolu), cubuk);
    yineleDugmesi_->setObjectName(QStringLiteral("yinele"));
    yineleDugmesi_->setAccessibleName(QStringLiteral("Yinele"));
    connect(yineleDugmesi_, &QToolButton::clicked, this, &OkulEkrani::_yinele);
    satir->addWidget(yineleDugmesi_);

    auto* kayit = new QWidget(cubuk);
    kayit->setObjectName(QStringLiteral("kayitDurumu"));
    auto* kayitSatiri = new QHBoxLayout(kayit);
    kayitSatiri->setContentsMargins(8, 0, 0, 0);
    kayitSatiri->setSpacing(4);
    kayitSimgesi_ = new QLabel(kayit);
    kayitSimgesi_->setObjectName(QStringLiteral("kayitSimgesi"));
    kayitYazisi_ = yaziEtiketi(QString(), YaziTuru::kucuk, kayit);
    kayitYazisi_->setObjectName(QStringLiteral("kayitYazisi"));
    kayitSatiri->addWidget(kayitSimgesi_);
    kayitSatiri->addWidget(kayitYazisi_);
    satir->addWidget(kayit);
    return cubuk;
}

bool OkulEkrani::dagitimSuruyor() const { return _durum->dagitimBaslangici().has_value(); }

void OkulEkrani::basligiYaz() {
    const QString ad = okul_->ad.isEmpty() ? QStringLiteral("Okul") : okul_->ad;
    baslik_->setToolTip(yaziBasi(ad));
    // The screen, while it holds the focus itself (as its list is built anew), is heard as its school.
    setAccessibleName(ad);
    baslik_->setText(kisalt(baslik_->fontMetrics(), ad, std::max(40, baslik_->width())));
}

void OkulEkrani::guncelle() {
    basligiYaz();

    geriAlDugmesi_->setEnabled(_durum->geriAlinabilir() && !dagitimSuruyor());
    yineleDugmesi_->setEnabled(_durum->yinelenebilir() && !dagitimSuruyor());

    if (_durum->kayitHatasi()) {
        kayitSimgesi_->setPixmap(simge(Simge::bulutYok, palet().hata).pixmap(18, 18));
        kayitSimgesi_->parentWidget()->setToolTip(
            duzIpucu(QStringLiteral("Kaydedilemedi, tekrar denenecek\n") + *_durum->kayitHatasi()));
        kayitYazisi_->clear();
        kayitYazisi_->hide();
    } else {
        const bool bekliyor = _durum->kaydedilmemis();
        kayitSimgesi_->setPixmap(
            simge(bekliyor ? Simge::esitle : Simge::onay, palet().solukYazi).pixmap(14, 14));
        kayitSimgesi_->parentWidget()->setToolTip(QString());
        kayitYazisi_->setText(bekliyor ? QStringLiteral("Kaydediliyor") : QStringLiteral("Kaydedildi"));
        kayitYazisi_->show();
    }
    gezinmeyiGuncelle();
}

void OkulEkrani::gezinmeyiKur() {
    for (int i = 0; i < bolumSayisi; ++i) {
        const Bolum bolum = bolumSirada(i);
        auto* d = new GezinmeDugmesi(bolumSimgeleri[i], bolumAdi(bolum), ray_);
        d->setObjectName(QStringLiteral("bolum-%1").arg(i));
        tanitimHedefiYap(d->simgeYeri(), d->objectName());
        connect(d, &QAbstractButton::clicked, this, [this, bolum] { _git(bolum); });
        static_cast<QBoxLayout*>(ray_->layout())->insertWidget(i, d);
        bolumDugmeleri_.append(d);
    }
}

// The buttons stay the same objects: a layout change moves them between the rail and the bar, and
// every other change only sets their state.
void OkulEkrani::gezinmeyiGuncelle() {
    const bool dar = width() < genisEsik;
    if (dar != dar_ || !gezinmeYerlesti_) {
        dar_ = dar;
        gezinmeYerlesti_ = true;
        auto* hedef = static_cast<QBoxLayout*>((dar_ ? altCubuk_ : ray_)->layout());
        for (int i = 0; i < bolumSayisi; ++i) {
            GezinmeDugmesi* d = bolumDugmeleri_[i];
            d->setCubukta(dar_);
            d->setEtiketGorunur(!dar_);
            ray_->layout()->removeWidget(d);
            altCubuk_->layout()->removeWidget(d);
            if (dar_)
                hedef->addWidget(d, 1);
            else
                hedef->insertWidget(i, d);
        }
        ray_->setVisible(!dar_);
        rayAyirici_->setVisible(!dar_);
        altAyirici_->setVisible(dar_);
        altCubuk_->setVisible(dar_);
    }
    for (int i = 0; i < bolumSayisi; ++i) {
        GezinmeDugmesi* d = bolumDugmeleri_[i];
        d->setSecili(bolumSirada(i) == _sayfa);
        d->setTamam(_tamam(bolumSirada(i)));
    }
}

void OkulEkrani::sayfayiKur() {
    // The old page stays a hidden child until it is deleted and the new one is born in place: a page
    // moved in or out of the screen would have every widget of it styled again.
    if (sayfaKutusu_) {
        // A control of the old page that led here (a problem row, the next-step strip) goes with it:
        // the focus goes to the section now shown, where it would start, not where the toolkit hands it.
        if (sayfaKutusu_->isAncestorOf(QApplication::focusWidget()))
            bolumDugmeleri_[bolumSirasi(_sayfa)]->setFocus(Qt::OtherFocusReason);
        sayfaKutusu_->hide();
        sayfaYeri_->removeWidget(sayfaKutusu_);
        sayfaKutusu_->deleteLater();
    }
    sayfaKutusu_ = bolumSayfasi(
        _sayfa, _durum, [this](Bolum bolum) { _git(bolum); }, this);
    sayfaYeri_->addWidget(sayfaKutusu_);
}

void OkulEkrani::_git(Bolum bolum) {
    if (bolum == _sayfa) return gezinmeyiGuncelle();
    _sayfa = bolum;
    gezinmeyiGuncelle();
    sayfayiKur();
}

void OkulEkrani::_geriAl() {
    if (dagitimSuruyor()) return;
    if (_durum->geriAl()) bildir(this, QStringLiteral("Geri alındı."));
}

void OkulEkrani::_yinele() {
    if (dagitimSuruyor()) return;
    if (_durum->yinele()) bildir(this, QStringLiteral("Yinelendi."));
}

bool OkulEkrani::_ondeMi() const { return Gezgin::tuslaraAcik(this); }

void OkulEkrani::klavyeIleGeriAl() {
    if (_ondeMi()) _geriAl();
}

void OkulEkrani::klavyeIleYinele() {
    if (_ondeMi()) _yinele();
}

bool OkulEkrani::eventFilter(QObject* nesne, QEvent* olay) {
    // The title is cut to the width the bar leaves it, known only once the bar is laid out.
    if (nesne == baslik_ && olay->type() == QEvent::Resize) basligiYaz();
    return QWidget::eventFilter(nesne, olay);
}

void OkulEkrani::resizeEvent(QResizeEvent* olay) {
    QWidget::resizeEvent(olay);
    if ((olay->size().width() < genisEsik) != dar_) gezinmeyiGuncelle();
}

// The screen opens with the focus on the section it shows, where the keyboard finds its way on.
void OkulEkrani::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    if (odaklandi_) return;
    odaklandi_ = true;
    bolumDugmeleri_[bolumSirasi(_sayfa)]->setFocus(Qt::OtherFocusReason);
}
