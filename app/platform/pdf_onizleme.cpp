/*
 * Shows a PDF that arrives as bytes through a future, rendering pages lazily into cached images.
 * The first show, or a redraw request after it, calls iste; its answer goes to baytlarGeldi, which
 * loads the document and sizes the surface. Painting and scrolling then call gorunenleriIste,
 * which queues pages for a zero timer, and ciz renders them and repaints their place.
 * sayfaAlanlari is the one layout that painting, sizing and queueing share.
 */
#include "platform/pdf_onizleme.h"

#include <QFutureWatcher>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <algorithm>
#include <cmath>

#include "veri/dagitim.h"

namespace {

// Pages beyond the view that are rendered ahead, and kept, on either side.
constexpr int onceden = 1;
// Counted from the range that already includes `onceden`: with pages 10 and 11 in view, 9 to 12
// are rendered and 6 to 15 may stay cached.
constexpr int tutulan = 3;

}  // namespace

// The surface the pages are painted on; its height is the whole document's.
class PdfSayfaYuzeyi : public QWidget {
public:
    explicit PdfSayfaYuzeyi(PdfOnizleme* sahip) : QWidget(nullptr), sahip_(sahip) {}

protected:
    void paintEvent(QPaintEvent* olay) override {
        QPainter ressam(this);
        ressam.setRenderHint(QPainter::SmoothPixmapTransform);
        const QList<QRectF> alanlar = sahip_->sayfaAlanlari();
        for (int i = 0; i < alanlar.size(); ++i) {
            const QRectF& alan = alanlar[i];
            if (!alan.intersects(olay->rect())) continue;
            // A shadow: the white page drawn next covers all of it but the lowest two pixels.
            ressam.fillRect(alan.translated(0, 2), QColor(0, 0, 0, 40));
            ressam.fillRect(alan, Qt::white);
            const auto resim = sahip_->resimler_.constFind(i);
            // The image may come from an older resolution, so it is scaled into the page's
            // rectangle; without one the page stays white.
            if (resim != sahip_->resimler_.cend()) ressam.drawImage(alan, *resim);
        }
        // Catches pages exposed without scrolling, by a resize for example. Pages already rendered
        // at the current resolution are not queued, so painting does not feed itself forever.
        sahip_->gorunenleriIste();
    }

private:
    PdfOnizleme* sahip_;
};

PdfOnizleme::PdfOnizleme(PdfYapici yap, GorunumYapici yukleniyor, HataGorunumu hata, QWidget* ebeveyn)
    : QWidget(ebeveyn), yap_(std::move(yap)), yukleniyor_(std::move(yukleniyor)), hata_(std::move(hata)) {
    setObjectName(QStringLiteral("pdfOnizleme"));
    yigin_ = new QStackedLayout(this);
    kaydirma_ = new QScrollArea(this);
    kaydirma_->setObjectName(QStringLiteral("pdfKaydirma"));
    // A Tab stop of its own (the arrows and PageDown scroll it): a screen reader says what it is.
    kaydirma_->setAccessibleName(QStringLiteral("Sayfalar"));
    // Its view takes the focus through it and is reported focused as well.
    kaydirma_->viewport()->setAccessibleName(QStringLiteral("Sayfalar"));
    // They reach the window's edges: their focus ring goes just inside them.
    kaydirma_->setProperty("odakIceride", true);
    kaydirma_->setFrameShape(QFrame::NoFrame);
    kaydirma_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // sayfalariBoyutla sets the surface's size; a resizable widget would be resized by the scroll
    // area instead.
    kaydirma_->setWidgetResizable(false);
    kaydirma_->viewport()->setAutoFillBackground(false);
    yuzey_ = new PdfSayfaYuzeyi(this);
    kaydirma_->setWidget(yuzey_);
    kaydirma_->viewport()->installEventFilter(this);
    yigin_->addWidget(kaydirma_);
    cizimZamani_.setSingleShot(true);
    // Zero makes the timer fire once control is back in the event loop, after the events already
    // waiting.
    cizimZamani_.setInterval(0);
    connect(&cizimZamani_, &QTimer::timeout, this, &PdfOnizleme::siradakiniCiz);
    connect(kaydirma_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { gorunenleriIste(); });
}

PdfOnizleme::~PdfOnizleme() = default;

int PdfOnizleme::sayfaSayisi() const { return yuklendi_ ? belge_->pageCount() : 0; }

void PdfOnizleme::showEvent(QShowEvent* olay) {
    QWidget::showEvent(olay);
    if (!istendi_) iste();
}

void PdfOnizleme::ayarla(const PdfOnizlemeAyari& ayar) {
    ayar_ = ayar;
    sayfalariBoyutla();
    // The new layout applies at once to the images at hand. Before the first show nothing is
    // requested, since showEvent will ask anyway.
    if (ayar.yenidenCiz && istendi_) iste();
}

