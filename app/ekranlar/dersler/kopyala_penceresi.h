#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <memory>

#include "bilesenler/duzenleme_penceresi.h"
#include "veri/sinif.h"

class Cip;
class OkulDurumu;
class QCheckBox;

// Picks the classes that take a copy of the source class's lessons. It closes with the number of
// lessons copied; every other way of closing answers nothing and changes nothing.
class KopyalaPenceresi : public DuzenlemePenceresi {
    Q_OBJECT
public:
    static constexpr int genislik = 640;

    KopyalaPenceresi(std::shared_ptr<OkulDurumu> durum, const Sinif& kaynak, QWidget* ebeveyn = nullptr);

    void _kopyala();

private:
    void sec(const QString& id, bool secili);
    void guncelle();

    std::shared_ptr<OkulDurumu> durum_;
    Sinif kaynak_;
    QList<Sinif> hedefler_;
    QSet<QString> secili_;
    QList<Cip*> cipler_;
    QCheckBox* ogretmenler_;
};
