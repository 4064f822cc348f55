#pragma once

#include <QTimer>
#include <QWidget>

// An indeterminate progress circle: an arc in the primary colour turning over a faint track.
class IlerlemeCemberi : public QWidget {
    Q_OBJECT
public:
    explicit IlerlemeCemberi(int boyut = 36, QWidget* ebeveyn = nullptr);

protected:
    void paintEvent(QPaintEvent* olay) override;
    void showEvent(QShowEvent* olay) override;
    void hideEvent(QHideEvent* olay) override;

private:
    QTimer zaman_;
    int aci_ = 0;
};
