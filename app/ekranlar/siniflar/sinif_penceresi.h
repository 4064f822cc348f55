#pragma once

#include <memory>
#include <optional>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/sinif.h"

class KapaliIzgara;
class OkulDurumu;
class QComboBox;
class QLineEdit;

// Adds one class or changes an existing one: name, level, area, workplace days and closed hours.
// It edits a copy and changes the school only on "Kaydet" or a confirmed delete, one undo step each.
class SinifPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 620;

    // Without a class it makes a new one, whose id is drawn now.
    SinifPenceresi(std::shared_ptr<OkulDurumu> durum, std::optional<Sinif> sinif, QWidget* ebeveyn = nullptr);

    const Sinif& duzenlenen() const { return _s; }

    void _kaydet();
    void _sil();

private:
    QWidget* govde();
    QWidget* alanSecici();
    QWidget* isletmeCipleri();
    void adDegisti();
    void isletmeGunuDegisti(int gun, bool secili);

    std::shared_ptr<OkulDurumu> durum_;
    Sinif _s;
    QLineEdit* _ad = nullptr;
    KapaliIzgara* izgara_ = nullptr;
};
