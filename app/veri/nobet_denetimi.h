#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "veri/nobet.h"
#include "veri/sirali_harita.h"

struct Okul;

// A roster: duty key ("<day>#<post id>") -> the ids of the teachers on duty, in order.
using NobetHaritasi = SiraliHarita<QString, QStringList>;
// Teacher id -> lesson hours on each day of the week.
using GunlukSaatler = QHash<QString, QList<int>>;

// "Pazartesi" for 0 up to "Cumartesi" for 5; any other index is written as "<n>. gün", counted from 1.
QString gunAdi(int gun);

// Every teacher's lesson hours per day in the stored timetable: gunSayisi counts, all zero without
// a timetable. Placements of lessons that no longer exist or on days outside the week are skipped.
GunlukSaatler gunlukDersSaatleri(const Okul& okul);

// Whether the rule lets the teacher keep duty on the day: a requested day always does; otherwise under
// `bos` a day without lessons, under `enAz` and `enCok` any day with lessons.
bool nobetGunuUygun(const Okul& okul, const GunlukSaatler& saatler, const QString& ogretmenId, int gun);

// "Salı · Bahçe", "Salı", "Bahçe", or "Gün ve yer fark etmez"; days outside the week and unknown
// posts are left out.
QString nobetIstegiYazisi(const Okul& okul, const NobetIstegi& istek);

// What is wrong with a roster, in Turkish: missing teachers, duty against the rule, exempt teachers on
// duty, several posts on one day, more than one duty a week, requests not met. Stale ids are skipped.
QStringList nobetDenetle(const Okul& okul);
QStringList nobetDenetle(const Okul& okul, const NobetHaritasi& nobet);

// One table of the roster: a duty block (none for posts outside every block) and its posts.
struct NobetGrubu {
    std::optional<NobetBlogu> blok;
    QList<NobetYeri> yerler;

    bool operator==(const NobetGrubu&) const = default;
};

// Without duty blocks, one group with every post. Otherwise one group per block in order (blocks
// without posts only with `bosBloklar`), then the posts of no known block, when there are any.
QList<NobetGrubu> nobetGruplari(const Okul& okul, bool bosBloklar = false);

// "Pazartesi · Bahçe, Perşembe · A Blok · Giriş": all the teacher's duties in the week; none without any.
std::optional<QString> ogretmenNobeti(const Okul& okul, const QString& ogretmenId);
