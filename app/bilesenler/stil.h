#pragma once

#include <QFont>
#include <QString>
#include <optional>

#include "bilesenler/simgeler.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollArea;
class QToolButton;
class QWidget;

// The kinds of button the style sheet shapes: filled, tonal (filled in the secondary container
// colour), outlined, text, filled in the error colour for dangerous confirmations, and a text
// button in the error colour (the delete button at the left of an edit dialog's footer).
enum class DugmeTuru { dolu, tonlu, cizgili, metin, tehlikeli, tehlikeliMetin };

QPushButton* dugme(DugmeTuru tur, const QString& yazi, std::optional<Simge> simgesi = std::nullopt,
                   QWidget* ebeveyn = nullptr);

// An outlined button that shows only a symbol, for stepping a count down or up; `ipucu` is its tooltip
// and its accessible name.
QPushButton* adimDugmesi(Simge simgesi, const QString& ipucu, QWidget* ebeveyn = nullptr);

// A round, borderless button that shows only a symbol; `ipucu` is its tooltip and its accessible name.
QToolButton* simgeDugmesi(Simge simgesi, const QString& ipucu, QWidget* ebeveyn = nullptr);

// Text styles: a page headline, a dialog or card title, a bold subheading, semi-bold, plain main
// text, body text of notes, muted text and small muted text.
enum class YaziTuru { manset, baslik, altBaslik, kalin, normal, govde, soluk, kucuk };

// A label that always shows its text as plain text, never as markup.
QLabel* yaziEtiketi(const QString& metin, YaziTuru tur = YaziTuru::normal, QWidget* ebeveyn = nullptr);

// The application's font at a pixel size, for widgets that set their own.
QFont yaziTipi(int piksel, QFont::Weight kalinlik = QFont::Normal);

// Gives the widget a named role of the program's style sheet ("ikincil", "hata", "uyariKarti" ...),
// which colours it in the current theme and in every later one; an empty role takes it away. A widget
// already shown takes the new role at once.
void rolVer(QWidget* w, const char* rol);

// A one-line label that gives way first when its row runs short: it cuts its text with an ellipsis
// (text() keeps the whole) and then shows the whole as its tooltip.
QLabel* kisalanYazi(const QString& metin, YaziTuru tur = YaziTuru::normal, QWidget* ebeveyn = nullptr);

// The least width a name is cut to before its row gives way: short names keep their own width.
inline constexpr int adEnAzGenisligi = 160;

// A name on one line: as wide as the whole name while its row has room, then cut with an ellipsis
// down to `adEnAzGenisligi` (text() keeps the whole), and then the whole is its tooltip.
QLabel* adYazisi(const QString& metin, YaziTuru tur = YaziTuru::normal, QWidget* ebeveyn = nullptr);

// A check box whose text is a name, cut as `adYazisi` cuts it.
QCheckBox* adKutusu(const QString& ad, QWidget* ebeveyn = nullptr);

// A tooltip that shows `metin` as it is: tooltips read anything that looks like markup as markup.
QString duzIpucu(const QString& metin);

// A card: surface colour, 1-pixel border in the line colour, corner radius 14.
QFrame* kart(QWidget* ebeveyn = nullptr);

// A 1-pixel line in the line colour.
QFrame* ayirici(Qt::Orientation yon = Qt::Horizontal, QWidget* ebeveyn = nullptr);

// A frameless vertical scroll area over `icerik` (which it wraps in a holder of its own) that lets
// the background show through and stretches the content to its width. It is no Tab stop: the
// controls in it are, and it scrolls to the one that takes the focus.
QScrollArea* kaydirmaAlani(QWidget* icerik, QWidget* ebeveyn = nullptr);

// Every scrolling part around `w` scrolls it into sight, `pay` pixels clear of its edges.
void gorunureKaydir(QWidget* w, int pay = 50);

// Hidden, `w` keeps its room: what stands beside or below it stays put as it comes and goes.
void yeriniTut(QWidget* w);
// A line of text that keeps the room of `satir` lines while hidden or shorter.
void yeriniTut(QLabel* yazi, int satir);

// Takes a replaced widget out of its page at once and deletes it once the current event is over: it
// may be what sent the signal that replaces it. Does nothing without a widget.
void eskiyiBirak(QWidget* w);
