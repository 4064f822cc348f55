#pragma once

#include <QWidget>

class QMouseEvent;
class Salter;

// A row with a title, a subtitle under it and a switch at its end; the whole row toggles it.
class AnahtarSatiri : public QWidget {
    Q_OBJECT
public:
    AnahtarSatiri(const QString& baslik, const QString& altBaslik, bool acik, QWidget* ebeveyn = nullptr);

    Salter* dugme() const { return dugme_; }

protected:
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    Salter* dugme_;
};
