#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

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
    // A school whose changes could not be written, with the store's reason.
    struct KayitSorunu {
        QString okulAdi;
        QString hata;
        // "\"<name>\" kaydedilemedi: <reason>", with "Okul" for a school without a name.
        QString metin() const;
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

    // Starts `degisiklik`, which replaces or deletes from elsewhere (a restore, an import, run in the
    // background) the files of the schools that `dokunulur` names. Every school kept here among them is
    // settled first, its changes saved: when its distribution still runs or its save fails, VeriHatasi
    // names the school and nothing starts. `degisiklik` gets the call to make on this thread once the
    // change has ended, with whether any file may have changed: then those kept states are let go
    // without writing, so that nothing held here writes a replaced school again; else they stay.
    void degistirirken(const std::function<bool(const QString& id)>& dokunulur,
                       const std::function<void(std::function<void(bool degisti)> bitti)>& degisiklik);

    // Every school made here, open on a screen or kept, whose changes are not in its file is handed to
    // the store now. Answers those whose save still fails; their states go on retrying.
    QList<KayitSorunu> hepsiniKaydet();
    // The user gave up what is not in the files: nothing of it is written, not even at the end.
    void kaydetmedenBirak();

signals:
    // A kept state has nothing left to do and was let go; its school holds the outcome.
    void bitti(const QString& id);

private:
    void denetle(const QString& id);
    QList<Acik> tutulanlar(const std::function<bool(const QString& id)>& dokunulur) const;
    void yerlestir(const QList<Acik>& tutulanlar);
    // The states made here that are still alive.
    QList<std::shared_ptr<OkulDurumu>> canlilar();

    Depo& depo_;
    QHash<QString, Acik> bekleyenler_;
    std::vector<std::weak_ptr<OkulDurumu>> verilenler_;
};
