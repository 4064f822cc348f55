/*
 * Builds page content from blocks that can tell their height for a given width and paint
 * themselves into a rectangle. The functions at the end wrap the private block classes, and boxes,
 * columns, rows and tables hold other blocks, so measuring and painting both walk down the same
 * tree. A parent measures a child at the width it later paints it in; the two must agree, or
 * content overlaps. Only tables can be split between pages. Text is the leaf that does the real
 * measuring, in points, and it keeps its last layout.
 */
#include "cikti/pdf_bloklari.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <algorithm>
#include <numeric>

#include "veri/gorunur_bas.h"

namespace {

// Text is measured on a device of the PDF pages' resolution, so that a point is a unit in both.
const QPaintDevice* olcuAygiti() {
    static const QImage aygit = [] {
        QImage resim(1, 1, QImage::Format_ARGB32);
        resim.setDotsPerMeterX(2835);  // 72 dpi
        resim.setDotsPerMeterY(2835);
        return resim;
    }();
    return &aygit;
}

QFontMetricsF olcu(const QFont& yazi) { return QFontMetricsF(yazi, olcuAygiti()); }

// A line's ascent and descent per point of size. They come from the font's horizontal header, the
// typographic line that a page's row heights are planned with; Qt's own metrics take the taller
// clipping box of the OS/2 table.
struct DikeyOran {
    double yukselti;
    double inis;
};

quint16 tabloSayisi(const QByteArray& tablo, int yer) {
    // Font tables store numbers with the high byte first: bytes 03 E8 give 1000. The casts to
    // quint8 keep a byte above 7F from being extended with its sign. The caller has to make sure
    // that yer + 1 lies inside the table.
    return quint16((quint8(tablo[yer]) << 8) | quint8(tablo[yer + 1]));
}

DikeyOran dikeyOranOku(const QFont& yazi) {
    const QRawFont ham = QRawFont::fromFont(yazi);
    const QByteArray hhea = ham.fontTable("hhea"), head = ham.fontTable("head");
    // The sizes cover the last bytes read below, 7 in hhea and 19 in head.
    if (hhea.size() >= 8 && head.size() >= 20) {
        const double birim = tabloSayisi(head, 18);
        // Both values are signed, and the descent is stored as a negative number below the
        // baseline, so its sign is turned. With 1000 units to the em, 900 and -250 give 0.9 and
        // 0.25, which makes a line of 10 points 11.5 high.
        const double yukselti = qint16(tabloSayisi(hhea, 4)), inis = -qint16(tabloSayisi(hhea, 6));
        if (birim > 0 && yukselti > 0) return {yukselti / birim, inis / birim};
    }
    const QFontMetricsF m = olcu(yazi);
    // Dividing by the size gives the same kind of ratio as above. This needs a font sized in
    // points, since pointSizeF is -1 for one sized in pixels.
    return {m.ascent() / yazi.pointSizeF(), m.descent() / yazi.pointSizeF()};
}

// Reads the font tables once per face and keeps the ratios for the life of the program. The size
// is left out of the key because the ratios hold at every size. The map is shared by all callers,
// so the lock is held for both lookup and insertion, and the result is copied out before it is
// released.
DikeyOran dikeyOran(const QFont& yazi) {
    static QMutex kilit;
    static QHash<QString, DikeyOran> bilinen;
    const QString anahtar = yazi.family() + u'|' + QString::number(yazi.weight()) + u'|' + yazi.styleName() +
                            u'|' + QString::number(int(yazi.style()));
    const QMutexLocker kilitli(&kilit);
    auto bulunan = bilinen.constFind(anahtar);
    if (bulunan == bilinen.cend()) bulunan = bilinen.insert(anahtar, dikeyOranOku(yazi));
    return *bulunan;
}

QFont olcekli(QFont yazi, double oran) {
    // Only shrinks: a ratio of 1 or more leaves the font as it is.
    if (oran < 1) yazi.setPointSizeF(yazi.pointSizeF() * oran);
    return yazi;
}

double yatayKonum(Yatay hiza, double alan, double genislik) {
    switch (hiza) {
        case Yatay::sol:
            return 0;
        case Yatay::orta:
            // Content wider than its room gets a negative offset and sticks out equally on both
            // sides.
            return (alan - genislik) / 2;
        case Yatay::sag:
            return alan - genislik;
    }
    return 0;
}

double dikeyKonum(Dikey hiza, double alan, double yukseklik) {
    switch (hiza) {
        case Dikey::ust:
            return 0;
        case Dikey::orta:
            // As with the width, content that is too tall overhangs evenly: 30 points in a room of
            // 20 start 5 above it.
            return (alan - yukseklik) / 2;
        case Dikey::alt:
            return alan - yukseklik;
    }
    return 0;
}

// ---- text

struct DiziliParca {
    QString metin;
    QFont yazi;
    QColor renk;
    // The advance of metin in exactly this font; both have to be replaced together, because
    // painting moves on by this width without measuring again.
    double genislik;
};

// A line ready to be painted. Its parts stand on one baseline, so it keeps the largest ascent and
// the largest descent of its parts separately, and its height is their sum.
struct DiziliSatir {
    std::vector<DiziliParca> parcalar;
    double genislik = 0;
    double yukselti = 0;  // ascent
    double inis = 0;      // descent
};

DiziliParca diziliParca(const QString& metin, const YaziStili& stil, double oran) {
    // The font is scaled before the text is measured, so the stored width belongs to the font that
    // paints it.
    const QFont yazi = olcekli(stil.yazi, oran);
    return {metin, yazi, stil.renk, olcu(yazi).horizontalAdvance(metin)};
}

void olcuEkle(DiziliSatir& satir, const DiziliParca& parca) {
    const DikeyOran oran = dikeyOran(parca.yazi);
    satir.yukselti = std::max(satir.yukselti, oran.yukselti * parca.yazi.pointSizeF());
    satir.inis = std::max(satir.inis, oran.inis * parca.yazi.pointSizeF());
    // Widths add up while the heights above only grow: parts of 10 and 14 points share the
    // baseline that the larger one needs.
    satir.genislik += parca.genislik;
    satir.parcalar.push_back(parca);
}

using Satir = std::vector<YaziParcasi>;

// Cuts the line where it passes `genislik`, the cut piece ending in "…".
DiziliSatir kesilmis(const DiziliSatir& satir, double genislik) {
    DiziliSatir sonuc;
    for (const DiziliParca& parca : satir.parcalar) {
        // Parts that fit are kept whole, and the first that does not is shortened to the rest:
        // parts of 60 and 70 in a width of 100 leave 40 for the second.
        const double kalan = genislik - sonuc.genislik;
        if (parca.genislik <= kalan) {
            olcuEkle(sonuc, parca);
            continue;
        }
        const QFontMetricsF m = olcu(parca.yazi);
        const QString kisa = m.elidedText(parca.metin, Qt::ElideRight, std::max(0.0, kalan));
        if (!kisa.isEmpty()) olcuEkle(sonuc, {kisa, parca.yazi, parca.renk, m.horizontalAdvance(kisa)});
        // Everything after the shortened part is dropped, even a part narrow enough to fit.
        break;
    }
    // If nothing at all could be kept, the line still holds its height, so the lines below it do
    // not move up.
    if (sonuc.parcalar.empty() && !satir.parcalar.empty()) {
        sonuc.yukselti = satir.yukselti;
        sonuc.inis = satir.inis;
    }
    return sonuc;
}

// The words of a text, each with the spaces after it; a separator " · " binds the words on either
// side of it, so that no line begins or ends with it.
QStringList kelimeler(const QString& metin) {
    // The second alternative only catches spaces at the very start of the text, as all others
    // belong to the word before them.
    static const QRegularExpression kelime(QStringLiteral("\\S+\\s*|\\s+"));
    QStringList sonuc;
    bool bagli = false;
    for (auto eslesme = kelime.globalMatch(metin); eslesme.hasNext();) {
        const QString k = eslesme.next().captured();
        const bool ayirac = k.trimmed() == QStringLiteral("·");
        // "Ali · Veli Can" gives "Ali · Veli " and "Can": the separator joins the word before it,
        // and bagli makes the next word join too. A separator at the start of the text has nothing
        // to join and opens an entry of its own.
        if (!sonuc.isEmpty() && (ayirac || bagli))
            sonuc.last() += k;
        else
            sonuc << k;
        bagli = ayirac;
    }
    return sonuc;
}

// Word by word: a word and the spaces after it stay together; a word wider than the line stands alone.
std::vector<DiziliSatir> sarilmis(const Satir& satir, double genislik) {
    std::vector<DiziliSatir> sonuc(1);
    for (const YaziParcasi& parca : satir) {
        // Each part is cut into words by itself, so a line may also break where two parts meet,
        // even without a space there.
        for (const QString& butun : kelimeler(parca.metin)) {
            const QString k = gorunurBas(butun);
            const DiziliParca dizili = diziliParca(k, parca.stil, 1);
            // Spaces at the end of a line may pass the edge. With 90 of 100 points used, a word of
            // 10 with a space of 3 still goes on this line, although the line then counts as 103
            // wide.
            const double bosluksuz = olcu(dizili.yazi).horizontalAdvance(k.trimmed());
            // An empty line takes its first word whatever its width; otherwise a word that is too
            // wide would leave an empty line before it.
            if (!sonuc.back().parcalar.empty() && sonuc.back().genislik + bosluksuz > genislik)
                sonuc.emplace_back();
            olcuEkle(sonuc.back(), dizili);
        }
    }
    return sonuc;
}

// Text of one or more lines, which wraps, shrinks or is cut when it is wider than its room,
// depending on tasma_. Height, natural width and painting all use the lines from dizilis, so they
// cannot disagree about where a line ends.
class Yazi : public Blok {
public:
    Yazi(std::vector<Satir> satirlar, Yatay hiza, Tasma tasma)
        : satirlar_(std::move(satirlar)), hiza_(hiza), tasma_(tasma) {
        // A line that stays one line never shows more than its head.
        if (tasma_ != Tasma::sar)
            for (Satir& s : satirlar_)
                for (YaziParcasi& p : s) p.metin = gorunurBas(p.metin);
    }

