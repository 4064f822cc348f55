#pragma once

#include <QColor>
#include <QWidget>

// A thin bar showing how full something is: `oran` (held to 0..1) of its track filled in `renk`.
// The fill and colour are also readable as the properties "oran" and "renk".
class DolulukCubugu : public QWidget {
public:
    DolulukCubugu(double oran, const QColor& renk, QWidget* ebeveyn = nullptr);

    double oran() const { return oran_; }
    QColor renk() const { return renk_; }

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    double oran_;
    QColor renk_;
};
