#pragma once

#include <QString>

#include "bilesenler/bolum_sayfasi.h"
#include "veri/bolum.h"

class OkulDurumu;
class QWidget;

QString bolumAdi(Bolum bolum);

// The page of a section, built afresh at every selection; the page uses `durum` and never owns it,
// and calls `git` to move to another section.
QWidget* bolumSayfasi(Bolum bolum, OkulDurumu& durum, BolumGecisi git, QWidget* ebeveyn = nullptr);
