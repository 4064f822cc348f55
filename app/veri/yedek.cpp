#include "veri/yedek.h"

#include <QDateTime>
#include <QHash>
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <variant>

#include "veri/dosya_islemleri.h"
#include "veri/gorunur_bas.h"
#include "veri/json_okuma.h"
#include "veri/okul.h"
#include "veri/parcali_json.h"

namespace {

constexpr qsizetype saklananYedekSayisi = 20;

QString gunDamgasi(const QDateTime& an) { return an.date().toString(QStringLiteral("yyyy-MM-dd")); }

QString damga(const QDateTime& an) { return an.time().toString(QStringLiteral("HH-mm-ss")); }

QDateTime yerelAn(const Zaman& an) { return an.qDateTime().toLocalTime(); }

std::optional<Json> kayitCoz(const QString& metin) { return jsonCoz(utf8(metin)); }

QString jsonMetni(const Json& deger) {
    if (deger.is_null()) return {};
    if (deger.is_string()) return QString::fromStdString(deger.get<std::string>());
    return QString::fromStdString(deger.dump());
}

// The "ad" of a school document that is an object.
QString okulAdi(const Json& belge) {
    const auto ad = belge.find("ad");
    return ad == belge.end() ? QString() : jsonMetni(*ad);
}

// The "ad" of every school document in the map; values that are no object name no school.
QStringList okulAdlari(const Json& okullar) {
    QStringList adlar;
    for (const Json& belge : okullar)
        if (belge.is_object()) adlar << okulAdi(belge);
    return adlar;
}

// A school of a backup or export file as the import reads it, or why it cannot be read, naming it by its
// "ad" or, where it has none to read, by its key.
std::variant<Okul, OkunamayanKayit> belgedekiOkul(const QString& anahtar, const Json& belge) {
    try {
        if (!belge.is_object()) throw VeriHatasi(QStringLiteral("okul kaydı bir JSON nesnesi değil"));
        Okul okul = Okul::fromJson(belge);
        duzDosyaAdiOlmali(okul.id);
        return okul;
    } catch (const std::exception& e) {
        const QString ad = belge.is_object() ? okulAdi(belge) : QString();
        return OkunamayanKayit{ad.isEmpty() ? anahtar : ad, QString::fromUtf8(e.what())};
    }
}

std::variant<Okul, OkunamayanKayit> dosyadakiOkul(const AyriDeger& parca) {
    const QString anahtar = QString::fromStdString(parca.anahtar);
    if (!parca.deger) return OkunamayanKayit{anahtar, parca.hata};
    return belgedekiOkul(anahtar, *parca.deger);
}

// The documents of a backup's map that cannot be read as schools.
QList<OkunamayanKayit> okunamayanOkullar(const Json& okullar) {
    QList<OkunamayanKayit> sonuc;
    for (const auto& [anahtar, belge] : okullar.items()) {
        std::variant<Okul, OkunamayanKayit> okuma = belgedekiOkul(QString::fromStdString(anahtar), belge);
        if (auto* okunamayan = std::get_if<OkunamayanKayit>(&okuma)) sonuc << std::move(*okunamayan);
    }
    return sonuc;
}

// The schools of a backup that cannot be read as schools; those that can are named by okulAdlari.
QList<OkunamayanKayit> okunamayanOkullar(const ParcaliBelge& belge) {
    QList<OkunamayanKayit> sonuc;
    for (const AyriDeger& parca : belge.parcalar) {
        std::variant<Okul, OkunamayanKayit> okuma = dosyadakiOkul(parca);
        if (auto* okunamayan = std::get_if<OkunamayanKayit>(&okuma)) sonuc << std::move(*okunamayan);
    }
    return sonuc;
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
            harita.disaridaKalanlar << OkunamayanOkul{ad, {}, QStringLiteral("Dosya okunamadı: ") + ad, true};
        }
    }
    adaGoreSirala(harita.disaridaKalanlar);
    return harita;
}

QString yedekAdi(const QString& neden, const Zaman& an) {
    return gunDamgasi(yerelAn(an)) + u'_' + damga(yerelAn(an)) + u'_' + neden;
}

