/*
 * Fetches the update information, picks this platform's entry and publishes an offer when it is
 * newer than the running version. guncellemeDenetle queues a SurumDenetimi, which hands the
 * address to the replaceable transport hook and turns the response into an offer or an exception.
 * A success, none included, goes into the process-wide state before the callback; a failure leaves
 * that state alone.
 */
#include "veri/guncelleme.h"

#include <QStringDecoder>
#include <QStringView>
#include <QTimer>
#include <array>
#include <nlohmann/json.hpp>

#include "veri/guncelleme_aktarimi.h"
#include "veri/surum.h"

Q_LOGGING_CATEGORY(guncellemeGunlugu, "tevrine.guncelleme")

namespace {

// The entry of the update information that belongs to this build.
constexpr const char* platformAnahtari = "linux";

const QString baglanilamadi =
    QStringLiteral("Güncelleme sunucusuna bağlanılamadı. İnternet bağlantınızı kontrol edip tekrar deneyin.");

// Missing pieces stay 0 and anything after the third is ignored: "1.4.2+7" gives 1, 4, 2 and "2.x"
// gives 2, 0, 0.
std::array<qlonglong, 3> surumSayilari(const QString& surum) {
    const qsizetype arti = surum.indexOf(u'+');
    const QList<QStringView> parcalar = QStringView(surum).left(arti < 0 ? surum.size() : arti).split(u'.');
    std::array<qlonglong, 3> sayilar{};
    for (qsizetype i = 0; i < parcalar.size() && i < 3; ++i) {
        bool tamsayi = false;
        const qlonglong sayi = parcalar[i].trimmed().toLongLong(&tamsayi, 10);
        sayilar[i] = tamsayi ? sayi : 0;
    }
    return sayilar;
}

// A note that is no string is kept as its JSON text, so the number 5 becomes "5".
QString jsondanMetin(const Json& deger) {
    return QString::fromStdString(deger.is_string() ? deger.get<std::string>() : deger.dump());
}

std::optional<QString> metinAlani(const Json& nesne, const char* anahtar) {
    const auto yer = nesne.find(anahtar);
    if (yer == nesne.end() || !yer->is_string()) return std::nullopt;
    return QString::fromStdString(yer->get<std::string>());
}

// Only an https address with a host is ever offered to the browser.
std::optional<QUrl> guvenliAdres(const QString& metin) {
    const QUrl adres(metin, QUrl::StrictMode);
    if (!adres.isValid() || adres.scheme() != u"https" || adres.host().isEmpty()) return std::nullopt;
    return adres;
}

// The first field that is not blank decides: when guvenliAdres refuses its address, the later
// fields are not tried and there is no offer.
std::optional<QUrl> indirmeAdresi(const Json& giris) {
    for (const char* anahtar : {"tasinabilir", "indir", "kurulum"}) {
        const std::optional<QString> metin = metinAlani(giris, anahtar);
        if (metin && !metin->trimmed().isEmpty()) return guvenliAdres(metin->trimmed());
    }
    return std::nullopt;
}

// The newer offer in a response, or the failure as an exception.
std::optional<Guncelleme> yanittanGuncelleme(const AktarimSonucu& sonuc) {
    if (sonuc.hata) throw VeriHatasi(*sonuc.hata);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString metin = utf8(sonuc.govde);
    // The error flag is set by the conversion to QString above, so it can only be asked
    // afterwards.
    if (utf8.hasError()) throw VeriHatasi(QStringLiteral("Yanıt geçerli UTF-8 değil."));
    // GuncellemeHatasi passes through yanitla unchanged, so the user sees the status, such as 404.
    // The other exceptions here are only logged, and the user gets the general connection
    // sentence.
    if (sonuc.durum != 200)
        throw GuncellemeHatasi(QStringLiteral("Güncelleme bilgisi alınamadı (%1).").arg(sonuc.durum));
    const Json bilgi = jsonOku(metin.toStdString());
    if (!bilgi.is_object()) throw VeriHatasi(QStringLiteral("Yanıt bir JSON nesnesi değil."));
    return guncellemeSec(bilgi);
}

QString hataYazisi(const std::exception& hata) {
    if (const auto* veri = dynamic_cast<const VeriHatasi*>(&hata)) return veri->mesaj();
    return QString::fromUtf8(hata.what());
}

// One check with its callbacks. It is copied into the transport's callback, so it needs no owner
// while the fetch runs.
struct SurumDenetimi {
    bool sessiz;
    GuncellemeCevabi cevap;
    GuncellemeHataCevabi hataCevabi;

    void basarili(const std::optional<Guncelleme>& yeni) const {
        // Set before the callback, so that cevap already finds the new state.
        guncellemeDurumu().ayarla(yeni);
        if (cevap) cevap(yeni);
    }

