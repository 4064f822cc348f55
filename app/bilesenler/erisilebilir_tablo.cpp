/*
 * Presents marked widgets to Qt's accessibility layer as a table and its cells. The exported
 * functions set dynamic properties on the widgets, and the factory reads these marks to choose
 * between the table and the cell interface. Neither interface keeps a copy of the grid: each
 * question about cells or places walks the layout again, so the answers follow cells that are
 * hidden, moved or rebuilt. The active cell is also a property of the table, and focusChild, the
 * cell's state and the announcements all go by it.
 */
#include "bilesenler/erisilebilir_tablo.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace {

constexpr char tabloOzelligi[] = "erisilebilirTablo";
constexpr char hucreOzelligi[] = "erisilebilirHucre";
constexpr char etkinOzelligi[] = "etkinHucre";

// The table's active descendant, kept on the table so that it goes with it.
QWidget* etkinHucre(const QWidget* tablo) {
    // The QPointer turns null when the cell is destroyed, so a rebuilt cell leaves no dangling
    // pointer here; a table that never had an active cell gives null too.
    return tablo->property(etkinOzelligi).value<QPointer<QWidget>>();
}

bool hucreMi(const QWidget* w) { return w->property(hucreOzelligi).toBool(); }

QWidget* tablosu(const QWidget* hucre) {
    // The nearest marked ancestor wins, so a cell of a table nested in another belongs to the
    // inner one.
    for (QWidget* w = hucre->parentWidget(); w; w = w->parentWidget())
        if (w->property(tabloOzelligi).toBool()) return w;
    return nullptr;
}

// The cell a grid item is, or holds (a region that builds it anew).
QWidget* ogeninHucresi(QWidget* oge) {
    if (hucreMi(oge)) return oge;
    const QList<QWidget*> icindekiler = oge->findChildren<QWidget*>();
    // The first marked descendant stands for the whole item, so an item should hold one cell at
    // most.
    const auto bulunan = std::find_if(icindekiler.begin(), icindekiler.end(), hucreMi);
    return bulunan == icindekiler.end() ? nullptr : *bulunan;
}

// A cell with its zero-based place, counted without the header row and column.
struct Yer {
    QWidget* hucre;
    int satir;
    int sutun;
};

QGridLayout* izgarasi(const QWidget* tablo) { return qobject_cast<QGridLayout*>(tablo->layout()); }

// The cell the grid's item `i` shows, with its place below the headers; none for a header or a hidden item.
std::optional<Yer> ogeninYeri(const QWidget* tablo, QGridLayout* izgara, int i) {
    QWidget* oge = izgara->itemAt(i)->widget();
    // Spacers and nested layouts have no widget. isVisibleTo asks whether the item would show once
    // the table does, so the answer does not depend on the table being on screen.
    if (!oge || !oge->isVisibleTo(tablo)) return std::nullopt;
    QWidget* hucre = ogeninHucresi(oge);
    if (!hucre) return std::nullopt;
    int satir = 0, sutun = 0, satirBoyu = 0, sutunBoyu = 0;
    izgara->getItemPosition(i, &satir, &sutun, &satirBoyu, &sutunBoyu);
    // Grid row 3, column 2 becomes row 2, column 1; anything in grid row 0 or column 0 is a
    // header.
    if (satir <= 0 || sutun <= 0) return std::nullopt;
    return Yer{hucre, satir - 1, sutun - 1};
}

// The shown cells, row by row.
QList<Yer> hucreler(const QWidget* tablo) {
    QList<Yer> liste;
    QGridLayout* izgara = izgarasi(tablo);
    if (!izgara) return liste;
    for (int i = 0; i < izgara->count(); ++i)
        if (const std::optional<Yer> y = ogeninYeri(tablo, izgara, i)) liste.append(*y);
    // The layout counts its items in the order they were added, not by position. The sort makes a
    // child's index follow the reading order.
    std::stable_sort(liste.begin(), liste.end(), [](const Yer& a, const Yer& b) {
        return std::pair(a.satir, a.sutun) < std::pair(b.satir, b.sutun);
    });
    return liste;
}