// Writes the backup `ad` of the records read, naming the school files kept beside it; none when it would
// hold nothing.
std::optional<Yedek> yedekDosyasiYaz(Depo& depo, const OkulHaritasi& harita, const QString& ad,
                                     const QString& neden, const Zaman& an,
                                     const QStringList& saklananlar = {}) {
    if (harita.okullar.empty() && saklananlar.isEmpty()) return std::nullopt;
    Json belge = Json::object();
    belge["surum"] = 1;
    belge["tarih"] = utf8(an.yazi());
    belge["neden"] = utf8(neden);
    belge["okullar"] = harita.okullar;
    const QStringList okunamayanlar = harita.okunamayanlar();
    if (!okunamayanlar.isEmpty()) belge["okunamayanlar"] = metinDizisi(okunamayanlar);
    if (!saklananlar.isEmpty()) belge["saklananlar"] = metinDizisi(saklananlar);
    const QString alinan = depo.yedekYaz(ad, QString::fromStdString(belge.dump()));
    return Yedek{alinan,
                 an,
                 neden,
                 okulAdlari(harita.okullar),
                 okunamayanlar,
                 saklananlar,
                 okunamayanOkullar(harita.okullar)};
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

// A change made after a safety backup: what it is named for, the backups never pruned by it, and what
// edit states could not save, which stands in the backup in place of their files.
struct Degisim {
    QString neden;
    QStringList korunanlar;
    QList<Okul> bekleyenler;
    // The way out of a standing journal runs while it stands.
    bool yarimKalanIcin = false;
};

OkulHaritasi bekleyenlerle(OkulHaritasi harita, const QList<Okul>& bekleyenler) {
    for (const Okul& okul : bekleyenler) {
        harita.okullar[utf8(okul.id)] = okul.toJson();
        const QString ad = kayitDosyasiAdi(okul.id);
        harita.disaridaKalanlar.removeIf([&ad](const OkunamayanOkul& dosya) { return dosya.dosyaAdi == ad; });
    }
    return harita;
}

// The safety backup, then `yaz`, which changes the school files that `dokunulur` names, all or none, and
// gets the stems of those the backup holds or keeps (no other may be deleted) and the backup's name. What
// the backup cannot hold, a file of bytes that are no JSON, is kept beside it as it is. When `yaz` fails
// before any file changed, the safety backup goes again, so that a failed attempt leaves the backups as
// they were; only after it succeeded are the oldest pruned, never those in `korunanlar`.
std::optional<Yedek> yedekleyipDegistir(
    Yedekleyen& depo, const Degisim& degisim, const std::function<bool(const QString& dosyaAdi)>& dokunulur,
    const std::function<void(const QStringList& yedeklenenler, const QString& guvenlik)>& yaz) {
    if (!degisim.yarimKalanIcin) depo.yarimKalaniBitir();
    const QString& neden = degisim.neden;
    const QStringList& korunanlar = degisim.korunanlar;
    const OkulHaritasi simdiki = bekleyenlerle(okulHaritasi(depo.hamKayitlar()), degisim.bekleyenler);
    QStringList saklanacaklar;
    for (const OkunamayanOkul& dosya : simdiki.disaridaKalanlar) {
        if (!dokunulur(dosya.dosyaAdi)) continue;
        if (!dosya.baytlariOkunur) yedeklenemeyenDosya(dosya);
        saklanacaklar << dosya.dosyaAdi.chopped(kayitDosyasiAdi({}).size());
    }
    const Zaman an = Zaman::simdi();
    // Taken first, so that the kept files bear the name of the backup that owns them.
    const QString ad = depo.yeniYedekAdi(yedekAdi(neden, an));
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
        yedek = yedekDosyasiYaz(depo, simdiki, ad, neden, an, saklananlar);
    } catch (const VeriHatasi&) {
        geriAl();
        throw;
    }
    QStringList yedeklenenler = saklanacaklar;
    for (const auto& [kok, belge] : simdiki.okullar.items()) yedeklenenler << QString::fromStdString(kok);
    try {
        // A school file replaced while its backup may still vanish in a power cut would be lost with it.
        depo.yedekleriDiskeYaz();
        yaz(yedeklenenler, yedek ? yedek->ad : QString());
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

// The backup document with its schools read apart, or none when the text is no backup object.
std::optional<ParcaliBelge> yedekBelgesi(std::string_view metin) {
    ParcaliBelge belge;
    try {
        belge = parcaliOku(metin, "okullar");
    } catch (const VeriHatasi&) {
        return std::nullopt;
    }
    if (!belge.belge.is_object()) return std::nullopt;
    const auto okullar = belge.belge.find("okullar");
    if (okullar == belge.belge.end() || !okullar->is_object()) return std::nullopt;
    return belge;
}

// The names of the schools of the backup that are objects, as okulAdlari gives them.
QStringList okulAdlari(const ParcaliBelge& belge) {
    QStringList adlar;
    for (const AyriDeger& parca : belge.parcalar)
        if (parca.deger && parca.deger->is_object()) adlar << okulAdi(*parca.deger);
    return adlar;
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
    const std::string yazi = utf8(metin);
    const ParcaliBelge parcali = parcaliOku(yazi, "okullar");
    const Json& belge = parcali.belge;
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
                 okulAdlari(parcali),
                 dosyaAdiListesi(belge, "okunamayanlar"),
                 dosyaAdiListesi(belge, "saklananlar"),
                 okunamayanOkullar(parcali)};
}

}  // namespace

