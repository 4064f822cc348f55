#include "veri/yedek.h"

#include <QDateTime>
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "veri/dosya_islemleri.h"
#include "veri/json_okuma.h"
#include "veri/okul.h"

namespace {

constexpr qsizetype saklananYedekSayisi = 20;

QString gunDamgasi(const QDateTime& an) { return an.date().toString(QStringLiteral("yyyy-MM-dd")); }

QString damga(const QDateTime& an) { return an.time().toString(QStringLiteral("HH-mm-ss")); }

QDateTime yerelAn(const Zaman& an) { return an.qDateTime().toLocalTime(); }

// A backup or export file holds school documents two levels down, under its "okullar".
constexpr int enDerinKap = enDerinJson + 2;

std::optional<Json> kayitCoz(const QString& metin) { return jsonCoz(utf8(metin)); }
std::optional<Json> kapCoz(const QString& metin) { return jsonCoz(utf8(metin), enDerinKap); }

QString jsonMetni(const Json& deger) {
    if (deger.is_null()) return {};
    if (deger.is_string()) return QString::fromStdString(deger.get<std::string>());
    return QString::fromStdString(deger.dump());
}

// The "ad" of every school document in the map; values that are no object name no school.
QStringList okulAdlari(const Json& okullar) {
    QStringList adlar;
    for (const Json& belge : okullar) {
        if (!belge.is_object()) continue;
        const auto ad = belge.find("ad");
        adlar << (ad == belge.end() ? QString() : jsonMetni(*ad));
    }
    return adlar;
}

// Stem to decoded document, and the school files left out with their reasons: those that could not be
// read and those that are no valid JSON, in name order.
struct OkulHaritasi {
    Json okullar = Json::object();
    QList<OkunamayanOkul> disaridaKalanlar;

