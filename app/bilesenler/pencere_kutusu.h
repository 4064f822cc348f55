#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QList>
#include <QPointer>
#include <QString>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QToolButton;

// The box of every dialog: a title (with a close button when asked for), a body that scrolls
// when the box reaches its height limit, optionally a divider, and a footer row of buttons. It
// is as tall as its content; the route that shows it keeps it within the window, never shorter
// than it has been while open (with the property "boyunuTutar", never taller either). Tab follows the
// box's controls as they stand, top to bottom and left to right; Enter that no control inside takes
// presses the main button, while it is enabled, wherever the focus is in the box: a button takes Enter
// first only while its focus ring shows. A field whose Enter does something of its own (takes a
// suggestion) says so with the property "kendiEnteri".
class PencereKutusu : public QFrame {
    Q_OBJECT
public:
    struct Bicim {
        bool kapatDugmesi = false;
        bool ayirici = false;
    };

    PencereKutusu(const QString& baslik, QWidget* icerik, int genislik, Bicim bicim,
                  QWidget* ebeveyn = nullptr);

    QWidget* icerik() const { return icerik_; }
    QHBoxLayout* altSatir() const { return altSatir_; }
    QToolButton* kapatDugmesi() const { return kapatDugmesi_; }
    // None: Enter confirms nothing in this dialog.
    void setAnaDugme(QAbstractButton* dugme) { anaDugme_ = dugme; }
    // Whether Enter presses the main button now.
    bool enterOnaylar() const;
    // Whether the box has a main button, enabled or not.
    bool anaEylemiVar() const;
    // The control the box opens on: a question's (a body with no control) main button, else its first
    // control, never the title's close button; a question with no main button (a deletion) opens on
    // its first button, "Vazgeç".
    QWidget* acilisKontrolu() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int genislik) const override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    bool focusNextPrevChild(bool ileri) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    QWidget* icerik_;
    QWidget* baslikSatiri_;
    QWidget* alt_;
    QScrollArea* govde_;
    QHBoxLayout* altSatir_;
    QToolButton* kapatDugmesi_ = nullptr;
    QFrame* ayirici_ = nullptr;
    QPointer<QAbstractButton> anaDugme_;
    int genislik_;
};