// The cell's place, from the grid item that holds it.
std::optional<Yer> yeri(QWidget* hucre) {
    const QWidget* tablo = tablosu(hucre);
    QGridLayout* izgara = tablo ? izgarasi(tablo) : nullptr;
    if (!izgara) return std::nullopt;
    // The layout knows only the table's direct children, so the climb goes from the cell to the
    // one that contains it. It ends because tablosu found the table among the ancestors.
    QWidget* oge = hucre;
    while (oge->parentWidget() != tablo) oge = oge->parentWidget();
    const int i = izgara->indexOf(oge);
    const std::optional<Yer> y = i >= 0 ? ogeninYeri(tablo, izgara, i) : std::nullopt;
    // The item must report this very cell; a second marked cell in the same item gets no place.
    return y && y->hucre == hucre ? y : std::nullopt;
}

// Null in gives null out, so lookups can be passed straight through without a check.
QAccessibleInterface* arayuzu(QWidget* w) { return w ? QAccessible::queryAccessibleInterface(w) : nullptr; }

// What a header says: its own name, else the texts it shows.
QString baslikAdi(QWidget* baslik) {
    if (!baslik) return {};
    if (QAccessibleInterface* a = arayuzu(baslik); a && !a->text(QAccessible::Name).isEmpty())
        return a->text(QAccessible::Name);
    // A header without a name of its own that shows the labels "Pzt" and "12" is read as "Pzt 12".
    QStringList yazilar;
    for (QLabel* etiket : baslik->findChildren<QLabel*>())
        if (QAccessibleInterface* a = arayuzu(etiket)) yazilar << a->text(QAccessible::Name);
    return yazilar.join(u' ');
}

// The children are the shown cells alone, however deeply they are nested; headers are reached only
// through the row and column descriptions. childCount, child and indexOfChild share the list from
// hucreler, so their indices agree as long as the grid stays unchanged.
class TabloErisimi : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TabloErisimi(QWidget* tablo) : QAccessibleWidget(tablo, QAccessible::Table) {}

    void* interface_cast(QAccessible::InterfaceType tur) override {
        // The result is a void pointer, so the cast to the table base must happen here: with two
        // base classes its address can differ from that of the object.
        if (tur == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(tur);
    }

    int childCount() const override { return int(hucreler(widget()).size()); }
    QAccessibleInterface* child(int sira) const override {
        const QList<Yer> liste = hucreler(widget());
        return sira >= 0 && sira < liste.size() ? arayuzu(liste[sira].hucre) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* cocuk) const override {
        const QList<Yer> liste = hucreler(widget());
        for (qsizetype i = 0; cocuk && i < liste.size(); ++i)
            if (liste[i].hucre == cocuk->object()) return int(i);
        return -1;
    }
    QAccessibleInterface* focusChild() const override {
        // The active cell goes before the real keyboard focus, which may stay elsewhere meanwhile.
        // Without one, the focused widget counts only if it is itself a cell of this table.
        if (QWidget* etkin = etkinHucre(widget())) return arayuzu(etkin);
        QWidget* odak = QApplication::focusWidget();
        return odak && hucreMi(odak) && tablosu(odak) == widget() ? arayuzu(odak) : nullptr;
    }

    QAccessibleInterface* cellAt(int satir, int sutun) const override {
        // Callers count from the first data cell, so cell 0, 0 stands at grid place 1, 1.
        QWidget* oge = ogesi(satir + 1, sutun + 1);
        QWidget* hucre = oge && oge->isVisibleTo(widget()) ? ogeninHucresi(oge) : nullptr;
        return arayuzu(hucre);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int sutun) const override { return baslikAdi(ogesi(0, sutun + 1)); }
    QString rowDescription(int satir) const override { return baslikAdi(ogesi(satir + 1, 0)); }
    int columnCount() const override { return olcu(&Yer::sutun); }
    int rowCount() const override { return olcu(&Yer::satir); }
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The highest index plus one, so gaps count: shown cells in rows 0 and 3 alone give 4 rows.
    // With no shown cell, -1 + 1 gives 0.
    int olcu(int Yer::*alan) const {
        int enBuyuk = -1;
        for (const Yer& y : hucreler(widget())) enBuyuk = std::max(enBuyuk, y.*alan);
        return enBuyuk + 1;
    }

    // What stands at a place of the grid, headers included.
    QWidget* ogesi(int satir, int sutun) const {
        QGridLayout* izgara = izgarasi(widget());
        QLayoutItem* oge = izgara ? izgara->itemAtPosition(satir, sutun) : nullptr;
        return oge ? oge->widget() : nullptr;
    }
};