    double yukseklik(double genislik) const override {
        double toplam = 0;
        for (const DiziliSatir& s : dizilis(genislik)) toplam += s.yukselti + s.inis;
        return toplam;
    }

    double dogalGenislik(double genislik) const override {
        double enGenis = 0;
        for (const DiziliSatir& s : dizilis(genislik)) enGenis = std::max(enGenis, s.genislik);
        // The cap is needed because a wrapped line can be wider than the room, through trailing
        // spaces or a single long word.
        return std::min(enGenis, genislik);
    }

    void ciz(QPainter& ressam, const QRectF& alan) const override {
        double y = alan.top();
        for (const DiziliSatir& s : dizilis(alan.width())) {
            double x = alan.left() + yatayKonum(hiza_, alan.width(), s.genislik);
            for (const DiziliParca& p : s.parcalar) {
                ressam.setFont(p.yazi);
                ressam.setPen(p.renk);
                // drawText places the baseline, not the top of the text, so the line's ascent is
                // added; this also lines up parts of different sizes.
                ressam.drawText(QPointF(x, y + s.yukselti), p.metin);
                x += p.genislik;
            }
            y += s.yukselti + s.inis;
        }
    }

private:
    // Laid out once per width: a block is measured and painted at the same width.
    const std::vector<DiziliSatir>& dizilis(double genislik) const {
        // Only the last width is kept, and a different one replaces the lines, which ends the life
        // of a reference returned earlier. Because const methods write this cache without a lock,
        // one text block must not be measured or painted from two threads at once.
        if (!onbellek_ || onbellek_->first != genislik) onbellek_.emplace(genislik, diz(genislik));
        return onbellek_->second;
    }

