#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// The answers of the redistribution question: keep the pins and distribute, or drop them first.
inline const QString dagitCevabi = QStringLiteral("dagit");
inline const QString sifirdanCevabi = QStringLiteral("sifirdan");

// Asks before a timetable edited by hand or with pinned blocks is distributed again. `cevap` gets
// dagitCevabi, sifirdanCevabi (offered only with pins) or none when the user backs out; it is not
// called once `yer` is gone.
void yenidenDagitmaSor(QWidget* yer, int sabitSayisi, std::function<void(std::optional<QString>)> cevap);
