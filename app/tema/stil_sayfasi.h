#pragma once

#include <QPalette>
#include <QString>

#include "tema/renk_semasi.h"
#include "tema/vurgu.h"

// Everything the application's look is made of for one brightness.
struct UygulamaTemasi {
    RenkSemasi sema;
    QPalette qPaleti;
    QString stilSayfasi;
};

UygulamaTemasi uygulamaTemasi(bool koyu);

// The current palette and scheme, read by every view while it builds or paints.
const Renkler& palet();
const RenkSemasi& sema();
// The seed's accent in the current palette's brightness.
QColor tohumVurgusu(VurguTuru tur);

// Switches palet and sema and gives the application the matching palette and style sheet.
void temaUygula(bool koyu);

// Whether the desktop asked for a dark look when the application started.
bool sistemKoyuMu();