    std::vector<DiziliSatir> diz(double genislik) const {
        std::vector<DiziliSatir> sonuc;
        if (tasma_ == Tasma::sar) {
            for (const Satir& s : satirlar_)
                std::ranges::move(sarilmis(s, genislik), std::back_inserter(sonuc));
            return sonuc;
        }
        // The lines are first set at full size, since only their real widths show whether anything
        // has to give.
        for (const Satir& s : satirlar_) sonuc.push_back(tekSatir(s, 1));
        const double enGenis =
            std::accumulate(sonuc.begin(), sonuc.end(), 0.0,
                            [](double a, const DiziliSatir& s) { return std::max(a, s.genislik); });
        if (enGenis <= genislik) return sonuc;
        if (tasma_ == Tasma::kucult) {
            // One ratio, taken from the widest line, serves all lines, so they keep their sizes
            // relative to each other: 200 points in a room of 150 give 0.75, and 10 point text
            // becomes 7.5 throughout.
            const double oran = genislik / enGenis;
            for (std::size_t i = 0; i < sonuc.size(); ++i) sonuc[i] = tekSatir(satirlar_[i], oran);
        } else {
            // When cutting, unlike when shrinking, lines that fit stay untouched.
            for (DiziliSatir& s : sonuc)
                if (s.genislik > genislik) s = kesilmis(s, genislik);
        }
        return sonuc;
    }

