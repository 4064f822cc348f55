/*
 * Floats a list of suggestions under or over a text field and steers it with the field's own
 * events. Typing, a click or Down leads to doldur, which asks the source for suggestions, fills
 * the rows and, when the list was closed, moves it onto the route or window and starts watching
 * the field's ancestors and the application. Keys reach tusBasildi through eventFilter, and taking
 * a row goes through sec, which closes, writes the text and then signals. Rows and oneriler_ share
 * their indexes, so they must be refilled together.
 */
#include "bilesenler/oneri_listesi.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>

#include "bilesenler/gezgin.h"
#include "bilesenler/kisaltma.h"
#include "bilesenler/stil.h"
#include "tema/renk_semasi.h"
#include "tema/stil_sayfasi.h"

namespace {

constexpr int ayrintiRolu = Qt::UserRole + 1;
constexpr int ic = 6;       // between the frame and its rows
constexpr int aralik = 4;   // between the field and the list
constexpr int kenar = 8;    // the list keeps this far from the edges of what it floats over
constexpr int enDar = 240;  // a narrow field still gets a readable list
constexpr int tekSatir = 36;
constexpr int ikiSatir = 50;

// A row: the suggestion on the first line, its detail muted under it; the highlight as a tint. A
// line too long is cut at its end, and then the row's whole text is its tooltip.
class OneriCizici : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    bool helpEvent(QHelpEvent* olay, QAbstractItemView* gorunum, const QStyleOptionViewItem& secenek,
                   const QModelIndex& sira) override {
        if (olay->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(olay, gorunum, secenek, sira);
        // Width, fonts and cutting are those paint uses, so the tooltip appears exactly when a
        // drawn line is cut.
        const int en = yaziAlani(secenek.rect).width();
        const QString metin = sira.data(Qt::DisplayRole).toString();
        const QString ayrinti = sira.data(ayrintiRolu).toString();
        if (kesik(metin, anaYazi(), en) != metin || kesik(ayrinti, ayrintiYazisi(), en) != ayrinti)
            QToolTip::showText(olay->globalPos(),
                               duzIpucu(ayrinti.isEmpty() ? metin : metin + u'\n' + ayrinti), gorunum,
                               secenek.rect);
        else
            QToolTip::hideText();
        return true;
    }

    QSize sizeHint(const QStyleOptionViewItem& secenek, const QModelIndex& sira) const override {
        const bool ayrintili = !sira.data(ayrintiRolu).toString().isEmpty();
        // The height depends on the detail alone, so one list can mix both heights; yerlestir adds
        // these heights up.
        return {secenek.rect.width(), ayrintili ? ikiSatir : tekSatir};
    }

    void paint(QPainter* r, const QStyleOptionViewItem& secenek, const QModelIndex& sira) const override {
        r->save();
        r->setRenderHint(QPainter::Antialiasing);
        // One pixel off the top and bottom leaves a gap of two between the tints of neighbouring
        // rows.
        const QRect kutu = secenek.rect.adjusted(0, 1, 0, -1);
        if (secenek.state & QStyle::State_Selected)
            r->setBrush(saydam(sema().birincil, palet().koyu ? 0.24 : 0.12));
        else if (secenek.state & QStyle::State_MouseOver)
            r->setBrush(saydam(palet().yazi, 0.06));
        else
            r->setBrush(Qt::NoBrush);
        r->setPen(Qt::NoPen);
        r->drawRoundedRect(kutu, 6, 6);

        const QRect yazi = yaziAlani(secenek.rect);
        const QString ayrinti = sira.data(ayrintiRolu).toString();
        const QFont ana = anaYazi();
        r->setFont(ana);
        r->setPen(palet().yazi);
        const QFontMetrics anaOlcu(ana);
        const QString metin = kesik(sira.data(Qt::DisplayRole).toString(), ana, yazi.width());
        if (ayrinti.isEmpty()) {
            r->drawText(yazi, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, metin);
        } else {
            const QFont ikinci = ayrintiYazisi();
            const QFontMetrics ikinciOlcu(ikinci);
            // Centres both lines and the 2 pixels between them. A 50-pixel row leaves 48 for text;
            // with lines of 19 and 16 the first starts (48 - 19 - 16 - 2) / 2 = 5 below the top.
            const int ust = yazi.top() + (yazi.height() - anaOlcu.height() - ikinciOlcu.height() - 2) / 2;
            r->drawText(QRect(yazi.left(), ust, yazi.width(), anaOlcu.height()),
                        Qt::AlignLeft | Qt::TextSingleLine, metin);
            r->setFont(ikinci);
            r->setPen(palet().solukYazi);
            r->drawText(QRect(yazi.left(), ust + anaOlcu.height() + 2, yazi.width(), ikinciOlcu.height()),
                        Qt::AlignLeft | Qt::TextSingleLine, kesik(ayrinti, ikinci, yazi.width()));
        }
        r->restore();
    }

private:
    static QRect yaziAlani(const QRect& satir) { return satir.adjusted(12, 1, -12, -1); }
    static QFont anaYazi() { return yaziTipi(14); }
    static QFont ayrintiYazisi() { return yaziTipi(12); }
    static QString kesik(const QString& metin, const QFont& yazi, int en) {
        return kisalt(QFontMetrics(yazi), metin, en);
    }
};

// The keypad flag is ignored, so the keypad's Enter and arrows count as plain keys; Shift, Ctrl or
// Alt do not.
bool yalnizTus(const QKeyEvent* olay) { return (olay->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }

}  // namespace

QList<Oneri> metinOnerileri(const QStringList& metinler) {
    QList<Oneri> oneriler;
    oneriler.reserve(metinler.size());
    for (const QString& m : metinler) oneriler.append({.metin = m});
    return oneriler;
}

OneriListesi::OneriListesi(QLineEdit* alan, Kaynak kaynak)
    : QFrame(alan), alan_(alan), kaynak_(std::move(kaynak)), liste_(new QListWidget(this)) {
    setObjectName(QStringLiteral("oneriListesi"));
    setFocusPolicy(Qt::NoFocus);
    // An explicit hide keeps this child from appearing along with the field. The hidden flag is
    // also what kapat and doldur read to know whether the extra filters are in place.
    hide();
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(ic, ic, ic, ic);
    // The focus never leaves the field: the keys that move the highlight are the field's.
    liste_->setFocusPolicy(Qt::NoFocus);
    liste_->setFrameShape(QFrame::NoFrame);
    liste_->viewport()->setAutoFillBackground(false);
    liste_->setAutoFillBackground(false);
    rolVer(liste_, "saydam");
    liste_->setMouseTracking(true);
    liste_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    liste_->setUniformItemSizes(false);
    liste_->setItemDelegate(new OneriCizici(liste_));
    duzen->addWidget(liste_);
    connect(liste_, &QListWidget::clicked, this, [this](const QModelIndex& sira) { sec(sira.row()); });

    auto* golge = new QGraphicsDropShadowEffect(this);
    golge->setBlurRadius(20);
    golge->setOffset(0, 4);
    golge->setColor(QColor(0, 0, 0, 60));
    setGraphicsEffect(golge);

    // This filter stays for the field's whole life, since it is what opens the list; the others
    // last as long as the list is open.
    alan->installEventFilter(this);
    // textEdited reports the user's typing and not setText, so the text that sec writes does not
    // open the list again.
    connect(alan, &QLineEdit::textEdited, this,
            [this] { doldur(!this->alan()->text().trimmed().isEmpty()); });
    // Once floating over the dialog the list no longer goes with the field by itself.
    connect(alan, &QObject::destroyed, this, &QObject::deleteLater);
}

// Null once the field is gone or its destructor has got past the QLineEdit part, so callers must
// check it.
QLineEdit* OneriListesi::alan() const { return qobject_cast<QLineEdit*>(alan_.data()); }

void OneriListesi::ac() {
    QLineEdit* alan = this->alan();
    if (!alan || !alan->isVisible() || !alan->isEnabled()) return;
    doldur(!alan->text().trimmed().isEmpty());
}

// Tests the hidden flag rather than acik(): a list whose ancestor was hidden is no longer visible
// but still has filters to remove. The field is skipped in the loop because its filter must
// survive for the next opening.
void OneriListesi::kapat() {
    if (isHidden()) return;
    hide();
    qApp->removeEventFilter(this);
    for (const QPointer<QWidget>& w : std::as_const(izlenenler_))
        if (w && w != alan_.data()) w->removeEventFilter(this);
    izlenenler_.clear();
}

int OneriListesi::vurgulu() const {
    const QList<QListWidgetItem*> secili = liste_->selectedItems();
    return !acik() || secili.isEmpty() ? -1 : liste_->row(secili.first());
}

void OneriListesi::doldur(bool ilkiVurgula) {
    QLineEdit* alan = this->alan();
    if (!alan) return;
    // The source sees the text as typed, spaces included; trimming decides just whether the first
    // row is highlighted.
    oneriler_ = kaynak_(alan->text());
    if (oneriler_.isEmpty()) {
        kapat();
        return;
    }
    liste_->clear();
    for (const Oneri& o : std::as_const(oneriler_)) {
        auto* oge = new QListWidgetItem(o.metin, liste_);
        oge->setData(ayrintiRolu, o.ayrinti);
    }
    vurgula(ilkiVurgula ? 0 : -1);
    // Filters are set on the change from closed to open alone. Typing on refills an open list and
    // leaves them as they are.
    if (isHidden()) {
        // Above the dialog's body, under whatever route opens over the dialog later.
        QWidget* ev = Gezgin::rotasi(alan);
        if (!ev) ev = alan->window();
        // Changing the parent hides a widget, so this comes before show().
        if (parentWidget() != ev) setParent(ev);
        // Moving or resizing an ancestor between the field and `ev` shifts the field, so all of
        // them are watched. The field is recorded too, but keeps the filter it already has.
        for (QWidget* w = alan; w && w != ev; w = w->parentWidget()) {
            if (w != alan) w->installEventFilter(this);
            izlenenler_.append(w);
        }
        ev->installEventFilter(this);
        izlenenler_.append(ev);
        // Catches presses anywhere in the application. While the list is open the field's events
        // therefore arrive through two filters; after an Enter or Tab that closed it and was
        // passed on, the second pass finds it closed and does nothing more.
        qApp->installEventFilter(this);
        show();
    }
    yerlestir();
    raise();
}

void OneriListesi::yerlestir() {
    QWidget* ev = parentWidget();
    const QLineEdit* alan = this->alan();
    if (!alan || !ev) return;
    int boy = 2 * ic;
    for (int i = 0; i < liste_->count(); ++i) boy += liste_->sizeHintForRow(i);
    boy = std::min(boy, enFazlaYukseklik);
    // At least 240 and at most 420 wide, but always within `ev` less its margins: a field of 200
    // gives 240, one of 500 gives 420.
    const int en = std::min({std::max(alan->width(), enDar), enFazlaGenislik, ev->width() - 2 * kenar});
    const QRect yer(alan->mapTo(ev, QPoint(0, 0)), alan->size());
    // bottom() is the last pixel inside, hence the + 1. A field at 300, 36 high, puts the list at
    // 340. With a list 120 high in a box of 420, 460 passes the limit of 412, so it goes above, to
    // 300 - 4 - 120 = 176.
    int y = yer.bottom() + 1 + aralik;
    // Below the field while it fits; above it when there is more room there.
    if (y + boy > ev->height() - kenar && yer.top() - aralik - boy >= kenar) y = yer.top() - aralik - boy;
    // The inner max keeps the upper bound from falling below the lower one in a very narrow box,
    // which std::clamp does not allow.
    const int x = std::clamp(yer.left(), kenar, std::max(kenar, ev->width() - kenar - en));
    setGeometry(x, y, en, boy);
}

// A row outside the list clears the highlight; doldur passes -1 for that.
void OneriListesi::vurgula(int sira) {
    if (sira < 0 || sira >= liste_->count()) {
        liste_->clearSelection();
        liste_->setCurrentItem(nullptr, QItemSelectionModel::Clear);
        return;
    }
    liste_->setCurrentRow(sira, QItemSelectionModel::ClearAndSelect);
    liste_->scrollToItem(liste_->item(sira));
}

void OneriListesi::sec(int sira) {
    QLineEdit* alan = this->alan();
    if (!alan || sira < 0 || sira >= oneriler_.size()) return;
    // A copy, because closing, setText and the signal can run slots that refill oneriler_. The
    // list closes first, so those slots already see it closed and the field changed.
    const Oneri oneri = oneriler_[sira];
    kapat();
    alan->setText(oneri.metin);
    Q_EMIT secildi(oneri);
}

bool OneriListesi::alaniDegistirir(int sira) const {
    const QLineEdit* alan = this->alan();
    return alan && sira >= 0 && sira < oneriler_.size() && oneriler_[sira].metin != alan->text();
}

// True swallows the key; false lets it go on to the field and then the dialog.
bool OneriListesi::tusBasildi(int tus) {
    const int v = vurgulu();
    switch (tus) {
        case Qt::Key_Down:
            if (!acik()) {
                ac();
                // With an empty field ac() highlights nothing, but Down asks for a row, so the
                // first is taken.
                if (acik() && vurgulu() < 0) vurgula(0);
                return acik();
            }
            // From no highlight, -1 + 1 gives the first row; on the last row the highlight stays
            // instead of wrapping. Up likewise stops at 0.
            vurgula(std::min(v + 1, int(liste_->count()) - 1));
            return true;
        case Qt::Key_Up:
            if (!acik()) return false;
            vurgula(std::max(v - 1, 0));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!acik()) return false;
            // A suggestion that is what the field holds already is taken, and the Enter goes on to the
            // dialog: the user sees it save, not a press that changed nothing.
            if (v >= 0 && alaniDegistirir(v)) {
                sec(v);
                return true;
            }
            if (v >= 0)
                sec(v);
            else
                kapat();
            return false;
        case Qt::Key_Escape:
            if (!acik()) return false;
            kapat();
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            kapat();
            return false;
        default:
            return false;
    }
}

