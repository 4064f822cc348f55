#pragma once

#include <QAbstractScrollArea>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "tevrine_motor/model.h"
#include "veri/elle_duzenleme.h"
#include "veri/okul.h"
#include "veri/program_dizini.h"

class QGridLayout;
class QKeyEvent;
class QLabel;

// The edit hooks the timetable page hands a weekly table: the move rules over the shown timetable,
// the move of one block and the pin toggle. The page changes the school; the table only asks.
struct TabloDuzeni {
    std::shared_ptr<const ProgramDuzenleyici> duzenleyici;
    std::function<void(int sira, int gun, int saat)> tasi;
    std::function<void(const tevrine_motor::Yerlesim& yerlesim)> sabitle;
};

using SabitMi = std::function<bool(const tevrine_motor::Yerlesim& yerlesim)>;

class HaftalikHucre;

// The week of one class or one teacher: days across, lesson hours down, with lesson times, rooms,
// conflicts and pins. With edit hooks every cell takes drops and a one-lesson cell can be dragged:
// at the start of a drag the move rules give a verdict for every cell once, and while the card is
// over a cell it shows whether the block may go there, or why not. The keyboard makes the same move:
// the table is one Tab stop, a block's first hour, and the arrows go from block to block; Space or
// Enter picks the block up, the arrows then move the target as the card would, the same key drops it
// there and Escape puts it back. S pins or unpins the focused block, as its pin button does.
// The cells point into the timetable index they came from, which must outlive the table.
class HaftalikTablo : public QWidget {
    Q_OBJECT
public:
    HaftalikTablo(const Okul& okul, HucreHaritasi hucreler, bool sinifAdlariGoster,
                  std::optional<TabloDuzeni> duzeni, SabitMi sabitMi, QWidget* ebeveyn = nullptr);

    // Shows new data in the same grid; a drag in progress keeps its state.
    void ayarla(const Okul& okul, HucreHaritasi hucreler, bool sinifAdlariGoster,
                std::optional<TabloDuzeni> duzeni, SabitMi sabitMi);

    // The class or teacher whose week it shows, as a screen reader names the table.
    void setKimin(const QString& ad);

    bool suruklemede() const { return suruklenen_.has_value(); }
    // The cell the card is over, or the keyboard's target while a block is picked up; -1 for none.
    int hedef() const { return uzerindekiKod_; }
    // The verdict of a cell during a drag: none allowed, else the reason.
    std::optional<QString> engel(int hucreKodu) const { return engeller_.value(hucreKodu); }
    HaftalikHucre* hucre(int hucreKodu) const { return hucreler_.value(hucreKodu); }

signals:
    // The whole refusal of the target, which its cell may show only in part; empty when the target
    // is allowed, when there is none and when the drag ends.
    void hedefNedeniDegisti(const QString& neden);

private:
    friend class HaftalikHucre;
    struct Suruklenen {
        int sira;
        int kayma;  // the grabbed hour less the block's first hour
    };

    void kur();
    void basligiYaz();
    void basla(const Suruklenen& suruklenen, int kod);
    void bitir();
    void hedefiAyarla(int kod);
    void hedefiDuyur(int eski);
    void birak(int kod);
    bool tus(HaftalikHucre* hucre, const QKeyEvent& olay);
    void klavyeyleAl(HaftalikHucre* hucre);
    void hedefiTasi(int gunFarki, int saatFarki);
    void klavyeyleBirak();
    HaftalikHucre* komsuBlok(const HaftalikHucre& hucre, int tus) const;
    HaftalikHucre* blokHucresi(int sira) const;
    void sekmeSirasiniKur();
    void durakYap(HaftalikHucre* hucre);
    void odakla(HaftalikHucre* hucre);

