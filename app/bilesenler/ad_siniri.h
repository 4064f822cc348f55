#pragma once

#include <QLineEdit>
#include <algorithm>

// The longest name (of a teacher, a class, a lesson, a room, a branch, a duty post or block, an area) a
// form takes: longer ones are no name anyone writes, and every page and sheet would only have to cut them.
inline constexpr int enUzunAd = 80;

// Makes a name field take at most `enUzunAd` characters; a longer name stored before stays whole
// until the user shortens it.
inline void adSiniriKoy(QLineEdit* alan) { alan->setMaxLength(std::max(enUzunAd, int(alan->text().size()))); }