    static DiziliSatir tekSatir(const Satir& satir, double oran) {
        DiziliSatir sonuc;
        for (const YaziParcasi& p : satir) olcuEkle(sonuc, diziliParca(p.metin, p.stil, oran));
        return sonuc;
    }

    std::vector<Satir> satirlar_;  // the parts of each line; a line has at least one part
    Yatay hiza_;
    Tasma tasma_;
    mutable std::optional<std::pair<double, std::vector<DiziliSatir>>> onbellek_;
};

// ---- gaps, rules, boxes

class Bosluk : public Blok {
public:
    explicit Bosluk(double yukseklik) : yukseklik_(yukseklik) {}
    double yukseklik(double) const override { return yukseklik_; }
    // Reports no width of its own, so a gap never makes the column around it wider.
    double dogalGenislik(double) const override { return 0; }
    void ciz(QPainter&, const QRectF&) const override {}

private:
    double yukseklik_;
};

// A filled bar used as a rule. Without a width of its own it claims all the width it is offered.
class Cubuk : public Blok {
public:
    Cubuk(double kalinlik, QColor renk, std::optional<double> genislik)
        : kalinlik_(kalinlik), renk_(std::move(renk)), genislik_(genislik) {}
    double yukseklik(double) const override { return kalinlik_; }
    double dogalGenislik(double genislik) const override {
        return std::min(genislik_.value_or(genislik), genislik);
    }
    // Fills whatever rectangle it gets. Its own width therefore counts only where the parent asks
    // for dogalGenislik, as a column does for an aligned item; elsewhere the bar spans the
    // parent's width.
    void ciz(QPainter& ressam, const QRectF& alan) const override { ressam.fillRect(alan, renk_); }

private:
    double kalinlik_;
    QColor renk_;
    std::optional<double> genislik_;
};

// Padding around an optional content block, with an optional fixed height and width. A box without
// content still takes up its padding or its fixed size.
class KutuBlogu : public Blok {
public:
    KutuBlogu(BlokPtr icerik, KutuAyari ayar) : icerik_(std::move(icerik)), ayar_(std::move(ayar)) {}

    double yukseklik(double genislik) const override {
        // A fixed height replaces content and padding alike. The content is not consulted, so if
        // it is taller it runs over the box.
        if (ayar_.yukseklik) return *ayar_.yukseklik;
        return ayar_.ic.top() + icYukseklik(genislik) + ayar_.ic.bottom();
    }

    double dogalGenislik(double genislik) const override {
        // The fixed width is only reported here; height and painting go by the width the parent
        // gives.
        if (ayar_.genislik) return std::min(*ayar_.genislik, genislik);
        const double yatay = ayar_.ic.left() + ayar_.ic.right();
        // The padding is taken off before the content is asked and added again afterwards: of 100
        // points with 6 on each side the content is offered 88, and if it wants 40 the box reports
        // 52.
        return (icerik_ ? icerik_->dogalGenislik(std::max(0.0, genislik - yatay)) : 0) + yatay;
    }

    void ciz(QPainter& ressam, const QRectF& alan) const override {
        if (!icerik_) return;
        const QRectF ic = alan.marginsRemoved(ayar_.ic);
        const double h = icYukseklik(alan.width());
        icerik_->ciz(ressam,
                     QRectF(ic.left(), ic.top() + dikeyKonum(ayar_.dikey, ic.height(), h), ic.width(), h));
    }

private:
    double icYukseklik(double genislik) const {
        // The padding may be wider than the room; the content is then measured at 0 and not at a
        // negative width.
        return icerik_ ? icerik_->yukseklik(std::max(0.0, genislik - ayar_.ic.left() - ayar_.ic.right())) : 0;
    }

