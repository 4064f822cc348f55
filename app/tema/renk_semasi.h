#pragma once

#include <QColor>
#include <QString>
#include <array>

// The seed of the colour scheme; some pages also use it directly as an accent.
inline constexpr QRgb tohumRengi = 0xFF24577E;

// The fourteen lesson colours, in the order that dersRengi indexes them.
inline constexpr std::array<QRgb, 14> dersRenkTablosu = {
    0xFFDCEBFF, 0xFFFFE3D6, 0xFFDDF3E0, 0xFFFFF0BF, 0xFFEBDDFF, 0xFFD3F1F1, 0xFFFFDCE7,
    0xFFE4EACC, 0xFFFBDFC0, 0xFFD6E2F5, 0xFFF1E1D5, 0xFFDFF0CC, 0xFFE9D8F0, 0xFFCDEDE4,
};

// The light lesson colour of a key text (a lesson's short name, a branch), picked by its digest.
// The same in both themes, so printed pages use it directly.
QColor dersRengi(const QString& metin);

// The application's named colours. Exactly two instances exist: the light and the dark one.
class Renkler {
public:
    Renkler(const Renkler&) = delete;
    Renkler& operator=(const Renkler&) = delete;

    static const Renkler& acikPalet();
    static const Renkler& koyuPalet();

    // The lesson colour that suits this palette: the light colour, or its darkened form.
    QColor ders(const QString& metin) const;

    const bool koyu;
    const QColor zemin;
    const QColor yuzey;
    const QColor cizgi;
    const QColor koyuCizgi;
    const QColor baslikZemini;
    const QColor ikincilZemin;
    const QColor yazi;
    const QColor ikincilYazi;
    const QColor solukYazi;
    const QColor silikYazi;
    const QColor hata;
    const QColor hataZemini;
    const QColor dikkat;
    const QColor dikkatZemini;
    const QColor basari;
    const QColor basariZemini;
    const QColor bilgiZemini;
    const QColor cubukZemini;
    const QColor kapaliZemin;

private:
    Renkler(bool koyu, const std::array<QRgb, 19>& renkler);
};

// The darkened form of a lesson colour: same hue, lightness 0.26, at most half the saturation.
QColor koyuDersRengi(const QColor& acik);

// The colour roles derived from the seed, in the manner of a tonal scheme.
struct RenkSemasi {
    bool koyu = false;
    QColor birincil;
    QColor birincilUstu;
    QColor birincilKap;
    QColor birincilKapUstu;
    QColor ikincilKap;
    QColor ikincilKapUstu;
    QColor yuzey;
    QColor yuzeyUstu;
    QColor yuzeyVaryant;
    QColor yuzeyVaryantUstu;
    QColor anahat;
    QColor anahatVaryant;
    QColor tersYuzey;
    QColor tersYuzeyUstu;
    QColor tersBirincil;
    QColor hataUstu;  // text on a surface in the palette's error colour
};

// A scheme for one brightness from a seed colour, with the given surface colour.
RenkSemasi tohumdanSema(const QColor& tohum, bool koyu, const QColor& yuzey);

// `c` at the given opacity (0..1).
QColor saydam(const QColor& c, double opaklik);
