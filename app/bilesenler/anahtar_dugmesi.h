#pragma once

#include <QAbstractButton>

// An on-off switch: a track with a thumb, in the primary colour when on.
class AnahtarDugmesi : public QAbstractButton {
    Q_OBJECT
public:
    explicit AnahtarDugmesi(QWidget* ebeveyn = nullptr);

    QSize sizeHint() const override { return {52, 32}; }

protected:
    void paintEvent(QPaintEvent* olay) override;
};

// A row with a title, a subtitle under it and the switch at its end; the whole row toggles it.
class AnahtarSatiri : public QWidget {
    Q_OBJECT
public:
    AnahtarSatiri(const QString& baslik, const QString& altBaslik, bool acik, QWidget* ebeveyn = nullptr);

    AnahtarDugmesi* dugme() const { return dugme_; }

protected:
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    AnahtarDugmesi* dugme_;
};
