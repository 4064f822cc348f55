#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QString>
#include <functional>

class QLabel;
class QVBoxLayout;
struct Okul;

// Small pieces shared by the lessons page and its dialogs.

// A plain-text label in a colour of the palette, at a size and weight of its own.
QLabel* renkliYazi(const QString& metin, const QColor& renk, double boyut,
                   QFont::Weight kalinlik = QFont::Normal, QWidget* ebeveyn = nullptr);

// One line of text painted in a colour looked up at paint time, cut short with "…" when squeezed.
// Lighter than a label for long lists: it takes no style sheet of its own.
class BoyaliYazi : public QWidget {
    Q_OBJECT
public:
    using Renk = std::function<QColor()>;

    BoyaliYazi(const QString& metin, Renk renk, double boyut, QFont::Weight kalinlik = QFont::Normal,
               QWidget* ebeveyn = nullptr);

    QString metin() const { return metin_; }
    void setMetin(const QString& metin);
    QColor renk() const { return renk_(); }
    void setHizalama(Qt::Alignment hizalama);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    QString metin_;
    Renk renk_;
    Qt::Alignment hizalama_ = Qt::AlignLeft | Qt::AlignVCenter;
};

// Gives `kutu` a column layout without margins, its parts `aralik` apart.
QVBoxLayout* sutun(QWidget* kutu, int aralik = 0);

// A widget whose children flow left to right and wrap, 8 apart.
QWidget* akisKutusu(QWidget* ebeveyn = nullptr);

// The class's name, "?" for an id that names no class.
QString sinifAdi(const Okul& okul, const QString& id);

// A frame that reacts to a click anywhere on it that no child took.
class TiklanirCerceve : public QFrame {
public:
    explicit TiklanirCerceve(std::function<void()> basildi, QWidget* ebeveyn = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* olay) override;

private:
    std::function<void()> basildi_;
};
