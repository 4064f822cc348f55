#pragma once

#include <QPalette>
#include <QString>

#include "renk_semasi.h"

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

// Switches palet and sema and gives the application the matching palette and style sheet.
void temaUygula(bool koyu);

// Whether the desktop asked for a dark look when the application started.
bool sistemKoyuMu();
