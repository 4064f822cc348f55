/*
 * Finds accents in the seed's hue that stay readable on the dark palette. tohumVurgusu returns the
 * seed itself for light; for dark, koyuTon lightens it until okunur accepts the contrast on every
 * ground listed there.
 */
#include "tema/vurgu.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "tema/renk_semasi.h"

namespace {

// The faint tint of an accent under a label or a drop mark.
constexpr double tintOpakligi = 0.09;

double dogrusal(double kanal) {
    return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
}

double parlaklik(const QColor& c) {
    return 0.2126 * dogrusal(c.redF()) + 0.7152 * dogrusal(c.greenF()) + 0.0722 * dogrusal(c.blueF());
}

bool okunur(const QColor& renk, double oran) {
    const Renkler& p = Renkler::koyuPalet();
    // Each ground is tested plain and under the accent's own tint, which moves the ground towards
    // the text and lowers the contrast.
    for (const QColor& zemin :
         {p.zemin, p.yuzey, p.ikincilZemin, p.baslikZemini, p.bilgiZemini, p.cubukZemini})
        if (kontrastOrani(renk, zemin) < oran ||
            kontrastOrani(renk, ustuste(renk, tintOpakligi, zemin)) < oran)
            return false;
    return true;
}

// The seed made lighter, hue and saturation kept, in steps until it reads at `oran`.
QColor koyuTon(double oran) {
    const QColor tohum = QColor::fromRgba(tohumRengi);
    float ton, doygunluk, aciklik, alfa;
    tohum.getHslF(&ton, &doygunluk, &aciklik, &alfa);
    QColor renk = tohum;
    // If no tone passes, the lightest one tried is returned.
    for (float l = aciklik; l <= 1.0f && !okunur(renk, oran); l += 0.005f)
        renk = QColor::fromHslF(ton, doygunluk, std::min(l, 1.0f), alfa).toRgb();
    return renk;
}

}  // namespace

QColor tohumVurgusu(VurguTuru tur, bool koyu) {
    if (!koyu) return QColor::fromRgba(tohumRengi);
    // Static, so each search runs once.
    static const QColor yazi = koyuTon(4.5);
    static const QColor simge = koyuTon(3.0);
    return tur == VurguTuru::yazi ? yazi : simge;
}

// Symmetric; from 1 for equal colours to 21 for black and white, 1.05 / 0.05.
double kontrastOrani(const QColor& a, const QColor& b) {
    const double la = parlaklik(a), lb = parlaklik(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ustuste(const QColor& ust, double opaklik, const QColor& alt) {
    const auto kanal = [opaklik](double u, double a) { return u * opaklik + a * (1 - opaklik); };
    return QColor::fromRgbF(float(kanal(ust.redF(), alt.redF())), float(kanal(ust.greenF(), alt.greenF())),
                            float(kanal(ust.blueF(), alt.blueF())));
}
