#include "veri/toplu_yazma.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <cerrno>
#include <nlohmann/json.hpp>

#include "veri/depo.h"
#include "veri/dosya_islemleri.h"
#include "veri/json_okuma.h"

namespace {

const char* const gunlukYerlestir = "yerlestir";
const char* const gunlukSil = "sil";
const char* const gunlukYedek = "yedek";
const char* const durumBaglanti = "baglanti";
const QString kenarOneki = QStringLiteral("toplu-yazma--");
const QString kenarUzantisi = QStringLiteral(".saklanan");
const QString geciciUzantisi = QStringLiteral(".yeni");

// The only names a journal may give: a school file of the folder, by its plain name.
bool gunlukAdi(const QString& ad) {
    static const QString uzanti = QStringLiteral(".json");
    return ad.size() > uzanti.size() && ad.endsWith(uzanti) && duzDosyaAdi(ad);
}

QByteArray ozet(const QByteArray& bayt) {
    return QCryptographicHash::hash(bayt, QCryptographicHash::Sha256).toHex();
}

// What an entry of the folder is, as a journal records what it expects to find: null for nothing,
// [size, digest] for a regular file, {"baglanti": target} for a link, {} for anything else.
Json girdiDurumu(const QString& yol) {
    switch (girdiTuru(yol)) {
        case GirdiTuru::yok:
            return nullptr;
        case GirdiTuru::dosya: {
            const QByteArray bayt = kendisiniOku(yol);
            return Json::array({qint64(bayt.size()), ozet(bayt).toStdString()});
        }
        case GirdiTuru::baglanti:
            return Json{{durumBaglanti, utf8(QFileInfo(yol).symLinkTarget())}};
        default:
            return Json::object();
    }
}

bool dosyaDurumuMu(const Json& durum) {
    return durum.is_array() && durum.size() == 2 && durum[0].is_number_unsigned() && durum[1].is_string() &&
           durum[1].get<std::string>().size() == 64;
}

bool gecerliDurum(const Json& durum) {
    if (durum.is_null() || dosyaDurumuMu(durum)) return true;
    if (!durum.is_object()) return false;
    if (durum.empty()) return true;
    const Json* hedef = okuma::deger(durum, durumBaglanti);
    return durum.size() == 1 && hedef && hedef->is_string();
}

// Whether the regular file `yol` holds `boyut` bytes of the digest `beklenen`; one of another size is not
// read.
bool baytlariTasiyor(const QString& yol, qint64 boyut, const QByteArray& beklenen) {
    return QFileInfo(yol).size() == boyut && ozet(kendisiniOku(yol)) == beklenen;
}

// Whether the entry is still what the journal recorded; an entry of another kind never is.
bool durumuAyni(const QString& yol, const Json& beklenen) {
    const GirdiTuru tur = girdiTuru(yol);
    if (beklenen.is_null()) return tur == GirdiTuru::yok;
    if (beklenen.is_array())
        return tur == GirdiTuru::dosya &&
               baytlariTasiyor(yol, beklenen[0].get<qint64>(),
                               QByteArray::fromStdString(beklenen[1].get<std::string>()));
    const Json* hedef = okuma::deger(beklenen, durumBaglanti);
    return hedef && tur == GirdiTuru::baglanti &&
           utf8(QFileInfo(yol).symLinkTarget()) == hedef->get<std::string>();
}

// A rename the journal names: the file's name in the folder, the size and digest of what its temporary
// file brings, by which a replay tells a rename done from a temporary file lost, and what it expected to
// replace. A journal of the earlier format records no expectation.
struct Tasima {
    QString ad;
    qint64 boyut = 0;
    QByteArray ozet;
    std::optional<Json> onceki;
};

// A deletion the journal names, and what it expected to delete.
struct Silme {
    QString ad;
    std::optional<Json> onceki;
};

// The school files to write, each once: the later text wins, as writing them one after another would
// leave it. A link is refused, whether it leads into the folder or out of it: written through, one
// school would land in another's file, and the journal names files of the folder.
QList<std::pair<HazirDosya, QByteArray>> tekilHedefler(
    const QString& klasor, const QList<std::pair<QString, QByteArray>>& dosyalar) {
    QList<std::pair<HazirDosya, QByteArray>> sonuc;
    QHash<QString, qsizetype> yeri;
    for (const auto& [ad, bayt] : dosyalar) {
        const QString hedef = klasor + u'/' + ad;
        if (!gunlukAdi(ad)) yazilamadi(hedef, QStringLiteral("okul dosyası adı değil"));
        if (girdiTuru(hedef) == GirdiTuru::baglanti)
            yazilamadi(hedef, QStringLiteral("başka bir dosyaya bağlantı"));
        const auto var = yeri.constFind(hedef);
        if (var != yeri.cend()) {
            sonuc[*var].second = bayt;
            continue;
        }
        yeri.insert(hedef, sonuc.size());
        sonuc.emplaceBack(HazirDosya{hedef, hedef}, bayt);
    }
    return sonuc;
}

QByteArray gunlukMetni(const QList<Tasima>& tasimalar, const QList<Silme>& silmeler, const QString& yedek) {
    Json yerlestir = Json::array();
    for (const Tasima& tasima : tasimalar)
        yerlestir.push_back(
            Json::array({utf8(tasima.ad), tasima.boyut, tasima.ozet.toStdString(), tasima.onceki.value()}));
    Json sil = Json::array();
    for (const Silme& silme : silmeler) sil.push_back(Json::array({utf8(silme.ad), silme.onceki.value()}));
    Json belge = Json::object();
    belge[gunlukYerlestir] = std::move(yerlestir);
    belge[gunlukSil] = std::move(sil);
    if (!yedek.isEmpty()) belge[gunlukYedek] = utf8(yedek);
    return QByteArray::fromStdString(belge.dump());
}

// The journal, a new regular file beside no other, is on the disk, its folder entry too, or it is not
// there at all. In the place of a standing journal (`yerine`) the rename replaces it; once made it is not
// taken back, since the new journal then stands for the change.
void gunlukYaz(const QString& gunluk, const QByteArray& metin, bool yerine, DosyaCagrilari& cagrilar) {
    const HazirDosya hazir{gunluk, gunluk};
    geciciyeYaz(hazir, metin, cagrilar);
    if (!yeniAdVer(hazir.gecici(), gunluk, !yerine, cagrilar)) {
        const int hataNo = errno;
        geciciyiSil(hazir, cagrilar);
        yazilamadi(gunluk, sistemHatasiMetni(hataNo));
    }
    if (!klasoruDiskeYaz(QFileInfo(gunluk).absolutePath(), cagrilar)) {
        const int hataNo = errno;
        if (yerine) {
            qCWarning(depoGunlugu).noquote()
                << QStringLiteral("Günlüğün klasörü diske yazılamadı: ") + sistemHatasiMetni(hataNo);
            return;
        }
        girdiyiSil(gunluk, cagrilar);
        yazilamadi(gunluk, sistemHatasiMetni(hataNo));
    }
}

void klasorDiskeYazilmali(const QString& klasor, DosyaCagrilari& cagrilar) {
    if (!klasoruDiskeYaz(klasor, cagrilar))
        throw VeriHatasi(
            QStringLiteral("Klasör diske yazılamadı: %1: %2").arg(klasor, sistemHatasiMetni(errno)));
}

// Moves the entry into `klasor` under `ad`, or the next free name after it, never over an entry there.
// Answers the name it took.
QString kenaraKoy(const QString& yol, const QString& klasor, const QString& ad, DosyaCagrilari& cagrilar) {
    for (int n = 1; n <= enFazlaAdDenemesi; ++n) {
        const QString aday = n == 1 ? ad : numarali(ad, n);
        if (yeniAdVer(yol, klasor + u'/' + aday, true, cagrilar)) return aday;
        if (errno != EEXIST)
            throw VeriHatasi(QStringLiteral("Dosya saklanamadı: %1: %2").arg(yol, sistemHatasiMetni(errno)));
    }
    throw VeriHatasi(QStringLiteral("Dosya saklanamadı: %1: %2 adıyla ve ardından gelen adlarla dosyalar var")
                         .arg(yol, klasor + u'/' + ad));
}

// What a journal on the disk still asks for, every entry checked.
struct GunlukPlani {
    QStringList saklanacaklar;  // files changed since the journal, kept before anything else
    QStringList tasinacaklar;
    QStringList silinecekler;
};

// The changed files kept, the renames and deletions a journal on the disk names, then the journal
// itself. A kept file's new entry is on the disk before any other change of the school folder, and the
// school folder is synced before the journal goes, so that no power cut loses a kept file or finds the
// journal gone and a rename lost. Answers the names the kept files took.
QStringList gunluktekileriYap(const QString& klasor, const GunlukPlani& plan, const QString& gunluk,
                              const QString& saklamaKlasoru, DosyaCagrilari& cagrilar) {
    QStringList saklananlar;
    for (const QString& ad : plan.saklanacaklar)
        saklananlar << kenaraKoy(klasor + u'/' + ad, saklamaKlasoru, kenarOneki + ad + kenarUzantisi,
                                 cagrilar);
    if (!saklananlar.isEmpty()) klasorDiskeYazilmali(saklamaKlasoru, cagrilar);
    for (const QString& ad : plan.tasinacaklar) {
        const QString hedef = klasor + u'/' + ad;
        if (!yeniAdVer(hedef + geciciUzantisi, hedef, false, cagrilar))
            yazilamadi(hedef, sistemHatasiMetni(errno));
    }
    for (const QString& ad : plan.silinecekler) dosyaSil(klasor + u'/' + ad, cagrilar);
    klasorDiskeYazilmali(klasor, cagrilar);
    dosyaSil(gunluk, cagrilar);
    klasoruDiskeYaz(QFileInfo(gunluk).absolutePath(), cagrilar);
    return saklananlar;
}

}  // namespace

