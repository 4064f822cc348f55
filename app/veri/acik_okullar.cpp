/*
 * Tracks the edit states it makes through weak references and owns only those whose screen closed
 * with work left. `ac` hands back a kept state or makes and wires a new one; `kapandi` puts a
 * state into `bekleyenler_`, and `denetle` lets it go once its work is over. Around a change of
 * many files, `degistirirken` holds the affected states, and `degisimBitti` has the store's
 * announcements delivered before it frees them. Those announcements reach the states through
 * `dosyalarDegisti`.
 */
#include "veri/acik_okullar.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
#include <nlohmann/json.hpp>

#include "veri/bitince.h"
#include "veri/dagitim.h"
#include "veri/depo.h"
#include "veri/toplu_yazma.h"
#include "veri/gorunur_bas.h"
#include "veri/hata.h"
#include "veri/json_okuma.h"
#include "veri/okul_durumu.h"

namespace {

// The one test for keeping a state: `kapandi` keeps it while this holds, and `denetle` lets it go
// once it no longer does.
bool isiVar(const OkulDurumu& durum) { return durum.dagitimBaslangici() || durum.kaydedilmemis(); }

// A school without a name is named "Okul" to the user; a long name is cut as a line shows it.
QString gorunenAd(const QString& ad) { return ad.isEmpty() ? QStringLiteral("Okul") : gorunurBas(ad); }

}  // namespace

QString AcikOkullar::KayitSorunu::metin() const {
    // Both values go into one `arg` call, so a "%2" inside a school's name stays text and is not
    // taken for the place of the reason.
    return QStringLiteral("\"%1\" kaydedilemedi: %2").arg(gorunenAd(okulAdi), hata);
}

void onceKaydet(Depo& depo, const QList<Okul>& oncekiler) {
    // Stops at the first school that fails; those before it in the list have already been written.
    for (const Okul& okul : oncekiler) {
        try {
            depo.kaydet(okul);
        } catch (...) {
            throw HicbiriYazilmadi(
                AcikOkullar::KayitSorunu{okul.ad, hataMetni(std::current_exception())}.metin() +
                QStringLiteral("; hiçbir okul değiştirilmedi."));
        }
    }
}

// A run that ended later would write its school over the replaced file.
void AcikOkullar::degistirirken(const Dokunulur& dokunulur,
                                const std::function<void(QList<Okul> oncekiler, Bitti bitti)>& degisiklik) {
    std::vector<std::shared_ptr<OkulDurumu>> etkilenen;
    for (const std::shared_ptr<OkulDurumu>& durum : canlilar())
        if (dokunulur(durum->okul().id)) etkilenen.push_back(durum);
    // Every state is checked before the first one is held, so a refusal leaves nothing to release.
    for (const std::shared_ptr<OkulDurumu>& durum : etkilenen) {
        if (durum->dagitimBaslangici())
            throw VeriHatasi(
                QStringLiteral("\"%1\" için program dağıtılıyor; dağıtım bitince yeniden deneyin.")
                    .arg(gorunenAd(durum->okul().ad)));
    }
    // Shared by `degisimler_` and the end callback, so that `ac` can add states to it while the
    // change runs.
    auto degisim = std::make_shared<Degisim>();
    degisim->dokunulur = dokunulur;
    QList<Okul> oncekiler;
    for (const std::shared_ptr<OkulDurumu>& durum : etkilenen) {
        if (std::optional<Okul> kaydedilmemis = durum->tut()) oncekiler << std::move(*kaydedilmemis);
        degisim->tutulanlar.push_back(durum);
    }
    // Listed before the change starts, so that a school opened during it is held as well.
    degisimler_.push_back(degisim);
    // The change may end after this object is gone; the callback then finds a null pointer and
    // does nothing.
    const QPointer<AcikOkullar> bu(this);
    try {
        degisiklik(std::move(oncekiler), [bu, degisim] {
            if (bu) bu->degisimBitti(degisim);
        });
    } catch (...) {
        // A start that throws is ended here, or its states would stay held and save nothing more.
        degisimBitti(degisim);
        throw;
    }
}

void AcikOkullar::tut(Degisim& degisim, const std::shared_ptr<OkulDurumu>& durum) {
    // The unsaved school that `tut` may answer is not used: `ac` calls this after `oncekiler` has
    // been handed to the change.
    durum->tut();
    degisim.tutulanlar.push_back(durum);
}

// What the change did is heard first, so that no held state writes its copy over a file it replaced.
void AcikOkullar::degisimBitti(const std::shared_ptr<Degisim>& degisim) {
    if (DepoDuyurulari* duyurular = depo_.duyurular()) duyurular->bosalt();
    // Taken off the list before the release, so that a school opened from a slot of the signals
    // below is not held by a change that is over.
    std::erase(degisimler_, degisim);
    for (const std::weak_ptr<OkulDurumu>& tutulan : degisim->tutulanlar)
        if (std::shared_ptr<OkulDurumu> durum = tutulan.lock()) durum->tutmayiBirak();
    emit tutmaBitti();
}

void AcikOkullar::dosyalarDegisti(const QList<DosyaDegisimi>& degisimler) {
    // Keyed by school id, so of several changes to one file in a batch only the last counts.
    QHash<QString, DosyaDegisimi> sonHali;
    for (const DosyaDegisimi& degisim : degisimler) sonHali.insert(degisim.kok, degisim);
    // The list owns its states, so one that is let go by a signal raised inside the loop lives
    // until the loop ends.
    for (const std::shared_ptr<OkulDurumu>& durum : canlilar()) {
        const auto degisim = sonHali.constFind(durum->okul().id);
        if (degisim == sonHali.cend() || durum->birakildi() || durum->bayat()) continue;
        // The state wrote this version itself or already has it, so there is nothing to take from
        // the file.
        if (degisim->yazan == durum->kopyaNo() || durum->surum() == degisim->surum) continue;
        durum->dosyadakiniAl();
    }
}