bool OneriListesi::eventFilter(QObject* nesne, QEvent* olay) {
    // Compared by the stored object and not by alan(), which is already null while the field is
    // being destroyed.
    if (nesne == alan_) {
        switch (olay->type()) {
            case QEvent::ShortcutOverride: {
                // Keys the open list answers are not the dialog's shortcuts meanwhile.
                auto* tus = static_cast<QKeyEvent*>(olay);
                // Accepting the override makes Qt deliver the key as an ordinary press. Enter is
                // claimed only when taking the row would change the field; otherwise the dialog's
                // shortcut may have it.
                const bool bizim =
                    acik() && yalnizTus(tus) &&
                    (tus->key() == Qt::Key_Escape || tus->key() == Qt::Key_Up || tus->key() == Qt::Key_Down ||
                     ((tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) &&
                      alaniDegistirir(vurgulu())));
                if (bizim) olay->accept();
                return false;
            }
            case QEvent::KeyPress: {
                auto* tus = static_cast<QKeyEvent*>(olay);
                return yalnizTus(tus) && tusBasildi(tus->key());
            }
            case QEvent::MouseButtonRelease:
                if (!acik()) ac();
                return false;
            case QEvent::FocusOut:
            case QEvent::Hide:
                kapat();
                return false;
            default:
                break;
        }
    }
    if (!acik()) return QFrame::eventFilter(nesne, olay);
    // Compared by address, without touching the object; entries of destroyed widgets have become
    // null and match nothing.
    const bool izlenen = std::any_of(izlenenler_.cbegin(), izlenenler_.cend(),
                                     [nesne](const QPointer<QWidget>& w) { return w.data() == nesne; });
    if (izlenen && (olay->type() == QEvent::Move || olay->type() == QEvent::Resize)) {
        yerlestir();
    } else if (olay->type() == QEvent::MouseButtonPress) {
        // A press elsewhere closes the list and goes on to where it was aimed.
        auto* w = qobject_cast<QWidget*>(nesne);
        // Presses on the field, the list or its inner widgets keep it open. The application's
        // filter also sees objects that are not widgets; the cast makes those null.
        if (w && w != alan_.data() && w != this && !isAncestorOf(w)) kapat();
    }
    return QFrame::eventFilter(nesne, olay);
}

void OneriListesi::paintEvent(QPaintEvent*) {
    QPainter r(this);
    r.setRenderHint(QPainter::Antialiasing);
    r.setPen(QPen(palet().cizgi, 1));
    r.setBrush(palet().koyu ? palet().baslikZemini : palet().yuzey);
    // Half a pixel inwards puts the one-pixel pen on whole pixels, so the frame is not blurred or
    // cut off.
    r.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
}
