#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class OkulDurumu;

// Adds the lessons `adlar` (in that order) to each class of `sinifIdleri`, each as a lesson of that
// class alone, without teachers or room, with its short name from the dictionary and its hours from
// `saatler` in the default split. A name the class has already (Turkish lower case, joint lessons
// included) is skipped. One undo step, also when nothing was added; answers the number of lessons made.
int mebDersleriniEkle(OkulDurumu& durum, const QStringList& adlar, const QHash<QString, int>& saatler,
                      const QStringList& sinifIdleri);
