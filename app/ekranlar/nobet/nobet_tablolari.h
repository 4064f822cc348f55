#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <functional>
#include <optional>

#include "veri/nobet_denetimi.h"

class QWidget;
class YenilenenBolge;
struct Okul;

// A teacher taken from a roster cell.
struct NobetciTasima {
    int kaynakGun = 0;
    QString kaynakYer;
    QString ogretmenId;
};
Q_DECLARE_METATYPE(NobetciTasima)

// Kinds of the roster's drag payloads: a `NobetciTasima`, and a post id (the posts' chips carry it too).
inline const QString nobetciTuru = QStringLiteral("nobetci");
inline const QString nobetYeriTuru = QStringLiteral("nobetYeri");

// What the roster tables ask of their page.
struct TevrineEylemleri {
    std::function<void(const NobetciTasima& yuk, int gun, const QString& yerId,
                       const std::optional<QString>& yerine)>
        nobetciTasi;
    std::function<void(const QString& yerId, const QString& onune)> yerTasi;
    std::function<void(int gun, const QString& yerId)> hucreDuzenle;
};

// Where a table keeps one of its cells: a region that the page fills, and refills when the cell's key
// changes, so that a move rebuilds only the cells it touched.
struct NobetHucresiYeri {
    int gun;
    QString yerId;
    YenilenenBolge* bolge;
};

// Gives the region for the cell of a day and a post: one kept from the tables shown before (with the
// cell it holds), or a new, empty one.
using HucreBolgesiVer = std::function<YenilenenBolge*(int gun, const QString& yerId)>;

// One roster table: a row per day, a column per post of the group. The cells' regions come from
// `bolgeVer` and are added to `hucreler`, to be filled with `nobetHucresi`.
QWidget* nobetTablosu(const Okul& okul, const QList<NobetYeri>& yerler, const TevrineEylemleri& eylemler,
                      const HucreBolgesiVer& bolgeVer, QList<NobetHucresiYeri>& hucreler);

// The cell of a day and a post: its teachers, each draggable, and a drop target for teachers.
QWidget* nobetHucresi(const Okul& okul, const GunlukSaatler& saatler, int gun, const QString& yerId,
                      const TevrineEylemleri& eylemler);
// Everything the cell shows: its teachers' ids and names, whether the day suits each and who asked
// for duty.
QString nobetHucresiAnahtari(const Okul& okul, const GunlukSaatler& saatler, int gun, const QString& yerId);