QString okunamayanlarMetni(const QList<OkunamayanKayit>& kayitlar) {
    constexpr qsizetype enFazla = 5;
    QStringList satirlar;
    for (qsizetype i = 0; i < kayitlar.size() && i < enFazla; ++i)
        satirlar << QStringLiteral("• ") + gorunurBas(kayitlar[i].ad) + QStringLiteral(": ") +
                        gorunurBas(kayitlar[i].neden);
    if (kayitlar.size() > enFazla)
        satirlar << QStringLiteral("… ve %1 okul daha").arg(kayitlar.size() - enFazla);
    return satirlar.join(u'\n');
}

QString Yedek::nedenYazisi() const {
    if (neden == u"gunluk") return QStringLiteral("Günlük yedek");
    if (neden == u"elle") return QStringLiteral("Elle alınan yedek");
    if (neden == u"geri-donus") return QStringLiteral("Yedeğe dönmeden önce");
    if (neden == u"ice-aktarma") return QStringLiteral("Dosyadan yüklemeden önce");
    if (neden == u"guncelleme") return QStringLiteral("Güncellemeden önce");
    return neden;
}

std::optional<Yedek> Yedekleyen::yedekle(const QString& neden, std::optional<Zaman> simdi) {
    const Zaman an = simdi.value_or(Zaman::simdi());
    std::optional<Yedek> yedek =
        yedekDosyasiYaz(*this, okulHaritasi(hamKayitlar()), yedekAdi(neden, an), neden, an);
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

YedekListesi Yedekleyen::yedekListesi() {
    QStringList adlar = yedekAdlari();
    std::sort(adlar.begin(), adlar.end(), std::greater<>());
    YedekListesi liste;
    for (const QString& ad : adlar) {
        try {
            liste.yedekler << yedekOzeti(ad, yedekOku(ad).value_or(QString()));
        } catch (const std::exception& e) {
            const QString neden = QString::fromUtf8(e.what());
            qCDebug(depoGunlugu).noquote()
                << QStringLiteral("Okunamayan yedek: ") + ad + QStringLiteral(": ") + neden;
            liste.okunamayanlar << OkunamayanKayit{kayitDosyasiAdi(ad), neden};
        }
    }
    return liste;
}

QList<Yedek> Yedekleyen::yedekler() { return yedekListesi().yedekler; }

namespace {

// The records of the backup, every key checked. A document that cannot be held goes back as its bytes,
// so a restore loses nothing of the backup.
HamKayitlar yedektekiKayitlar(Yedekleyen& depo, const Yedek& yedek) {
    const std::optional<QString> metin = depo.yedekOku(yedek.ad);
    if (!metin) throw VeriHatasi(QStringLiteral("Yedek bulunamadı: ") + yedek.ad);
    const std::string yazi = utf8(*metin);
    const std::optional<ParcaliBelge> belge = yedekBelgesi(yazi);
    if (!belge) throw VeriHatasi(QStringLiteral("Yedek dosyası okunamadı: ") + yedek.ad);
    HamKayitlar kayitlar;
    for (const AyriDeger& parca : belge->parcalar) {
        const QString kok = QString::fromStdString(parca.anahtar);
        duzDosyaAdiOlmali(kok);
        kayitlar.yeniEkle(kok, parca.deger
                                   ? QString::fromStdString(parca.deger->dump())
                                   : QString::fromUtf8(parca.metin.data(), qsizetype(parca.metin.size())));
    }
    return kayitlar;
}

}  // namespace

std::optional<Yedek> Yedekleyen::yedektenDon(const Yedek& yedek) {
    // Every key is checked before anything changes, the safety backup included.
    const HamKayitlar kayitlar = yedektekiKayitlar(*this, yedek);
    // The restore replaces or deletes every school file.
    return yedekleyipDegistir(
        *this, {.neden = QStringLiteral("geri-donus"), .korunanlar = {yedek.ad}},
        [](const QString&) { return true; },
        [&](const QStringList& yedeklenenler, const QString& guvenlik) {
            hamKayitlariYaz(kayitlar, yedeklenenler, guvenlik);
        });
}

std::optional<Yedek> Yedekleyen::yarimKalandanDon(const Yedek& yedek, const QStringList& dokunulanlar,
                                                  const QList<Okul>& bekleyenler) {
    HamKayitlar kayitlar;
    for (const auto& [kok, metin] : yedektekiKayitlar(*this, yedek))
        if (dokunulanlar.contains(kok)) kayitlar.yeniEkle(kok, metin);
    return yedekleyipDegistir(
        *this,
        {.neden = QStringLiteral("geri-donus"),
         .korunanlar = {yedek.ad},
         .bekleyenler = bekleyenler,
         .yarimKalanIcin = true},
        [&dokunulanlar](const QString& dosyaAdi) {
            return dokunulanlar.contains(dosyaAdi.chopped(kayitDosyasiAdi({}).size()));
        },
        [&](const QStringList& yedeklenenler, const QString& guvenlik) {
            QStringList silinebilir;
            for (const QString& kok : yedeklenenler)
                if (dokunulanlar.contains(kok)) silinebilir << kok;
            yarimKalaninYerineYaz(kayitlar, silinebilir, guvenlik);
        });
}

std::optional<Yedek> Yedekleyen::iceAktar(const QList<Okul>& okullar) {
    for (const Okul& okul : okullar) duzDosyaAdiOlmali(okul.id);
    // Files that the import does not replace stay as they are, readable or not.
    return yedekleyipDegistir(
        *this, {.neden = QStringLiteral("ice-aktarma")},
        [&okullar](const QString& dosyaAdi) {
            return std::any_of(okullar.cbegin(), okullar.cend(), [&dosyaAdi](const Okul& okul) {
                return kayitDosyasiAdi(okul.id) == dosyaAdi;
            });
        },
        [&](const QStringList&, const QString& guvenlik) { okullariKaydet(okullar, guvenlik); });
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
void ekleYaDaDegistir(QList<Okul>& okullar, QHash<QString, qsizetype>& yerler, Okul okul) {
    const auto yer = yerler.constFind(okul.id);
    if (yer != yerler.cend()) {
        okullar[*yer] = std::move(okul);
        return;
    }
    yerler.insert(okul.id, okullar.size());
    okullar << std::move(okul);
}

}  // namespace

AktarimDosyasi okulDosyasiniCoz(const QString& metin) {
    const std::string yazi = utf8(metin);
    ParcaliBelge belge;
    try {
        belge = parcaliOku(yazi, "okullar");
    } catch (const VeriHatasi&) {
        throw BicimHatasi(QStringLiteral("Bu dosya bir Tevrine okul dosyası değil."));
    }
    AktarimDosyasi dosya;
    QHash<QString, qsizetype> yerler;
    for (const AyriDeger& parca : belge.parcalar) {
        std::variant<Okul, OkunamayanKayit> okuma = dosyadakiOkul(parca);
        if (Okul* okul = std::get_if<Okul>(&okuma)) {
            ekleYaDaDegistir(dosya.okullar, yerler, std::move(*okul));
            continue;
        }
        const OkunamayanKayit& okunamayan = std::get<OkunamayanKayit>(okuma);
        qCDebug(depoGunlugu).noquote() << QStringLiteral("Dosyadaki okul okunamadı: ") + okunamayan.ad +
                                              QStringLiteral(": ") + okunamayan.neden;
        dosya.okunamayanlar << okunamayan;
    }
    if (dosya.okullar.isEmpty() && !dosya.okunamayanlar.isEmpty())
        throw BicimHatasi(QStringLiteral("Bu dosyadaki okulların hiçbiri okunamadı:\n") +
                          okunamayanlarMetni(dosya.okunamayanlar));
    if (dosya.okullar.isEmpty()) throw BicimHatasi(QStringLiteral("Bu dosyada okul bulunamadı."));
    return dosya;
}

AktarimDosyasi aktarimDosyasiOku(const QString& yol) {
    return okulDosyasiniCoz(metinOku(yol, enBuyukAktarimDosyasi));
}

void disaAktarimiYaz(const QString& yol, const DisaAktarim& aktarim) {
    const QByteArray bayt = aktarim.metin.toUtf8();
    okunabilirBoyutta(QStringLiteral("Dışa aktarma dosyası"), bayt.size(), enBuyukAktarimDosyasi);
    disariYaz(yol, bayt);
}