    BlokPtr icerik_;
    KutuAyari ayar_;
};

// ---- columns and rows

class Sutun : public Blok {
public:
    explicit Sutun(std::vector<SutunOgesi> ogeler) : ogeler_(std::move(ogeler)) {}

    double yukseklik(double genislik) const override {
        double toplam = 0;
        // Each item must hold a block, as it is used unchecked here; an empty place in a column is
        // made with a gap.
        for (const SutunOgesi& o : ogeler_) toplam += o.blok->yukseklik(ogeGenisligi(o, genislik));
        return toplam;
    }

    double dogalGenislik(double genislik) const override {
        double enGenis = 0;
        for (const SutunOgesi& o : ogeler_) enGenis = std::max(enGenis, o.blok->dogalGenislik(genislik));
        return enGenis;
    }

    void ciz(QPainter& ressam, const QRectF& alan) const override {
        double y = alan.top();
        for (const SutunOgesi& o : ogeler_) {
            const double w = ogeGenisligi(o, alan.width());
            // Measured at the item's own width, as in yukseklik, so the items end exactly at the
            // height reported there.
            const double h = o.blok->yukseklik(w);
            const double x = alan.left() + (o.hiza ? yatayKonum(*o.hiza, alan.width(), w) : 0);
            o.blok->ciz(ressam, QRectF(x, y, w, h));
            y += h;
        }
    }

private:
    static double ogeGenisligi(const SutunOgesi& o, double genislik) {
        // An aligned item shrinks to its natural width and is then moved as a whole. One without
        // alignment gets the full width and aligns its content itself.
        return o.hiza ? o.blok->dogalGenislik(genislik) : genislik;
    }

    std::vector<SutunOgesi> ogeler_;
};

// Fixed widths and natural widths first, then the shares of what is left.
std::vector<double> genislikleriDagit(const std::vector<Genislik>& istenen, double toplam,
                                      const std::function<double(std::size_t, double)>& dogal) {
    // For a total of 500, a fixed 80 and shares of 1 and 3 give 80, 105 and 315. The result has
    // one width per entry, in the same order.
    std::vector<double> sonuc(istenen.size(), 0);
    double kalan = toplam, pay = 0;
    for (std::size_t i = 0; i < istenen.size(); ++i) {
        if (istenen[i].tur == Genislik::Tur::esnek) {
            pay += istenen[i].deger;
            continue;
        }
        // A natural width is offered only what the entries before it have left. Fixed widths
        // further on are not yet taken off, so the order matters.
        sonuc[i] = istenen[i].tur == Genislik::Tur::sabit ? istenen[i].deger : dogal(i, std::max(0.0, kalan));
        kalan -= sonuc[i];
    }
    for (std::size_t i = 0; i < istenen.size(); ++i)
        if (istenen[i].tur == Genislik::Tur::esnek && pay > 0)
            sonuc[i] = std::max(0.0, kalan) * istenen[i].deger / pay;
    return sonuc;
}

// Blocks side by side, each in the width that genislikler gives it. An item without a block is a
// spacer: it takes its width but has no height and paints nothing.
class SatirBlogu : public Blok {
public:
    SatirBlogu(std::vector<SatirOgesi> ogeler, Dikey dikey) : ogeler_(std::move(ogeler)), dikey_(dikey) {}

    double yukseklik(double genislik) const override {
        const std::vector<double> w = genislikler(genislik);
        double enYuksek = 0;
        for (std::size_t i = 0; i < ogeler_.size(); ++i)
            if (ogeler_[i].blok) enYuksek = std::max(enYuksek, ogeler_[i].blok->yukseklik(w[i]));
        return enYuksek;
    }

    double dogalGenislik(double genislik) const override {
        for (const SatirOgesi& o : ogeler_)
            if (o.genislik.tur == Genislik::Tur::esnek) return genislik;
        const std::vector<double> w = genislikler(genislik);
        return std::accumulate(w.begin(), w.end(), 0.0);
    }

