#pragma once

#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>

#include "veri/hata.h"
#include "veri/json_okuma.h"

Q_DECLARE_LOGGING_CATEGORY(guncellemeGunlugu)

// A newer version that the update service offers.
struct Guncelleme {
    QString surum;  // exactly as the service wrote it
    QUrl adres;     // always an https address with a host
    QStringList notlar;
};

// The failure of a check made on request; its message is meant for the user as it is.
class GuncellemeHatasi : public VeriHatasi {
public:
    using VeriHatasi::VeriHatasi;
};

// The newest known offer, process-wide. Every offer set counts as a change, even an equal one;
// none after none does not.
class GuncellemeDurumu : public QObject {
    Q_OBJECT
public:
    const std::optional<Guncelleme>& deger() const { return deger_; }
    void ayarla(std::optional<Guncelleme> yeni);

Q_SIGNALS:
    void degisti();

private:
    std::optional<Guncelleme> deger_;
};

GuncellemeDurumu& guncellemeDurumu();

// -1, 0 or 1: `surum` is older than, the same as or newer than the running version. Only the
// first three numbers before a "+" count; a piece that is no integer counts 0.
int surumKarsilastir(const QString& surum);

// The offer for this platform in the decoded update information, when it is newer than the
// running version and has a usable download address.
std::optional<Guncelleme> guncellemeSec(const Json& bilgi);

// Where the update information of a service is read: "/surum" on its https address. None when the
// address is not https or has no host.
std::optional<QUrl> surumAdresi(const QString& hizmetAdresi);

// The address this build asks.
std::optional<QUrl> guncellemeBilgisiAdresi();

using GuncellemeCevabi = std::function<void(const std::optional<Guncelleme>& yeni)>;
using GuncellemeHataCevabi = std::function<void(const GuncellemeHatasi& hata)>;

// Asks the update service and publishes what it found in guncellemeDurumu, none included. Answers
// later, on the main thread, through exactly one of the two callbacks. A silent check never fails:
// on failure it answers none and leaves guncellemeDurumu as it was. Every failure is logged.
void guncellemeDenetle(bool sessiz = true, GuncellemeCevabi cevap = {}, GuncellemeHataCevabi hataCevabi = {});
