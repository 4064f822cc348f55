#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

#include "tevrine_motor/model.h"
#include "veri/program_dizini.h"

class HaftalikTablo;
class OkulDurumu;
class QVBoxLayout;
struct Okul;
struct KayitliProgram;

// The lower area of the timetable page: the stored timetable per class, per teacher and as the two
// sheets, with manual editing in the class and teacher views. Its choices (view, selected class and
// teacher, editing) live as long as the page.
class ProgramGorunumleri : public QWidget {
    Q_OBJECT
public:
    enum class Gorunum { sinif, ogretmen, sinifCarsafi, ogretmenCarsafi };

    explicit ProgramGorunumleri(OkulDurumu& durum, QWidget* ebeveyn = nullptr);

    // Shows the school as it is now; builds again only when the school, the run or a choice changed.
    void yenile();

    Gorunum gorunum() const { return gorunum_; }
    bool elleDuzenleme() const { return elleDuzenleme_; }
    // Editing is on, the timetable fresh and no distribution runs.
    bool duzenlemeEtkin() const;

private:
    void kur();
    QWidget* aracCubugu();
    QWidget* duzenlemeCubugu();
    QWidget* gorunumAlani();
    QWidget* sinifGorunumu();
    QWidget* ogretmenGorunumu();
    QWidget* carsaf(bool ogretmenMi);
    HaftalikTablo* haftalikTablo(const HucreHaritasi& hucreler, bool sinifAdlariGoster);
    QWidget* gezgin(const QStringList& adlar, const QStringList& kimlikler, int secili,
                    std::function<void(const QString&)> sec);
    void secimDegisti();
    void tasi(int sira, int gun, int saat);
    void sabitle(const tevrine_motor::Yerlesim& yerlesim);

    OkulDurumu& durum_;
    Gorunum gorunum_ = Gorunum::sinif;
    std::optional<QString> seciliSinif_;
    std::optional<QString> seciliOgretmen_;
    bool elleDuzenleme_ = false;
    QString sonAnahtar_;
    int secimSayaci_ = 0;
    QVBoxLayout* duzen_;
    QPointer<QWidget> icerik_;
    // The tables point into it: it is replaced only together with them.
    std::optional<ProgramDizini> dizin_;
};
