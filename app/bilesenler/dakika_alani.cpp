/*
 * Checks each edit of a minutes field and reports usable values to its owner through a callback. A
 * keystroke reaches _degisti, which reads the text with okunan and either shows the range as an
 * error or calls the callback. After construction the stored value is changed only by setDeger, so
 * the owner has to pass an accepted value back. The text setDeger writes raises no textEdited, so
 * the two directions do not loop.
 */
#include "bilesenler/dakika_alani.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVBoxLayout>

#include "bilesenler/stil.h"

namespace {

constexpr int dakikaAlaniGenisligi = 130;

}  // namespace

DakikaAlani::DakikaAlani(const QString& etiket, int deger, int enKucuk, int enBuyuk, Degisti degisti,
                         QWidget* ebeveyn)
    : QWidget(ebeveyn),
      deger_(deger),
      enKucuk_(enKucuk),
      enBuyuk_(enBuyuk),
      degisti_(std::move(degisti)),
      yazi_(new QLineEdit(QString::number(deger), this)),
      hataYazisi_(yaziEtiketi(QString(), YaziTuru::kucuk, this)) {
    setObjectName(QStringLiteral("dakikaAlani"));
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(4);
    QLabel* baslik = yaziEtiketi(etiket, YaziTuru::soluk, this);
    // The caption above names the field for a screen reader.
    baslik->setBuddy(yazi_);
    duzen->addWidget(baslik);

    yazi_->setObjectName(QStringLiteral("dakikaYazisi"));
    yazi_->setFixedWidth(dakikaAlaniGenisligi);
    yazi_->setMaxLength(3);
    yazi_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), yazi_));
    yazi_->setInputMethodHints(Qt::ImhDigitsOnly);
    auto* sonek = yaziEtiketi(QStringLiteral("dakika"), YaziTuru::soluk, yazi_);
    sonek->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* icDuzen = new QHBoxLayout(yazi_);
    icDuzen->setContentsMargins(0, 0, 12, 0);
    icDuzen->addStretch(1);
    icDuzen->addWidget(sonek);
    // The suffix lies inside the line edit, so the text area is cut back by its width plus 4 to
    // keep it from reaching beneath the word.
    yazi_->setTextMargins(0, 0, sonek->sizeHint().width() + 4, 0);
    connect(yazi_, &QLineEdit::textEdited, this, &DakikaAlani::_degisti);
    duzen->addWidget(yazi_);

    hataYazisi_->setObjectName(QStringLiteral("dakikaHatasi"));
    hataYazisi_->setProperty("yazi", "hata");
    // The error line keeps its room while empty, so fields in a row stay level as errors come and go.
    yeriniTut(hataYazisi_);
    hataYazisi_->hide();
    duzen->addWidget(hataYazisi_);
}

std::optional<int> DakikaAlani::okunan() const {
    bool sayi = false;
    const int v = yazi_->text().toInt(&sayi);
    if (!sayi) return std::nullopt;
    return v;
}

void DakikaAlani::_degisti(const QString&) {
    const std::optional<int> v = okunan();
    // With a range of 5 to 120 and 30 stored, typing 4 shows "5–120 dk", while 45 clears the error
    // and calls the callback with 45.
    if (!v || *v < enKucuk_ || *v > enBuyuk_) {
        hataGoster(QStringLiteral("%1–%2 dk").arg(enKucuk_).arg(enBuyuk_));
        return;
    }
    hataGoster(std::nullopt);
    if (*v != deger_ && degisti_) degisti_(*v);
}

void DakikaAlani::setDeger(int deger) {
    if (deger == deger_) return;
    deger_ = deger;
    // A text of "045" already reads as 45, so it stays as typed.
    if (okunan() == deger) return;
    yazi_->setText(QString::number(deger));
    hataGoster(std::nullopt);
}

void DakikaAlani::hataGoster(std::optional<QString> hata) {
    if (hata == hata_) return;
    hata_ = std::move(hata);
    hataYazisi_->setText(hata_.value_or(QString()));
    hataYazisi_->setVisible(hata_.has_value());
    yazi_->setProperty("hata", hata_.has_value());
    // Style rules that select on a property are not applied again when it changes; unpolish and
    // polish force that.
    yazi_->style()->unpolish(yazi_);
    yazi_->style()->polish(yazi_);
}
