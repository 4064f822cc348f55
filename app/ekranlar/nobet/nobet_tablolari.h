#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <functional>
#include <optional>

#include "veri/nobet_denetimi.h"

class QWidget;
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

// One roster table: a row per day, a column per post of the group.
QWidget* nobetTablosu(const Okul& okul, const GunlukSaatler& saatler, const QList<NobetYeri>& yerler,
                      const TevrineEylemleri& eylemler);
