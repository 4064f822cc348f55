#pragma once

class QString;
class QWidget;

// A table built of widget cells on a grid layout, as a screen reader sees it: the table has the
// table role and its cells as its children, row by row; each cell has the cell role, its row and
// column, and can take the focus. The layout's first row and first column are the headers, which
// describe the columns and rows. A cell may stand in the grid itself or inside a part that does
// (a region that builds it anew). Mark the table and each cell before they are first shown.
void erisilebilirTablo(QWidget* tablo, const QString& ad);
void erisilebilirHucre(QWidget* hucre);

// The cell the table's keys act on while the focus stays elsewhere (the target of a carried block):
// it becomes the table's active descendant and is heard as the focus. None hands both back to the
// cell that holds the focus, heard again unless `duyurulsun` is false (the focus is about to move).
void etkinHucreyiAyarla(QWidget* tablo, QWidget* hucre, bool duyurulsun = true);
