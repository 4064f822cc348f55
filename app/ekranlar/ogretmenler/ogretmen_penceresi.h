#pragma once

#include <QStringList>
#include <memory>
#include <optional>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/ogretmen.h"

class KapaliIzgara;
class OkulDurumu;
class QComboBox;
class QLineEdit;

// Adds one teacher or changes an existing one: name, branch, free-day wish, daily maximum and the
// hours the teacher cannot teach. It edits a copy and changes the school only on "Kaydet" or a
// confirmed delete, one undo step each.
class OgretmenPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 620;

    // Without a teacher it makes a new one, whose id is drawn now.
    OgretmenPenceresi(std::shared_ptr<OkulDurumu> durum, std::optional<Ogretmen> ogretmen,
                      QWidget* ebeveyn = nullptr);

    const Ogretmen& duzenlenen() const { return _o; }
    // The school's branches, the default ones and the school's area names, once each, in Turkish order.
    QStringList _branslar() const;

    void _kaydet();
    void _sil();

private:
    QWidget* govde();
    QWidget* bransAlani();
    QWidget* tercihKarti();
    void adDegisti();

    std::shared_ptr<OkulDurumu> durum_;
    Ogretmen _o;
    QLineEdit* _ad = nullptr;
    QLineEdit* brans_ = nullptr;
    KapaliIzgara* izgara_ = nullptr;
};
