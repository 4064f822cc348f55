/*
 * Shortens texts for widgets and keeps a cut text's whole in the tooltip, using two dynamic
 * properties on the widget as memory between calls.
 */
#include "bilesenler/kisaltma.h"

#include <QFontMetrics>
#include <QVariant>
#include <QWidget>

#include "bilesenler/stil.h"
#include "veri/gorunur_bas.h"

QString yaziBasi(const QString& metin) { return gorunurBas(metin, enUzunYazi); }

QString kisalt(const QFontMetrics& olcu, const QString& metin, int genislik) {
    return olcu.elidedText(gorunurBas(metin), Qt::ElideRight, genislik);
}

// The tooltip this set is kept beside it, so that the owner's own is told from it.
void kesikIpucu(QWidget* w, const QString& metin, const QString& gorunen,
                const std::optional<QString>& tami) {
    if (w->property("gorunenMetin").toString() != gorunen) w->setProperty("gorunenMetin", gorunen);
    const QString onceki = w->property("kesikIpucu").toString();
    // An unset property reads as empty, so a widget without a tooltip passes on the first call.
    if (w->toolTip() != onceki) return;
    // An uncut text clears the earlier tooltip, even when `tami` is given.
    const QString ipucu = gorunen == metin ? QString() : duzIpucu(tami.value_or(metin));
    if (ipucu == onceki) return;
    w->setProperty("kesikIpucu", ipucu);
    w->setToolTip(ipucu);
}