void PdfOnizleme::iste() {
    istendi_ = true;
    // Numbers the requests so that only the newest answer counts: if request 1 ends after request
    // 2 began, it finds the counter at 2 and is dropped.
    const int istek = ++istekSayaci_;
    // Once a document is loaded, no waiting view replaces what is showing while new bytes are
    // made.
    if (!yuklendi_) {
        if (durumGorunumu_) durumGorunumu_->deleteLater();
        durumGorunumu_ = yukleniyor_ ? yukleniyor_() : new QWidget;
        yigin_->addWidget(durumGorunumu_);
        yigin_->setCurrentWidget(durumGorunumu_);
    }
    QFuture<QByteArray> is;
    try {
        is = yap_();
    } catch (...) {
        return hataGoster(hataMetni(std::current_exception()));
    }
    auto* izleyici = new QFutureWatcher<QByteArray>(this);
    connect(izleyici, &QFutureWatcherBase::finished, this, [this, izleyici, istek] {
        izleyici->deleteLater();
        if (istek != istekSayaci_) return;
        // result() rethrows an exception stored in the future, so failures while making or loading
        // the bytes end in the same error view.
        try {
            baytlarGeldi(izleyici->result());
        } catch (...) {
            hataGoster(hataMetni(std::current_exception()));
        }
    });
    // Set after connecting, so that the finished signal of a future that is already done is not
    // missed.
    izleyici->setFuture(is);
}

void PdfOnizleme::baytlarGeldi(const QByteArray& bayt) {
    // Equal bytes keep the document and its images; only the resolution changes below, and the old
    // images stand in until the new ones are ready.
    if (!yuklendi_ || bayt != bayt_) {
        resimler_.clear();
        resimDpi_.clear();
        // The old document goes before its buffer is closed and refilled. The new one reads from
        // tampon_, which reads bayt_, so neither may change while it is in use.
        belge_ = std::make_unique<QPdfDocument>();
        tampon_.close();
        bayt_ = bayt;
        tampon_.setBuffer(&bayt_);
        tampon_.open(QIODevice::ReadOnly);
        belge_->load(&tampon_);
        if (belge_->status() != QPdfDocument::Status::Ready || belge_->pageCount() < 1) {
            // Makes the next answer load afresh even if it brings the same bytes.
            yuklendi_ = false;
            return hataGoster(QStringLiteral("Belge okunamadı."));
        }
        yuklendi_ = true;
    }
    cizimDpi_ = ayar_.dpi;
    if (durumGorunumu_) durumGorunumu_->deleteLater();
    yigin_->setCurrentWidget(kaydirma_);
    sayfalariBoyutla();
    gorunenleriIste();
}

void PdfOnizleme::hataGoster(const QString& hata) {
    if (durumGorunumu_) durumGorunumu_->deleteLater();
    durumGorunumu_ = hata_ ? hata_(hata) : new QWidget;
    yigin_->addWidget(durumGorunumu_);
    yigin_->setCurrentWidget(durumGorunumu_);
}

// With the default margins, room 800 leaves 760, which a square or wide page takes whole. A 595 ×
// 842 page in a control 700 high has 676 for its height, so it is 477 wide at zoom 1; at zoom 2 it
// would be 955 and is held to 760.
double PdfOnizleme::sayfaGenisligi(int sayfa, double oda) const {
    const QMargins& b = ayar_.bosluk;
    const double genislik = std::max(1.0, oda - b.left() - b.right());
    const QSizeF nokta = belge_->pagePointSize(sayfa);
    const double oran = nokta.width() > 0 ? nokta.height() / nokta.width() : 1;
    if (oran <= 1) return genislik;
    // The control's own height, not its view's: a scroll bar that comes and goes does not change it.
    const double sigan = std::max(1, kaydirma_->height() - b.top() - b.bottom());
    return std::min(genislik, std::max(1.0, std::floor(sigan / oran * ayar_.yakinlik)));
}

double PdfOnizleme::yuzeyGenisligi() const {
    const double gorunen = kaydirma_->viewport()->width();
    // Until the pages are there, as if every page took its whole room.
    double enGenis = yuklendi_ ? 0 : ayar_.enFazlaSayfaGenisligi;
    for (int i = 0; yuklendi_ && i < belge_->pageCount(); ++i)
        enGenis = std::max(enGenis, sayfaGenisligi(i, ayar_.enFazlaSayfaGenisligi) + ayar_.bosluk.left() +
                                        ayar_.bosluk.right());
    // Compared with the control's width, not the view's, so a vertical scroll bar alone does not
    // cause sideways scrolling: at 800 wide with a view of 785, the surface is 785 and the pages
    // shrink to fit.
    return enGenis > width() ? std::max(enGenis, gorunen) : gorunen;
}