namespace {

// The regular temporary files of `klasor` that the journal names, moved into `saklamaKlasoru`; a journal
// that cannot be read names none. Answers the names they took there.
QStringList gunlukGecicileriniKenaraKoy(const QString& gunluk, const QString& klasor,
                                        const QString& saklamaKlasoru, DosyaCagrilari& cagrilar);

// The standing journal's bytes kept in `saklamaKlasoru` beside its temporary files, before the way out
// of it replaces it. Answers the names they took.
QStringList yerineGecilenGunluguSakla(const QString& gunluk, const QString& klasor,
                                      const QString& saklamaKlasoru, DosyaCagrilari& cagrilar) {
    QStringList kenarda = gunlukGecicileriniKenaraKoy(gunluk, klasor, saklamaKlasoru, cagrilar);
    kenarda << yeniDosyaYaz(saklamaKlasoru, kenarOneki + QFileInfo(gunluk).fileName() + kenarUzantisi,
                            kendisiniOku(gunluk), cagrilar);
    klasorDiskeYazilmali(saklamaKlasoru, cagrilar);
    klasorDiskeYazilmali(klasor, cagrilar);
    return kenarda;
}

}  // namespace

QStringList hepsiniAtomikYaz(const QString& klasor, const TopluDegisiklik& degisiklik, const QString& gunluk,
                             const QString& saklamaKlasoru, DosyaCagrilari& cagrilar) {
    QStringList kenarda;
    if (degisiklik.gunlugunYerine) {
        try {
            kenarda = yerineGecilenGunluguSakla(gunluk, klasor, saklamaKlasoru, cagrilar);
        } catch (const VeriHatasi& hata) {
            throw HicbiriYazilmadi(hata.mesaj());
        }
    } else if (const std::optional<QString> sorun =
                   yarimKalaniTamamla(gunluk, klasor, saklamaKlasoru, cagrilar).sorun) {
        throw HicbiriYazilmadi(*sorun);
    }
    QList<HazirDosya> hazirlar;
    QList<Tasima> tasimalar;
    QList<Silme> silmeler;
    GunlukPlani plan;
    try {
        for (const QString& ad : degisiklik.silinecekler) {
            if (!gunlukAdi(ad)) throw VeriHatasi(QStringLiteral("Okul dosyası adı değil: ") + ad);
            silmeler << Silme{ad, girdiDurumu(klasor + u'/' + ad)};
            plan.silinecekler << ad;
        }
        for (const auto& [hazir, bayt] : tekilHedefler(klasor, degisiklik.yazilacaklar)) {
            const Json onceki = girdiDurumu(hazir.dosya);
            geciciyeYaz(hazir, bayt, cagrilar);
            hazirlar << hazir;
            tasimalar << Tasima{QFileInfo(hazir.dosya).fileName(), bayt.size(), ozet(bayt), onceki};
            plan.tasinacaklar << tasimalar.last().ad;
        }
        // The temporary files' entries are on the disk before the journal that names them.
        klasorDiskeYazilmali(klasor, cagrilar);
        gunlukYaz(gunluk, gunlukMetni(tasimalar, silmeler, degisiklik.guvenlikYedegi),
                  degisiklik.gunlugunYerine, cagrilar);
    } catch (const VeriHatasi& hata) {
        for (const HazirDosya& hazir : std::as_const(hazirlar)) geciciyiSil(hazir, cagrilar);
        throw HicbiriYazilmadi(hata.mesaj());
    }
    try {
        gunluktekileriYap(klasor, plan, gunluk, saklamaKlasoru, cagrilar);
    } catch (const VeriHatasi& hata) {
        throw VeriHatasi(hata.mesaj() + QStringLiteral("; kalan değişiklik bir sonraki kayıtta ya da program "
                                                       "yeniden açılınca tamamlanır"));
    }
    return kenarda;
}

