/*
 * Cuts a label's text to two lines for its current width. The stored text is the source of every
 * cut, so a wider label gets its words back; setting the text, resizing and a font change each run
 * the cut again.
 */
#include "bilesenler/iki_satirlik.h"

#include <QEvent>
#include <QTextLayout>

#include "bilesenler/kisaltma.h"
#include "bilesenler/stil.h"

IkiSatirlik::IkiSatirlik(QWidget* ebeveyn) : QLabel(ebeveyn) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    // Ignoring the text's own width keeps a cut made during a resize from asking for another
    // width.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

IkiSatirlik::IkiSatirlik(const QString& metin, const char* yazi, QWidget* ebeveyn) : IkiSatirlik(ebeveyn) {
    setProperty("yazi", yazi);
    setMetin(metin);
}

void IkiSatirlik::setMetin(const QString& metin) {
    tam_ = yaziBasi(metin);
    setToolTip(duzIpucu(metin));
    kisalt();
}

void IkiSatirlik::resizeEvent(QResizeEvent* olay) {
    kisalt();
    QLabel::resizeEvent(olay);
}

// A new font (a theme, a style sheet) lays the lines out anew.
void IkiSatirlik::changeEvent(QEvent* olay) {
    if (olay->type() == QEvent::FontChange) kisalt();
    QLabel::changeEvent(olay);
}

void IkiSatirlik::kisalt() {
    QTextLayout duzen(tam_, font());
    duzen.beginLayout();
    QTextLine ilk = duzen.createLine();
    if (ilk.isValid()) ilk.setLineWidth(width());
    QTextLine ikinci = duzen.createLine();
    if (ikinci.isValid()) ikinci.setLineWidth(width());
    duzen.endLayout();
    // No second line means that the text fits in one. Otherwise the first line stays as laid out
    // and all the rest is elided as a single line, so a third line cannot arise.
    if (!ikinci.isValid()) {
        setText(tam_);
        return;
    }
    const QString kalan = tam_.mid(ikinci.textStart());
    setText(tam_.left(ikinci.textStart()) + fontMetrics().elidedText(kalan, Qt::ElideRight, width()));
}
