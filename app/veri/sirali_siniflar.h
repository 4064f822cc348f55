#pragma once

#include <QList>

struct Okul;
struct Sinif;

// The school's classes by level, lowest first, and within a level in Turkish name order; the
// school's own list stays as it is. The order of every page, dialog and printed page that lists
// classes.
QList<Sinif> siraliSiniflar(const Okul& okul);
