#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

#include "veri/okul.h"

class Depo;
class OkulDurumu;

// The edit states of the schools that screens open. A state whose screen closes while its distribution
// still runs, or while its changes cannot be saved, is kept here with its school until that is over: the
// timetable then lands in that school as on an open screen, the failed save is retried, and opening the
// school again gives the very same school and state, with the run's progress and its undo steps. Main
// thread only.
class AcikOkullar : public QObject {
    Q_OBJECT
public:
    struct Acik {
        std::shared_ptr<Okul> okul;
        std::shared_ptr<OkulDurumu> durum;
    };

    // The store must outlive every state made here.
    explicit AcikOkullar(Depo& depo, QObject* ust = nullptr);
    ~AcikOkullar() override;

    // The school and state to open for `okul`: those kept for its id, else a new state over `okul`.
    Acik ac(const std::shared_ptr<Okul>& okul);
    // The screen of `acik` has closed: unsaved changes go to the store now, and the state is kept while
    // its distribution runs or its save fails. True when it is kept.
    bool kapandi(const Acik& acik);
    // The school kept for an id, or null.
    std::shared_ptr<Okul> okul(const QString& id) const;
    // Gives up the state kept for an id, before its file is deleted: a distribution that ends later
    // does not bring the school back.
    void birak(const QString& id);

signals:
    // A kept state has nothing left to do and was let go; its school holds the outcome.
    void bitti(const QString& id);

private:
    void denetle(const QString& id);

    Depo& depo_;
    QHash<QString, Acik> bekleyenler_;
};
