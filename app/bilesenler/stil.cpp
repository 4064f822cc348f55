#include "bilesenler/stil.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/kisaltma.h"
#include "tema/stil_sayfasi.h"

namespace {

const char* turAdi(DugmeTuru tur) {
    switch (tur) {
        case DugmeTuru::dolu:
            return "dolu";
        case DugmeTuru::tonlu:
            return "tonlu";
        case DugmeTuru::cizgili:
            return "cizgili";
        case DugmeTuru::metin:
            return "metin";
        case DugmeTuru::tehlikeli:
            return "tehlikeli";
        case DugmeTuru::tehlikeliMetin:
            return "tehlikeliMetin";
    }
    return "dolu";
}

// The symbol takes the colour of the button's label, looked up when it is painted.
RenkKaynagi etiketRengi(DugmeTuru tur) {
    switch (tur) {
        case DugmeTuru::dolu:
            return [] { return sema().birincilUstu; };
        case DugmeTuru::tonlu:
            return [] { return sema().ikincilKapUstu; };
        case DugmeTuru::tehlikeli:
            return [] { return sema().hataUstu; };
        case DugmeTuru::tehlikeliMetin:
            return [] { return palet().hata; };
        case DugmeTuru::cizgili:
        case DugmeTuru::metin:
            break;
    }
    return [] { return sema().birincil; };
}

const char* yaziAdi(YaziTuru tur) {
    switch (tur) {
        case YaziTuru::manset:
            return "manset";
        case YaziTuru::baslik:
            return "baslik";
        case YaziTuru::altBaslik:
            return "altBaslik";
        case YaziTuru::kalin:
            return "kalin";
        case YaziTuru::govde:
            return "govde";
        case YaziTuru::soluk:
            return "soluk";
        case YaziTuru::kucuk:
            return "kucuk";
        case YaziTuru::normal:
            break;
    }
    return "normal";
}

// Decides the vertical scroll bar itself: the scroll area's own rule measures wrapped text at the
// width left beside a scroll bar once one is shown, and then keeps the bar for text that fits.
class KaydirmaAlani : public QScrollArea {
public:
    explicit KaydirmaAlani(QWidget* ebeveyn) : QScrollArea(ebeveyn) {}

    void icerikVer(QWidget* icerik) {
        setWidget(icerik);
        icerik->installEventFilter(this);
        cubuguBelirle();
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (nesne == widget() && olay->type() == QEvent::LayoutRequest)
            QMetaObject::invokeMethod(this, &KaydirmaAlani::cubuguBelirle, Qt::QueuedConnection);
        return QScrollArea::eventFilter(nesne, olay);
    }

    void resizeEvent(QResizeEvent* olay) override {
        cubuguBelirle();
        QScrollArea::resizeEvent(olay);
    }

private:
    void cubuguBelirle() {
        const QWidget* icerik = widget();
        if (!icerik) return;
        const QSize alan = contentsRect().size();  // the whole width, with no bar beside it
        const bool hfw = icerik->layout() && icerik->layout()->hasHeightForWidth();
        const int gereken =
            hfw ? icerik->heightForWidth(alan.width())
                : std::max(icerik->minimumSize().height(), icerik->minimumSizeHint().height());
        const Qt::ScrollBarPolicy kural =
            gereken <= alan.height() ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
        // Setting it lays the area out again even when it stays the same.
        if (kural != verticalScrollBarPolicy()) setVerticalScrollBarPolicy(kural);
    }
};

// Content that wraps is measured by its height for the actual width, not by the least height of
// its narrowest form.
class KaydirmaIcerigi : public QWidget {
public:
    KaydirmaIcerigi() { setObjectName(QStringLiteral("kaydirmaIcerigi")); }

