#include "veri/acik_okullar.h"

#include <QPointer>

#include "veri/gorunur_bas.h"
#include "veri/hata.h"
#include "veri/okul_durumu.h"

namespace {

bool isiVar(const OkulDurumu& durum) { return durum.dagitimBaslangici() || durum.kaydedilmemis(); }

// A school without a name is named "Okul" to the user; a long name is cut as a line shows it.
QString gorunenAd(const QString& ad) { return ad.isEmpty() ? QStringLiteral("Okul") : gorunurBas(ad); }

}  // namespace

QString AcikOkullar::KayitSorunu::metin() const {
    return QStringLiteral("\"%1\" kaydedilemedi: %2").arg(gorunenAd(okulAdi), hata);
}

QList<AcikOkullar::Acik> AcikOkullar::tutulanlar(
    const std::function<bool(const QString& id)>& dokunulur) const {
    QList<Acik> sonuc;
    for (auto it = bekleyenler_.cbegin(); it != bekleyenler_.cend(); ++it)
        if (dokunulur(it.key())) sonuc << it.value();
    return sonuc;
}

// A run that ended later, or a save retried later, would write its school over the replaced file.
void AcikOkullar::yerlestir(const QList<Acik>& tutulanlar) {
    for (const Acik& a : tutulanlar) {
        if (a.durum->dagitimBaslangici())
            throw VeriHatasi(
                QStringLiteral("\"%1\" için program dağıtılıyor; dağıtım bitince yeniden deneyin.")
                    .arg(gorunenAd(a.okul->ad)));
    }
    for (const Acik& a : tutulanlar) {
        a.durum->kaydet();
        if (a.durum->kaydedilmemis())
            throw VeriHatasi(KayitSorunu{a.okul->ad, a.durum->kayitHatasi().value_or(QString())}.metin() +
                             QStringLiteral("; hiçbir okul değiştirilmedi."));
    }
}

void AcikOkullar::degistirirken(
    const std::function<bool(const QString& id)>& dokunulur,
    const std::function<void(std::function<void(bool degisti)> bitti)>& degisiklik) {
    const QList<Acik> etkilenen = tutulanlar(dokunulur);
    yerlestir(etkilenen);
    const QPointer<AcikOkullar> bu(this);
    degisiklik([bu, etkilenen](bool degisti) {
        if (!bu || !degisti) return;
        for (const Acik& a : etkilenen) {
            a.durum->kaydetmedenBirak();
            bu->birak(a.okul->id);
        }
    });
}

AcikOkullar::AcikOkullar(Depo& depo, QObject* ust) : QObject(ust), depo_(depo) {}

AcikOkullar::~AcikOkullar() = default;

AcikOkullar::Acik AcikOkullar::ac(const std::shared_ptr<Okul>& okul) {
    const auto bekleyen = bekleyenler_.constFind(okul->id);
    if (bekleyen == bekleyenler_.cend()) {
        auto durum = std::make_shared<OkulDurumu>(okul, depo_);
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
