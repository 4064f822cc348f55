/*
 * Measures and draws a pill-shaped label with an optional icon. The size functions and the drawing
 * share the same font, paddings and icon allowance, so a label given its preferred size shows its
 * text whole and a narrower one ends in an ellipsis. The text passes through gorunurBas both when
 * measured and when drawn, which keeps the two in agreement.
 */
#include "bilesenler/etiket_cizimi.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "tema/renk_semasi.h"
#include "veri/gorunur_bas.h"

namespace {

constexpr int etiketYatayPay = 9;
constexpr int etiketSimgesi = 14;
constexpr int etiketAraligi = 4;

int simgePayi(bool simgeli) { return simgeli ? etiketSimgesi + etiketAraligi : 0; }

QRect metinAlani(const QRect& alan, bool simgeli) {
    const int sol = etiketYatayPay + simgePayi(simgeli);
    // With an icon, a width of 100 leaves 100 - 27 - 9 = 64 for the text; the width never falls
    // below 0.
    return QRect(alan.left() + sol, alan.top(), std::max(0, alan.width() - sol - etiketYatayPay),
                 alan.height());
}

}  // namespace

QFont etiketYazisi(const QFont& taban) {
    QFont yazi = taban;
    yazi.setPixelSize(12);
    yazi.setWeight(QFont::Medium);
    return yazi;
}

QSize etiketBoyutu(const QFont& taban, const QString& metin, bool simgeli) {
    const QFont yazi = etiketYazisi(taban);
    // Rounded up with one pixel to spare, so that rounding does not cut a text at its own
    // preferred width: 40.3 becomes 42.
    const int genislik =
        static_cast<int>(std::ceil(QFontMetricsF(yazi).horizontalAdvance(gorunurBas(metin)))) + 1;
    return QSize(2 * etiketYatayPay + simgePayi(simgeli) + genislik, QFontMetrics(yazi).height() + 8);
}

QSize etiketEnKucukBoyutu(const QFont& taban, bool simgeli) {
    const QFontMetrics olcu(etiketYazisi(taban));
    return QSize(2 * etiketYatayPay + simgePayi(simgeli) + olcu.horizontalAdvance(QStringLiteral("…")),
                 olcu.height() + 8);
}

// Uses the same text area as the drawing, so callers can learn exactly what etiketCiz shows.
QString etiketGorunenMetni(const QRect& alan, const QFont& taban, const QString& metin, bool simgeli) {
    return QFontMetrics(etiketYazisi(taban))
        .elidedText(gorunurBas(metin), Qt::ElideRight, metinAlani(alan, simgeli).width());
}

void etiketCiz(QPainter& ressam, const QRect& alan, const QFont& taban, const QString& metin,
               const QColor& renk, std::optional<Simge> ikon) {
    // Font, pen and render hint are changed below; save and restore hand the painter back as it
    // came.
    ressam.save();
    ressam.setRenderHint(QPainter::Antialiasing);
    QPainterPath kutu;
    kutu.addRoundedRect(QRectF(alan), alan.height() / 2.0, alan.height() / 2.0);
    ressam.fillPath(kutu, saydam(renk, 0.09));
    if (ikon) {
        const QRectF simgeYeri(alan.left() + etiketYatayPay,
                               alan.top() + (alan.height() - etiketSimgesi) / 2.0, etiketSimgesi,
                               etiketSimgesi);
        simgeCiz(ressam, simgeYeri, *ikon, renk);
    }
    ressam.setFont(etiketYazisi(taban));
    ressam.setPen(renk);
    ressam.drawText(metinAlani(alan, ikon.has_value()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                    etiketGorunenMetni(alan, taban, metin, ikon.has_value()));
    ressam.restore();
}
