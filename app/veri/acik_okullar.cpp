#include "veri/acik_okullar.h"

#include <QCoreApplication>
#include <QPointer>
#include <nlohmann/json.hpp>

#include "veri/bitince.h"
#include "veri/dagitim.h"
#include "veri/depo.h"
#include "veri/dosya_islemleri.h"
#include "veri/gorunur_bas.h"
#include "veri/hata.h"
#include "veri/json_okuma.h"
#include "veri/okul_durumu.h"

namespace {

bool isiVar(const OkulDurumu& durum) { return durum.dagitimBaslangici() || durum.kaydedilmemis(); }

// A school without a name is named "Okul" to the user; a long name is cut as a line shows it.
QString gorunenAd(const QString& ad) { return ad.isEmpty() ? QStringLiteral("Okul") : gorunurBas(ad); }

}  // namespace

QString AcikOkullar::KayitSorunu::metin() const {
    return QStringLiteral("\"%1\" kaydedilemedi: %2").arg(gorunenAd(okulAdi), hata);
}

void onceKaydet(Depo& depo, const QList<Okul>& oncekiler) {
    for (const Okul& okul : oncekiler) {
        try {
            depo.kaydet(okul);
        } catch (...) {
            throw HicbiriYazilmadi(AcikOkullar::KayitSorunu{okul.ad, hataMetni(std::current_exception())}.metin() +
                                   QStringLiteral("; hiçbir okul değiştirilmedi."));
        }
    }
}

// A run that ended later would write its school over the replaced file.
void AcikOkullar::degistirirken(const std::function<bool(const QString& id)>& dokunulur,
                                const std::function<void(QList<Okul> oncekiler, Bitti bitti)>& degisiklik) {
    std::vector<std::shared_ptr<OkulDurumu>> etkilenen;
    for (const std::shared_ptr<OkulDurumu>& durum : canlilar())
        if (dokunulur(durum->okul().id)) etkilenen.push_back(durum);
    for (const std::shared_ptr<OkulDurumu>& durum : etkilenen) {
        if (durum->dagitimBaslangici())
            throw VeriHatasi(
                QStringLiteral("\"%1\" için program dağıtılıyor; dağıtım bitince yeniden deneyin.")
                    .arg(gorunenAd(durum->okul().ad)));
    }
    auto degisim = std::make_shared<Degisim>();
    degisim->dokunulur = dokunulur;
    QList<Okul> oncekiler;
    for (const std::shared_ptr<OkulDurumu>& durum : etkilenen) {
        if (std::optional<Okul> kaydedilmemis = durum->tut()) oncekiler << std::move(*kaydedilmemis);
        degisim->tutulanlar.push_back(durum);
    }
    degisimler_.push_back(degisim);
    const QPointer<AcikOkullar> bu(this);
    try {
        degisiklik(std::move(oncekiler), [bu, degisim](bool degisti) {
            if (bu) bu->degisimBitti(degisim, degisti);
        });
    } catch (...) {
        degisimBitti(degisim, false);
        throw;
    }
}

void AcikOkullar::degisimBitti(const std::shared_ptr<Degisim>& degisim, bool degisti) {
    std::erase(degisimler_, degisim);
    std::vector<std::shared_ptr<OkulDurumu>> tutulanlar;
    for (const std::weak_ptr<OkulDurumu>& d : degisim->tutulanlar)
        if (std::shared_ptr<OkulDurumu> durum = d.lock()) tutulanlar.push_back(std::move(durum));
    if (!degisti) {
        for (const std::shared_ptr<OkulDurumu>& durum : tutulanlar) durum->tutmayiBirak(std::nullopt);
        return;
    }
    dosyadakileriAl(tutulanlar);
    emit okullarDegisti();
}

namespace {

// What the file of `id` holds now: its school, or none when it is gone or cannot be read.
std::optional<Okul> dosyadaki(Depo& depo, const QString& id) {
    const HamOkuma okuma = depo.hamKayit(id);
    const QString* metin = okuma.kayitlar.bul(id);
    if (!metin) return std::nullopt;
    try {
        const std::optional<Json> belge = jsonCoz(utf8(*metin));
        if (!belge) return std::nullopt;
        Okul okul = Okul::fromJson(*belge);
        okul.id = id;
        return okul;
    } catch (const VeriHatasi&) {
        return std::nullopt;
    }
}

}  // namespace

// The files are read on the store's thread, after the change and before any later write; the held
// states write nothing until then.
void AcikOkullar::dosyadakileriAl(const std::vector<std::shared_ptr<OkulDurumu>>& tutulanlar) {
    if (tutulanlar.empty()) return;
    QStringList idler;
    for (const std::shared_ptr<OkulDurumu>& durum : tutulanlar) idler << durum->okul().id;
    auto okunan = std::make_shared<QHash<QString, std::optional<Okul>>>();
    const QPointer<AcikOkullar> bu(this);
    const DepoIsiSonucu okuma = depo_.sirada([idler, okunan](Depo& depo) {
        for (const QString& id : idler) okunan->insert(id, dosyadaki(depo, id));
    });
    // The held states are let go even when this list has gone first.
    bitince(okuma, QCoreApplication::instance(), [bu, tutulanlar, okunan](const std::exception_ptr&) {
        for (const std::shared_ptr<OkulDurumu>& durum : tutulanlar) {
            const QString id = durum->okul().id;
            std::optional<Okul> okul = okunan->value(id);
            if (okul) {
                durum->tutmayiBirak(std::move(okul));
                continue;
            }
            durum->kaydetmedenBirak();
            durum->tutmayiBirak(std::nullopt);
            if (!bu) continue;
            bu->birak(id);
            emit bu->okulGitti(id, durum->okul().ad);
        }
    });
}

AcikOkullar::AcikOkullar(Depo& depo, QObject* ust) : QObject(ust), depo_(depo) {}

AcikOkullar::~AcikOkullar() = default;

AcikOkullar::Acik AcikOkullar::ac(const std::shared_ptr<Okul>& okul) {
    const auto bekleyen = bekleyenler_.constFind(okul->id);
    if (bekleyen != bekleyenler_.cend()) {
        const Acik acik = *bekleyen;
        bekleyenler_.erase(bekleyen);
        disconnect(acik.durum.get(), nullptr, this, nullptr);
        return acik;
    }
    auto durum = std::make_shared<OkulDurumu>(okul, depo_);
    verilenler_.push_back(durum);
    // Opened while a change replaces its file: it shows what the change leaves once that has ended.
    for (const std::shared_ptr<Degisim>& degisim : degisimler_) {
        if (!degisim->dokunulur(okul->id)) continue;
        durum->tut();
        degisim->tutulanlar.push_back(durum);
    }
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
    const Acik acik = *bekleyen;
    bekleyenler_.erase(bekleyen);
    disconnect(acik.durum.get(), nullptr, this, nullptr);
    acik.durum->dispose();
}

void AcikOkullar::denetle(const QString& id) {
    const auto bekleyen = bekleyenler_.find(id);
    if (bekleyen == bekleyenler_.end() || isiVar(*bekleyen->durum)) return;
    bekleyenler_.erase(bekleyen);  // the state ends with its last owner
    emit bitti(id);
}

QList<std::shared_ptr<OkulDurumu>> AcikOkullar::canlilar() {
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
        if (durum->kaydedilmemis())
            sorunlar << KayitSorunu{durum->okul().ad, durum->kayitHatasi().value_or(QString())};
    }
    return sorunlar;
}

void AcikOkullar::kaydetmedenBirak() {
    for (const std::shared_ptr<OkulDurumu>& durum : canlilar()) durum->kaydetmedenBirak();
}
