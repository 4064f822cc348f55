#pragma once

#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

// The blocks of the PDF layout layer. A block is measured for a width first and painted after, so a
// document is laid out and paginated whole before any page is painted. Sizes are points: pages are
// painted at 72 dpi.

struct YaziStili {
    QFont yazi;  // with its size in points
    QColor renk = Qt::black;
};

struct YaziParcasi {
    QString metin;
    YaziStili stil;
};

enum class Yatay { sol, orta, sag };
enum class Dikey { ust, orta, alt };

// What a text does when it is wider than its area. A line break in a text always starts a new line.
enum class Tasma {
    kes,     // each line stays one line, cut with "…"
    kucult,  // each line stays one line, the whole text made smaller until its widest line fits
    sar,     // words wrap onto further lines
};

class Blok {
public:
    virtual ~Blok() = default;

    virtual double yukseklik(double genislik) const = 0;
    // The width the block takes for itself, at most `genislik`; blocks that fill their width give it.
    virtual double dogalGenislik(double genislik) const { return genislik; }
    // Paints into `alan`, which its parent makes exactly yukseklik(alan.width()) high.
    virtual void ciz(QPainter& ressam, const QRectF& alan) const = 0;
    // For a page break: pieces of which the first is at most `kalan` high and the others at most `sayfa`.
    // Empty when the block cannot be split so that its first piece fits in `kalan`.
    virtual std::vector<std::shared_ptr<const Blok>> bol(double genislik, double kalan, double sayfa) const;
};
using BlokPtr = std::shared_ptr<const Blok>;

BlokPtr yazi(std::vector<YaziParcasi> parcalar, Yatay hiza = Yatay::sol, Tasma tasma = Tasma::kes);
BlokPtr yazi(const QString& metin, const YaziStili& stil, Yatay hiza = Yatay::sol, Tasma tasma = Tasma::kes);

// A vertical gap in a column.
BlokPtr bosluk(double yukseklik);

// A filled bar: a horizontal rule `kalinlik` high, across the whole width or `genislik` wide.
BlokPtr cizgi(double kalinlik, const QColor& renk, std::optional<double> genislik = std::nullopt);

struct KutuAyari {
    QMarginsF ic;
    std::optional<double> genislik;   // the width the box takes in a column or a row of natural widths
    std::optional<double> yukseklik;  // a fixed height; the content is placed in it by `dikey`
    Dikey dikey = Dikey::orta;
};
BlokPtr kutu(BlokPtr icerik, const KutuAyari& ayar);

// Blocks one under the other: across the whole width, or at their natural width placed by `hiza`.
struct SutunOgesi {
    SutunOgesi(BlokPtr b, std::optional<Yatay> h = std::nullopt) : blok(std::move(b)), hiza(h) {}
    BlokPtr blok;
    std::optional<Yatay> hiza;
};
BlokPtr sutun(std::vector<SutunOgesi> ogeler);

// A column or row part's width: fixed, the block's natural width, or a share of what is left.
struct Genislik {
    enum class Tur { sabit, dogal, esnek };
    Tur tur;
    double deger;

    static Genislik sabit(double nokta) { return {Tur::sabit, nokta}; }
    static Genislik dogal() { return {Tur::dogal, 0}; }
    static Genislik esnek(double pay = 1) { return {Tur::esnek, pay}; }
};

// Blocks side by side, placed in the row's height by `dikey`. A part without a block is a gap.
struct SatirOgesi {
    BlokPtr blok;
    Genislik genislik;
};
BlokPtr satir(std::vector<SatirOgesi> ogeler, Dikey dikey = Dikey::ust);

struct Cizgi {
    double kalinlik = 0;
    QColor renk;
};

// A cell's own lines, drawn over the table's lines on those sides.
struct Kenarlar {
    std::optional<Cizgi> sol, ust, sag, alt;
};

struct Hucre {
    Hucre(BlokPtr i = nullptr, QColor d = QColor(), Kenarlar k = {})
        : icerik(std::move(i)), dolgu(std::move(d)), kenar(std::move(k)) {}
    BlokPtr icerik;  // none: an empty cell as high as the row
    QColor dolgu;    // invalid: no fill
    Kenarlar kenar;
};

struct TabloCizgileri {
    Cizgi sol, ust, sag, alt;  // around the table
    Cizgi yatay, dikey;        // between rows and between columns

    static TabloCizgileri hepsi(const Cizgi& c) { return {c, c, c, c, c, c}; }
};

// A table whose rows are as high as their highest cell and whose first `basSatir` rows head every
// page it flows onto. It breaks between rows. Widths: fixed or shares (esnek), not natural.
struct TabloAyari {
    std::vector<Genislik> sutunlar;
    TabloCizgileri cizgiler;
    int basSatir = 0;
    Dikey dikey = Dikey::orta;
};
BlokPtr tablo(TabloAyari ayar, std::vector<std::vector<Hucre>> satirlar);