    QStringList okunamayanlar() const { return dosyaAdlari(disaridaKalanlar); }
};

OkulHaritasi okulHaritasi(const HamOkuma& okuma) {
    OkulHaritasi harita;
    harita.disaridaKalanlar = okuma.okunamayanlar;
    for (const auto& [kok, metin] : okuma.kayitlar) {
        std::optional<Json> belge = kayitCoz(metin);
        if (belge) {
            harita.okullar[utf8(kok)] = std::move(*belge);
        } else {
            const QString ad = kayitDosyasiAdi(kok);
            harita.disaridaKalanlar << OkunamayanOkul{ad, {}, QStringLiteral("Dosya JSON değil: ") + ad};
        }
    }
    adaGoreSirala(harita.disaridaKalanlar);
    return harita;
}

// Writes the backup of the records read, then prunes the oldest backups.
std::optional<Yedek> haritayiYedekle(Depo& depo, const OkulHaritasi& harita, const QString& neden,
                                     const Zaman& an) {
    if (harita.okullar.empty()) return std::nullopt;

    const QString ad = gunDamgasi(yerelAn(an)) + u'_' + damga(yerelAn(an)) + u'_' + neden;
    Json belge = Json::object();
    belge["surum"] = 1;
    belge["tarih"] = utf8(an.yazi());
    belge["neden"] = utf8(neden);
    belge["okullar"] = harita.okullar;
    const QStringList okunamayanlar = harita.okunamayanlar();
    if (!okunamayanlar.isEmpty()) belge["okunamayanlar"] = metinDizisi(okunamayanlar);
    depo.yedekYaz(ad, QString::fromStdString(belge.dump()));

    // The new backup is never a candidate, even when a clock set back makes it sort first.
    QStringList digerleri = depo.yedekAdlari();
    digerleri.removeAll(ad);
    std::sort(digerleri.begin(), digerleri.end());
    const qsizetype fazla = digerleri.size() + 1 - saklananYedekSayisi;
    for (qsizetype i = 0; i < fazla; ++i) depo.yedekSil(digerleri[i]);

    return Yedek{ad, an, neden, okulAdlari(harita.okullar), okunamayanlar};
}

// A school file that could not be read would be replaced or deleted: no backup holds it, so nothing
// changes.
[[noreturn]] void yedeklenemeyenDosya(const OkunamayanOkul& dosya) {
    throw VeriHatasi(dosya.neden +
                     QStringLiteral("; bu dosya yedeklenemediği için hiçbir okul değiştirilmedi."));
}

// No school file that `dokunulur` names may be one the backup left out, before it is replaced or
// deleted: the safety backup would not keep what it held.
void yedeklenebilirOlmali(const OkulHaritasi& simdiki,
                          const std::function<bool(const QString& dosyaAdi)>& dokunulur) {
    for (const OkunamayanOkul& dosya : simdiki.disaridaKalanlar)
        if (dokunulur(dosya.dosyaAdi)) yedeklenemeyenDosya(dosya);
}

// Runs a write of all the schools at once; when it failed before any file changed, its message says so.
void hepsiYaDaHicbiri(const std::function<void()>& yaz) {
    try {
        yaz();
    } catch (const HicbiriYazilmadi& hata) {
        throw VeriHatasi(hata.mesaj() + QStringLiteral("; hiçbir okul değiştirilmedi."));
    }
}

// The backup document's "okullar", or none when the text is no backup object.
std::optional<Json> yedekOkullari(const QString& metin) {
    std::optional<Json> belge = kapCoz(metin);
    if (!belge || !belge->is_object()) return std::nullopt;
    const auto okullar = belge->find("okullar");
    if (okullar == belge->end() || !okullar->is_object()) return std::nullopt;
    return *okullar;
}

// The files a backup left out; the list only informs, so a backup is not lost over it: what is no name
// is passed over.
QStringList disaridaKalanAdlar(const Json& belge) {
    QStringList adlar;
    const Json* liste = okuma::deger(belge, "okunamayanlar");
    if (!liste || !liste->is_array()) return adlar;
    for (const Json& ad : *liste)
        if (ad.is_string()) adlar << QString::fromStdString(ad.get<std::string>());
    return adlar;
}

Yedek yedekOzeti(const QString& ad, const QString& metin) {
    const Json belge = jsonOku(utf8(metin), enDerinKap);
    if (!belge.is_object()) throw VeriHatasi(QStringLiteral("JSON nesnesi değil"));
    const Json* okullar = okuma::deger(belge, "okullar");
    if (!okullar || !okullar->is_object()) throw VeriHatasi(QStringLiteral("\"okullar\" bir nesne değil"));
    const Json* tarih = okuma::deger(belge, "tarih");
    if (!tarih || !tarih->is_string()) throw VeriHatasi(QStringLiteral("\"tarih\" bir metin değil"));
    const std::optional<Zaman> an = Zaman::coz(QString::fromStdString(tarih->get<std::string>()));
    if (!an) throw VeriHatasi(QStringLiteral("\"tarih\" bir tarih değil"));
    const Json* neden = okuma::deger(belge, "neden");
    if (neden && !neden->is_string()) throw VeriHatasi(QStringLiteral("\"neden\" bir metin değil"));
    return Yedek{ad, *an, neden ? QString::fromStdString(neden->get<std::string>()) : QString(),
                 okulAdlari(*okullar), disaridaKalanAdlar(belge)};
}

}  // namespace

QString Yedek::nedenYazisi() const {
    if (neden == u"gunluk") return QStringLiteral("Günlük yedek");
    if (neden == u"elle") return QStringLiteral("Elle alınan yedek");
    if (neden == u"geri-donus") return QStringLiteral("Yedeğe dönmeden önce");
    if (neden == u"ice-aktarma") return QStringLiteral("Dosyadan yüklemeden önce");
    if (neden == u"guncelleme") return QStringLiteral("Güncellemeden önce");
    return neden;
}

std::optional<Yedek> Yedekleyen::yedekle(const QString& neden, std::optional<Zaman> simdi) {
    return haritayiYedekle(*this, okulHaritasi(hamKayitlar()), neden, simdi.value_or(Zaman::simdi()));
}

std::optional<Yedek> Yedekleyen::gunlukYedekle() {
    const Zaman simdi = Zaman::simdi();
    const QString bugun = gunDamgasi(yerelAn(simdi));
    const QStringList adlar = yedekAdlari();
    if (std::any_of(adlar.begin(), adlar.end(), [&](const QString& ad) { return ad.startsWith(bugun); }))
        return std::nullopt;
    return yedekle(QStringLiteral("gunluk"), simdi);
}

QList<Yedek> Yedekleyen::yedekler() {
    QStringList adlar = yedekAdlari();
    std::sort(adlar.begin(), adlar.end(), std::greater<>());
    QList<Yedek> sonuc;
    for (const QString& ad : adlar) {
        try {
            sonuc << yedekOzeti(ad, yedekOku(ad).value_or(QString()));
        } catch (const std::exception& e) {
            qCDebug(depoGunlugu).noquote() << QStringLiteral("Okunamayan yedek: ") + ad +
                                                  QStringLiteral(": ") + QString::fromUtf8(e.what());
        }
    }
    return sonuc;
}