namespace {

[[noreturn]] void gunlukBozuk() {
    throw VeriHatasi(QStringLiteral("Tevrine'nin yazdığı biçimde bir günlük değil"));
}

Tasima tasimaOku(const Json& girdi) {
    if (!girdi.is_array() || (girdi.size() != 3 && girdi.size() != 4) || !girdi[0].is_string() ||
        !girdi[1].is_number_unsigned() || !girdi[2].is_string())
        gunlukBozuk();
    Tasima tasima{QString::fromStdString(girdi[0].get<std::string>()), girdi[1].get<qint64>(),
                  QByteArray::fromStdString(girdi[2].get<std::string>()), std::nullopt};
    if (!gunlukAdi(tasima.ad) || tasima.ozet.size() != 64) gunlukBozuk();
    if (girdi.size() == 4) {
        // What is replaced is a regular file at the end of the target's links, or nothing.
        if (!girdi[3].is_null() && !dosyaDurumuMu(girdi[3])) gunlukBozuk();
        tasima.onceki = girdi[3];
    }
    return tasima;
}

Silme silmeOku(const Json& girdi) {
    if (girdi.is_string()) return Silme{QString::fromStdString(girdi.get<std::string>()), std::nullopt};
    if (!girdi.is_array() || girdi.size() != 2 || !girdi[0].is_string() || !gecerliDurum(girdi[1]))
        gunlukBozuk();
    return Silme{QString::fromStdString(girdi[0].get<std::string>()), girdi[1]};
}

// The entries of a journal, each a plain name of a school file, each once.
struct GunlukKaydi {
    QList<Tasima> tasimalar;
    QList<Silme> silmeler;
    std::optional<QString> yedek;
};

GunlukKaydi gunlukKaydi(const QString& gunluk) {
    const Json belge = jsonOku(utf8(utf8Metni(kendisiniOku(gunluk), gunluk)));
    if (!belge.is_object()) gunlukBozuk();
    const Json* yerlestir = okuma::deger(belge, gunlukYerlestir);
    const Json* sil = okuma::deger(belge, gunlukSil);
    if (!yerlestir || !yerlestir->is_array() || !sil || !sil->is_array()) gunlukBozuk();
    QSet<QString> adlar;
    const auto birKez = [&adlar](const QString& ad) {
        if (!gunlukAdi(ad) || adlar.contains(ad)) gunlukBozuk();
        adlar.insert(ad);
    };
    GunlukKaydi kayit;
    for (const Json& girdi : *yerlestir) {
        kayit.tasimalar << tasimaOku(girdi);
        birKez(kayit.tasimalar.last().ad);
    }
    for (const Json& girdi : *sil) {
        kayit.silmeler << silmeOku(girdi);
        birKez(kayit.silmeler.last().ad);
    }
    if (const Json* yedek = okuma::deger(belge, gunlukYedek)) {
        if (!yedek->is_string()) gunlukBozuk();
        kayit.yedek = QString::fromStdString(yedek->get<std::string>());
        if (!duzDosyaAdi(*kayit.yedek)) gunlukBozuk();
    }
    return kayit;
}

// The journal's entries; none when there is no journal file or it cannot be read.
std::optional<GunlukKaydi> okunanGunluk(const QString& gunluk) {
    if (girdiTuru(gunluk) != GirdiTuru::dosya) return std::nullopt;
    try {
        return gunlukKaydi(gunluk);
    } catch (const VeriHatasi&) {
        return std::nullopt;
    }
}

bool getirdiginiTasiyor(const QString& yol, const Tasima& tasima) {
    return baytlariTasiyor(yol, tasima.boyut, tasima.ozet);
}

// Adds to the plan what a rename still asks for: nothing when it was made before the crash (its
// temporary file is gone and the target holds what it brought) or when the target changed since and
// its temporary file is gone (the target is then left as it is); else the rename, after keeping a
// target that changed. A temporary file lost, or one that holds something else, stops it all.
void tasimayiPlanla(const QString& klasor, const Tasima& tasima, GunlukPlani& plan) {
    const QString hedef = klasor + u'/' + tasima.ad;
    const QString gecici = hedef + geciciUzantisi;
    const GirdiTuru hedefTuru = girdiTuru(hedef);
    if (dosyaDisiGirdi(hedefTuru)) throw VeriHatasi(hedef + QStringLiteral(" ") + girdiTuruAdi(hedefTuru));
    const bool degisti = tasima.onceki && !durumuAyni(hedef, *tasima.onceki);
    switch (girdiTuru(gecici)) {
        case GirdiTuru::dosya:
            if (!getirdiginiTasiyor(gecici, tasima))
                throw VeriHatasi(gecici + QStringLiteral(" günlüğün yazdığı dosya değil"));
            if (degisti && hedefTuru == GirdiTuru::dosya && !getirdiginiTasiyor(hedef, tasima))
                plan.saklanacaklar << tasima.ad;
            plan.tasinacaklar << tasima.ad;
            return;
        case GirdiTuru::yok:
            if (hedefTuru == GirdiTuru::dosya && getirdiginiTasiyor(hedef, tasima)) return;
            if (degisti) {
                qCInfo(depoGunlugu).noquote()
                    << QStringLiteral("Günlükten sonra değişen dosya olduğu gibi bırakıldı: ") + hedef;
                return;
            }
            throw VeriHatasi(gecici + QStringLiteral(" kayıp ve ") + tasima.ad +
                             QStringLiteral(" onun getirdiğini taşımıyor"));
        default:
            throw VeriHatasi(gecici + QStringLiteral(" ") + girdiTuruAdi(girdiTuru(gecici)));
    }
}

// Adds to the plan what a deletion still asks for: nothing when the file is gone; the file kept, in
// the place of its deletion, when it changed since the journal.
void silmeyiPlanla(const QString& klasor, const Silme& silme, GunlukPlani& plan) {
    const QString yol = klasor + u'/' + silme.ad;
    const GirdiTuru tur = girdiTuru(yol);
    if (tur == GirdiTuru::klasor) throw VeriHatasi(yol + QStringLiteral(" bir klasör"));
    if (tur == GirdiTuru::yok) return;
    if (silme.onceki && !durumuAyni(yol, *silme.onceki))
        plan.saklanacaklar << silme.ad;
    else
        plan.silinecekler << silme.ad;
}

GunlukPlani gunlukPlani(const QString& gunluk, const QString& klasor) {
    const GunlukKaydi kayit = gunlukKaydi(gunluk);
    GunlukPlani plan;
    for (const Tasima& tasima : kayit.tasimalar) tasimayiPlanla(klasor, tasima, plan);
    for (const Silme& silme : kayit.silmeler) silmeyiPlanla(klasor, silme, plan);
    return plan;
}

const QString cikisYolu = QStringLiteral(
    "Ana ekrandaki uyarının \"Değişiklikten önceki hâle dön\" düğmesi günlüğü ve geçici dosyalarını "
    "yedekler klasörüne kaldırır ve okullarınızı değişiklikten önce alınan yedeğe döndürür.");

QString izlenmeyenGunluk(const QString& gunluk, const QString& neden) {
    return QStringLiteral(
               "Yarıda kalmış bir yedeğe dönme ya da dosyadan yükleme tamamlanamadı: günlüğü %1 %2. "
               "Okul dosyalarına dokunulmadı. %3 O zamana dek yedeğe dönülemez, dosyadan okul "
               "yüklenemez.")
        .arg(gunluk, neden, cikisYolu);
}

QString bitirilemeyenGunluk(const QString& gunluk, const QString& neden) {
    return QStringLiteral(
               "Yarıda kalmış bir yedeğe dönme ya da dosyadan yükleme tamamlanamadı: %1. Günlüğü (%2) "
               "yerinde duruyor. Diskteki boş yeri ve veri klasörüne yazma izninizi denetleyin; değişiklik "
               "her kayıtta ve açılışta yeniden denenir. %3 O zamana dek yedeğe dönülemez, dosyadan okul "
               "yüklenemez, değişikliğin beklediği okullar kaydedilemez.")
        .arg(neden, gunluk, cikisYolu);
}

}  // namespace

