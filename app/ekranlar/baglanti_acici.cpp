/*
 * Opens web addresses through a hook kept in a function-local static, so assigning to the returned
 * reference changes what later calls use. The answer may come at once or much later, so the notice
 * is shown only while the asking view is still on screen.
 */
#include "ekranlar/baglanti_acici.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>

#include "bilesenler/bildirim.h"
#include "bilesenler/gezgin.h"
#include "platform/platform.h"

namespace {

Q_LOGGING_CATEGORY(baglantiGunlugu, "tevrine.baglanti")

bool webAdresi(const QUrl& adres) { return adres.scheme() == u"https" || adres.scheme() == u"http"; }

}  // namespace

BaglantiAcici& baglantiAcici() {
    static BaglantiAcici acici = [](const QUrl& adres, AcildiCevabi cevap) {
        if (!webAdresi(adres)) {
            cevap(false);
            return;
        }
        baglantiServisi().ac(adres, std::move(cevap));
    };
    return acici;
}

void baglantiyiAc(QWidget* yer, const QUrl& adres) {
    const auto sonuc = [yerde = QPointer<QWidget>(yer), adres](bool acildi) {
        if (acildi || !Gezgin::gosteriliyor(yerde)) return;
        bildir(yerde, QStringLiteral("Tarayıcı açılamadı. Adres: ") + adres.toString());
    };
    try {
        // The hook gets a copy of sonuc, so the handler below can still answer for a throw.
        baglantiAcici()(adres, sonuc);
    } catch (const std::exception& hata) {
        qCDebug(baglantiGunlugu).noquote() << QStringLiteral("Bağlantı açılamadı: ") + hataMetni(hata);
        sonuc(false);
    }
}