void Yedekleyen::yedektenDon(const Yedek& yedek) {
    const std::optional<QString> metin = yedekOku(yedek.ad);
    if (!metin) throw VeriHatasi(QStringLiteral("Yedek bulunamadı: ") + yedek.ad);
    const std::optional<Json> okullar = yedekOkullari(*metin);
    if (!okullar) throw VeriHatasi(QStringLiteral("Yedek dosyası okunamadı: ") + yedek.ad);

    // Every key is checked before anything changes, the safety backup included.
    HamKayitlar kayitlar;
    for (const auto& [anahtar, belge] : okullar->items()) {
        const QString kok = QString::fromStdString(anahtar);
        duzDosyaAdiOlmali(kok);
        kayitlar.ekle(kok, QString::fromStdString(belge.dump()));
    }
    // The restore replaces or deletes every school file.
    const OkulHaritasi simdiki = okulHaritasi(hamKayitlar());
    yedeklenebilirOlmali(simdiki, [](const QString&) { return true; });
    haritayiYedekle(*this, simdiki, QStringLiteral("geri-donus"), Zaman::simdi());
    hepsiYaDaHicbiri([&] { hamKayitlariYaz(kayitlar); });
}

void Yedekleyen::iceAktar(const QList<Okul>& okullar) {
    for (const Okul& okul : okullar) duzDosyaAdiOlmali(okul.id);
    // Unreadable files that the import does not replace stay as they are.
    const OkulHaritasi simdiki = okulHaritasi(hamKayitlar());
    yedeklenebilirOlmali(simdiki, [&okullar](const QString& dosyaAdi) {
        return std::any_of(okullar.cbegin(), okullar.cend(),
                           [&dosyaAdi](const Okul& okul) { return kayitDosyasiAdi(okul.id) == dosyaAdi; });
    });
    haritayiYedekle(*this, simdiki, QStringLiteral("ice-aktarma"), Zaman::simdi());
    hepsiYaDaHicbiri([&] { okullariKaydet(okullar); });
}

DisaAktarim Yedekleyen::disaAktar() {
    const OkulHaritasi harita = okulHaritasi(hamKayitlar());
    Json belge = Json::object();
    belge["tur"] = "tevrine-okullar";
    belge["surum"] = 1;
    belge["tarih"] = utf8(Zaman::simdi().yazi());
    belge["okullar"] = harita.okullar;
    const QStringList okunamayanlar = harita.okunamayanlar();
    if (!okunamayanlar.isEmpty()) {
        qCDebug(depoGunlugu).noquote()
            << QStringLiteral("Dışa aktarmada okunamayan %1 okul dosyası atlandı: %2")
                   .arg(okunamayanlar.size())
                   .arg(okunamayanlar.join(QStringLiteral(", ")));
    }
    return DisaAktarim{QString::fromStdString(belge.dump()), okunamayanlar};
}

QList<Okul> okulDosyasiniCoz(const QString& metin) {
    const std::optional<Json> belge = kapCoz(metin);
    if (!belge) throw BicimHatasi(QStringLiteral("Bu dosya bir Tevrine okul dosyası değil."));
    QList<Okul> okullar;
    const auto harita = belge->find("okullar");  // end() for a value that is no object
    if (harita != belge->end() && harita->is_object()) {
        for (const Json& deger : *harita) {
            try {
                if (!deger.is_object()) throw VeriHatasi(QStringLiteral("okul kaydı bir JSON nesnesi değil"));
                Okul okul = Okul::fromJson(deger);
                duzDosyaAdiOlmali(okul.id);
                okullar << std::move(okul);
            } catch (const std::exception& e) {
                qCDebug(depoGunlugu).noquote()
                    << QStringLiteral("Dosyadaki okul okunamadı: ") + QString::fromUtf8(e.what());
            }
        }
    }
    if (okullar.isEmpty()) throw BicimHatasi(QStringLiteral("Bu dosyada okul bulunamadı."));
    return okullar;
}

QList<Okul> aktarimDosyasiOku(const QString& yol) { return okulDosyasiniCoz(metinOku(yol)); }

void disaAktarimiYaz(const QString& yol, const DisaAktarim& aktarim) {
    atomikYaz(yol, aktarim.metin.toUtf8());
}