    void basarisiz(const QString& metin, const GuncellemeHatasi& kullaniciya) const {
        qCDebug(guncellemeGunlugu).noquote() << QStringLiteral("Güncelleme denetlenemedi: ") + metin;
        if (sessiz) {
            if (cevap) cevap(std::nullopt);
        } else if (hataCevabi) {
            hataCevabi(kullaniciya);
        }
    }

    void yanitla(const AktarimSonucu& sonuc) const {
        std::optional<Guncelleme> yeni;
        try {
            yeni = yanittanGuncelleme(sonuc);
        } catch (const GuncellemeHatasi& hata) {
            // This type derives from VeriHatasi, so it has to be caught before the general
            // handler, which would replace its message.
            basarisiz(hata.mesaj(), hata);
            return;
        } catch (const std::exception& hata) {
            basarisiz(hataYazisi(hata), GuncellemeHatasi(baglanilamadi));
            return;
        }
        // Outside the try, so that an exception from the caller's cevap is not reported as a
        // failed check as well.
        basarili(yeni);
    }

    // An unusable address and a transport that throws at once both end in basarisiz, so the check
    // is still answered.
    void baslat() const {
        const std::optional<QUrl> adres = guncellemeBilgisiAdresi();
        if (!adres) {
            basarisiz(
                QStringLiteral("Güncelleme adresi geçersiz: ") + QStringLiteral(TEVRINE_GUNCELLEME_ADRESI),
                GuncellemeHatasi(baglanilamadi));
            return;
        }
        try {
            guncellemeAktarimi()(*adres,
                                 [denetim = *this](const AktarimSonucu& sonuc) { denetim.yanitla(sonuc); });
        } catch (const std::exception& hata) {
            basarisiz(hataYazisi(hata), GuncellemeHatasi(baglanilamadi));
        }
    }
};

}  // namespace

void GuncellemeDurumu::ayarla(std::optional<Guncelleme> yeni) {
    const bool degisir = yeni || deger_;
    deger_ = std::move(yeni);
    // Emitted after the value is stored, so a slot that reads deger() gets the new offer.
    if (degisir) Q_EMIT degisti();
}

GuncellemeDurumu& guncellemeDurumu() {
    static GuncellemeDurumu durum;
    return durum;
}

int surumKarsilastir(const QString& surum) {
    const std::array<qlonglong, 3> verilen = surumSayilari(surum);
    const std::array<qlonglong, 3> calisan = surumSayilari(calisanSurum);
    // The first differing number decides, compared as integers: "1.10.0" is newer than a running
    // 1.9.5 because 10 is greater than 9.
    for (std::size_t i = 0; i < verilen.size(); ++i)
        if (verilen[i] != calisan[i]) return verilen[i] > calisan[i] ? 1 : -1;
    return 0;
}

std::optional<Guncelleme> guncellemeSec(const Json& bilgi) {
    const auto giris = bilgi.find(platformAnahtari);
    if (giris == bilgi.end() || !giris->is_object()) return std::nullopt;
    const std::optional<QString> surum = metinAlani(*giris, "surum");
    if (!surum || surumKarsilastir(*surum) != 1) return std::nullopt;
    QStringList notlar;
    if (const auto liste = giris->find("notlar"); liste != giris->end() && liste->is_array())
        for (const Json& not_ : *liste) notlar << jsondanMetin(not_);
    const std::optional<QUrl> adres = indirmeAdresi(*giris);
    if (!adres) return std::nullopt;
    return Guncelleme{*surum, *adres, notlar};
}

std::optional<QUrl> surumAdresi(const QString& hizmetAdresi) {
    std::optional<QUrl> adres = guvenliAdres(hizmetAdresi.trimmed());
    if (!adres) return std::nullopt;
    // Replaces whatever path the service address had; its host and port stay.
    adres->setPath(QStringLiteral("/surum"));
    adres->setQuery(QString());
    adres->setFragment(QString());
    return adres;
}

std::optional<QUrl> guncellemeBilgisiAdresi() {
    return surumAdresi(QStringLiteral(TEVRINE_GUNCELLEME_ADRESI));
}

// The zero timer belongs to the calling thread, which must run an event loop for the check to
// start.
void guncellemeDenetle(bool sessiz, GuncellemeCevabi cevap, GuncellemeHataCevabi hataCevabi) {
    // Answer only after the caller has returned, also when the fetch fails at once.
    QTimer::singleShot(
        0, [denetim = SurumDenetimi{sessiz, std::move(cevap), std::move(hataCevabi)}] { denetim.baslat(); });
}
