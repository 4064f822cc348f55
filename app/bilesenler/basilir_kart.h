#pragma once

#include <QFrame>
#include <functional>

// A card whose whole surface is one control: a press on it (outside the controls inside it), or
// Enter or Space while it has the keyboard focus, runs `basildi`. Tab reaches it like a button, and a
// screen reader takes it for one, named by the texts it shows unless it is given a name.
class BasilirKart : public QFrame {
    Q_OBJECT
public:
    explicit BasilirKart(std::function<void()> basildi, QWidget* ebeveyn = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    std::function<void()> basildi_;
};
