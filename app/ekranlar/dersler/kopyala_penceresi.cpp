/*
 * Offers the classes other than the source as chips and hands the picked ones to dersleriKopyala
 * on confirmation. The picks live in secili_, a set of class ids; the chips and the level button
 * both change that set and then call guncelle, which redraws the chips and the confirm button from
 * it. The dialog works on the classes as they were when it opened, and the school is touched only
 * in _kopyala.
 */
#include "ekranlar/dersler/kopyala_penceresi.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "bilesenler/akis_duzeni.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "ekranlar/dersler/ders_parcalari.h"
#include "veri/ders_kopyalama.h"
#include "veri/okul.h"
#include "veri/okul_durumu.h"
#include "veri/sirali_siniflar.h"

KopyalaPenceresi::KopyalaPenceresi(std::shared_ptr<OkulDurumu> durum, const Sinif& kaynak, QWidget* ebeveyn)
    : DuzenlemePenceresi(kaynak.ad + QStringLiteral(" derslerini kopyala"), new QWidget, {},
                         QStringLiteral("Kopyala"), genislik, nullptr, ebeveyn),
      durum_(std::move(durum)),
      kaynak_(kaynak) {
    setObjectName(QStringLiteral("kopyalaPenceresi"));
    for (const Sinif& s : siraliSiniflar(durum_->okul()))
        if (s.id != kaynak.id) hedefler_.append(s);
    // Collected from hedefler_, so the source is not in it; when no other class shares the level,
    // the button that picks the whole level is left out.
    QStringList ayniDuzey;
    for (const Sinif& s : hedefler_)
        if (s.duzey == kaynak.duzey) ayniDuzey << s.id;

    auto* duzen = sutun(icerik(), 0);
    auto* ust = new QHBoxLayout;
    ust->addWidget(yaziEtiketi(QStringLiteral("Hangi sınıflara?"), YaziTuru::kalin));
    ust->addStretch();
    if (!ayniDuzey.isEmpty()) {
        auto* hepsi = dugme(DugmeTuru::metin, QStringLiteral("Bütün %1. sınıfları seç").arg(kaynak.duzey));
        hepsi->setObjectName(QStringLiteral("duzeyiSec"));
        // The id list is captured by value because it is a local of the constructor. Ids are only
        // added, so chips picked from other levels stay picked.
        connect(hepsi, &QPushButton::clicked, this, [this, ayniDuzey] {
            for (const QString& id : ayniDuzey) secili_.insert(id);
            guncelle();
        });
        ust->addWidget(hepsi);
    }
    duzen->addLayout(ust);
    duzen->addSpacing(8);

    auto* cipKutusu = new QWidget(icerik());
    auto* akis = new AkisDuzeni(cipKutusu, 8, 8);
    for (const Sinif& s : hedefler_) {
        auto* c = new Cip(Cip::Tur::suzgec, s.ad, cipKutusu);
        c->setObjectName(QStringLiteral("hedef-") + s.id);
        connect(c, &Cip::clicked, this, [this, id = s.id](bool secili) { sec(id, secili); });
        akis->addWidget(c);
        cipler_.append(c);
    }
    duzen->addWidget(cipKutusu);
    duzen->addSpacing(14);

    ogretmenler_ = new QCheckBox(QStringLiteral("Öğretmenleri de kopyala"), icerik());
    ogretmenler_->setObjectName(QStringLiteral("ogretmenleriKopyala"));
    duzen->addWidget(ogretmenler_);
    auto* aciklama =
        yaziEtiketi(QStringLiteral("Genelde her şubeye farklı öğretmen girdiği için kapalı bırakın; "
                                   "sonra öğretmenleri seçersiniz."),
                    YaziTuru::kucuk, icerik());
    aciklama->setWordWrap(true);
    aciklama->setContentsMargins(28, 0, 0, 0);
    duzen->addWidget(aciklama);
    duzen->addSpacing(14);
    auto* not_ = yaziEtiketi(QStringLiteral("Hedef sınıfta aynı adlı ders varsa o ders atlanır."),
                             YaziTuru::kucuk, icerik());
    not_->setWordWrap(true);
    duzen->addWidget(not_);
    // Comes last, since it needs the chips; with nothing picked yet it leaves the dialog without a
    // confirm action.
    guncelle();
}

void KopyalaPenceresi::sec(const QString& id, bool secili) {
    if (secili)
        secili_.insert(id);
    else
        secili_.remove(id);
    guncelle();
}

void KopyalaPenceresi::guncelle() {
    // hedefler_ and cipler_ were filled in the same loop order, so index i is one class in both.
    for (int i = 0; i < cipler_.size(); ++i) cipler_[i]->setChecked(secili_.contains(hedefler_[i].id));
    if (secili_.isEmpty()) {
        onayDugmesi()->setText(QStringLiteral("Kopyala"));
        setOnayla({});
    } else {
        onayDugmesi()->setText(QStringLiteral("%1 sınıfa kopyala").arg(secili_.size()));
        setOnayla([this] { _kopyala(); });
    }
}

void KopyalaPenceresi::_kopyala() {
    if (secili_.isEmpty()) return;
    QList<Sinif> hedefler;
    // Walks hedefler_ rather than secili_, because a QSet has no order; the targets are passed on
    // in the order of the chips.
    for (const Sinif& s : hedefler_)
        if (secili_.contains(s.id)) hedefler.append(s);
    const int sayi = dersleriKopyala(*durum_, kaynak_, hedefler, ogretmenler_->isChecked());
    rotayiKapat(this, sayi);
}
