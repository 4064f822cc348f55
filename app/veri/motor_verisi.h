#pragma once

#include <QString>

#include "tevrine_motor/model.h"

struct Okul;

// The engine's input for a school. Only what the engine needs is taken over, and only in a form that
// keeps the engine's invariants: the first record of a repeated id wins, references that point
// nowhere are dropped, cell codes (day × 16 + hour) become slots (day × hours per day + hour), and
// codes, days and pins outside the week are dropped. A lesson without a known class or without a
// positive block is left out; its positive blocks keep their order, so a pin "<id>#<i>" counts them.
tevrine_motor::OkulVerisi motorVerisi(const Okul& okul);

// Eight hexadecimal digits that change exactly when the data that decides a timetable changes (days,
// hours, closed hours, workplace days, free-day wishes, daily limits, room counts, lessons' classes,
// teachers, rooms and blocks); names, pins, the bell schedule and the duty data leave it as it is.
// Stored timetables carry it, so its text is encoded the same way forever.
QString programImzasi(const Okul& okul);
// The compact text that the signature digests.
QString imzaMetni(const Okul& okul);
