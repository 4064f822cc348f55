#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "veri/depo_duyurulari.h"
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

    // The school and state to open for `okul`: those kept for its id, else a new state over `okul`, read
    // from its file's version `surum` (none when that is not known).
    Acik ac(const std::shared_ptr<Okul>& okul, const std::optional<DosyaSurumu>& surum = std::nullopt);
    // The screen of `acik` has closed: unsaved changes go to the store now, and the state is kept while
    // its distribution runs or its save fails. True when it is kept.
    bool kapandi(const Acik& acik);
    // The school kept for an id, or null.
    std::shared_ptr<Okul> okul(const QString& id) const;
    // Gives up the state kept for an id, before its file is deleted: a distribution that ends later
    // does not bring the school back.
    void birak(const QString& id);

    // The call to make on this thread once a change of many files has ended.
    using Bitti = std::function<void()>;
    // Whether a change of many files replaces or deletes the file of the school `id`.
    using Dokunulur = std::function<bool(const QString& id)>;
    // Starts `degisiklik`, which replaces or deletes from elsewhere (a restore, an import, run on the
    // store's thread) the files of the schools that `dokunulur` names. Every state of such a school, open
    // on a screen or kept here, and every one opened before the change ends, is held meanwhile: it writes
    // nothing, and what it had not saved goes to `degisiklik` as `oncekiler`, to be written before the
    // change (onceKaydet) or kept in its backup. When one of them runs a distribution, VeriHatasi names the
    // school and nothing starts. What the change did to the files every state hears as it hears any
    // change of the store; once it has ended the held states go on and save what was typed meanwhile,
    // unless their file changed.
    void degistirirken(const Dokunulur& dokunulur,
                       const std::function<void(QList<Okul> oncekiler, Bitti bitti)>& degisiklik);
    // A state held by a change has changes that are not in its file: once the change has ended they are
    // saved, or the file the change left replaces them.
    bool tutulanDegisiklikVar();

    // Every school made here, open on a screen or kept, whose changes are not in its file is handed to
    // the store now. Answers those whose save still fails; their states go on retrying.
    QList<KayitSorunu> hepsiniKaydet();
    // The user gave up what is not in the files: nothing of it is written, not even at the end.
    void kaydetmedenBirak();

signals:
    // A kept state has nothing left to do and was let go; its school holds the outcome.
    void bitti(const QString& id);
    // The file of `durum`'s school changed elsewhere, and the school took what it holds, the state as it
    // was being its last undo step; `yazilanVar` when that held what was typed and not saved.
    void dosyayaGecti(OkulDurumu* durum, bool yazilanVar);
    // The states a change held have been let go.
    void tutmaBitti();
    // The school's file is gone or holds no readable school (`neden`): its state writes nothing now, and
    // a screen that shows it is to close.
    void okulGitti(const QString& id, const QString& ad, const QString& neden);

private:
    // The states a change holds. A state that ends meanwhile is not kept for the change.
    struct Degisim {
        Dokunulur dokunulur;
        std::vector<std::weak_ptr<OkulDurumu>> tutulanlar;
    };

    static void tut(Degisim& degisim, const std::shared_ptr<OkulDurumu>& durum);
    void denetle(const QString& id);
    void degisimBitti(const std::shared_ptr<Degisim>& degisim);
    // Every state whose file a job changed, and that did not write it, takes what its file holds.
    void dosyalarDegisti(const QList<DosyaDegisimi>& degisimler);
    void dinle(const std::shared_ptr<OkulDurumu>& durum);
    // The states made here that are still alive.
    QList<std::shared_ptr<OkulDurumu>> canlilar();

    Depo& depo_;
    QHash<QString, Acik> bekleyenler_;
    std::vector<std::weak_ptr<OkulDurumu>> verilenler_;
    std::vector<std::shared_ptr<Degisim>> degisimler_;
};

// Writes the schools that held states had not saved, before a change of many files: throws
// HicbiriYazilmadi naming the school when one cannot be written, so that the change does not start.
void onceKaydet(Depo& depo, const QList<Okul>& oncekiler);
