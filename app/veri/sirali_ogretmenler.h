#pragma once

#include <QList>

struct Okul;
struct Ogretmen;

// The school's teachers in Turkish name order; the school's own list stays as it is.
QList<Ogretmen> siraliOgretmenler(const Okul& okul);
