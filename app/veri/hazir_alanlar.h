#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "veri/alan.h"

// A heading of the built-in list of areas with its areas, in the order offered.
struct HazirAlanGrubu {
    QString baslik;
    QList<Alan> alanlar;
};

// The built-in areas: academic streams, religious school programmes and vocational fields.
const QList<HazirAlanGrubu>& hazirAlanGruplari();

// The built-in area of a code, or nullptr.
const Alan* hazirAlan(const QString& kod);

// The areas to add: the ticked built-in codes in their order, then the free name (trimmed) unless
// it is blank, under a code made from its words ("AL" when they give none) and made free of
// `mevcut` and of the codes before it by appending "1" as often as needed.
QList<Alan> eklenecekAlanlar(const QStringList& seciliKodlar, const QString& serbestAd,
                             const QSet<QString>& mevcut);
