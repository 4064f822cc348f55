#pragma once

#include <QAbstractButton>
#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

#include "bilesenler/simgeler.h"

class QButtonGroup;
class QPushButton;

// A chip: a choice (selectable, no check mark), a filter (selectable, with a check mark while
// selected), an action (pressed, not selectable) or an input (a value, optionally with a delete
// cross).
class Cip : public QAbstractButton {
    Q_OBJECT
public:
    enum class Tur { secim, suzgec, eylem, girdi };

    Cip(Tur tur, const QString& yazi, QWidget* ebeveyn = nullptr);

    Tur tur() const { return tur_; }
    void setSimge(std::optional<Simge> simgesi);
    // A small round badge before the text (for example the first letters of a code).
    void setRozet(const QString& rozet);
    // Adds the delete cross; pressing it, or Delete or Backspace on the focused chip, sends silindi
    // instead of clicked.
    void setSilinebilir(const QString& ipucu);
    QRect silmeAlani() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void silindi();

protected:
    bool event(QEvent* olay) override;
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void enterEvent(QEnterEvent* olay) override;
    void leaveEvent(QEvent* olay) override;

private:
    bool onayliMi() const;
    int solIcerikGenisligi() const;
    int yaziBasi() const;
    QRect yaziYeri() const;
    // The text as it fits beside the chip's icon and cross.
    QString gorunen() const;

    Tur tur_;
    std::optional<Simge> simge_;
    QString rozet_;
    QString silmeIpucu_;
    bool silinebilir_ = false;
    bool uzerinde_ = false;
};

// A row of segments of which at most one is selected. Choosing the selected segment again changes
// nothing; secildi is sent only when the selection changes by the user's hand.
class BolumluDugme : public QWidget {
    Q_OBJECT
public:
    explicit BolumluDugme(const QStringList& yazilar, QWidget* ebeveyn = nullptr);
    // Segments that show symbols only; each names itself through its tooltip.
    explicit BolumluDugme(const QList<Simge>& simgeler, QWidget* ebeveyn = nullptr);

    int secili() const { return secili_; }
    void setSecili(int sira);
    // A check mark on the selected segment (off unless asked for).
    void setOnayIsareti(bool var);
    void setIpucu(int sira, const QString& ipucu);
    QPushButton* bolum(int sira) const;
    int bolumSayisi() const { return static_cast<int>(dugmeler_.size()); }

Q_SIGNALS:
    void secildi(int sira);

private:
    void isaretleriGuncelle();

    QList<QPushButton*> dugmeler_;
    QList<Simge> simgeler_;
    QButtonGroup* grup_;
    int secili_ = -1;
    bool onayIsareti_ = false;
};
