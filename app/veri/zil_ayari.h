#pragma once

#include <QList>
#include <QString>
#include <utility>

#include "veri/json_okuma.h"
#include "veri/kutu.h"
#include "veri/sirali_harita.h"

// A school's bell schedule; all times are whole minutes, clock times are minutes after midnight.
struct ZilAyari {
    int ilkDers = 510;
    int dersSuresi = 40;
    int teneffus = 10;
    int ogleSonra = 0;  // lesson number (from 1) after which the midday break comes; 0: none
    int ogleSuresi = 45;
    SiraliHarita<int, int> uzunTeneffus;  // lesson number (from 1) -> length of the break after it
    Kutu<ZilAyari> cuma;                  // Friday's own schedule; none: Friday runs on this one

    // (start, end) of lessons 1 to n.
    QList<std::pair<int, int>> saatler(int n) const;
    // The same for Friday: from the Friday schedule when one is set.
    QList<std::pair<int, int>> gunSaatleri(int n) const;
    ZilAyari kopya() const { return *this; }

    Json toJson() const;
    static ZilAyari fromJson(const Json& nesne);

    bool operator==(const ZilAyari&) const = default;
};

// "HH:MM" of minutes after midnight; times past midnight wrap into the day. A negative time is
// written with a leading "-" rather than wrapped into the day before.
QString saatYazisi(int dakika);
