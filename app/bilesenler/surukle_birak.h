#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class QWidget;

// What is being dragged: its kind (targets accept kinds they know) and its value.
struct SuruklemeYuku {
    QString tur;
    QVariant deger;
};

// A widget whose content can be dragged inside its window. The drag follows the mouse within the
// page rather than leaving the program, so that tests can drive whole drags with mouse events.
struct SuruklemeKaynagi {
    // The payload for a press at a point of the widget; none: nothing to drag from there.
    std::function<std::optional<SuruklemeYuku>(QPoint yerel)> yuk;
    // The card that follows the pointer.
    std::function<QWidget*(const SuruklemeYuku& yuk)> kart;
    // Where the card's top left stands from the pointer; none: where the widget was grabbed, so the
    // card starts over the widget itself.
    std::optional<QPoint> kartKaymasi;
    std::function<void(const SuruklemeYuku& yuk)> basladi;  // before the first hover is reported
    std::function<void(bool birakildi)> bitti;              // after a drop, a refused drop or Escape
};

// A place where a drag may be dropped. Of the targets under the pointer that take part in the drag,
// the innermost one is hovered and receives the drop; when it refuses the drop, the card flies back.
struct BirakmaHedefi {
    // Whether the target takes part in a drag of this payload.
    std::function<bool(const SuruklemeYuku& yuk)> kabulEder;
    // Whether a drop is taken; without it, every drop on a target that takes part is.
    std::function<bool(const SuruklemeYuku& yuk)> birakilabilir;
    // A payload it takes part in came over the target (true) or left it (false).
    std::function<void(bool uzerinde)> uzerinde;
    std::function<void(const SuruklemeYuku& yuk)> birak;
};

// Both live as long as the widget.
void surukleKaynagiYap(QWidget* kaynak, SuruklemeKaynagi ayar);
void birakmaHedefiYap(QWidget* hedef, BirakmaHedefi ayar);

// The payload of the drag in progress, if any.
const SuruklemeYuku* suruklenenYuk();

// How far a drag held at `imlec` scrolls a view of rectangle `gorus` per step: nothing outside the
// view or away from its edges, more the nearer the pointer is to an edge.
QPoint kenarKaydirmasi(const QRect& gorus, const QPoint& imlec);

// The lifted look of the card that follows the pointer.
void surukleGolgesiVer(QWidget* kart);
