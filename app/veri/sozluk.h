#pragma once

#include <QString>
#include <QStringList>

// The Ministry's title of the grade-12 revolution-history lesson. The Ministry lesson-hour tables use this
// same constant, so a lesson added from them finds its short code in the dictionary.
inline const QString inkilapTarihiAdi = QStringLiteral("T.C. İnkılap Tarihi ve Atatürkçülük");

// The dictionary's code for the trimmed name (exact match), else a code generated from the name.
QString dersKisaAdi(const QString& ad);

// The dictionary's lesson names in their declared order (the lesson dialog's suggestions).
QStringList sozluktekiDersAdlari();