GunlukSonucu yarimKalaniTamamla(const QString& gunluk, const QString& klasor, const QString& saklamaKlasoru,
                                DosyaCagrilari& cagrilar) {
    const GirdiTuru tur = girdiTuru(gunluk);
    if (tur == GirdiTuru::yok) return {};
    GunlukSonucu sonuc;
    if (tur != GirdiTuru::dosya) {
        sonuc.sorun =
            izlenmeyenGunluk(gunluk, QStringLiteral("düzenli bir dosya değil, ") + girdiTuruAdi(tur));
    } else {
        GunlukPlani plan;
        try {
            plan = gunlukPlani(gunluk, klasor);
        } catch (const VeriHatasi& hata) {
            sonuc.sorun = izlenmeyenGunluk(gunluk, QStringLiteral("izlenemez: ") + hata.mesaj());
        }
        if (!sonuc.sorun) {
            try {
                sonuc.saklananlar = gunluktekileriYap(klasor, plan, gunluk, saklamaKlasoru, cagrilar);
                qCInfo(depoGunlugu).noquote()
                    << QStringLiteral("Yarım kalan toplu yazma tamamlandı: ") + gunluk;
                for (const QString& ad : std::as_const(sonuc.saklananlar))
                    qCInfo(depoGunlugu).noquote()
                        << QStringLiteral("Günlükten sonra değişen dosya saklandı: ") + ad;
                return sonuc;
            } catch (const VeriHatasi& hata) {
                sonuc.sorun = bitirilemeyenGunluk(gunluk, hata.mesaj());
            }
        }
    }
    qCWarning(depoGunlugu).noquote() << *sonuc.sorun;
    return sonuc;
}