QList<QRectF> PdfOnizleme::sayfaAlanlari() const {
    QList<QRectF> alanlar;
    if (!yuklendi_) return alanlar;
    const double yuzey = yuzeyGenisligi();
    const double oda = std::min(ayar_.enFazlaSayfaGenisligi, yuzey);
    double y = 0;
    for (int i = 0; i < belge_->pageCount(); ++i) {
        const QSizeF nokta = belge_->pagePointSize(i);
        const double w = sayfaGenisligi(i, oda);
        const double h = nokta.width() > 0 ? w * nokta.height() / nokta.width() : w;
        y += ayar_.bosluk.top();
        alanlar << QRectF((yuzey - w) / 2, y, w, h);
        y += h + ayar_.bosluk.bottom();
    }
    return alanlar;
}

void PdfOnizleme::sayfalariBoyutla() {
    const double yuzey = yuzeyGenisligi();
    kaydirma_->setHorizontalScrollBarPolicy(yuzey > kaydirma_->viewport()->width() ? Qt::ScrollBarAlwaysOn
                                                                                   : Qt::ScrollBarAlwaysOff);
    const QList<QRectF> alanlar = sayfaAlanlari();
    // The rectangles leave out the margins, so the last page's bottom margin is added here.
    const int yukseklik =
        alanlar.isEmpty() ? 0 : int(std::ceil(alanlar.last().bottom() + ayar_.bosluk.bottom()));
    yuzey_->resize(int(std::ceil(yuzeyGenisligi())), yukseklik);
    yuzey_->update();
}

bool PdfOnizleme::eventFilter(QObject* nesne, QEvent* olay) {
    if (nesne == kaydirma_->viewport() && olay->type() == QEvent::Resize) sayfalariBoyutla();
    return QWidget::eventFilter(nesne, olay);
}

void PdfOnizleme::gorunenleriIste() {
    if (!yuklendi_) return;
    const QList<QRectF> alanlar = sayfaAlanlari();
    const int ust = kaydirma_->verticalScrollBar()->value();
    const QRectF gorunen(0, ust, yuzey_->width(), kaydirma_->viewport()->height());
    int ilk = -1, son = -1;
    for (int i = 0; i < alanlar.size(); ++i) {
        if (!alanlar[i].intersects(gorunen)) continue;
        if (ilk < 0) ilk = i;
        son = i;
    }
    if (ilk < 0) return;
    ilk = std::max(0, ilk - onceden);
    son = std::min(int(alanlar.size()) - 1, son + onceden);
    // Rebuilt from scratch, so pages scrolled past before their turn are no longer rendered.
    cizilecekler_.clear();
    for (int i = ilk; i <= son; ++i)
        if (resimDpi_.value(i, 0) != cizimDpi_) cizilecekler_ << i;
    uzaktakileriBirak(ilk, son);
    if (!cizilecekler_.isEmpty() && !cizimZamani_.isActive()) cizimZamani_.start();
}

void PdfOnizleme::uzaktakileriBirak(int ilk, int son) {
    for (auto it = resimler_.begin(); it != resimler_.end();) {
        if (it.key() < ilk - tutulan || it.key() > son + tutulan) {
            // Both tables must lose the page together; a leftover resolution would make it count
            // as rendered and leave it blank.
            resimDpi_.remove(it.key());
            it = resimler_.erase(it);
        } else {
            ++it;
        }
    }
}

// One page per turn of the event loop, so that scrolling stays smooth while pages are rendered.
void PdfOnizleme::siradakiniCiz() {
    if (cizilecekler_.isEmpty()) return;
    ciz(cizilecekler_.takeFirst());
    if (!cizilecekler_.isEmpty()) cizimZamani_.start();
}

void PdfOnizleme::ciz(int sayfa) {
    const QSizeF nokta = belge_->pagePointSize(sayfa);
    // Page sizes are in points, 72 to the inch: 595 × 842 at 96 dpi becomes 793 × 1123 pixels.
    const QSize piksel = (nokta * (cizimDpi_ / 72.0)).toSize();
    const QImage resim = belge_->render(sayfa, piksel);
    ++cizimSayisi_;
    // A failed rendering leaves the older image and its resolution, so the page is queued again at
    // the next request.
    if (resim.isNull()) return;
    resimler_.insert(sayfa, resim);
    // Stored before the update, since the repaint it causes checks this value to see what is still
    // to be rendered.
    resimDpi_.insert(sayfa, cizimDpi_);
    const QList<QRectF> alanlar = sayfaAlanlari();
    if (sayfa < alanlar.size()) yuzey_->update(alanlar[sayfa].toAlignedRect());
}
