#pragma once

#include <QComboBox>

// The program's drop-down. Closed, it leaves the mouse wheel to the page, which scrolls on: a value
// changes only when the user opens the list or steps through it from the keyboard. Open, it shows
// up to ten entries without scrolling. A long entry is cut with "…", closed (the whole is then the
// tooltip) and open, whose list stays within the dialog it stands in and the screen.
class AcilirListe : public QComboBox {
    Q_OBJECT
public:
    static constexpr int enFazlaGorunen = 10;

    explicit AcilirListe(QWidget* ebeveyn = nullptr);

    void showPopup() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The text the closed drop-down shows, cut to its width.
    QString gorunenMetin() const;
    // The text entry `satir` shows in the open list, cut to its row.
    QString acikMetin(int satir) const;

protected:
    void wheelEvent(QWheelEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    QString tamMetin() const;
    void ipucunuGuncelle();
    // Where the open list `kap` may lie, on the screen.
    QRect acikSinir(const QWidget* kap) const;
};
