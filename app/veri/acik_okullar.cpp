#include "veri/acik_okullar.h"

#include "veri/okul_durumu.h"

namespace {

bool isiVar(const OkulDurumu& durum) { return durum.dagitimBaslangici() || durum.kaydedilmemis(); }

}  // namespace

QString AcikOkullar::KayitSorunu::metin() const {
    const QString ad = okulAdi.isEmpty() ? QStringLiteral("Okul") : okulAdi;
    return QStringLiteral("\"%1\" kaydedilemedi: %2").arg(ad, hata);
}

AcikOkullar::AcikOkullar(Depo& depo, QObject* ust) : QObject(ust), depo_(depo) {}

AcikOkullar::~AcikOkullar() = default;

AcikOkullar::Acik AcikOkullar::ac(const std::shared_ptr<Okul>& okul) {
    const auto bekleyen = bekleyenler_.constFind(okul->id);
    if (bekleyen == bekleyenler_.cend()) {
        auto durum = std::make_shared<OkulDurumu>(*okul, depo_);
        verilenler_.push_back(durum);
        return {okul, std::move(durum)};
    }
    const Acik acik = *bekleyen;
    bekleyenler_.erase(bekleyen);
    disconnect(acik.durum.get(), nullptr, this, nullptr);
    return acik;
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
        if (!durum->kaydedilmemis()) continue;
        durum->kaydet();
        if (durum->kaydedilmemis())
            sorunlar << KayitSorunu{durum->okul().ad, durum->kayitHatasi().value_or(QString())};
    }
    return sorunlar;
}

void AcikOkullar::kaydetmedenBirak() {
    for (const std::shared_ptr<OkulDurumu>& durum : canlilar()) durum->kaydetmedenBirak();
}