std::optional<QStringList> gunluktekiAdlar(const QString& gunluk) {
    const std::optional<GunlukKaydi> kayit = okunanGunluk(gunluk);
    if (!kayit) return std::nullopt;
    QStringList adlar;
    for (const Tasima& tasima : kayit->tasimalar) adlar << tasima.ad;
    for (const Silme& silme : kayit->silmeler) adlar << silme.ad;
    return adlar;
}

std::optional<QStringList> gunlugunBekledigiGeciciler(const QString& gunluk, const QString& klasor) {
    const std::optional<GunlukKaydi> kayit = okunanGunluk(gunluk);
    if (!kayit) return std::nullopt;
    QStringList adlar;
    for (const Tasima& tasima : kayit->tasimalar) {
        const QString gecici = tasima.ad + geciciUzantisi;
        if (getirdiginiTasiyor(klasor + u'/' + gecici, tasima)) adlar << gecici;
    }
    return adlar;
}

std::optional<QString> gunluktekiYedek(const QString& gunluk) {
    const std::optional<GunlukKaydi> kayit = okunanGunluk(gunluk);
    return kayit ? kayit->yedek : std::nullopt;
}

namespace {

QStringList gunlukGecicileriniKenaraKoy(const QString& gunluk, const QString& klasor,
                                        const QString& saklamaKlasoru, DosyaCagrilari& cagrilar) {
    QStringList kenarda;
    const std::optional<GunlukKaydi> kayit = okunanGunluk(gunluk);
    for (const Tasima& tasima : kayit ? kayit->tasimalar : QList<Tasima>()) {
        const QString gecici = klasor + u'/' + tasima.ad + geciciUzantisi;
        if (duzenliDosyaMi(gecici))
            kenarda << kenaraKoy(gecici, saklamaKlasoru,
                                 kenarOneki + tasima.ad + geciciUzantisi + kenarUzantisi, cagrilar);
    }
    return kenarda;
}

}  // namespace

