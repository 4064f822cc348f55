/*
 * Derives the application's colours along two separate paths. For lessons, a text's hash picks a
 * table entry, and the dark look lowers that entry's lightness and saturation through HSL. For the
 * scheme, tohumdanSema converts a seed to LCh, keeps its hue in four tone palettes and takes a
 * tone from them for each role. The fixed light and dark palettes are plain tables that need no
 * derivation.
 */
#include "tema/renk_semasi.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "veri/metin.h"

namespace {

// Hue 0..360, saturation and lightness 0..1: our own conversion, so the dark lesson colours do not
// depend on how a toolkit rounds its HSL channels.
struct Hsl {
    double h = 0;
    double s = 0;
    double l = 0;
};

Hsl hslye(const QColor& c) {
    const double r = c.red() / 255.0, g = c.green() / 255.0, b = c.blue() / 255.0;
    const double enBuyuk = std::max({r, g, b}), enKucuk = std::min({r, g, b});
    const double fark = enBuyuk - enKucuk;
    Hsl sonuc;
    sonuc.l = (enBuyuk + enKucuk) / 2;
    // A grey has no hue; leaving here also avoids dividing by zero, as black and white would
    // below.
    if (fark == 0) return sonuc;
    // For (200, 100, 100) the lightness is 0.588 and the difference 0.392, which gives a
    // saturation of 0.476.
    sonuc.s = fark / (1 - std::abs(2 * sonuc.l - 1));
    double h;
    if (enBuyuk == r)
        h = std::fmod((g - b) / fark, 6.0);
    else if (enBuyuk == g)
        h = (b - r) / fark + 2;
    else
        h = (r - g) / fark + 4;
    // Hues between magenta and red come out negative above: (255, 0, 255) gives -1, and adding 360
    // turns its -60 into 300.
    sonuc.h = std::fmod(h * 60 + 360, 360.0);
    return sonuc;
}

// `kroma` is the spread between the strongest and weakest channel and `x` the middle one's share.
// Each 60° sector assigns them to two channels and leaves the third at 0; `m` then lifts all three
// to the wanted lightness.
QColor hsldan(const Hsl& hsl, int alfa) {
    const double kroma = (1 - std::abs(2 * hsl.l - 1)) * hsl.s;
    const double hp = hsl.h / 60;
    const double x = kroma * (1 - std::abs(std::fmod(hp, 2.0) - 1));
    double r = 0, g = 0, b = 0;
    if (hp < 1) {
        r = kroma, g = x;
    } else if (hp < 2) {
        r = x, g = kroma;
    } else if (hp < 3) {
        g = kroma, b = x;
    } else if (hp < 4) {
        g = x, b = kroma;
    } else if (hp < 5) {
        r = x, b = kroma;
    } else {
        r = kroma, b = x;
    }
    const double m = hsl.l - kroma / 2;
    const auto kanal = [m](double v) {
        return std::clamp(static_cast<int>(std::lround((v + m) * 255)), 0, 255);
    };
    return QColor(kanal(r), kanal(g), kanal(b), alfa);
}

// CIELAB (D65) in polar form: the tone of a colour is its L*, so tones of one hue stay the same
// hue at any lightness. That is all the scheme derivation needs.
struct Lch {
    double l = 0;
    double c = 0;
    double h = 0;  // radians
};

// The sRGB transfer curve and its inverse: the matrices below work on linear light, and both
// curves are straight near black.
double dogrusala(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double srgbye(double v) { return v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055; }

// Dividing by the white point makes white come out at tone 100 with no chroma.
constexpr double beyazX = 0.95047, beyazY = 1.0, beyazZ = 1.08883;

double labF(double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; }
// Tests the cube against the limit labF uses, so the two switch between curve and line at the same
// point and undo each other.
double labFTers(double t) { return t * t * t > 216.0 / 24389 ? t * t * t : (116 * t - 16) / (24389.0 / 27); }

Lch lchye(const QColor& renk) {
    const double r = dogrusala(renk.redF()), g = dogrusala(renk.greenF()), b = dogrusala(renk.blueF());
    const double x = 0.4124564 * r + 0.3575761 * g + 0.1804375 * b;
    const double y = 0.2126729 * r + 0.7151522 * g + 0.0721750 * b;
    const double z = 0.0193339 * r + 0.1191920 * g + 0.9503041 * b;
    const double fx = labF(x / beyazX), fy = labF(y / beyazY), fz = labF(z / beyazZ);
    const double a = 500 * (fx - fy), bb = 200 * (fy - fz);
    return {116 * fy - 16, std::hypot(a, bb), std::atan2(bb, a)};
}

// The sRGB colour of an LCh value, or none outside the sRGB gamut.
std::optional<QColor> lchden(const Lch& lch) {
    const double fy = (lch.l + 16) / 116;
    const double fx = fy + lch.c * std::cos(lch.h) / 500;
    const double fz = fy - lch.c * std::sin(lch.h) / 200;
    const double x = beyazX * labFTers(fx), y = beyazY * labFTers(fy), z = beyazZ * labFTers(fz);
    const double r = 3.2404542 * x - 1.5371385 * y - 0.4985314 * z;
    const double g = -0.9692660 * x + 1.8760108 * y + 0.0415560 * z;
    const double b = 0.0556434 * x - 0.2040259 * y + 1.0572252 * z;
    // The rounded matrices can put colours on the gamut's edge, such as white, slightly outside
    // 0..1. This slack accepts them, and the clamping in `kanal` cuts it off again.
    constexpr double pay = 1e-4;
    if (std::min({r, g, b}) < -pay || std::max({r, g, b}) > 1 + pay) return std::nullopt;
    const auto kanal = [](double v) { return std::clamp(srgbye(std::clamp(v, 0.0, 1.0)), 0.0, 1.0); };
    return QColor::fromRgbF(static_cast<float>(kanal(r)), static_cast<float>(kanal(g)),
                            static_cast<float>(kanal(b)));
}

// A hue and a chroma, from which any tone (0 black .. 100 white) can be taken; chroma gives way
// where the tone cannot hold it.
struct TonPaleti {
    double hue;
    double kroma;

    // Keeps tone and hue and returns the full chroma when it fits, else the highest that a
    // bisection finds. `alt` holds a chroma known to fit and `ust` one that does not: from 36 it
    // tries 18, then 27 if that fitted or 9 if not. After 24 halvings the gap is negligible.
    QColor ton(double t) const {
        double alt = 0, ust = kroma;
        // Needs `t` within 0..100, where a grey always exists; outside it the optional would be
        // empty and must not be dereferenced.
        QColor enIyi = *lchden({t, 0, hue});
        if (auto tam = lchden({t, kroma, hue})) return *tam;
        for (int i = 0; i < 24; ++i) {
            const double orta = (alt + ust) / 2;
            if (auto renk = lchden({t, orta, hue})) {
                enIyi = *renk;
                alt = orta;
            } else {
                ust = orta;
            }
        }
        return enIyi;
    }
};

}  // namespace

QColor dersRengi(const QString& metin) {
    // toUInt returns 0 for text that is not a 32-bit hexadecimal number, which would select the
    // first entry.
    const quint32 v = ozet(metin).toUInt(nullptr, 16);
    return QColor::fromRgba(dersRenkTablosu[v % dersRenkTablosu.size()]);
}

QColor koyuDersRengi(const QColor& acik) {
    Hsl hsl = hslye(acik);
    hsl.l = 0.26;
    // (200, 100, 100) drops from saturation 0.476 to 0.262 and becomes (84, 49, 49). The cap of
    // 0.5 matters only for saturations above about 0.91.
    hsl.s = std::max(0.0, std::min(0.5, 0.55 * hsl.s));
    return hsldan(hsl, acik.alpha());
}

// The array is read by position: the order of the 19 values in both palettes must match this list,
// or colours silently swap roles.
Renkler::Renkler(bool koyuMu, const std::array<QRgb, 19>& r)
    : koyu(koyuMu),
      zemin(QColor::fromRgba(r[0])),
      yuzey(QColor::fromRgba(r[1])),
      cizgi(QColor::fromRgba(r[2])),
      koyuCizgi(QColor::fromRgba(r[3])),
      baslikZemini(QColor::fromRgba(r[4])),
      ikincilZemin(QColor::fromRgba(r[5])),
      yazi(QColor::fromRgba(r[6])),
      ikincilYazi(QColor::fromRgba(r[7])),
      solukYazi(QColor::fromRgba(r[8])),
      silikYazi(QColor::fromRgba(r[9])),
      hata(QColor::fromRgba(r[10])),
      hataZemini(QColor::fromRgba(r[11])),
      dikkat(QColor::fromRgba(r[12])),
      dikkatZemini(QColor::fromRgba(r[13])),
      basari(QColor::fromRgba(r[14])),
      basariZemini(QColor::fromRgba(r[15])),
      bilgiZemini(QColor::fromRgba(r[16])),
      cubukZemini(QColor::fromRgba(r[17])),
      kapaliZemin(QColor::fromRgba(r[18])) {}

const Renkler& Renkler::acikPalet() {
    static const Renkler p(
        false, {0xFFF4F6F9, 0xFFFFFFFF, 0xFFE1E6EE, 0xFFB9C3D0, 0xFFEEF2F7, 0xFFF7F9FB, 0xFF1C2430,
                0xFF3A4352, 0xFF5B6575, 0xFF8A93A1, 0xFFB3261E, 0xFFFBE3E1, 0xFF9A6100, 0xFFFFF4DC,
                0xFF1E7A46, 0xFFEAF4EC, 0xFFEFF4FA, 0xFFE8ECF2, 0xFFECEFF3});
    return p;
}

const Renkler& Renkler::koyuPalet() {
    static const Renkler p(
        true, {0xFF12161C, 0xFF1A1F27, 0xFF2C3440, 0xFF465061, 0xFF222934, 0xFF1E242D, 0xFFE6E9EF, 0xFFC6CDD7,
               0xFF9DA7B5, 0xFF7D8695, 0xFFF2B8B5, 0xFF4A2524, 0xFFF0C36A, 0xFF3A3020, 0xFF8AD3A2, 0xFF1E3527,
               0xFF1D2938, 0xFF2A313C, 0xFF262C36});
    return p;
}

QColor Renkler::ders(const QString& metin) const {
    // The dark colour starts from the light one, so a lesson keeps its hue when the theme changes.
    const QColor acik = dersRengi(metin);
    return koyu ? koyuDersRengi(acik) : acik;
}

RenkSemasi tohumdanSema(const QColor& tohum, bool koyu, const QColor& yuzey) {
    const Lch t = lchye(tohum);
    // The floor of 36 keeps a dull seed from giving a grey scheme: a seed chroma of 20 yields 36
    // here and 12 for `ikincil`, while 60 yields 60 and 20.
    const TonPaleti birincil{t.h, std::max(t.c, 36.0)};
    const TonPaleti ikincil{t.h, birincil.kroma / 3};
    // Low chroma gives surfaces and outlines only a tint of the seed's hue.
    const TonPaleti notr{t.h, 4};
    const TonPaleti notrVaryant{t.h, 8};
    RenkSemasi s;
    s.koyu = koyu;
    s.yuzey = yuzey;
    s.hataUstu = koyu ? QColor(0xFF601410) : QColor(Qt::white);
    // The two branches take the same roles from opposite ends of the scale. `birincil` and
    // `birincilUstu` lie 60 tones apart in both (80 and 20, 40 and 100), which keeps text on it
    // readable, and `tersBirincil` is the tone the other branch uses for `birincil`.
    if (koyu) {
        s.birincil = birincil.ton(80);
        s.birincilUstu = birincil.ton(20);
        s.birincilKap = birincil.ton(30);
        s.birincilKapUstu = birincil.ton(90);
        s.ikincilKap = ikincil.ton(30);
        s.ikincilKapUstu = ikincil.ton(90);
        s.yuzeyUstu = notr.ton(90);
        s.yuzeyVaryant = notrVaryant.ton(30);
        s.yuzeyVaryantUstu = notrVaryant.ton(80);
        s.anahat = notrVaryant.ton(60);
        s.anahatVaryant = notrVaryant.ton(30);
        s.tersYuzey = notr.ton(90);
        s.tersYuzeyUstu = notr.ton(20);
        s.tersBirincil = birincil.ton(40);
    } else {
        s.birincil = birincil.ton(40);
        s.birincilUstu = birincil.ton(100);
        s.birincilKap = birincil.ton(90);
        s.birincilKapUstu = birincil.ton(10);
        s.ikincilKap = ikincil.ton(90);
        s.ikincilKapUstu = ikincil.ton(10);
        s.yuzeyUstu = notr.ton(10);
        s.yuzeyVaryant = notrVaryant.ton(90);
        s.yuzeyVaryantUstu = notrVaryant.ton(30);
        s.anahat = notrVaryant.ton(50);
        s.anahatVaryant = notrVaryant.ton(80);
        s.tersYuzey = notr.ton(20);
        s.tersYuzeyUstu = notr.ton(95);
        s.tersBirincil = birincil.ton(80);
    }
    return s;
}

QColor saydam(const QColor& c, double opaklik) {
    QColor sonuc = c;
    // Multiplies instead of replacing: a colour already at alpha 0.5 with opacity 0.4 ends at 0.2.
    sonuc.setAlphaF(static_cast<float>(std::clamp(opaklik, 0.0, 1.0) * c.alphaF()));
    return sonuc;
}
