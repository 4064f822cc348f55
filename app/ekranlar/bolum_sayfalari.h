#pragma once

#include <QString>
#include <memory>

#include "bilesenler/bolum_sayfasi.h"
#include "veri/bolum.h"

class OkulDurumu;
class QWidget;

QString bolumAdi(Bolum bolum);

// The page of a section, built afresh at every selection; the page shares `durum` and calls `git` to
// move to another section.
QWidget* bolumSayfasi(Bolum bolum, std::shared_ptr<OkulDurumu> durum, BolumGecisi git,
                      QWidget* ebeveyn = nullptr);
