/*
 * Shows a floating message at the foot of the navigator around the asking widget, and turns
 * exceptions into such messages. The free functions go through goster, which closes a visible
 * notice before it creates the next one. The new notice registers as a layer of the navigator,
 * places and shows itself, and starts a timer if it has no action. The navigator owns it as its
 * parent, and kapat schedules its deletion, so a pointer to it must not be kept for later use.
 */
#include "bilesenler/bildirim.h"

#include <QDebug>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>

#include "bilesenler/gezgin.h"
#include "bilesenler/kisaltma.h"
#include "bilesenler/pencere_kutusu.h"
#include "bilesenler/simgeler.h"
#include "bilesenler/zaman_olcegi.h"
#include "tema/stil_sayfasi.h"
#include "veri/hata.h"
#include "veri/okul_durumu.h"

namespace {

constexpr int kenarPayi = 16;

Bildirim* goster(QWidget* yer, const QString& mesaj, std::optional<BildirimEylemi> eylem) {
    Gezgin* gezgin = Gezgin::bul(yer);
    if (!gezgin) {
        qWarning().noquote() << "Bildirim gösterilecek pencere yok:" << mesaj;
        return nullptr;
    }
    // Notices do not queue: the new one replaces whatever is shown.
    for (Bildirim* eski : gezgin->findChildren<Bildirim*>(Qt::FindDirectChildrenOnly))
        if (!eski->isHidden()) eski->kapat();
    return new Bildirim(gezgin, mesaj, std::move(eylem), yer);
}

}  // namespace

void bildir(QWidget* yer, const QString& mesaj) { goster(yer, mesaj, std::nullopt); }

void bildir(QWidget* yer, const QString& mesaj, BildirimEylemi eylem) {
    goster(yer, mesaj, std::move(eylem));
}

void geriAlmaliBildir(QWidget* yer, const QString& mesaj, OkulDurumu& durum) {
    const int adim = durum.degisiklikSayaci();
    const QPointer<OkulDurumu> d(&durum);
    // The counter value identifies the change: if it read 7 when the notice was made, undo runs
    // only while it still reads 7. The QPointer turns null if the school state is destroyed first,
    // and that also counts as no longer current.
    const auto sonDegisiklik = [d, adim] { return d && !d->kapatildi() && d->degisiklikSayaci() == adim; };
    Bildirim* bildirim = goster(yer, mesaj, BildirimEylemi{QStringLiteral("Geri al"), [d, sonDegisiklik] {
                                                               if (sonDegisiklik()) d->geriAl();
                                                           }});
    // There is no notice when no navigator was found, and then nothing to connect.
    if (!bildirim) return;
    // A save also reports through `degisti`; only a change of the school ends the notice.
    QObject::connect(&durum, &OkulDurumu::degisti, bildirim, [bildirim, sonDegisiklik] {
        if (!sonDegisiklik()) bildirim->kapat();
    });
    QObject::connect(&durum, &QObject::destroyed, bildirim, &Bildirim::kapat);
}

QString hataMetni(const std::exception& hata) {
    if (const auto* veri = dynamic_cast<const VeriHatasi*>(&hata)) return veri->mesaj();
    return QString::fromUtf8(hata.what());
}

// The result is true only when `eylem` returned normally, so a caller can skip what depends on it.
// The second handler catches thrown types outside std::exception, which carry no text to show.
bool korumali(QWidget* yer, const QString& ne, const std::function<void()>& eylem) {
    try {
        eylem();
        return true;
    } catch (const std::exception& hata) {
        bildir(yer, ne + QStringLiteral(": ") + hataMetni(hata));
    } catch (...) {
        bildir(yer, ne + QStringLiteral(": beklenmeyen bir hata oluştu."));
    }
    return false;
}