    void ciz(QPainter& ressam, const QRectF& alan) const override {
        const std::vector<double> w = genislikler(alan.width());
        double x = alan.left();
        for (std::size_t i = 0; i < ogeler_.size(); ++i) {
            if (const BlokPtr& b = ogeler_[i].blok) {
                const double h = b->yukseklik(w[i]);
                // Items are aligned within the height of the rectangle and not of the tallest
                // item, so a row painted into a higher place moves as well.
                b->ciz(ressam, QRectF(x, alan.top() + dikeyKonum(dikey_, alan.height(), h), w[i], h));
            }
            x += w[i];
        }
    }

private:
    std::vector<double> genislikler(double genislik) const {
        std::vector<Genislik> istenen;
        for (const SatirOgesi& o : ogeler_) istenen.push_back(o.genislik);
        // The natural width of item i is asked for through this callback, which lets rows and
        // tables share the same distribution; a spacer of natural width comes out as 0.
        return genislikleriDagit(istenen, genislik, [this](std::size_t i, double kalan) {
            return ogeler_[i].blok ? ogeler_[i].blok->dogalGenislik(kalan) : 0.0;
        });
    }

    std::vector<SatirOgesi> ogeler_;
    Dikey dikey_;
};

// ---- tables

// A line centred on an edge, as a filled bar so that its width is exact.
void yatayCiz(QPainter& ressam, const Cizgi& c, double x1, double x2, double y) {
    // A line of 0.6 at y = 100 covers 99.7 to 100.3. Zero thickness switches it off.
    if (c.kalinlik > 0) ressam.fillRect(QRectF(x1, y - c.kalinlik / 2, x2 - x1, c.kalinlik), c.renk);
}
void dikeyCiz(QPainter& ressam, const Cizgi& c, double x, double y1, double y2) {
    if (c.kalinlik > 0) ressam.fillRect(QRectF(x - c.kalinlik / 2, y1, c.kalinlik, y2 - y1), c.renk);
}

// The settings and all rows of a table, shared unchanged by the pieces it is split into, so that
// splitting copies no cells.
struct TabloVerisi {
    TabloAyari ayar;
    std::vector<std::vector<Hucre>> satirlar;
};

// The heading rows and the rows [bas, son) of a table's data rows.
class Tablo : public Blok {
public:
    // Both limits count from the first row of the whole table, headings included, so the data of
    // an unsplit table starts at the number of heading rows.
    Tablo(std::shared_ptr<const TabloVerisi> veri, std::size_t bas, std::size_t son)
        : veri_(std::move(veri)), bas_(bas), son_(son) {}

    double yukseklik(double genislik) const override {
        // Lines add nothing to the height: they are centred on the edges, and half of an outer
        // line lies outside the table.
        const std::vector<double> h = satirYukseklikleri(sutunGenislikleri(genislik));
        return std::accumulate(h.begin(), h.end(), 0.0);
    }

    void ciz(QPainter& ressam, const QRectF& alan) const override {
        const std::vector<double> w = sutunGenislikleri(alan.width());
        const std::vector<double> h = satirYukseklikleri(w);
        const std::vector<std::size_t> sira = satirSirasi();
        const TabloCizgileri& c = veri_->ayar.cizgiler;
        double y = alan.top();
        // r is the position within this piece and sira[r] the row in the shared data. Heights go
        // by the first, cells by the second.
        for (std::size_t r = 0; r < sira.size(); ++r) {
            double x = alan.left();
            for (std::size_t k = 0; k < w.size(); ++k) {
                hucreCiz(ressam, hucre(sira[r], k), QRectF(x, y, w[k], h[r]));
                x += w[k];
            }
            // The line above a row is painted after that row's cells, because their fill would
            // otherwise cover its lower half.
            if (r > 0) yatayCiz(ressam, c.yatay, alan.left(), alan.right(), y);
            y += h[r];
        }
        double x = alan.left();
        // x is moved to the column's right edge inside the call. The last column is left out, as
        // its right edge belongs to the outer line.
        for (std::size_t k = 0; k + 1 < w.size(); ++k) dikeyCiz(ressam, c.dikey, x += w[k], alan.top(), y);
        yatayCiz(ressam, c.ust, alan.left(), alan.right(), alan.top());
        yatayCiz(ressam, c.alt, alan.left(), alan.right(), y);
        dikeyCiz(ressam, c.sol, alan.left(), alan.top(), y);
        dikeyCiz(ressam, c.sag, alan.right(), alan.top(), y);
        // The cells' own edges come last so that they show on top of the table's general lines.
        kenarlariCiz(ressam, alan, w, h, sira);
    }

