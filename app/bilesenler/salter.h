#pragma once

#include <QAbstractButton>

// An on/off switch: a track with a round thumb at its right while on. A press toggles it and
// sends clicked(bool) with the new state; setChecked from code sends nothing but toggled.
class Salter : public QAbstractButton {
    Q_OBJECT
public:
    explicit Salter(QWidget* ebeveyn = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;
    void enterEvent(QEnterEvent* olay) override;
    void leaveEvent(QEvent* olay) override;

private:
    bool uzerinde_ = false;
};
