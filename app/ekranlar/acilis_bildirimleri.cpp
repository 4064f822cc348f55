#include "ekranlar/acilis_bildirimleri.h"

#include <QLoggingCategory>

#include "veri/depo.h"
#include "veri/surum.h"

namespace {

Q_LOGGING_CATEGORY(acilisGunlugu, "tevrine.acilis")

const QString sonSurumAnahtari = QStringLiteral("sonSurum");
const QString hatirlatAnahtari = QStringLiteral("guncellemeHatirlat");
const QString tanitimAnahtari = QStringLiteral("tanitim");

bool yaz(Depo& depo, const QString& anahtar, const QString& deger) {
    if (depo.ayarYaz(anahtar, deger)) return true;
    qCDebug(acilisGunlugu).noquote() << "Ayar yazılamadı:" << anahtar;
    return false;
}

}  // namespace

std::optional<bool> surumDenetle(Depo& depo) {
    const QString surum = calisanSurum;
    const std::optional<QString> son = depo.ayar(sonSurumAnahtari);
    if (son != surum) {
        // A user of an old build that recorded no version still answered the tour question.
        const bool eskiKullanici = son.has_value() || depo.ayar(tanitimAnahtari).has_value();
        if (!yaz(depo, sonSurumAnahtari, surum)) return std::nullopt;
        if (eskiKullanici && !yaz(depo, hatirlatAnahtari, surum)) return std::nullopt;
    }
    return depo.ayar(hatirlatAnahtari) == surum;
}

bool tanitimSorusuKaydet(Depo& depo) {
    return !depo.ayar(tanitimAnahtari) && yaz(depo, tanitimAnahtari, QStringLiteral("soruldu"));
}

void hatirlatmaTamam(Depo& depo) { yaz(depo, hatirlatAnahtari, QString()); }

QString denetimBildirimi(const std::optional<Guncelleme>& yeni) {
    if (!yeni) return QStringLiteral("Programınız güncel (sürüm ") + calisanSurum + QStringLiteral(").");
    return QStringLiteral("Yeni sürüm var: Tevrine ") + yeni->surum + QStringLiteral(".");
}
