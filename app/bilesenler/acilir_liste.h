#pragma once

#include <QComboBox>

// The program's drop-down. Closed, it leaves the mouse wheel to the page, which scrolls on: a value
// changes only when the user opens the list or steps through it from the keyboard. Open, it shows
// up to ten entries without scrolling.
class AcilirListe : public QComboBox {
    Q_OBJECT
public:
    static constexpr int enFazlaGorunen = 10;

    explicit AcilirListe(QWidget* ebeveyn = nullptr);

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* olay) override;
};
