/*
 * Carries the choice of appearance from its setting text to the screen. TemaModu::ayarla announces
 * a new choice, and TemaIzleyici turns it into a brightness and calls temaUygula. paletDegisti
 * follows later, from the event loop.
 */
#include "tema/tema_modu.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

#include "tema/stil_sayfasi.h"

using namespace Qt::StringLiterals;

TemaSecimi temaSecimiAyardan(const std::optional<QString>& ayar) {
    if (ayar == u"acik"_s) return TemaSecimi::acik;
    if (ayar == u"koyu"_s) return TemaSecimi::koyu;
    return TemaSecimi::sistem;
}

QString temaAyarYazisi(TemaSecimi secim) {
    switch (secim) {
        case TemaSecimi::acik:
            return QStringLiteral("acik");
        case TemaSecimi::koyu:
            return QStringLiteral("koyu");
        case TemaSecimi::sistem:
            break;
    }
    return QStringLiteral("sistem");
}

void TemaModu::ayarla(TemaSecimi secim) {
    if (secim == deger_) return;
    deger_ = secim;
    Q_EMIT degisti(secim);
}

TemaModu& temaModu() {
    static TemaModu tek;
    return tek;
}

bool etkinTemaKoyuMu(TemaSecimi secim) {
    switch (secim) {
        case TemaSecimi::acik:
            return false;
        case TemaSecimi::koyu:
            return true;
        case TemaSecimi::sistem:
            break;
    }
    return sistemKoyuMu();
}

TemaIzleyici::TemaIzleyici(QWidget* pencere, int (*olcekli)(int ms))
    : QObject(pencere), pencere_(pencere), olcekli_(olcekli) {
    // Applied at once and without a fade, so pages built after this find the right palette.
    koyu_ = etkinTemaKoyuMu(temaModu().deger());
    temaUygula(koyu_);
    connect(&temaModu(), &TemaModu::degisti, this, &TemaIzleyici::guncelle);
}

void TemaIzleyici::guncelle() {
    const bool koyu = etkinTemaKoyuMu(temaModu().deger());
    // Going from `sistem` to `koyu` on a dark desktop changes no colour, so nothing is redone or
    // sent.
    if (koyu == koyu_) return;
    koyu_ = koyu;
    // Must run before temaUygula, while the window can still be grabbed in its old colours.
    gecisiGoster();
    temaUygula(koyu);
    // Views that baked colours in build again once this frame is out.
    QTimer::singleShot(0, this, [this] { Q_EMIT temaModu().paletDegisti(koyu_); });
}

void TemaIzleyici::gecisiGoster() {
    if (!pencere_ || !pencere_->isVisible()) return;
    auto* eski = new QLabel(pencere_);
    eski->setPixmap(pencere_->grab());
    eski->setGeometry(pencere_->rect());
    // Clicks reach the page beneath while the picture fades.
    eski->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* etki = new QGraphicsOpacityEffect(eski);
    eski->setGraphicsEffect(etki);
    eski->show();
    eski->raise();
    auto* solma = new QPropertyAnimation(etki, "opacity", eski);
    solma->setDuration(olcekli_(200));
    solma->setStartValue(1.0);
    solma->setEndValue(0.0);
    // Effect and animation are children of the label and go with it.
    connect(solma, &QPropertyAnimation::finished, eski, &QObject::deleteLater);
    solma->start();
}
