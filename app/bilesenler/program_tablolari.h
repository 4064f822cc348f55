#pragma once

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "tevrine_motor/model.h"
#include "veri/elle_duzenleme.h"
#include "veri/okul.h"
#include "veri/program_dizini.h"

class QGridLayout;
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
// over a cell it shows whether the block may go there, or why not.
class HaftalikTablo : public QWidget {
    Q_OBJECT
public:
    HaftalikTablo(const Okul& okul, HucreHaritasi hucreler, bool sinifAdlariGoster,
                  std::optional<TabloDuzeni> duzeni, SabitMi sabitMi, QWidget* ebeveyn = nullptr);

    // Shows new data in the same grid; a drag in progress keeps its state.
    void ayarla(const Okul& okul, HucreHaritasi hucreler, bool sinifAdlariGoster,
                std::optional<TabloDuzeni> duzeni, SabitMi sabitMi);

    bool suruklemede() const { return suruklenen_.has_value(); }
    // The verdict of a cell during a drag: none allowed, else the reason.
    std::optional<QString> engel(int hucreKodu) const { return engeller_.value(hucreKodu); }
    HaftalikHucre* hucre(int hucreKodu) const { return hucreler_.value(hucreKodu); }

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

    Okul okul_;
    HucreHaritasi veri_;
    bool sinifAdlariGoster_ = false;
    std::optional<TabloDuzeni> duzeni_;
    SabitMi sabitMi_;
    std::optional<Suruklenen> suruklenen_;
    int tutulanKod_ = -1;
    int uzerindekiKod_ = -1;
    QHash<int, std::optional<QString>> engeller_;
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
    void yenile();

protected:
    void paintEvent(QPaintEvent* olay) override;

private:
    const QList<HucreDersi>* dersler() const;

    HaftalikTablo* tablo_;
    int kod_;
    QPointer<QWidget> raptiye_;
};