    QSize minimumSizeHint() const override {
        QSize boyut = QWidget::minimumSizeHint();
        if (layout() && layout()->hasHeightForWidth()) boyut.setHeight(0);
        return boyut;
    }
};

QLabel* duzYaziKoy(QLabel* e, const QString& metin, YaziTuru tur) {
    e->setTextFormat(Qt::PlainText);
    e->setText(yaziBasi(metin));
    e->setProperty("yazi", yaziAdi(tur));
    return e;
}

// Without a least width it gives way first, down to nothing; with one it asks for its whole text
// and gives way down to that width.
class KisalanYazi : public QLabel {
public:
    KisalanYazi(QWidget* ebeveyn, std::optional<int> enAz) : QLabel(ebeveyn), enAz_(enAz) {
        setSizePolicy(enAz ? QSizePolicy::Preferred : QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

    QSize minimumSizeHint() const override {
        return {enAz_ ? std::min(*enAz_, sizeHint().width()) : 0, QLabel::minimumSizeHint().height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter r(this);
        r.setPen(palette().color(QPalette::WindowText));
        const QString yazi = gorunen();
        r.drawText(contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, yazi);
        // A text set after the last resize is cut here first.
        kesikIpucu(this, text(), yazi);
    }

    void resizeEvent(QResizeEvent* olay) override {
        QLabel::resizeEvent(olay);
        kesikIpucu(this, text(), gorunen());
    }

private:
    QString gorunen() const { return kisalt(fontMetrics(), text(), contentsRect().width()); }

    std::optional<int> enAz_;
};

// A check box whose text is a name: cut as a name label cuts it.
class KisalanKutu : public QCheckBox {
public:
    KisalanKutu(const QString& ad, QWidget* ebeveyn) : QCheckBox(yaziBasi(ad), ebeveyn) {
        setSizePolicy(QSizePolicy::Preferred, sizePolicy().verticalPolicy());
    }

    QSize minimumSizeHint() const override {
        const QSize tam = sizeHint();
        return {std::min(tam.width(), tam.width() - yaziEni(tam.width()) + adEnAzGenisligi), tam.height()};
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter r(this);
        QStyleOptionButton secenek;
        initStyleOption(&secenek);
        secenek.text = gorunen();
        r.drawControl(QStyle::CE_CheckBox, secenek);
        kesikIpucu(this, text(), secenek.text);
    }

    void resizeEvent(QResizeEvent* olay) override {
        QCheckBox::resizeEvent(olay);
        kesikIpucu(this, text(), gorunen());
    }

private:
    // The width the text has beside the box when the check box is `genislik` wide.
    int yaziEni(int genislik) const {
        QStyleOptionButton secenek;
        initStyleOption(&secenek);
        secenek.rect.setWidth(genislik);
        return style()->subElementRect(QStyle::SE_CheckBoxContents, &secenek, this).width();
    }
    QString gorunen() const { return kisalt(fontMetrics(), text(), yaziEni(width())); }
};

// A label that remembers its heights for the last few widths. Wrapped text is measured by laying
// it out anew, and one layout pass of a page asks every label several times, at its width with and
// without a scroll bar beside it; the answers hold until the text, the font, the wrapping, the style
// or the margins change.
class OlculuYazi : public QLabel {
public:
    explicit OlculuYazi(QWidget* ebeveyn) : QLabel(ebeveyn) {}

    int heightForWidth(int genislik) const override {
        if (text() != metin_ || font() != yazi_ || wordWrap() != sarili_) {
            metin_ = text();
            yazi_ = font();
            sarili_ = wordWrap();
            olculer_.clear();
        }
        for (const auto& [g, y] : olculer_)
            if (g == genislik) return y;
        const int yukseklik = QLabel::heightForWidth(genislik);
        if (olculer_.size() == enCokOlcu) olculer_.removeFirst();
        olculer_.append({genislik, yukseklik});
        return yukseklik;
    }

protected:
    bool event(QEvent* olay) override {
        switch (olay->type()) {
            case QEvent::FontChange:
            case QEvent::StyleChange:
            case QEvent::ContentsRectChange:
            case QEvent::Polish:
                olculer_.clear();
                break;
            default:
                break;
        }
        return QLabel::event(olay);
    }

private:
    static constexpr qsizetype enCokOlcu = 4;
    mutable QString metin_;
    mutable QFont yazi_;
    mutable bool sarili_ = false;
    mutable QList<std::pair<int, int>> olculer_;  // (width, height), oldest first
};

}  // namespace

QPushButton* dugme(DugmeTuru tur, const QString& yazi, std::optional<Simge> simgesi, QWidget* ebeveyn) {
    auto* d = new QPushButton(yazi, ebeveyn);
    d->setProperty("tur", turAdi(tur));
    d->setCursor(Qt::PointingHandCursor);
    if (simgesi) {
        d->setIcon(simge(*simgesi, etiketRengi(tur)));
        d->setIconSize(QSize(18, 18));
    }
    return d;
}

QPushButton* adimDugmesi(Simge simgesi, const QString& ipucu, QWidget* ebeveyn) {
    QPushButton* d = dugme(DugmeTuru::cizgili, QString(), simgesi, ebeveyn);
    d->setToolTip(ipucu);
    d->setAccessibleName(ipucu);
    d->setFixedSize(40, 36);
    // The buttons' round corner does not fit its height, so the style draws it square; so is its ring.
    d->setProperty("odakYaricapi", 0);
    return d;
}

QToolButton* simgeDugmesi(Simge simgesi, const QString& ipucu, QWidget* ebeveyn) {
    auto* d = new QToolButton(ebeveyn);
    d->setProperty("tur", "simge");
    d->setIcon(simge(simgesi, [] { return palet().ikincilYazi; }));
    d->setIconSize(QSize(22, 22));
    d->setToolTip(ipucu);
    // It has no text: a screen reader names it by what the tooltip says it does.
    d->setAccessibleName(ipucu);
    d->setCursor(Qt::PointingHandCursor);
    d->setAutoRaise(true);
    return d;
}

QLabel* yaziEtiketi(const QString& metin, YaziTuru tur, QWidget* ebeveyn) {
    return duzYaziKoy(new OlculuYazi(ebeveyn), metin, tur);
}

void rolVer(QWidget* w, const char* rol) {
    if (w->property("rol").toString() == QLatin1StringView(rol)) return;
    w->setProperty("rol", rol);
    // The style sheet reads dynamic properties only when it polishes.
    if (!w->testAttribute(Qt::WA_WState_Polished)) return;
    w->style()->unpolish(w);
    w->style()->polish(w);
}

QLabel* kisalanYazi(const QString& metin, YaziTuru tur, QWidget* ebeveyn) {
    return duzYaziKoy(new KisalanYazi(ebeveyn, std::nullopt), metin, tur);
}

QLabel* adYazisi(const QString& metin, YaziTuru tur, QWidget* ebeveyn) {
    return duzYaziKoy(new KisalanYazi(ebeveyn, adEnAzGenisligi), metin, tur);
}

QCheckBox* adKutusu(const QString& ad, QWidget* ebeveyn) { return new KisalanKutu(ad, ebeveyn); }

QString duzIpucu(const QString& metin) {
    return Qt::convertFromPlainText(yaziBasi(metin), Qt::WhiteSpaceNormal);
}

QFrame* kart(QWidget* ebeveyn) {
    auto* k = new QFrame(ebeveyn);
    k->setProperty("kart", true);
    return k;
}

QFrame* ayirici(Qt::Orientation yon, QWidget* ebeveyn) {
    auto* a = new QFrame(ebeveyn);
    a->setProperty("ayirici", true);
    if (yon == Qt::Horizontal)
        a->setFixedHeight(1);
    else
        a->setFixedWidth(1);
    return a;
}

QScrollArea* kaydirmaAlani(QWidget* icerik, QWidget* ebeveyn) {
    auto* sarici = new KaydirmaIcerigi;
    auto* duzen = new QVBoxLayout(sarici);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(icerik);
    auto* alan = new KaydirmaAlani(ebeveyn);
    alan->setFrameShape(QFrame::NoFrame);
    alan->setWidgetResizable(true);
    alan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    alan->setFocusPolicy(Qt::NoFocus);
    alan->viewport()->setAutoFillBackground(false);
    icerik->setAutoFillBackground(false);
    alan->icerikVer(sarici);
    return alan;
}

void gorunureKaydir(QWidget* w, int pay) {
    for (QWidget* a = w->parentWidget(); a; a = a->parentWidget())
        if (auto* alan = qobject_cast<QScrollArea*>(a)) alan->ensureWidgetVisible(w, pay, pay);
}

void yeriniTut(QWidget* w) {
    QSizePolicy kural = w->sizePolicy();
    kural.setRetainSizeWhenHidden(true);
    w->setSizePolicy(kural);
}

void yeriniTut(QLabel* yazi, int satir) {
    yazi->ensurePolished();
    yazi->setMinimumHeight(satir * yazi->fontMetrics().lineSpacing());
    yeriniTut(yazi);
}

void eskiyiBirak(QWidget* w) {
    if (!w) return;
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}

QFont yaziTipi(int piksel, QFont::Weight kalinlik) {
    QFont f;
    f.setPixelSize(piksel);
    f.setWeight(kalinlik);
    return f;
}
