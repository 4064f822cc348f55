/*
 * Stacks a given text field over its error label and switches both between the normal and the
 * wrong state. The field is reparented to this widget, which then owns it.
 */
#include "bilesenler/hatali_alan.h"

#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "bilesenler/stil.h"

HataliAlan::HataliAlan(QLineEdit* alan, const QString& hata, QWidget* ebeveyn)
    : QWidget(ebeveyn), alan_(alan), hata_(yaziEtiketi(hata, YaziTuru::normal, this)) {
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(4);
    alan_->setParent(this);
    duzen->addWidget(alan_);
    hata_->setObjectName(alan_->objectName() + QStringLiteral("Hatasi"));
    hata_->setProperty("yazi", "hata");
    yeriniTut(hata_);
    hata_->hide();
    duzen->addWidget(hata_);
}

void HataliAlan::setHatali(bool hatali) {
    hata_->setVisible(hatali);
    // A property never set reads as false, so a first call with false leaves the field's style
    // alone.
    if (alan_->property("hata").toBool() == hatali) return;
    alan_->setProperty("hata", hatali);
    // Style sheet rules that test a property are not matched again when it changes; unpolish and
    // polish force that.
    alan_->style()->unpolish(alan_);
    alan_->style()->polish(alan_);
}

void HataliAlan::setHata(const QString& hata) { hata_->setText(hata); }
