#pragma once

#include <QWidget>

class QBoxLayout;
class QVBoxLayout;

// The requests and exemptions cards' place on the duty page: two columns of equal width side by side
// when there is room for both, one above the other below that.
class YanYanaKartlar : public QWidget {
    Q_OBJECT
public:
    static constexpr int yanYanaEsik = 900;

    explicit YanYanaKartlar(QWidget* ebeveyn = nullptr);

    QVBoxLayout* sol() const { return sol_; }
    QVBoxLayout* sag() const { return sag_; }
    bool yanYana() const;

protected:
    void resizeEvent(QResizeEvent* olay) override;

private:
    QBoxLayout* duzen_;
    QVBoxLayout* sol_;
    QVBoxLayout* sag_;
};
