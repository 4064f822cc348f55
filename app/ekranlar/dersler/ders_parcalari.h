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

// A plain-text label in a colour role of the style sheet (see rolVer), at a size and weight of its own.
QLabel* renkliYazi(const QString& metin, const char* rol, double boyut,
                   QFont::Weight kalinlik = QFont::Normal, QWidget* ebeveyn = nullptr);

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
