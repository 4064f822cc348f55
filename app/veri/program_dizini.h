#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

#include "tevrine_motor/model.h"
#include "veri/kayitli_program.h"
#include "veri/okul.h"

// One lesson in one hour of a class's or teacher's week. The pointers are never null and point into
// the copies that the index owns.
struct HucreDersi {
    const Ders* ders;
    const tevrine_motor::Yerlesim* yerlesim;
    int sira;  // the block's index in the timetable's placement list
};

// Cell code -> the lessons in that hour, in placement order; two or more are a conflict.
using HucreHaritasi = QHash<int, QList<HucreDersi>>;

// The idle hours (free hours between a day's first and last lesson, summed over the week) and the
// number of days with at least one lesson.
struct OgretmenOzeti {
    int bosSaat = 0;
    int gun = 0;

    bool operator==(const OgretmenOzeti&) const = default;
};

// A stored timetable looked up by class and by teacher, hour by hour. Built in one pass and never
// updated: build a new one after a change. It keeps its own copy of the school and the timetable
// (the school's lists are shared, so the copy is cheap), so it stays valid whatever happens to them.
class ProgramDizini {
public:
    ProgramDizini(const Okul& okul, const KayitliProgram& program);

    const Okul& okul() const { return kaynak_->okul; }
    // Ids as the lessons list them, whether or not the school still has such a class or teacher;
    // an id is a key only when it has a placed lesson, and its map holds only occupied cells.
    const QHash<QString, HucreHaritasi>& siniflar() const { return siniflar_; }
    const QHash<QString, HucreHaritasi>& ogretmenler() const { return ogretmenler_; }
    // The map of one class or teacher, an empty one when it has no placed lesson.
    const HucreHaritasi& sinif(const QString& id) const;
    const HucreHaritasi& ogretmen(const QString& id) const;

    // Counts only the days and hours of the school's week.
    OgretmenOzeti ogretmenOzeti(const QString& ogretmenId) const;

private:
    struct Kaynak {
        Okul okul;
        KayitliProgram program;
    };

    std::shared_ptr<const Kaynak> kaynak_;
    QHash<QString, HucreHaritasi> siniflar_;
    QHash<QString, HucreHaritasi> ogretmenler_;
};
