#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "bilesenler/bolum_sayfasi.h"

class QScrollArea;
class QVBoxLayout;

// The preset room kinds offered as quick-add chips, in their order.
extern const QStringList hazirDerslikAdlari;

// The rooms section: the kinds of room that only a few classes can use at once, each with its use
// of the week against what its rooms can hold, and the presets not yet added.
class DersliklerSayfasi : public BolumSayfasi {
    Q_OBJECT
public:
    DersliklerSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn = nullptr);

    // Opens the room dialog: for the room `derslikId`, or for a new room named `ad` (empty: unnamed).
    void _duzenle(const QString& ad = {}, const QString& derslikId = {});

protected:
    void yenile() override;

private:
    QWidget* hizliEkle(const QStringList& bosHazirlar);

    QScrollArea* kaydirma_;
    QWidget* bosKart_;
    QVBoxLayout* kartDuzeni_;
    QList<YenilenenBolge*> kartBolgeleri_;  // one per room kind, in the school's order
    YenilenenBolge* hizliEkleBolgesi_;
};
