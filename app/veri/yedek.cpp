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
            harita.disaridaKalanlar << OkunamayanOkul{
                ad, {}, QStringLiteral("Dosya JSON değil: ") + ad, true};
        }
    }
    adaGoreSirala(harita.disaridaKalanlar);
    return harita;
}

QString yedekAdi(const QString& neden, const Zaman& an) {
    return gunDamgasi(yerelAn(an)) + u'_' + damga(yerelAn(an)) + u'_' + neden;
}

// Writes the backup of the records read, naming the school files kept beside it; none when it would hold
// nothing.
std::optional<Yedek> yedekDosyasiYaz(Depo& depo, const OkulHaritasi& harita, const QString& neden,
                                     const Zaman& an, const QStringList& saklananlar = {}) {
    if (harita.okullar.empty() && saklananlar.isEmpty()) return std::nullopt;
    Json belge = Json::object();
    belge["surum"] = 1;
    belge["tarih"] = utf8(an.yazi());
    belge["neden"] = utf8(neden);
    belge["okullar"] = harita.okullar;
    const QStringList okunamayanlar = harita.okunamayanlar();
    if (!okunamayanlar.isEmpty()) belge["okunamayanlar"] = metinDizisi(okunamayanlar);
    if (!saklananlar.isEmpty()) belge["saklananlar"] = metinDizisi(saklananlar);
    const QString ad = depo.yedekYaz(yedekAdi(neden, an), QString::fromStdString(belge.dump()));
    return Yedek{ad, an, neden, okulAdlari(harita.okullar), okunamayanlar, saklananlar};
}

// Keeps the newest backups, never dropping those named: a new one, even when a clock set back makes it
// sort first, and the one being restored.
void buda(Depo& depo, const QStringList& korunanlar) {
    const QStringList adlar = depo.yedekAdlari();
    QStringList digerleri;
    for (const QString& ad : adlar)
        if (!korunanlar.contains(ad)) digerleri << ad;
    std::sort(digerleri.begin(), digerleri.end());
    const qsizetype fazla = adlar.size() - saklananYedekSayisi;
    for (qsizetype i = 0; i < fazla && i < digerleri.size(); ++i) depo.yedekSil(digerleri[i]);
}

// A school file that cannot be read at all would be replaced or deleted: no backup holds it and its bytes
// cannot be kept, so nothing changes.
[[noreturn]] void yedeklenemeyenDosya(const OkunamayanOkul& dosya) {
    throw VeriHatasi(dosya.neden +
                     QStringLiteral("; bu dosya yedeklenemediği için hiçbir okul değiştirilmedi."));
}

// The safety backup, then `yaz`, which changes the school files that `dokunulur` names, all or none. What
// the backup cannot hold, a file of bytes that are no JSON, is kept beside it as it is. When `yaz` fails
// before any file changed, the safety backup goes again, so that a failed attempt leaves the backups as
// they were; only after it succeeded are the oldest pruned, never those in `korunanlar`.
std::optional<Yedek> yedekleyipDegistir(Depo& depo, const QString& neden,
                                        const std::function<bool(const QString& dosyaAdi)>& dokunulur,
                                        const std::function<void()>& yaz,
                                        const QStringList& korunanlar = {}) {
    depo.yarimKalaniBitir();
    const OkulHaritasi simdiki = okulHaritasi(depo.hamKayitlar());
    QStringList saklanacaklar;
    for (const OkunamayanOkul& dosya : simdiki.disaridaKalanlar) {
        if (!dokunulur(dosya.dosyaAdi)) continue;
        if (!dosya.baytlariOkunur) yedeklenemeyenDosya(dosya);
        saklanacaklar << dosya.dosyaAdi.chopped(kayitDosyasiAdi({}).size());
    }
    const Zaman an = Zaman::simdi();
    const QString ad = yedekAdi(neden, an);
    std::optional<Yedek> yedek;
    QStringList saklananlar;
    // What this attempt wrote goes, and nothing else.
    const auto geriAl = [&] {
        try {
            if (yedek)
                depo.yedekSil(yedek->ad);
            else
                for (const QString& saklanan : std::as_const(saklananlar)) depo.saklananSil(saklanan);
        } catch (const VeriHatasi& hata) {
            qCWarning(depoGunlugu).noquote() << hata.mesaj();
        }
    };
    try {
        for (const QString& kok : std::as_const(saklanacaklar)) saklananlar << depo.kayitSakla(kok, ad);
        yedek = yedekDosyasiYaz(depo, simdiki, neden, an, saklananlar);
    } catch (const VeriHatasi&) {
        geriAl();
        throw;
    }
    try {
        yaz();
    } catch (const HicbiriYazilmadi& hata) {
        geriAl();
        throw HicbiriYazilmadi(hata.mesaj() + QStringLiteral("; hiçbir okul değiştirilmedi."));
    }
    try {
        buda(depo, QStringList{yedek ? yedek->ad : ad} + korunanlar);
    } catch (const VeriHatasi& hata) {
        // The change is done; an old backup left over is no reason to say otherwise.
        qCWarning(depoGunlugu).noquote() << hata.mesaj();
    }
    return yedek;
}