class HucreErisimi : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    explicit HucreErisimi(QWidget* hucre) : QAccessibleWidget(hucre, QAccessible::Cell) {}

    void* interface_cast(QAccessible::InterfaceType tur) override {
        if (tur == QAccessible::TableCellInterface) return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(tur);
    }

    // The widget parent may be a region inside the table. Answering with the table keeps the way
    // up in step with the table's own list of children.
    QAccessibleInterface* parent() const override {
        QAccessibleInterface* t = table();
        return t ? t : QAccessibleWidget::parent();
    }

    // Every cell is reached by the table's keys; while the table has an active cell, that one is the
    // focused one.
    QAccessible::State state() const override {
        QAccessible::State durum = QAccessibleWidget::state();
        durum.focusable = true;
        const QWidget* t = tablosu(widget());
        const QWidget* etkin = t ? etkinHucre(t) : nullptr;
        durum.focused = etkin ? etkin == widget() : widget()->hasFocus();
        return durum;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override {
        // A hidden cell, or one outside a grid table, has no place and answers -1.
        const std::optional<Yer> y = yeri(widget());
        return y ? y->sutun : -1;
    }
    int rowIndex() const override {
        const std::optional<Yer> y = yeri(widget());
        return y ? y->satir : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return arayuzu(tablosu(widget())); }
};

// Null for an unmarked widget lets Qt go on to its other factories. Qt keeps the interface it once
// made for an object, so a mark set after the first query comes too late.
QAccessibleInterface* tabloErisimi(const QString&, QObject* nesne) {
    auto* w = qobject_cast<QWidget*>(nesne);
    if (!w) return nullptr;
    if (w->property(tabloOzelligi).toBool()) return new TabloErisimi(w);
    if (hucreMi(w)) return new HucreErisimi(w);
    return nullptr;
}

void fabrikayiKur() {
    // The static local installs the factory once, when the first table or cell is marked.
    static const bool kuruldu = [] {
        QAccessible::installFactory(tabloErisimi);
        return true;
    }();
    Q_UNUSED(kuruldu);
}

// The table's active descendant is now `hucre`, which the reader hears as the focus.
void duyur(QWidget* tablo, QWidget* hucre) {
    QAccessibleInterface* tabloArayuzu = arayuzu(tablo);
    QAccessibleInterface* hucreArayuzu = arayuzu(hucre);
    if (!tabloArayuzu || !hucreArayuzu) return;
    // The table names its new active cell by child index, then the cell itself reports the focus.
    QAccessibleEvent degisim(tabloArayuzu, QAccessible::ActiveDescendantChanged);
    degisim.setChild(tabloArayuzu->indexOfChild(hucreArayuzu));
    QAccessible::updateAccessibility(&degisim);
    QAccessibleEvent odak(hucreArayuzu, QAccessible::Focus);
    QAccessible::updateAccessibility(&odak);
}

}  // namespace

void erisilebilirTablo(QWidget* tablo, const QString& ad) {
    fabrikayiKur();
    tablo->setProperty(tabloOzelligi, true);
    tablo->setAccessibleName(ad);
}

void erisilebilirHucre(QWidget* hucre) {
    fabrikayiKur();
    hucre->setProperty(hucreOzelligi, true);
}

void etkinHucreyiAyarla(QWidget* tablo, QWidget* hucre, bool duyurulsun) {
    // Setting the same cell again, or none when there was none, is not announced.
    if (etkinHucre(tablo) == hucre) return;
    // Stored before the announcement, so a reader that asks back finds state and focusChild
    // already changed. It is stored even when no reader is active.
    tablo->setProperty(etkinOzelligi, QVariant::fromValue(QPointer<QWidget>(hucre)));
    if (!duyurulsun || !QAccessible::isActive()) return;
    // With no active cell left, the focused widget is heard again, but only if it is a cell of
    // this table.
    QWidget* duyulan = hucre ? hucre : QApplication::focusWidget();
    if (duyulan && hucreMi(duyulan) && tablosu(duyulan) == tablo) duyur(tablo, duyulan);
}
