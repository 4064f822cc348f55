#pragma once

#include <QObject>
#include <QString>
#include <optional>

class QKeyEvent;
class QWidget;

// The target of the undo and redo keys: the open school screen.
class GeriAlHedefi {
public:
    virtual ~GeriAlHedefi() = default;
    virtual void klavyeIleGeriAl() = 0;
    virtual void klavyeIleYinele() = 0;
};

// The one active target, none at start.
GeriAlHedefi* etkinHedef();
void etkinHedefAyarla(GeriAlHedefi* hedef);
// Clears the active target only if it is still `hedef`.
void etkinHedefiBirak(GeriAlHedefi* hedef);

// Labels of the two shortcuts in tooltips and texts.
inline const QString geriAlKisayolu = QStringLiteral("Ctrl+Z");
inline const QString yineleKisayolu = QStringLiteral("Ctrl+Shift+Z");

enum class KisayolIstegi { geriAl, yinele };

// The key table: Ctrl+Z or Meta+Z undo; Shift+Ctrl+Z, Shift+Meta+Z and Ctrl+Y redo. Exactly those
// modifiers, no others; the keypad flag (Num Lock) does not count.
std::optional<KisayolIstegi> kisayolIstegi(const QKeyEvent& tus);

// Whether the focused control is, or lies inside, an editable text field.
bool yaziAlanindaMi();

// Binds the key table to the active target for every key pressed inside `kapsam` (the main
// window's content), before any control sees it: undo is always taken, so a text field never
// gets it for its own undo; redo is taken only while a target is active and the focus is outside
// every text field, and otherwise travels on to the field's own redo.
class GeriAlKisayollari : public QObject {
    Q_OBJECT
public:
    explicit GeriAlKisayollari(QWidget* kapsam);
    ~GeriAlKisayollari() override;

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override;

private:
    QWidget* kapsam_;
};