    std::vector<BlokPtr> bol(double genislik, double kalan, double sayfa) const override {
        const std::vector<double> w = sutunGenislikleri(genislik);
        const std::vector<double> h = satirYukseklikleri(w);
        const std::size_t bas = basSayisi();
        // The heading rows are repeated in each piece, so their height is charged to every one of
        // them.
        const double baslik = std::accumulate(h.begin(), h.begin() + std::ptrdiff_t(bas), 0.0);
        std::vector<BlokPtr> parcalar;
        std::size_t ilk = bas_;
        // The first piece has only the rest of the current page, later ones a whole page. With a
        // heading of 20, six rows of 30, 100 points left and pages of 200, the first piece takes
        // two rows (80) and the second four (140).
        double sinir = kalan, dolu = baslik;
        for (std::size_t i = bas_; i < son_; ++i) {
            // h holds the headings first and then this piece's rows, so the row number has to be
            // shifted by both starts.
            const double satir = h[bas + i - bas_];
            // A piece is closed only once it has a row. A later row that is taller than a whole
            // page therefore gets a piece to itself and runs over, and the loop still moves on.
            if (dolu + satir > sinir && i > ilk) {
                parcalar.push_back(std::make_shared<Tablo>(veri_, ilk, i));
                ilk = i, sinir = sayfa, dolu = baslik;
            } else if (dolu + satir > sinir && parcalar.empty()) {
                return {};  // not even one row fits where the table starts
            }
            dolu += satir;
        }
        // The remaining rows form the last piece. A table without data rows gives a single piece
        // with just its headings.
        parcalar.push_back(std::make_shared<Tablo>(veri_, ilk, son_));
        return parcalar;
    }

private:
    std::size_t basSayisi() const {
        // A negative setting counts as no heading, and one larger than the table is limited to the
        // rows there are.
        return std::min(std::size_t(std::max(0, veri_->ayar.basSatir)), veri_->satirlar.size());
    }

    // Indexes into all rows: the heading rows, then this piece's data rows.
    std::vector<std::size_t> satirSirasi() const {
        std::vector<std::size_t> sira(basSayisi());
        std::iota(sira.begin(), sira.end(), 0);
        for (std::size_t i = bas_; i < son_; ++i) sira.push_back(i);
        return sira;
    }

    const Hucre& hucre(std::size_t satir, std::size_t sutun) const {
        // Rows may have fewer cells than there are columns. The missing ones share this empty
        // cell, which is static because a reference to it is returned.
        static const Hucre bos;
        const std::vector<Hucre>& s = veri_->satirlar[satir];
        return sutun < s.size() ? s[sutun] : bos;
    }

    std::vector<double> sutunGenislikleri(double genislik) const {
        // Cells are not asked for their width, so columns should be fixed or flexible; one of
        // natural width would come out as 0.
        return genislikleriDagit(veri_->ayar.sutunlar, genislik, [](std::size_t, double) { return 0.0; });
    }

    std::vector<double> satirYukseklikleri(const std::vector<double>& w) const {
        std::vector<double> sonuc;
        for (const std::size_t r : satirSirasi()) {
            double enYuksek = 0;
            // The tallest cell sets the height of its row. Columns come from the settings, so
            // cells beyond the last column are neither measured nor painted.
            for (std::size_t k = 0; k < w.size(); ++k)
                if (const BlokPtr& b = hucre(r, k).icerik) enYuksek = std::max(enYuksek, b->yukseklik(w[k]));
            sonuc.push_back(enYuksek);
        }
        return sonuc;
    }

