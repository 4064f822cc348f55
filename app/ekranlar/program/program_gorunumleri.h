#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "bilesenler/program_tablolari.h"
#include "tevrine_motor/model.h"
#include "veri/program_dizini.h"

class Cip;
class OkulDurumu;
class QComboBox;
class QToolButton;
class QVBoxLayout;
class YenilenenBolge;
struct KayitliProgram;

// The lower area of the timetable page: the stored timetable per class, per teacher and as the two
// sheets, with manual editing in the class and teacher views. Its choices (view, selected class and
// teacher, editing) live as long as the page.
class ProgramGorunumleri : public QWidget {
    Q_OBJECT
public:
    enum class Gorunum { sinif, ogretmen, sinifCarsafi, ogretmenCarsafi };

    explicit ProgramGorunumleri(std::shared_ptr<OkulDurumu> durum, QWidget* ebeveyn = nullptr);

    // Shows the school as it is now, in the widgets it has: only another view or palette builds anew.
    void yenile();

    Gorunum gorunum() const { return gorunum_; }
    bool elleDuzenleme() const { return elleDuzenleme_; }
    // Editing is on, the timetable fresh and no distribution runs.
    bool duzenlemeEtkin() const;

private:
    // The names and ids the navigator of the class or teacher view steps through.
    struct Liste {
        QStringList adlar, kimlikler;
    };

    Liste listeyiKur() const;
    int secili(const Liste& liste) const;
    // Builds the toolbar and the view anew: the view, the palette or an empty list changed.
    void kur(const ProgramDizini& dizin);
    // Shows the current data and choices in the widgets built last.
    void guncelle(const ProgramDizini& dizin, bool yeniKuruldu);
    QWidget* aracCubugu(const Liste& liste);
    QWidget* gezgin(const Liste& liste);
    void gezginiGuncelle(const Liste& liste);
    void gezgindenSec(int sira);
    QWidget* duzenlemeCubugu();
    QWidget* gorunumAlani(const ProgramDizini& dizin, bool bos);
    QWidget* sinifGorunumu(const ProgramDizini& dizin, bool bos);
    QWidget* ogretmenGorunumu(const ProgramDizini& dizin, bool bos);
    QWidget* carsaf(bool ogretmenMi, const ProgramDizini& dizin);
    QList<CarsafSatiri> carsafSatirlari(bool ogretmenMi, const ProgramDizini& dizin) const;
    const HucreHaritasi& seciliHucreler(const ProgramDizini& dizin) const;
    std::optional<TabloDuzeni> tabloDuzeni();
    SabitMi sabitMi() const;
    // The weekly table of the view, its class names shown in the teachers' view.
    void tabloKur(const ProgramDizini& dizin, bool sinifAdlariGoster);
    void hedefNedeniniGoster(const QString& neden);
    void haftayiGoster();
    void secimDegisti();
    void tasi(int sira, int gun, int saat);
    void sabitle(const tevrine_motor::Yerlesim& yerlesim);

    std::shared_ptr<OkulDurumu> durum_;
    Gorunum gorunum_ = Gorunum::sinif;
    std::optional<QString> seciliSinif_;
    std::optional<QString> seciliOgretmen_;
    bool elleDuzenleme_ = false;
    bool ipucuAcik_ = false;  // the hand-editing hint shows all its lines, not just the first
    Liste liste_;             // made once a refresh: sorting the names is what costs
    QString sonAnahtar_;
    QString yapiAnahtari_;
    int secimSayaci_ = 0;
    QVBoxLayout* duzen_;
    QPointer<QWidget> icerik_;
    // Parts of `icerik_`, kept across refreshes; null where the view has none.
    Cip* elleDuzenleCipi_ = nullptr;
    QComboBox* gezginListesi_ = nullptr;
    QToolButton* onceki_ = nullptr;
    QToolButton* sonraki_ = nullptr;
    QString gezginAnahtari_;
    YenilenenBolge* duzenlemeBolgesi_ = nullptr;
    YenilenenBolge* bilgiBolgesi_ = nullptr;
    HaftalikTablo* tablo_ = nullptr;
    CarsafTablo* carsaf_ = nullptr;
    // The tables point into it: it is replaced only after they were given the new one.
    std::unique_ptr<const ProgramDizini> dizin_;
};
