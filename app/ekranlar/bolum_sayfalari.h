#pragma once

#include <QString>
#include <functional>

class OkulDurumu;
class QWidget;

// The school screen's sections, by index: 0 "Okul" to 6 "Nöbet".
inline constexpr int bolumSayisi = 7;
QString bolumAdi(int sayfa);

using BolumGecisi = std::function<void(int sayfa)>;

// The page of a section, built afresh at every selection; the page uses `durum` and never owns it,
// and calls `git` to move to another section. Indices above 5 give the duty page.
QWidget* bolumSayfasi(int sayfa, OkulDurumu& durum, BolumGecisi git);
