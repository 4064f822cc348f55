#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QMargins>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

class QPdfDocument;
class QScrollArea;
class QStackedLayout;

// Makes the PDF bytes to show; asked when the control is first shown and at every redraw request.
using PdfYapici = std::function<QFuture<QByteArray>()>;

struct PdfOnizlemeAyari {
    double enFazlaSayfaGenisligi = 800;  // the room of one page with its side margins
    double dpi = 96;                     // the resolution the pages are rendered at
    QMargins bosluk{20, 10, 20, 14};     // around every page
    bool yenidenCiz = false;             // render the pages anew at `dpi`
    // The zoom that the room comes from: a page taller than wide is, at zoom 1, as large as fits
    // whole in the view, and this many times that at other zooms.
    double yakinlik = 1;
};

// The pages of a PDF one under another, centred, in a scroll of their own, vertical and, while the
// room of a page is wider than the control, horizontal. Only the pages in or near the view
// are rendered, once per resolution, and drawn scaled from an older rendering until the new one is
// there; far pages are let go, so a long document costs no more memory than a short one.
class PdfOnizleme : public QWidget {
    Q_OBJECT
public:
    using GorunumYapici = std::function<QWidget*()>;
    using HataGorunumu = std::function<QWidget*(const QString& hata)>;

    PdfOnizleme(PdfYapici yap, GorunumYapici yukleniyor, HataGorunumu hata, QWidget* ebeveyn = nullptr);
    ~PdfOnizleme() override;

    // Takes the settings of the current redraw; only `yenidenCiz` makes it ask for the bytes and
    // render again.
    void ayarla(const PdfOnizlemeAyari& ayar);

    int sayfaSayisi() const;
    // Renderings made so far, and the resolution of the newest.
    int cizimSayisi() const { return cizimSayisi_; }
    double cizimDpi() const { return cizimDpi_; }
    // Pages whose rendering is kept.
    int tutulanSayfa() const { return static_cast<int>(resimler_.size()); }
    QScrollArea* kaydirma() const { return kaydirma_; }
    // The page rectangles in the scrolled surface's coordinates.
    QList<QRectF> sayfaAlanlari() const;

protected:
    void showEvent(QShowEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    friend class PdfSayfaYuzeyi;
    void iste();
    void baytlarGeldi(const QByteArray& bayt);
    void hataGoster(const QString& hata);
    void sayfalariBoyutla();
    // The width of page `sayfa` where a page and its side margins have room `oda`.
    double sayfaGenisligi(int sayfa, double oda) const;
    // The scrolled surface: the view, or the widest page with its margins when that is wider.
    double yuzeyGenisligi() const;
    void siradakiniCiz();
    void ciz(int sayfa);
    void gorunenleriIste();
    void uzaktakileriBirak(int ilk, int son);

    PdfYapici yap_;
    GorunumYapici yukleniyor_;
    HataGorunumu hata_;
    PdfOnizlemeAyari ayar_;
    bool istendi_ = false;
    bool yuklendi_ = false;
    QByteArray bayt_;
    QBuffer tampon_;
    std::unique_ptr<QPdfDocument> belge_;
    QStackedLayout* yigin_;
    QScrollArea* kaydirma_;
    QWidget* yuzey_;
    QPointer<QWidget> durumGorunumu_;
    QHash<int, QImage> resimler_;
    QHash<int, double> resimDpi_;
    QList<int> cizilecekler_;
    QTimer cizimZamani_;
    double cizimDpi_ = 0;
    int cizimSayisi_ = 0;
    int istekSayaci_ = 0;
};