    Okul okul_;
    HucreHaritasi veri_;
    bool sinifAdlariGoster_ = false;
    std::optional<TabloDuzeni> duzeni_;
    SabitMi sabitMi_;
    std::optional<Suruklenen> suruklenen_;
    bool klavyeyle_ = false;  // the block was picked up by a key, not by the mouse
    int durakSirasi_ = -1;    // the placement index of the block that is the table's Tab stop
    int tutulanKod_ = -1;
    int uzerindekiKod_ = -1;
    bool reddedildi_ = false;  // the key that drops the block was pressed on the refused target
    QHash<int, std::optional<QString>> engeller_;
    QString hedefNedeni_;
    QGridLayout* izgara_;
    QHash<int, HaftalikHucre*> hucreler_;
    QList<QLabel*> saatEtiketleri_;
    QLabel* cumaBasligi_ = nullptr;
    QLabel* cumaNotu_;
    int kurulanGun_ = 0;
    int kurulanSaat_ = 0;
};

// One day-and-hour cell of a weekly table.
class HaftalikHucre : public QWidget {
    Q_OBJECT
public:
    HaftalikHucre(HaftalikTablo* tablo, int kod);

    int kod() const { return kod_; }
    // The three lines as they are drawn, empty for an empty cell.
    QStringList satirlar() const;
    bool cakisma() const;
    QWidget* raptiye() const { return raptiye_; }
    // The placement index of the block whose first hour this cell is, in an editable table; the
    // keyboard reaches blocks there.
    std::optional<int> blokBasi() const;
    // The refusal reason, line by line where it is drawn, while the card is over this refused cell;
    // empty at other times.
    QList<std::pair<QRect, QString>> nedenSatirlari() const;
    void yenile();

protected:
    void paintEvent(QPaintEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;
    void focusInEvent(QFocusEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;

private:
    friend class HaftalikTablo;
    const QList<HucreDersi>* dersler() const;
    void odakAlaniniAyarla();
    void adiniYaz();
    // The lines with the teachers' short forms, as drawn, or their whole names.
    QStringList metinSatirlari(bool kisaAdlar) const;

    HaftalikTablo* tablo_;
    int kod_;
    QPointer<QWidget> raptiye_;
    QString erisimAdi_;                         // its day, hour and what stands there
    tevrine_motor::Yerlesim raptiyeYerlesimi_;  // the block the pin button toggles
};

// One row of an overview sheet: its label and its class's or teacher's cells.
using CarsafSatiri = std::pair<QString, HucreHaritasi>;

// The week of every class, or every teacher, in one compact read-only sheet: a row each, a narrow
// column per lesson hour of every day. Headers stay above the rows and scroll sideways with them;
// only the rows in view are painted, so a sheet of hundreds of rows scrolls without measuring. Like
// the weekly table, its rows point into their timetable index, which must outlive it.
class CarsafTablo : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int etiketGenisligi = 132;
    static constexpr int etiketPayi = 8;
    static constexpr int hucreGenisligi = 44;
    static constexpr int hucreYuksekligi = 32;
    static constexpr int satirYuksekligi = 33;
    static constexpr int gunBasligiYuksekligi = 30;
    static constexpr int saatBasligiYuksekligi = 24;

    CarsafTablo(const Okul& okul, QList<CarsafSatiri> satirlar, bool ogretmenMi, QWidget* ebeveyn = nullptr);

    // New data; the scroll positions stay.
    void ayarla(const Okul& okul, QList<CarsafSatiri> satirlar, bool ogretmenMi);

    int tamGenislik() const;
    int satirSayisi() const { return static_cast<int>(satirlar_.size()); }
    // What a row's label cell shows of its label.
    QString etiketYazisi(int satir) const;
    // What a cell shows and tells on hover; empty for an empty cell.
    QString hucreYazisi(int satir, int gun, int saat) const;
    QString hucreIpucu(int satir, int gun, int saat) const;
    // The rows painted by the last paint.
    int cizilenSatir() const { return cizilenSatir_; }

protected:
    void paintEvent(QPaintEvent* olay) override;
    void resizeEvent(QResizeEvent* olay) override;
    bool viewportEvent(QEvent* olay) override;

private:
    const QList<HucreDersi>* dersler(int satir, int gun, int saat) const;
    void kaydirmalariAyarla();
    void baslikCiz(QPainter& ressam, int x0) const;
    void satirCiz(QPainter& ressam, int satir, int x0, int y) const;
    void ipucuGoster();

    Okul okul_;
    QList<CarsafSatiri> satirlar_;
    bool ogretmenMi_ = false;
    int cizilenSatir_ = 0;
    QTimer ipucuZamani_;
    QPoint imlec_;
};
