#pragma once

#include "bilesenler/bolum_sayfasi.h"

class AlanKarti;
class BolumluDugme;
class QLineEdit;
class ZilKarti;

// The school's general information: its name and principal, the days a week and the lesson hours
// a day, the bell schedule, the areas and a line of counts, with the way on to the classes below.
class GenelSayfasi : public BolumSayfasi {
    Q_OBJECT
public:
    GenelSayfasi(std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn = nullptr);

protected:
    void yenile() override;

private:
    QWidget* bilgiKarti();

    QLineEdit* _ad;
    QLineEdit* _mudur;
    BolumluDugme* gunler_;
    BolumluDugme* saatler_;
    ZilKarti* zilKarti_;
    AlanKarti* alanKarti_;
    YenilenenBolge* sayilar_;
};
