#include "bilesenler/duzenleme_penceresi.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "bilesenler/bildirim.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/stil.h"

DuzenlemePenceresi::DuzenlemePenceresi(const QString& baslik, QWidget* icerik, std::function<void()> onayla,
                                       const QString& onayYazisi, int genislik, QWidget* ekDugme,
                                       QWidget* ebeveyn)
    : PencereKutusu(baslik, icerik, genislik, {.kapatDugmesi = true, .ayirici = true}, ebeveyn),
      onayDugmesi_(dugme(DugmeTuru::dolu, onayYazisi, std::nullopt, this)),
      vazgecDugmesi_(dugme(DugmeTuru::metin, QStringLiteral("Vazgeç"), std::nullopt, this)) {
    setObjectName(QStringLiteral("duzenlemePenceresi"));
    if (ekDugme) altSatir()->addWidget(ekDugme);
    altSatir()->addStretch(1);
    vazgecDugmesi_->setObjectName(QStringLiteral("vazgec"));
    connect(vazgecDugmesi_, &QPushButton::clicked, this, [this] { rotayiKapat(this); });
    altSatir()->addWidget(vazgecDugmesi_);
    onayDugmesi_->setObjectName(QStringLiteral("onayla"));
    connect(onayDugmesi_, &QPushButton::clicked, this, [this] {
        // A copy: the action may replace itself or close the dialog.
        if (const auto onayla = onayla_) korumali(this, QStringLiteral("İşlem tamamlanamadı"), onayla);
    });
    altSatir()->addWidget(onayDugmesi_);
    setAnaDugme(onayDugmesi_);
    setOnayla(std::move(onayla));
}

void DuzenlemePenceresi::setOnayla(std::function<void()> onayla) {
    onayla_ = std::move(onayla);
    onayDugmesi_->setEnabled(static_cast<bool>(onayla_));
}
