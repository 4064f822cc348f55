#pragma once

#include <QAbstractButton>

#include "bilesenler/simgeler.h"

// One destination of a navigation rail or bar: its symbol in a pill-shaped indicator, outlined, or
// filled on the indicator's colour while selected, and its label under it, in the primary colour
// and bold while selected. A small dot at the symbol's corner marks a completed destination.
class GezinmeDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    GezinmeDugmesi(Simge simgesi, const QString& etiket, QWidget* ebeveyn = nullptr);

    void setSecili(bool secili);
    void setTamam(bool tamam);
    bool tamam() const { return tamam_; }
    // In a bar only the selected destination shows its label; the label is then no text at all.
    void setEtiketGorunur(bool gorunur);
    // The wider indicator of a bottom bar.
    void setCubukta(bool cubukta);

    // The place of the symbol alone, for whatever points at it (the tour).
    QWidget* simgeYeri() const { return simgeYeri_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void enterEvent(QEnterEvent* olay) override;
    void leaveEvent(QEvent* olay) override;

private:
    QRect gostergeAlani() const;
    QRect simgeAlani() const;
    void metniKoy();

    Simge simge_;
    QString etiket_;
    bool tamam_ = false;
    bool etiketGorunur_ = true;
    bool cubukta_ = false;
    bool uzerinde_ = false;
    QWidget* simgeYeri_;
};
