#pragma once

#include <memory>
#include <optional>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/derslik.h"

class HataliAlan;
class OkulDurumu;
class QLabel;
class QLineEdit;

// Adds a room kind or changes one: its name and how many identical rooms it has. It edits a copy
// and changes the school only on "Kaydet" or a confirmed delete, one undo step each.
class DerslikPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 560;
    static constexpr int enFazlaAdet = 20;

    // Without a room it makes a new one named `ad`, whose id is drawn now.
    DerslikPenceresi(std::shared_ptr<OkulDurumu> durum, std::optional<Derslik> derslik,
                     const QString& ad = {}, QWidget* ebeveyn = nullptr);

    const Derslik& duzenlenen() const { return _d; }

    void _kaydet();
    void _sil();

private:
    QWidget* adetSecici();
    void guncelle();
    void adetDegistir(int fark);

    std::shared_ptr<OkulDurumu> durum_;
    Derslik _d;
    QLineEdit* _ad = nullptr;
    HataliAlan* adAlani_ = nullptr;
    QLabel* adet_ = nullptr;
    QPushButton* azalt_ = nullptr;
    QPushButton* artir_ = nullptr;
};