// The backup document's "okullar", or none when the text is no backup object.
std::optional<Json> yedekOkullari(const QString& metin) {
    std::optional<Json> belge = kapCoz(metin);
    if (!belge || !belge->is_object()) return std::nullopt;
    const auto okullar = belge->find("okullar");
    if (okullar == belge->end() || !okullar->is_object()) return std::nullopt;
    return *okullar;
}

// A list of file names of a backup; the list only informs, so a backup is not lost over it: what is no
// name is passed over.
QStringList dosyaAdiListesi(const Json& belge, const char* anahtar) {
    QStringList adlar;
    const Json* liste = okuma::deger(belge, anahtar);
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
    return Yedek{ad,
                 *an,
                 neden ? QString::fromStdString(neden->get<std::string>()) : QString(),
                 okulAdlari(*okullar),
                 dosyaAdiListesi(belge, "okunamayanlar"),
                 dosyaAdiListesi(belge, "saklananlar")};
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
    std::optional<Yedek> yedek =
        yedekDosyasiYaz(*this, okulHaritasi(hamKayitlar()), neden, simdi.value_or(Zaman::simdi()));
    if (yedek) buda(*this, {yedek->ad});
    return yedek;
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

std::optional<Yedek> Yedekleyen::yedektenDon(const Yedek& yedek) {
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
    return yedekleyipDegistir(
        *this, QStringLiteral("geri-donus"), [](const QString&) { return true; },
        [&] { hamKayitlariYaz(kayitlar); }, {yedek.ad});
}

std::optional<Yedek> Yedekleyen::iceAktar(const QList<Okul>& okullar) {
    for (const Okul& okul : okullar) duzDosyaAdiOlmali(okul.id);
    // Files that the import does not replace stay as they are, readable or not.
    return yedekleyipDegistir(
        *this, QStringLiteral("ice-aktarma"),
        [&okullar](const QString& dosyaAdi) {
            return std::any_of(okullar.cbegin(), okullar.cend(), [&dosyaAdi](const Okul& okul) {
                return kayitDosyasiAdi(okul.id) == dosyaAdi;
            });
        },
        [&] { okullariKaydet(okullar); });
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
    return DisaAktarim{QString::fromStdString(belge.dump()), okunamayanlar, qsizetype(harita.okullar.size())};
}

namespace {

// A file joined by hand, or an old backup, can hold one id under two keys: saving its schools in order
// would leave the later one, here in the place of the first.
void ekleYaDaDegistir(QList<Okul>& okullar, Okul okul) {
    const auto ayni =
        std::find_if(okullar.begin(), okullar.end(), [&](const Okul& o) { return o.id == okul.id; });
    if (ayni == okullar.end())
        okullar << std::move(okul);
    else
        *ayni = std::move(okul);
}

}  // namespace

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
                ekleYaDaDegistir(okullar, std::move(okul));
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
