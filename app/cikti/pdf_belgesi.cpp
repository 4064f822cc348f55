/*
 * Turns page sets into the bytes of one PDF file. Every set is first cut into pages, which only
 * record their blocks and positions, because headers and footers need the page total before the
 * first page is painted. The pages are then painted in order into a memory buffer, each with the
 * paper layout of its own set. Once the writer has finished the buffer, the document information
 * is appended behind it, so that step has to come last.
 */
#include "cikti/pdf_belgesi.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTimeZone>

#include "veri/hata.h"

namespace {

struct YerlesikBlok {
    BlokPtr blok;
    double y;  // from the top of the body
    double yukseklik;
};

struct Sayfa {
    // Not owned: it points into the caller's list of sets, which must stay unchanged until the
    // last page is painted.
    const SayfaKumesi* kume;
    std::vector<YerlesikBlok> govde;
};

// The paper's width and height in points, as the page size defines it.
QSizeF sayfaOlcusu(const SayfaKumesi& kume) {
    const QSizeF dik = kume.boyut.size(QPageSize::Point);
    return kume.yon == QPageLayout::Landscape ? dik.transposed() : dik;
}

// Pagination runs before the page total is known, so the block is built with the default numbers,
// 1 of 1. A missing builder or a null block takes no room.
double yukseklik(const std::function<BlokPtr(const SayfaBilgisi&)>& yapici, double genislik) {
    if (!yapici) return 0;
    const BlokPtr blok = yapici(SayfaBilgisi{});
    return blok ? blok->yukseklik(genislik) : 0;
}

// The body blocks in order, a page broken before a block that does not fit; a table breaks between
// its rows. A block that does not fit even on an empty page is placed alone and runs over.
std::vector<Sayfa> sayfalaraBol(const SayfaKumesi& kume) {
    const QRectF alan = icAlan(kume);
    const double w = alan.width();
    const double govde = alan.height() - yukseklik(kume.ust, w) - yukseklik(kume.alt, w);
    // Starting with one page means that a set with an empty body still yields a page with its
    // header and footer.
    std::vector<Sayfa> sayfalar{{&kume, {}}};
    double y = 0;
    const auto yerlestir = [&](const BlokPtr& b, double h) {
        sayfalar.back().govde.push_back({b, y, h});
        y += h;
    };
    const auto yeniSayfa = [&] {
        sayfalar.push_back({&kume, {}});
        y = 0;
    };
    for (const BlokPtr& blok : kume.govde) {
        const double h = blok->yukseklik(w);
        if (y + h <= govde) {
            yerlestir(blok, h);
            continue;
        }
        // Splitting is tried before moving on, so a table starts in the room left on this page
        // even if it would fit whole on the next one.
        std::vector<BlokPtr> parcalar = blok->bol(w, govde - y, govde);
        const bool ilkiSigmaz = parcalar.empty() || parcalar.front()->yukseklik(w) > govde - y;
        if (ilkiSigmaz && y > 0) {
            yeniSayfa();
            // On the fresh page the old pieces no longer apply. With 700 points of body, a block
            // of 200 is kept whole, while one of 900 is split again with 700 for its first piece
            // too.
            parcalar = h <= govde ? std::vector<BlokPtr>{} : blok->bol(w, govde, govde);
        }
        if (parcalar.empty()) parcalar.push_back(blok);
        for (std::size_t i = 0; i < parcalar.size(); ++i) {
            if (i > 0) yeniSayfa();
            // Pieces are measured afresh because each table piece repeats the heading rows, so
            // their heights add up to more than the whole table's.
            yerlestir(parcalar[i], parcalar[i]->yukseklik(w));
        }
    }
    return sayfalar;
}

void sayfaCiz(QPainter& ressam, const Sayfa& sayfa, const SayfaBilgisi& bilgi) {
    const SayfaKumesi& kume = *sayfa.kume;
    const QRectF alan = icAlan(kume);
    double ust = alan.top(), alt = alan.bottom();
    if (kume.ust)
        if (const BlokPtr b = kume.ust(bilgi)) {
            const double h = b->yukseklik(alan.width());
            b->ciz(ressam, QRectF(alan.left(), ust, alan.width(), h));
            ust += h;
        }
    if (kume.alt)
        if (const BlokPtr b = kume.alt(bilgi)) {
            const double h = b->yukseklik(alan.width());
            alt -= h;
            b->ciz(ressam, QRectF(alan.left(), alt, alan.width(), h));
        }
    double kayma = 0;
    if (kume.ortala && !sayfa.govde.empty()) {
        const YerlesikBlok& son = sayfa.govde.back();
        // The last block's lower end is the height of the content. With the header ending at 60,
        // the footer starting at 800 and 540 points of content, the body moves down by (740 - 540)
        // / 2 = 100.
        kayma = (alt - ust - (son.y + son.yukseklik)) / 2;
    }
    for (const YerlesikBlok& b : sayfa.govde)
        b.blok->ciz(ressam, QRectF(alan.left(), ust + kayma + b.y, alan.width(), b.yukseklik));
}

// ---- the document information, written as an incremental update of the file

QByteArray pdfMetni(const QString& metin) {
    // A hexadecimal string needs no escaping of brackets or backslashes, and the leading FEFF
    // marks it as big-endian UTF-16. "Ab" becomes <FEFF00410062>; a character outside the basic
    // plane is written as its two surrogates.
    QByteArray sonuc = "<FEFF";
    for (const QChar c : metin) sonuc += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return sonuc + '>';
}

QByteArray pdfTarihi(const QDateTime& an) {
    const int fark = an.offsetFromUtc() / 60;
    // The sign is written apart from the absolute values, so that -210 minutes gives -03'30' and
    // 180 gives +03'00'.
    const QByteArray bolge = fark == 0 ? QByteArray("Z")
                                       : QString::asprintf("%c%02d'%02d'", fark < 0 ? '-' : '+',
                                                           std::abs(fark) / 60, std::abs(fark) % 60)
                                             .toLatin1();
    return "(D:" + an.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + bolge + ')';
}

// The writer has no author entry and dates the file by its own reading of the clock; a new
// information dictionary with an xref section of its own replaces its one without rewriting the file.
QByteArray bilgiEkle(QByteArray pdf, const BelgeBilgisi& bilgi) {
    static const QRegularExpression sonu(
        QStringLiteral("trailer\\s*<<(.*)>>\\s*startxref\\s*(\\d+)\\s*%%EOF\\s*$"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression boyut(QStringLiteral("/Size\\s+(\\d+)"));
    static const QRegularExpression kok(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)"));
    // Latin-1 maps each byte to one character, so binary data in the tail cannot upset the match.
    const QString kuyruk = QString::fromLatin1(pdf.right(1024));
    const QRegularExpressionMatch son = sonu.match(kuyruk);
    const QRegularExpressionMatch b = boyut.match(son.captured(1));
    const QRegularExpressionMatch k = kok.match(son.captured(1));
    if (!son.hasMatch() || !b.hasMatch() || !k.hasMatch())
        throw VeriHatasi(QStringLiteral("PDF belgesinin sonu beklenen biçimde değil."));
    // /Size is one more than the highest object number and therefore the first free one: with
    // /Size 12 the new object is 12 and the new /Size 13.
    const int numara = b.captured(1).toInt();
    if (!pdf.endsWith('\n')) pdf += '\n';
    // Offsets count from the start of the file, so each is taken just before its part is appended
    // and after the line break above.
    const qsizetype nesneYeri = pdf.size();
    pdf += QByteArray::number(numara) + " 0 obj\n<<\n/Title " + pdfMetni(bilgi.baslik) + "\n/Author " +
           pdfMetni(bilgi.yazar) + "\n/Creator " + pdfMetni(bilgi.olusturan) + "\n/Producer " +
           pdfMetni(QStringLiteral("Qt ") + QString::fromLatin1(qVersion())) + "\n/CreationDate " +
           pdfTarihi(bilgi.tarih) + "\n>>\nendobj\n";
    const qsizetype xrefYeri = pdf.size();
    // An xref entry must be exactly 20 bytes, hence the ten padded digits and the space before the
    // line feed.
    pdf += "xref\n" + QByteArray::number(numara) + " 1\n" +
           QByteArray::number(nesneYeri).rightJustified(10, '0') + " 00000 n \n";
    // /Prev leads readers to the writer's own xref section for all the other objects; /Root has to
    // be repeated because the newest trailer is the one that counts.
    pdf += "trailer\n<<\n/Size " + QByteArray::number(numara + 1) + "\n/Root " + k.captured(1).toLatin1() +
           "\n/Info " + QByteArray::number(numara) + " 0 R\n/Prev " + son.captured(2).toLatin1() +
           "\n>>\nstartxref\n" + QByteArray::number(xrefYeri) + "\n%%EOF\n";
    return pdf;
}

QPageLayout sayfaDuzeni(const SayfaKumesi& kume) {
    // Without margins the painter's origin is the corner of the paper, which is what icAlan counts
    // from.
    return QPageLayout(kume.boyut, kume.yon, QMarginsF(), QPageLayout::Point);
}

}  // namespace

QRectF icAlan(const SayfaKumesi& kume) {
    return QRectF(QPointF(0, 0), sayfaOlcusu(kume)).marginsRemoved(kume.kenar);
}

QByteArray pdfYaz(const BelgeBilgisi& bilgi, const std::vector<SayfaKumesi>& kumeler) {
    std::vector<Sayfa> sayfalar;
    for (const SayfaKumesi& kume : kumeler)
        std::ranges::move(sayfalaraBol(kume), std::back_inserter(sayfalar));
    if (sayfalar.empty()) throw VeriHatasi(QStringLiteral("Belgede sayfa yok."));

    QByteArray bayt;
    QBuffer tampon(&bayt);
    tampon.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter first and then the writer, so the file is complete in
        // the buffer before bilgiEkle searches its end.
        QPdfWriter yazici(&tampon);
        // At 72 dots an inch one painter unit is one point, the unit of all block sizes.
        yazici.setResolution(72);
        yazici.setPageLayout(sayfaDuzeni(*sayfalar.front().kume));
        QPainter ressam(&yazici);
        const int toplam = int(sayfalar.size());
        for (int i = 0; i < toplam; ++i) {
            if (i > 0) {
                // The layout has to be set before newPage, as it applies to the page that is
                // started next.
                yazici.setPageLayout(sayfaDuzeni(*sayfalar[std::size_t(i)].kume));
                yazici.newPage();
            }
            sayfaCiz(ressam, sayfalar[std::size_t(i)], SayfaBilgisi{i + 1, toplam});
        }
    }
    return bilgiEkle(std::move(bayt), bilgi);
}