QStringList gunluguKenaraKoy(const QString& gunluk, const QString& klasor, const QString& saklamaKlasoru,
                             DosyaCagrilari& cagrilar) {
    if (girdiTuru(gunluk) == GirdiTuru::yok) return {};
    QStringList kenarda = gunlukGecicileriniKenaraKoy(gunluk, klasor, saklamaKlasoru, cagrilar);
    kenarda << kenaraKoy(gunluk, saklamaKlasoru, kenarOneki + QFileInfo(gunluk).fileName() + kenarUzantisi,
                         cagrilar);
    klasorDiskeYazilmali(saklamaKlasoru, cagrilar);
    klasoruDiskeYaz(klasor, cagrilar);
    klasoruDiskeYaz(QFileInfo(gunluk).absolutePath(), cagrilar);
    return kenarda;
}

QStringList artikGecicileriSil(const QString& klasor, const QStringList& korunanlar, DosyaCagrilari& cagrilar,
                               const QString& saklamaKlasoru,
                               const std::function<bool(const QString& yol)>& okulMu) {
    static const QString uzanti = QStringLiteral(".json.yeni");
    const QDir dizin(klasor);
    QStringList saklananlar;
    for (const QString& ad : dizin.entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (ad.size() <= uzanti.size() || !ad.endsWith(uzanti) || korunanlar.contains(ad)) continue;
        const QString yol = dizin.filePath(ad);
        const QString hedef = ad.chopped(geciciUzantisi.size());
        // Only what a write of the store leaves: a regular file, not a link, of a name the store writes,
        // whether the file it was for stands beside it or a cut write of a new file left it alone.
        if (!duzenliDosyaMi(yol) || !gunlukAdi(hedef)) continue;
        if (okulMu && !girdiVarMi(dizin.filePath(hedef)) && okulMu(yol)) {
            if (saklamaKlasoru.isEmpty()) continue;
            try {
                saklananlar << kenaraKoy(yol, saklamaKlasoru,
                                         QStringLiteral("yarim-kayit--") + hedef + kenarUzantisi, cagrilar);
                qCInfo(depoGunlugu).noquote() << QStringLiteral("Yarım kalan yeni okul saklandı: ") + yol;
            } catch (const VeriHatasi& hata) {
                qCWarning(depoGunlugu).noquote() << hata.mesaj();
            }
            continue;
        }
        if (girdiyiSil(yol, cagrilar))
            qCInfo(depoGunlugu).noquote()
                << QStringLiteral("Yarım kalan yazmanın geçici dosyası silindi: ") + yol;
    }
    if (!saklananlar.isEmpty()) klasoruDiskeYaz(saklamaKlasoru, cagrilar);
    return saklananlar;
}

QStringList baglantiOlanlar(const QString& klasor) {
    const QDir dizin(klasor);
    QStringList adlar;
    for (const QString& ad :
         dizin.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name))
        if (gunlukAdi(ad) && girdiTuru(dizin.filePath(ad)) == GirdiTuru::baglanti) adlar << ad;
    return adlar;
}

void artikGunlukGecicisiniSil(const QString& gunluk, DosyaCagrilari& cagrilar) {
    const QString gecici = gunluk + geciciUzantisi;
    if (duzenliDosyaMi(gecici) && girdiyiSil(gecici, cagrilar))
        qCInfo(depoGunlugu).noquote()
            << QStringLiteral("Yarım kalan günlük yazmasının dosyası silindi: ") + gecici;
}
