#include "bilesenler/duzenleme_penceresi.h"

#include <QChildEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "bilesenler/bildirim.h"
#include "bilesenler/cip.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/oneri_listesi.h"
#include "bilesenler/stil.h"

namespace {

constexpr char izlenenOzellik[] = "degisimIzleniyor";

}  // namespace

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
    izle(icerik);
}

// A body built before the frame is watched whole from the start; a part added later, once it is
// polished under a watched parent (its own children were polished before it).
bool DuzenlemePenceresi::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::ChildPolished && !duzenlendi_)
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(olay)->child())) izle(w);
    return PencereKutusu::eventFilter(nesne, olay);
}

// Only what the user does counts: these signals do not come from the dialog's own setting of a value.
void DuzenlemePenceresi::izle(QWidget* kok) {
    QList<QWidget*> liste = kok->findChildren<QWidget*>();
    liste.prepend(kok);
    for (QWidget* w : std::as_const(liste)) {
        if (w->property(izlenenOzellik).toBool()) continue;
        w->setProperty(izlenenOzellik, true);
        w->installEventFilter(this);
        const auto isaretle = [this] { duzenlendi(); };
        if (auto* cip = qobject_cast<Cip*>(w)) connect(cip, &Cip::silindi, this, isaretle);
        // A suggestion taken writes its field as the program does, with no edit signal of the field's.
        if (auto* oneriler = qobject_cast<OneriListesi*>(w))
            connect(oneriler, &OneriListesi::secildi, this, isaretle);
        if (auto* d = qobject_cast<QAbstractButton*>(w))
            connect(d, &QAbstractButton::clicked, this, isaretle);
        else if (auto* alan = qobject_cast<QLineEdit*>(w))
            connect(alan, &QLineEdit::textEdited, this, isaretle);
        else if (auto* secim = qobject_cast<QComboBox*>(w))
            connect(secim, &QComboBox::activated, this, isaretle);
        else if (auto* metin = qobject_cast<QPlainTextEdit*>(w))
            connect(metin, &QPlainTextEdit::modificationChanged, this, [this](bool var) {
                if (var) duzenlendi();
            });
    }
}

void DuzenlemePenceresi::duzenlendi() {
    if (duzenlendi_) return;
    duzenlendi_ = true;
    if (Rota* rota = Gezgin::rotasi(this)) rota->setDisaBasincaKapanir(false);
}

void DuzenlemePenceresi::setOnayla(std::function<void()> onayla) {
    onayla_ = std::move(onayla);
    onayDugmesi_->setEnabled(static_cast<bool>(onayla_));
}