Bildirim::Bildirim(Gezgin* gezgin, const QString& mesaj, std::optional<BildirimEylemi> eylem,
                   const QWidget* yer)
    : QFrame(gezgin), metin_(new QLabel(this)), kalici_(eylem.has_value()) {
    setObjectName(QStringLiteral("bildirim"));
    setProperty("bildirim", true);
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(16, 6, kalici_ ? 6 : 16, 6);
    duzen->setSpacing(4);
    metin_->setObjectName(QStringLiteral("bildirimMetni"));
    // A message can hold names or error texts; as plain text, a "<" in them is shown as typed and
    // not read as markup.
    metin_->setTextFormat(Qt::PlainText);
    metin_->setWordWrap(true);
    metin_->setText(yaziBasi(mesaj));
    metin_->setMinimumHeight(36);
    duzen->addWidget(metin_, 1);
    if (eylem) {
        auto* dugme = new QPushButton(eylem->yazi, this);
        dugme->setObjectName(QStringLiteral("bildirimEylemi"));
        dugme->setProperty("tur", "bildirimEylemi");
        dugme->setCursor(Qt::PointingHandCursor);
        // The callback is copied because `eylem` is gone by the time of a click. Closing comes
        // first, so a notice raised by the action is not mixed up with this one; deletion is
        // deferred, so the button outlives its own handler.
        connect(dugme, &QPushButton::clicked, this, [this, calistir = eylem->calistir] {
            kapat();
            if (calistir) calistir();
        });
        duzen->addWidget(dugme);
        auto* kapatDugmesi = new QToolButton(this);
        kapatDugmesi->setObjectName(QStringLiteral("bildirimKapat"));
        kapatDugmesi->setProperty("tur", "simge");
        kapatDugmesi->setToolTip(QStringLiteral("Kapat"));
        kapatDugmesi->setAccessibleName(kapatDugmesi->toolTip());
        kapatDugmesi->setIcon(simge(Simge::kapat, [] { return sema().tersYuzeyUstu; }));
        kapatDugmesi->setIconSize(QSize(18, 18));
        connect(kapatDugmesi, &QToolButton::clicked, this, &Bildirim::kapat);
        duzen->addWidget(kapatDugmesi);
    }
    auto* golge = new QGraphicsDropShadowEffect(this);
    golge->setBlurRadius(18);
    golge->setOffset(0, 3);
    golge->setColor(QColor(0, 0, 0, 70));
    setGraphicsEffect(golge);
    gezgin->installEventFilter(this);
    // A dialog opened later covers the notice: its button does not reach past the dialog.
    gezgin->ustKatmanEkle(this, yer ? yer : gezgin);
    // The route it belongs to passes to the one below when it closes.
    connect(gezgin, &Gezgin::rotalarDegisti, this, &Bildirim::yerlestir);
    if (!kalici_ && !kendiligindenGitmeTutulur()) {
        zaman_.setSingleShot(true);
        connect(&zaman_, &QTimer::timeout, this, &Bildirim::kapat);
        zaman_.start(olcekli(sure));
    }
    // Placed before it is shown, so that it does not appear in a default position and then jump.
    yerlestir();
    show();
}

QString Bildirim::mesaj() const { return metin_->text(); }

// Hiding at once matters because the deletion waits for the event loop: until then the notice is
// still a child of the navigator, and goster tells it from a live one by its being hidden.
void Bildirim::kapat() {
    zaman_.stop();
    hide();
    deleteLater();
}

bool Bildirim::eventFilter(QObject* nesne, QEvent* olay) {
    if (olay->type() == QEvent::Resize && nesne == parentWidget()) yerlestir();
    // A dialog keeps its top edge as it grows, so its foot moves with its size.
    if ((olay->type() == QEvent::Resize || olay->type() == QEvent::Move) && nesne == pencere()) yerlestir();
    // Events are only watched here; the base class lets them go on to their target.
    return QFrame::eventFilter(nesne, olay);
}

// The dialog of the route the notice belongs to, if it is one.
PencereKutusu* Bildirim::pencere() const {
    // The cast holds because the constructor takes a Gezgin as parent; the notice must not be
    // given another one.
    const Rota* rota = static_cast<Gezgin*>(parentWidget())->katmanRotasi(this);
    return rota && rota->acik() && rota->tur() == Rota::Tur::pencere
               ? qobject_cast<PencereKutusu*>(rota->icerik())
               : nullptr;
}

void Bildirim::yerlestir() {
    const QWidget* gezgin = parentWidget();
    // In a navigator 400 wide the notice gets 400 - 32 = 368; in one 1000 wide it keeps its full
    // 520 and starts at x = 240.
    const int en = std::min(genislik, std::max(0, gezgin->width() - 2 * kenarPayi));
    // The text wraps, so the height can be asked for only once the width is settled.
    const int boy = std::max(layout()->heightForWidth(en), layout()->minimumSize().height());
    const QRect yer((gezgin->width() - en) / 2, gezgin->height() - kenarPayi - boy, en, boy);
    int ust = yer.top();
    if (PencereKutusu* kutusu = pencere(); kutusu && kutusu->isVisible()) {
        // Installing the same filter again does not double it, so this can run at every placement.
        kutusu->installEventFilter(this);
        const QRect kutu(kutusu->mapTo(gezgin, QPoint(0, 0)), kutusu->size());
        // With a navigator 800 high and a notice 48 high, the usual top is 800 - 16 - 48 = 736. If
        // the dialog reaches into that place and its button row starts at 700, the top becomes 700
        // - 8 - 48 = 644.
        const int altSatir = kutusu->altSatir()->parentWidget()->mapTo(gezgin, QPoint(0, 0)).y();
        // Over the dialog's foot it would hide the buttons there.
        if (yer.intersects(kutu)) ust = std::min(ust, altSatir - kenarPayi / 2 - boy);
    }
    setGeometry(yer.left(), ust, en, boy);
}
