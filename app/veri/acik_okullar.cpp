#include "veri/acik_okullar.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>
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
void AcikOkullar::degistirirken(const Dokunulur& dokunulur,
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
        degisim->tutulanlar.push_back({durum, durum->okul(), durum->degisiklikSayaci()});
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

void AcikOkullar::tut(Degisim& degisim, const std::shared_ptr<OkulDurumu>& durum) {
    durum->tut();
    degisim.tutulanlar.push_back({durum, durum->okul(), durum->degisiklikSayaci()});
}

void AcikOkullar::degisimBitti(const std::shared_ptr<Degisim>& degisim, bool degisti) {
    std::erase(degisimler_, degisim);
    if (!degisti) {
        for (const Tutulan& tutulan : degisim->tutulanlar)
            if (std::shared_ptr<OkulDurumu> durum = tutulan.durum.lock()) durum->tutmayiBirak(std::nullopt);
        emit tutmaBitti();
        return;
    }
    // At once, before anything can open or write a copy that the change has made stale.
    emit okullarDegisti(degisim->dokunulur);
    dosyadakileriAl(degisim->tutulanlar);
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

// What a change left in the file of a held school.
struct Dosyadaki {
    // The file holds the school as the hold began: the change did not replace it.
    bool ayni = false;
    // Else what the file holds now; none when it is gone or cannot be read.
    std::optional<Okul> okul;
};

}  // namespace

// The files are read on the store's thread, after the change and before any later write; the held
// states write nothing until then.
void AcikOkullar::dosyadakileriAl(const std::vector<Tutulan>& tutulanlar) {
    std::vector<std::pair<std::shared_ptr<OkulDurumu>, int>> durumlar;
    QList<std::pair<QString, Okul>> onceler;
    for (const Tutulan& tutulan : tutulanlar) {
        std::shared_ptr<OkulDurumu> durum = tutulan.durum.lock();
        if (!durum) continue;
        onceler.append({durum->okul().id, tutulan.once});
        durumlar.emplace_back(std::move(durum), tutulan.sayac);
    }
    if (durumlar.empty()) {
        emit tutmaBitti();
        return;
    }
    auto okunan = std::make_shared<QHash<QString, Dosyadaki>>();
    const QPointer<AcikOkullar> bu(this);
    const DepoIsiSonucu okuma = depo_.sirada([onceler, okunan](Depo& depo) {
        for (const auto& [id, once] : onceler) {
            std::optional<Okul> okul = dosyadaki(depo, id);
            const bool ayni = okul && *okul == once;
            okunan->insert(id, ayni ? Dosyadaki{true, std::nullopt} : Dosyadaki{false, std::move(okul)});
        }
    });
    // The held states are let go even when this list has gone first.
    bitince(okuma, QCoreApplication::instance(), [bu, durumlar, okunan](const std::exception_ptr&) {
        for (const auto& [durum, sayac] : durumlar) {
            const QString id = durum->okul().id;
            Dosyadaki dosyadaki = okunan->value(id);
            if (dosyadaki.ayni) {
                durum->tutmayiBirak(std::nullopt);
                continue;
            }
            if (dosyadaki.okul) {
                const bool yazilanVar = durum->degisiklikSayaci() != sayac;
                durum->tutmayiBirak(std::move(dosyadaki.okul));
                if (yazilanVar && bu) emit bu->yazilanlarGitti(durum.get());
                continue;
            }
            durum->kaydetmedenBirak();
            durum->tutmayiBirak(std::nullopt);
            if (!bu) continue;
            bu->birak(id);
            emit bu->okulGitti(id, durum->okul().ad);
        }
        if (bu) emit bu->tutmaBitti();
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

bool AcikOkullar::tutulanDegisiklikVar() {
    const QList<std::shared_ptr<OkulDurumu>> durumlar = canlilar();
    return std::any_of(durumlar.cbegin(), durumlar.cend(), [](const std::shared_ptr<OkulDurumu>& durum) {
        return durum->tutuluyor() && durum->kaydedilmemis();
    });
}

void AcikOkullar::kaydetmedenBirak() {
    for (const std::shared_ptr<OkulDurumu>& durum : canlilar()) durum->kaydetmedenBirak();
}
