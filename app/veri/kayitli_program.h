#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "tevrine_motor/model.h"
#include "veri/json_okuma.h"
#include "veri/zaman.h"

// A stored timetable with the checker's figures. It is never changed in place: every change of the
// timetable stores a new one in the school.
struct KayitliProgram {
    Zaman tarih = Zaman::simdi();
    QString imza;  // program signature of the data the timetable was made from
    int tohum = 1;
    int sureMs = 0;
    int kesinIhlal = 0;
    QStringList hatalar;
    double ogretmenBasinaBosluk = 0;
    int enCokBosluk = 0;
    int tekSaatlikGun = 0;
    int bosGunIsteyen = 0;
    int bosGunVerilen = 0;
    std::vector<tevrine_motor::Yerlesim> yerlesim;
    bool elle = false;  // changed by hand after its distribution

    bool tamam() const { return kesinIhlal == 0 && hatalar.isEmpty(); }

    Json toJson() const;
    static KayitliProgram fromJson(const Json& nesne);

    bool operator==(const KayitliProgram&) const = default;
};
