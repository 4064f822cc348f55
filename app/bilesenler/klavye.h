#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QWidget;

// Enter and Return press the focused button, as Space does; in a dialog whose Enter confirms its main
// action, only a button whose focus ring shows, and never one that sets something (Space does): a
// checkable one, or a member of a group of one Tab stop (a choice, a grid's cell). One for the process,
// installed once.
void enterTusunuKur();

// How the arrows move in a group of one Tab stop: `sira` steps through the members in reading order
// with all four arrows (a row of buttons, also where it wraps); `izgara` moves along a row with Left
// and Right and along a column with Up and Down (the cells of a table).
enum class OkDuzeni { sira, izgara };

// The controls `uyeler` names inside `kutu`, by default the buttons directly inside it, take one Tab
// stop: the focused one, else the one that was the stop (or one of its name, built anew), else the
// checked one, else the first that its owner left a Tab stop, else the first. The arrow keys move the focus
// between them as `duzen` says; at an edge they stay, rather than scroll the page. Buttons added to `kutu`
// later join the group by themselves; after other members were built anew, call it again.
void tekSekmeDuragi(QWidget* kutu, OkDuzeni duzen = OkDuzeni::sira,
                    std::function<QList<QWidget*>()> uyeler = {});

// The controls Tab reaches inside `kapsam`, in reading order: what a gap across the whole parts is
// read band by band, rows from the top, else columns from the left, each band the same way inside;
// where no gap parts them, rows from the top, each from the left, a control that starts above the
// middle of a row's first control standing in that row. A block (a part
// that scrolls, a card, a part marked "okumaBlogu") is read as a whole where it stands, and inside
// the same way. A control that holds others comes before them; a scrolling part is passed through.
QList<QWidget*> okumaSirasi(const QWidget* kapsam);

// Tab (`ileri`) or Shift+Tab moves the focus to the next or the previous of `duraklar`, round, and
// scrolls it into view; from a control that is no stop, from where that control stands. False with
// no stops.
bool sekmeyleGec(QWidget* kapsam, const QList<QWidget*>& duraklar, bool ileri);

// Called before `w` is hidden: when it holds the focus, the Tab stop before it in the same route takes
// it, so that the focus stays near where it was instead of moving on (to a dialog's buttons, say).
void odagiOncekineVer(QWidget* w);

// Where a control stood among controls that can take the focus, each named by its object name and the
// count of earlier ones of that name, so that one built anew in its place is found by name again.
struct OdakYeri {
    QList<std::pair<QString, int>> adlar;
    qsizetype sira = -1;  // the control's place; -1 when it was none of them
};
using AdliDenetimler = QList<std::pair<QWidget*, std::pair<QString, int>>>;
// The controls, in the order given, each with its name and the count of earlier ones of that name.
AdliDenetimler adlandir(const QList<QWidget*>& denetimler);
OdakYeri odakYeri(const AdliDenetimler& denetimler, const QWidget* odak);
// Gives the focus to the control of `yeniler` in the place of the one at `yer`, else the nearest after
// it, else before it; with `ayniTurOnce` one named as the same kind first (the same name up to its last
// "-": another class's card, the next chip). False when none is there.
bool yerindekineOdakla(const AdliDenetimler& yeniler, const OdakYeri& yer, bool ayniTurOnce);
