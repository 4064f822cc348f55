#pragma once

#include <QLineEdit>
#include <QStringList>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/nobet.h"
#include "veri/nobet_denetimi.h"
#include "veri/okul.h"

class QVBoxLayout;

// The teachers of one roster cell, ticked in a list of candidates; closes with the ticked ids in
// the order they were chosen.
class _NobetciPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int listelenenAdaylar = 60;

    _NobetciPenceresi(const Okul& okul, int gun, const NobetYeri& yer, QWidget* ebeveyn = nullptr);

    const QStringList& _secili() const { return secili_; }
    // The candidates in list order: non-exempt teachers matching the search.
    QStringList adaylar() const;

private:
    void listele();

    Okul okul_;
    int gun_;
    NobetYeri yer_;
    GunlukSaatler saatler_;
    QHash<QString, int> nobetSayilari_;
    QStringList secili_;
    QLineEdit* arama_;
    QWidget* liste_ = nullptr;
    QVBoxLayout* listeYeri_;
};