void AcikOkullar::dinle(const std::shared_ptr<OkulDurumu>& durum) {
    // The connections capture a plain pointer: a shared one would make the state own itself and
    // never end. It is valid in the slots because the state is the sender.
    OkulDurumu* d = durum.get();
    connect(d, &OkulDurumu::dosyayaGecti, this,
            [this, d](bool yazilanVar) { emit dosyayaGecti(d, yazilanVar); });
    connect(d, &OkulDurumu::dosyasiGitti, this, [this, d](const QString& neden) {
        // Copied first, since `birak` may drop a reference that keeps the state, and these strings
        // with it, alive.
        const QString id = d->okul().id;
        const QString ad = d->okul().ad;
        birak(id);
        emit okulGitti(id, ad, neden);
    });
}

AcikOkullar::AcikOkullar(Depo& depo, QObject* ust) : QObject(ust), depo_(depo) {
    if (DepoDuyurulari* duyurular = depo_.duyurular())
        connect(duyurular, &DepoDuyurulari::dosyalarDegisti, this, &AcikOkullar::dosyalarDegisti);
}

AcikOkullar::~AcikOkullar() = default;

AcikOkullar::Acik AcikOkullar::ac(const std::shared_ptr<Okul>& okul,
                                  const std::optional<DosyaSurumu>& surum) {
    // A kept entry wins over the `okul` and `surum` passed in. The caller takes over its
    // ownership, so the entry leaves the table.
    const auto bekleyen = bekleyenler_.constFind(okul->id);
    if (bekleyen != bekleyenler_.cend()) {
        const Acik acik = *bekleyen;
        bekleyenler_.erase(bekleyen);
        // Cuts only the link to `denetle`, which would otherwise be doubled at the next `kapandi`;
        // the connections made by `dinle` stay.
        disconnect(acik.durum.get(), &OkulDurumu::degisti, this, nullptr);
        return acik;
    }
    auto durum = std::make_shared<OkulDurumu>(okul, depo_);
    durum->surumuBil(surum);
    dinle(durum);
    verilenler_.push_back(durum);
    // Opened while a change replaces its file: it shows what the change leaves once that has ended.
    for (const std::shared_ptr<Degisim>& degisim : degisimler_)
        if (degisim->dokunulur(okul->id)) tut(*degisim, durum);
    return {okul, std::move(durum)};
}

bool AcikOkullar::kapandi(const Acik& acik) {
    acik.durum->kaydet();
    if (!isiVar(*acik.durum)) return false;
    const QString id = acik.okul->id;
    bekleyenler_.insert(id, acik);
    // Queued: the state may be let go here, which must not happen inside its own notification.
    connect(
        acik.durum.get(), &OkulDurumu::degisti, this, [this, id] { denetle(id); }, Qt::QueuedConnection);
    return true;
}

std::shared_ptr<Okul> AcikOkullar::okul(const QString& id) const {
    const auto bekleyen = bekleyenler_.constFind(id);
    return bekleyen == bekleyenler_.cend() ? nullptr : bekleyen->okul;
}

void AcikOkullar::birak(const QString& id) {
    const auto bekleyen = bekleyenler_.find(id);
    if (bekleyen == bekleyenler_.end()) return;
    // A copy, so that the state outlives its erased entry until `dispose` has run.
    const Acik acik = *bekleyen;
    bekleyenler_.erase(bekleyen);
    disconnect(acik.durum.get(), &OkulDurumu::degisti, this, nullptr);
    acik.durum->dispose();
}

void AcikOkullar::denetle(const QString& id) {
    const auto bekleyen = bekleyenler_.find(id);
    // A queued call can arrive after `ac` or `birak` has taken the entry out; it then finds
    // nothing and sends no `bitti`.
    if (bekleyen == bekleyenler_.end() || isiVar(*bekleyen->durum)) return;
    bekleyenler_.erase(bekleyen);  // the state ends with its last owner
    emit bitti(id);
}

QList<std::shared_ptr<OkulDurumu>> AcikOkullar::canlilar() {
    // The only place where entries of ended states are dropped, so the locks below find living
    // states.
    std::erase_if(verilenler_, [](const std::weak_ptr<OkulDurumu>& d) { return d.expired(); });
    QList<std::shared_ptr<OkulDurumu>> durumlar;
    for (const std::weak_ptr<OkulDurumu>& d : verilenler_) durumlar << d.lock();
    return durumlar;
}

QList<AcikOkullar::KayitSorunu> AcikOkullar::hepsiniKaydet() {
    QList<KayitSorunu> sorunlar;
    for (const std::shared_ptr<OkulDurumu>& durum : canlilar()) {
        // A held school is written by the change that holds it, which the program waits for.
        if (!durum->kaydedilmemis() || durum->tutuluyor()) continue;
        durum->kaydetVeBekle();
        // Asked again after the wait: what is still unsaved now has failed.
        if (durum->kaydedilmemis())
            sorunlar << KayitSorunu{durum->okul().ad, durum->kayitHatasi().value_or(QString())};
    }
    return sorunlar;
}

bool AcikOkullar::tutulanDegisiklikVar() {
    const QList<std::shared_ptr<OkulDurumu>> durumlar = canlilar();
    return std::any_of(durumlar.cbegin(), durumlar.cend(), [](const std::shared_ptr<OkulDurumu>& durum) {
        return durum->tutuluyor() && durum->kaydedilmemis();
    });
}

void AcikOkullar::kaydetmedenBirak() {
    for (const std::shared_ptr<OkulDurumu>& durum : canlilar()) durum->kaydetmedenBirak();
}
