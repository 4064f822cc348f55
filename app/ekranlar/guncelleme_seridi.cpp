#include "ekranlar/guncelleme_seridi.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/stil.h"
#include "ekranlar/baglanti_acici.h"
#include "tema.h"
#include "veri/guncelleme.h"
#include "veri/surum.h"

namespace {

constexpr int simgeBoyu = 28;
constexpr qreal koseYaricapi = 12;

QLabel* satir(const QString& metin, YaziTuru tur, const QString& ad, QWidget* ebeveyn) {
    QLabel* etiket = yaziEtiketi(metin, tur, ebeveyn);
    etiket->setObjectName(ad);
    etiket->setWordWrap(true);
    return etiket;
}

}  // namespace

GuncellemeSeridi::GuncellemeSeridi(QWidget* ebeveyn) : QFrame(ebeveyn) {
    setObjectName(QStringLiteral("guncellemeSeridi"));
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(16, 14, 16, 12);
    duzen->setSpacing(14);
    auto* simgesi = new QLabel(this);
    simgesi->setPixmap(simge(Simge::esitle, QColor(tohumRengi)).pixmap(simgeBoyu, simgeBoyu));
    simgesi->setFixedSize(simgeBoyu, simgeBoyu);
    duzen->addWidget(simgesi, 0, Qt::AlignTop);

    auto* sutun = new QVBoxLayout;
    sutun->setSpacing(4);
    duzen->addLayout(sutun, 1);
    baslik_ = satir({}, YaziTuru::kalin, QStringLiteral("guncellemeBasligi"), this);
    sutun->addWidget(baslik_);
    sutun->addWidget(
        satir(QStringLiteral("Şu an kullandığınız: ") + calisanSurum +
                  QStringLiteral(". \"İndir\" deyince yeni sürüm tarayıcıda iner; indirilen paketi "
                                 "açıp Tevrine'yi kurun. Okullarınız yerinde kalır."),
              YaziTuru::govde, QStringLiteral("guncellemeAciklamasi"), this));
    for (int i = 0; i < enFazlaNot; ++i) {
        notlar_.append(satir({}, YaziTuru::govde, QStringLiteral("guncellemeNotu"), this));
        sutun->addWidget(notlar_.back());
    }

    auto* dugmeler = new QWidget(this);
    auto* akis = new AkisDuzeni(dugmeler, 8, 8);
    akis->setContentsMargins(0, 6, 0, 0);
    QPushButton* indir = dugme(DugmeTuru::dolu, QStringLiteral("İndir"), Simge::indir, dugmeler);
    indir->setObjectName(QStringLiteral("guncellemeIndir"));
    connect(indir, &QPushButton::clicked, this, &GuncellemeSeridi::_guncelle);
    akis->addWidget(indir);
    QPushButton* sonraDugmesi = dugme(DugmeTuru::metin, QStringLiteral("Sonra"), std::nullopt, dugmeler);
    sonraDugmesi->setObjectName(QStringLiteral("guncellemeSonra"));
    connect(sonraDugmesi, &QPushButton::clicked, this, &GuncellemeSeridi::sonra);
    akis->addWidget(sonraDugmesi);
    sutun->addWidget(dugmeler);

    connect(&guncellemeDurumu(), &GuncellemeDurumu::degisti, this, &GuncellemeSeridi::_degisti);
    goster();
}

void GuncellemeSeridi::paintEvent(QPaintEvent*) {
    QPainter ressam(this);
    ressam.setRenderHint(QPainter::Antialiasing);
    ressam.setPen(QPen(saydam(QColor(tohumRengi), 0.35), 1));
    ressam.setBrush(palet().bilgiZemini);
    ressam.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), koseYaricapi, koseYaricapi);
}

void GuncellemeSeridi::_degisti() {
    _gizli = false;
    goster();
}

void GuncellemeSeridi::goster() {
    const std::optional<Guncelleme>& teklif = guncellemeDurumu().deger();
    if (!teklif || _gizli) {
        hide();
        return;
    }
    adres_ = teklif->adres;
    baslik_->setText(QStringLiteral("Yeni sürüm hazır: Tevrine ") + teklif->surum);
    for (int i = 0; i < notlar_.size(); ++i) {
        const bool var = i < teklif->notlar.size();
        notlar_[i]->setText(var ? QStringLiteral("•  ") + teklif->notlar[i] : QString());
        notlar_[i]->setVisible(var);
    }
    show();
}

void GuncellemeSeridi::_guncelle() { baglantiyiAc(this, adres_); }

void GuncellemeSeridi::sonra() {
    _gizli = true;
    goster();
}