    void hucreCiz(QPainter& ressam, const Hucre& h, const QRectF& alan) const {
        // The fill covers the whole cell up to its edges, while the content below is placed by its
        // own height. An invalid colour means no fill.
        if (h.dolgu.isValid()) ressam.fillRect(alan, h.dolgu);
        if (!h.icerik) return;
        const double yuk = h.icerik->yukseklik(alan.width());
        h.icerik->ciz(ressam,
                      QRectF(alan.left(), alan.top() + dikeyKonum(veri_->ayar.dikey, alan.height(), yuk),
                             alan.width(), yuk));
    }

    void kenarlariCiz(QPainter& ressam, const QRectF& alan, const std::vector<double>& w,
                      const std::vector<double>& h, const std::vector<std::size_t>& sira) const {
        double y = alan.top();
        for (std::size_t r = 0; r < sira.size(); ++r) {
            double x = alan.left();
            for (std::size_t k = 0; k < w.size(); ++k) {
                // Neighbouring cells share an edge, and the one painted later wins: a cell's left
                // edge covers the right edge of the cell before it, and its top edge the bottom
                // edge of the cell above.
                const Kenarlar& kenar = hucre(sira[r], k).kenar;
                if (kenar.sol) dikeyCiz(ressam, *kenar.sol, x, y, y + h[r]);
                if (kenar.sag) dikeyCiz(ressam, *kenar.sag, x + w[k], y, y + h[r]);
                if (kenar.ust) yatayCiz(ressam, *kenar.ust, x, x + w[k], y);
                if (kenar.alt) yatayCiz(ressam, *kenar.alt, x, x + w[k], y + h[r]);
                x += w[k];
            }
            y += h[r];
        }
    }

    std::shared_ptr<const TabloVerisi> veri_;
    std::size_t bas_, son_;
};

}  // namespace

// An empty answer means that the block cannot be split; pagination then moves it whole to a new
// page.
std::vector<BlokPtr> Blok::bol(double, double, double) const { return {}; }

BlokPtr yazi(std::vector<YaziParcasi> parcalar, Yatay hiza, Tasma tasma) {
    std::vector<Satir> satirlar(1);
    for (const YaziParcasi& p : parcalar) {
        // A line break inside a part ends the line, and what follows goes on in the new one,
        // together with the next parts: "A\nB" and "C" become the lines "A" and "BC", each piece
        // keeping its style.
        const QStringList satirParcalari = p.metin.split(u'\n');
        for (qsizetype i = 0; i < satirParcalari.size(); ++i) {
            if (i > 0) satirlar.emplace_back();
            satirlar.back().push_back({satirParcalari[i], p.stil});
        }
    }
    return std::make_shared<Yazi>(std::move(satirlar), hiza, tasma);
}

BlokPtr yazi(const QString& metin, const YaziStili& stil, Yatay hiza, Tasma tasma) {
    return yazi(std::vector<YaziParcasi>{{metin, stil}}, hiza, tasma);
}

BlokPtr bosluk(double yukseklik) { return std::make_shared<Bosluk>(yukseklik); }

BlokPtr cizgi(double kalinlik, const QColor& renk, std::optional<double> genislik) {
    return std::make_shared<Cubuk>(kalinlik, renk, genislik);
}

BlokPtr kutu(BlokPtr icerik, const KutuAyari& ayar) {
    return std::make_shared<KutuBlogu>(std::move(icerik), ayar);
}

BlokPtr sutun(std::vector<SutunOgesi> ogeler) { return std::make_shared<Sutun>(std::move(ogeler)); }

BlokPtr satir(std::vector<SatirOgesi> ogeler, Dikey dikey) {
    return std::make_shared<SatirBlogu>(std::move(ogeler), dikey);
}

BlokPtr tablo(TabloAyari ayar, std::vector<std::vector<Hucre>> satirlar) {
    auto veri = std::make_shared<const TabloVerisi>(TabloVerisi{std::move(ayar), std::move(satirlar)});
    // Has to give the same number as Tablo::basSayisi; otherwise a row would appear twice or be
    // left out between headings and data.
    const std::size_t bas = std::min(std::size_t(std::max(0, veri->ayar.basSatir)), veri->satirlar.size());
    const std::size_t son = veri->satirlar.size();
    // veri is given away here, which is why both limits are read from it beforehand.
    return std::make_shared<Tablo>(std::move(veri), bas, son);
}
