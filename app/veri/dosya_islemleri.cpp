#include "veri/dosya_islemleri.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>
#include <cerrno>
#include <nlohmann/json.hpp>

#include "veri/depo.h"
#include "veri/hata.h"
#include "veri/json_okuma.h"

namespace {

// As many links as the system itself follows before it gives up.
constexpr int enFazlaBaglanti = 40;

QString sistemHatasi() { return sistemHatasiMetni(errno); }

// The reason of a failed call of `dosya`: the system's error number when the call left one, which says
// "no space" where Qt may say only "Unknown error", else Qt's own text.
QString dosyaHatasi(const QFileDevice& dosya, int hataNo) {
    if (hataNo != 0) return sistemHatasiMetni(hataNo);
    return dosya.errorString();
}

[[noreturn]] void yazilamadi(const QString& hedef, const QString& neden) {
    throw VeriHatasi(QStringLiteral("Dosya yazılamadı: %1: %2").arg(hedef, neden));
}

QString turAdi(GirdiTuru tur) {
    switch (tur) {
        case GirdiTuru::baglanti:
            return QStringLiteral("bir sembolik bağlantı");
        case GirdiTuru::klasor:
            return QStringLiteral("bir klasör");
        case GirdiTuru::boru:
            return QStringLiteral("bir adlandırılmış boru (FIFO)");
        case GirdiTuru::aygit:
            return QStringLiteral("bir aygıt dosyası");
        default:
            return QStringLiteral("düzenli olmayan bir dosya");
    }
}

// An entry that stands where a regular file is to be, and is none.
bool dosyaDisiGirdi(GirdiTuru tur) { return tur != GirdiTuru::yok && tur != GirdiTuru::dosya; }

// The file that writing to `hedef` means: the end of its chain of symbolic links.
QString yazilacakDosya(const QString& hedef) {
    QString dosya = hedef;
    GirdiTuru tur = girdiTuru(dosya);
    for (int i = 0; tur == GirdiTuru::baglanti; ++i) {
        if (i == enFazlaBaglanti) yazilamadi(hedef, QStringLiteral("çok fazla sembolik bağlantı"));
        dosya = QFileInfo(dosya).symLinkTarget();
        tur = girdiTuru(dosya);
    }
    if (dosyaDisiGirdi(tur)) throw VeriHatasi(QStringLiteral("Düzenli bir dosya değil: ") + hedef);
    return dosya;
}

}  // namespace

bool klasoruDiskeYaz(const QString& klasor, DosyaCagrilari& cagrilar) {
    const int tanitici = cagrilar.ac(yerelYol(klasor).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (tanitici < 0) return false;
    const bool yazildi = cagrilar.diskeYaz(tanitici) == 0;
    const int hataNo = errno;
    cagrilar.kapat(tanitici);
    errno = hataNo;
    return yazildi;
}

namespace {

// "83,2 MB", "32 MB".
QString megabayt(qint64 bayt) {
    const double mb = double(bayt) / (1 << 20);
    QString metin = QString::number(mb, 'f', 1);
    if (metin.endsWith(QStringLiteral(".0"))) metin.chop(2);
    return metin.replace(u'.', u',') + QStringLiteral(" MB");
}

// The whole file's bytes; with O_NOFOLLOW in `bayraklar` a link of that name is not followed.
QByteArray dosyaBaytlari(const QString& yol, int bayraklar) {
    const auto okunamadi = [&](const QString& neden) {
        throw VeriHatasi(QStringLiteral("Dosya okunamadı: %1: %2").arg(yol, neden));
    };
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const int tanitici = ::open(yerelYol(yol).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | bayraklar);
    if (tanitici < 0) okunamadi(sistemHatasi());
    QFile dosya;
    if (!dosya.open(tanitici, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(tanitici);
        okunamadi(dosya.errorString());
    }
    struct stat durum {};
    if (::fstat(tanitici, &durum) != 0) okunamadi(sistemHatasi());
    if (!S_ISREG(durum.st_mode)) okunamadi(QStringLiteral("düzenli bir dosya değil"));
    if (durum.st_size > enBuyukOkunanDosya)
        okunamadi(QStringLiteral("dosya çok büyük (%1); en çok %2 olan bir dosya okunabilir")
                      .arg(megabayt(durum.st_size), megabayt(enBuyukOkunanDosya)));
    ::fcntl(tanitici, F_SETFL, ::fcntl(tanitici, F_GETFL) & ~O_NONBLOCK);
    errno = 0;
    QByteArray bayt = dosya.readAll();
    if (dosya.error() != QFileDevice::NoError) okunamadi(dosyaHatasi(dosya, errno));
    return bayt;
}

}  // namespace

QByteArray baytOku(const QString& yol) { return dosyaBaytlari(yol, 0); }

QString utf8Metni(const QByteArray& bayt, const QString& yol) {
    QStringDecoder cozucu(QStringConverter::Utf8);
    QString metin = cozucu.decode(bayt);
    if (cozucu.hasError()) throw VeriHatasi(QStringLiteral("Dosya UTF-8 metin değil: ") + yol);
    return metin;
}

QString metinOku(const QString& yol) { return utf8Metni(baytOku(yol), yol); }

namespace {

// A text written whole to its temporary file, waiting to be renamed over its target.
struct HazirDosya {
    QString hedef;  // as the caller named it, for messages
    QString dosya;  // the end of its links
    // A name of its own beside a file of the user's; the store's own "<file>.yeni" when empty.
    QString benzersizGecici = {};
    QString gecici() const { return benzersizGecici.isEmpty() ? dosya + QStringLiteral(".yeni") : benzersizGecici; }
};

void geciciyiSil(const HazirDosya& hazir, DosyaCagrilari& cagrilar) { girdiyiSil(hazir.gecici(), cagrilar); }

// A regular file in the temporary file's place is what a cut write left, and goes; anything else there
// (a folder, a link, a pipe) is no file of the store's and stops the write.
void geciciYeriniAc(const QString& gecici, DosyaCagrilari& cagrilar) {
    const GirdiTuru tur = girdiTuru(gecici);
    if (tur == GirdiTuru::yok) return;
    if (tur != GirdiTuru::dosya)
        yazilamadi(gecici, QStringLiteral("aynı adda ") + turAdi(tur) + QStringLiteral(" var"));
    if (!girdiyiSil(gecici, cagrilar)) yazilamadi(gecici, sistemHatasi());
}

// Writes the bytes to a new temporary file, with the permissions of the file it is to replace, and
// syncs it. A failure removes it.
void geciciyeYaz(const HazirDosya& hazir, const QByteArray& bayt, DosyaCagrilari& cagrilar) {
    const QString gecici = hazir.gecici();
    if (hazir.benzersizGecici.isEmpty()) geciciYeriniAc(gecici, cagrilar);
    const int tanitici =
        cagrilar.ac(yerelYol(gecici).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (tanitici < 0) {
        const int hataNo = errno;
        // What stands in the way is the temporary file's own path, not the target's.
        if (hataNo == EEXIST || hataNo == EISDIR) yazilamadi(gecici, sistemHatasiMetni(hataNo));
        yazilamadi(hazir.hedef, sistemHatasiMetni(hataNo));
    }
    const auto basarisiz = [&](int hataNo, bool acik) {
        if (acik) cagrilar.kapat(tanitici);
        geciciyiSil(hazir, cagrilar);
        yazilamadi(hazir.hedef, sistemHatasiMetni(hataNo));
    };
    struct stat eski {};
    if (::lstat(yerelYol(hazir.dosya).constData(), &eski) == 0 && S_ISREG(eski.st_mode) &&
        ::fchmod(tanitici, eski.st_mode & 07777) != 0)
        basarisiz(errno, true);
    qsizetype yazilan = 0;
    while (yazilan < bayt.size()) {
        const ssize_t n =
            cagrilar.yaz(tanitici, bayt.constData() + yazilan, std::size_t(bayt.size() - yazilan));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) basarisiz(n < 0 ? errno : EIO, true);
        yazilan += n;
    }
    if (cagrilar.diskeYaz(tanitici) != 0) basarisiz(errno, true);
    if (cagrilar.kapat(tanitici) != 0) basarisiz(errno, false);
}

void yerineKoy(const HazirDosya& hazir, DosyaCagrilari& cagrilar) {
    if (!yeniAdVer(hazir.gecici(), hazir.dosya, false, cagrilar)) {
        const int hataNo = errno;
        geciciyiSil(hazir, cagrilar);
        yazilamadi(hazir.hedef, sistemHatasiMetni(hataNo));
    }
}

// "<stem>~<n><ending>", the ending being what follows the last dot.
QString numarali(const QString& ad, int n) {
    const qsizetype nokta = ad.lastIndexOf(u'.');
    const qsizetype yer = nokta > 0 ? nokta : ad.size();
    return ad.left(yer) + u'~' + QString::number(n) + ad.mid(yer);
}

constexpr int enFazlaAdDenemesi = 100;

// Six letters or digits, for a temporary name no file of the user's has.
QString rastgeleEk() {
    static const QString harfler = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString ek;
    for (int i = 0; i < 6; ++i) ek += harfler.at(QRandomGenerator::global()->bounded(harfler.size()));
    return ek;
}

}  // namespace

void atomikYaz(const QString& hedef, const QByteArray& bayt, DosyaCagrilari& cagrilar) {
    const HazirDosya hazir{hedef, yazilacakDosya(hedef)};
    geciciyeYaz(hazir, bayt, cagrilar);
    yerineKoy(hazir, cagrilar);
    // The new file is whole either way; a folder that cannot be synced costs only the rename's
    // surviving a power cut.
    klasoruDiskeYaz(QFileInfo(hazir.dosya).absolutePath(), cagrilar);
}

void kendiDosyasiniYaz(const QString& hedef, const QByteArray& bayt, DosyaCagrilari& cagrilar) {
    const GirdiTuru tur = girdiTuru(hedef);
    if (dosyaDisiGirdi(tur) && tur != GirdiTuru::baglanti)
        throw VeriHatasi(QStringLiteral("Düzenli bir dosya değil: ") + hedef);
    const HazirDosya hazir{hedef, hedef};
    geciciyeYaz(hazir, bayt, cagrilar);
    yerineKoy(hazir, cagrilar);
    klasoruDiskeYaz(QFileInfo(hedef).absolutePath(), cagrilar);
}

void disariYaz(const QString& hedef, const QByteArray& bayt, DosyaCagrilari& cagrilar) {
    const QString dosya = yazilacakDosya(hedef);
    for (int n = 0; n < enFazlaAdDenemesi; ++n) {
        const HazirDosya hazir{hedef, dosya, dosya + u'.' + rastgeleEk() + QStringLiteral(".yeni")};
        if (girdiVarMi(hazir.gecici())) continue;
        geciciyeYaz(hazir, bayt, cagrilar);
        yerineKoy(hazir, cagrilar);
        klasoruDiskeYaz(QFileInfo(dosya).absolutePath(), cagrilar);
        return;
    }
    yazilamadi(hedef, QStringLiteral("geçici dosya için boş bir ad bulunamadı"));
}

QString yeniDosyaYaz(const QString& klasor, const QString& ad, const QByteArray& bayt,
                     DosyaCagrilari& cagrilar) {
    for (int n = 1; n <= enFazlaAdDenemesi; ++n) {
        const QString aday = n == 1 ? ad : numarali(ad, n);
        const QString yol = klasor + u'/' + aday;
        const HazirDosya hazir{yol, yol};
        if (girdiVarMi(yol) || dosyaDisiGirdi(girdiTuru(hazir.gecici()))) continue;
        geciciyeYaz(hazir, bayt, cagrilar);
        if (yeniAdVer(hazir.gecici(), yol, true, cagrilar)) {
            klasoruDiskeYaz(klasor, cagrilar);
            return aday;
        }
        const int hataNo = errno;
        geciciyiSil(hazir, cagrilar);
        if (hataNo != EEXIST) yazilamadi(yol, sistemHatasiMetni(hataNo));
    }
    yazilamadi(klasor + u'/' + ad, QStringLiteral("bu adla ve ardından gelen adlarla dosyalar var"));
}

namespace {

const char* const gunlukYerlestir = "yerlestir";
const char* const gunlukSil = "sil";

// The only names a journal may give: a school file of the folder, by its plain name.
bool gunlukAdi(const QString& ad) {
    static const QString uzanti = QStringLiteral(".json");
    return ad.size() > uzanti.size() && ad.endsWith(uzanti) && duzDosyaAdi(ad);
}

QByteArray ozet(const QByteArray& bayt) {
    return QCryptographicHash::hash(bayt, QCryptographicHash::Sha256).toHex();
}

// A rename the journal names: the file's name in the folder, and the size and digest of what its
// temporary file brings, by which a replay tells a rename done from a temporary file lost.
struct Tasima {
    QString ad;
    qint64 boyut = 0;
    QByteArray ozet;
};

// The targets at the end of their links, each once: two names of one file would share a temporary file.
// The later text wins, as writing them one after another would leave it. The journal names files of the
// folder, so a link that leads out of it cannot be written.
QList<std::pair<HazirDosya, QByteArray>> tekilHedefler(
    const QString& klasor, const QList<std::pair<QString, QByteArray>>& dosyalar) {
    const QString klasorYolu = QFileInfo(klasor).canonicalFilePath();
    QList<std::pair<HazirDosya, QByteArray>> sonuc;
    QHash<QString, qsizetype> yeri;
    for (const auto& [ad, bayt] : dosyalar) {
        const QString hedef = klasor + u'/' + ad;
        if (!gunlukAdi(ad)) yazilamadi(hedef, QStringLiteral("okul dosyası adı değil"));
        HazirDosya hazir{hedef, yazilacakDosya(hedef)};
        const QFileInfo dosya(hazir.dosya);
        if (!gunlukAdi(dosya.fileName()) || QFileInfo(dosya.absolutePath()).canonicalFilePath() != klasorYolu)
            yazilamadi(hedef, QStringLiteral("klasörün dışındaki bir dosyaya bağlantı"));
        const auto var = yeri.constFind(hazir.dosya);
        if (var != yeri.cend()) {
            sonuc[*var].second = bayt;
            continue;
        }
        yeri.insert(hazir.dosya, sonuc.size());
        sonuc.emplaceBack(std::move(hazir), bayt);
    }
    return sonuc;
}

QByteArray gunlukMetni(const QList<Tasima>& tasimalar, const QStringList& silinecekler) {
    Json yerlestir = Json::array();
    for (const Tasima& tasima : tasimalar)
        yerlestir.push_back(Json::array({utf8(tasima.ad), tasima.boyut, tasima.ozet.toStdString()}));
    Json belge = Json::object();
    belge[gunlukYerlestir] = std::move(yerlestir);
    belge[gunlukSil] = metinDizisi(silinecekler);
    return QByteArray::fromStdString(belge.dump());
}

// The journal, a new regular file beside no other, is on the disk, its folder entry too, or it is not
// there at all.
void gunlukYaz(const QString& gunluk, const QByteArray& metin, DosyaCagrilari& cagrilar) {
    const HazirDosya hazir{gunluk, gunluk};
    geciciyeYaz(hazir, metin, cagrilar);
    if (!yeniAdVer(hazir.gecici(), gunluk, true, cagrilar)) {
        const int hataNo = errno;
        geciciyiSil(hazir, cagrilar);
        yazilamadi(gunluk, sistemHatasiMetni(hataNo));
    }
    if (!klasoruDiskeYaz(QFileInfo(gunluk).absolutePath(), cagrilar)) {
        const int hataNo = errno;
        girdiyiSil(gunluk, cagrilar);
        yazilamadi(gunluk, sistemHatasiMetni(hataNo));
    }
}

// The renames and deletions a journal on the disk names, then the journal itself. The folder is synced
// before the journal goes, so that no power cut finds the journal gone and a rename lost.
void gunluktekileriYap(const QString& klasor, const QStringList& tasinacaklar,
                       const QStringList& silinecekler, const QString& gunluk, DosyaCagrilari& cagrilar) {
    for (const QString& ad : tasinacaklar) {
        const QString hedef = klasor + u'/' + ad;
        if (!yeniAdVer(hedef + QStringLiteral(".yeni"), hedef, false, cagrilar))
            yazilamadi(hedef, sistemHatasi());
    }
    for (const QString& ad : silinecekler) dosyaSil(klasor + u'/' + ad, cagrilar);
    if (!klasoruDiskeYaz(klasor, cagrilar))
        throw VeriHatasi(QStringLiteral("Klasör diske yazılamadı: %1: %2").arg(klasor, sistemHatasi()));
    dosyaSil(gunluk, cagrilar);
    klasoruDiskeYaz(QFileInfo(gunluk).absolutePath(), cagrilar);
}

}  // namespace

void hepsiniAtomikYaz(const QString& klasor, const TopluDegisiklik& degisiklik, const QString& gunluk,
                      DosyaCagrilari& cagrilar) {
    if (const std::optional<QString> sorun = yarimKalaniTamamla(gunluk, klasor, cagrilar))
        throw HicbiriYazilmadi(*sorun);
    QList<HazirDosya> hazirlar;
    QList<Tasima> tasimalar;
    QStringList tasinacaklar;
    try {
        for (const QString& ad : degisiklik.silinecekler)
            if (!gunlukAdi(ad)) throw VeriHatasi(QStringLiteral("Okul dosyası adı değil: ") + ad);
        for (const auto& [hazir, bayt] : tekilHedefler(klasor, degisiklik.yazilacaklar)) {
            geciciyeYaz(hazir, bayt, cagrilar);
            hazirlar << hazir;
            tasimalar << Tasima{QFileInfo(hazir.dosya).fileName(), bayt.size(), ozet(bayt)};
            tasinacaklar << tasimalar.last().ad;
        }
        // The temporary files' entries are on the disk before the journal that names them.
        if (!klasoruDiskeYaz(klasor, cagrilar))
            throw VeriHatasi(QStringLiteral("Klasör diske yazılamadı: %1: %2").arg(klasor, sistemHatasi()));
        gunlukYaz(gunluk, gunlukMetni(tasimalar, degisiklik.silinecekler), cagrilar);
    } catch (const VeriHatasi& hata) {
        for (const HazirDosya& hazir : std::as_const(hazirlar)) geciciyiSil(hazir, cagrilar);
        throw HicbiriYazilmadi(hata.mesaj());
    }
    try {
        gunluktekileriYap(klasor, tasinacaklar, degisiklik.silinecekler, gunluk, cagrilar);
    } catch (const VeriHatasi& hata) {
        throw VeriHatasi(hata.mesaj() +
                         QStringLiteral("; kalan değişiklik program yeniden açılınca tamamlanır"));
    }
}

namespace {

// What a journal on the disk still asks for, every entry checked.
struct GunlukPlani {
    QStringList tasinacaklar;
    QStringList silinecekler;
};

[[noreturn]] void gunlukBozuk() {
    throw VeriHatasi(QStringLiteral("Tevrine'nin yazdığı biçimde bir günlük değil"));
}

Tasima tasimaOku(const Json& girdi) {
    if (!girdi.is_array() || girdi.size() != 3 || !girdi[0].is_string() || !girdi[1].is_number_unsigned() ||
        !girdi[2].is_string())
        gunlukBozuk();
    Tasima tasima{QString::fromStdString(girdi[0].get<std::string>()), girdi[1].get<qint64>(),
                  QByteArray::fromStdString(girdi[2].get<std::string>())};
    if (!gunlukAdi(tasima.ad) || tasima.ozet.size() != 64) gunlukBozuk();
    return tasima;
}

bool getirdiginiTasiyor(const QString& yol, const Tasima& tasima) {
    if (QFileInfo(yol).size() != tasima.boyut) return false;
    return ozet(baytOku(yol)) == tasima.ozet;
}

// A rename still to make, or none when it was made before the crash: its temporary file is gone and the
// target holds what it brought. A temporary file lost, or one that holds something else, stops it all.
bool tasinacak(const QString& klasor, const Tasima& tasima) {
    const QString hedef = klasor + u'/' + tasima.ad;
    const QString gecici = hedef + QStringLiteral(".yeni");
    const GirdiTuru hedefTuru = girdiTuru(hedef);
    if (dosyaDisiGirdi(hedefTuru)) throw VeriHatasi(hedef + QStringLiteral(" ") + turAdi(hedefTuru));
    switch (girdiTuru(gecici)) {
        case GirdiTuru::dosya:
            if (!getirdiginiTasiyor(gecici, tasima))
                throw VeriHatasi(gecici + QStringLiteral(" günlüğün yazdığı dosya değil"));
            return true;
        case GirdiTuru::yok:
            if (hedefTuru == GirdiTuru::dosya && getirdiginiTasiyor(hedef, tasima)) return false;
            throw VeriHatasi(gecici + QStringLiteral(" kayıp ve ") + tasima.ad +
                             QStringLiteral(" onun getirdiğini taşımıyor"));
        default:
            throw VeriHatasi(gecici + QStringLiteral(" ") + turAdi(girdiTuru(gecici)));
    }
}

GunlukPlani gunlukPlani(const QString& gunluk, const QString& klasor) {
    const Json belge = jsonOku(utf8(utf8Metni(dosyaBaytlari(gunluk, O_NOFOLLOW), gunluk)));
    if (!belge.is_object()) gunlukBozuk();
    const Json* yerlestir = okuma::deger(belge, gunlukYerlestir);
    const Json* sil = okuma::deger(belge, gunlukSil);
    if (!yerlestir || !yerlestir->is_array() || !sil || !sil->is_array()) gunlukBozuk();
    QSet<QString> adlar;
    const auto birKez = [&adlar](const QString& ad) {
        if (adlar.contains(ad)) gunlukBozuk();
        adlar.insert(ad);
    };
    GunlukPlani plan;
    for (const Json& girdi : *yerlestir) {
        const Tasima tasima = tasimaOku(girdi);
        birKez(tasima.ad);
        if (tasinacak(klasor, tasima)) plan.tasinacaklar << tasima.ad;
    }
    for (const Json& girdi : *sil) {
        if (!girdi.is_string()) gunlukBozuk();
        const QString ad = QString::fromStdString(girdi.get<std::string>());
        if (!gunlukAdi(ad)) gunlukBozuk();
        birKez(ad);
        const GirdiTuru tur = girdiTuru(klasor + u'/' + ad);
        if (tur == GirdiTuru::klasor) throw VeriHatasi(klasor + u'/' + ad + QStringLiteral(" bir klasör"));
        if (tur != GirdiTuru::yok) plan.silinecekler << ad;
    }
    return plan;
}

QString izlenmeyenGunluk(const QString& gunluk, const QString& neden) {
    return QStringLiteral(
               "Yarıda kalmış bir yedeğe dönme ya da dosyadan yükleme tamamlanamadı: günlüğü %1 %2. "
               "Okul dosyalarına dokunulmadı. Bu günlüğü veri klasöründen kaldırın ya da başka bir yere "
               "taşıyın, sonra Tevrine'yi yeniden açın; o zamana dek yedeğe dönülemez, dosyadan okul "
               "yüklenemez. Bir okul eksik ya da eski görünürse \"Yedekler ve taşıma\" bölümünden "
               "değişiklikten önce alınan yedeğe dönün.")
        .arg(gunluk, neden);
}

QString bitirilemeyenGunluk(const QString& gunluk, const QString& neden) {
    return QStringLiteral(
               "Yarıda kalmış bir yedeğe dönme ya da dosyadan yükleme tamamlanamadı: %1. Günlüğü (%2) "
               "yerinde duruyor. Diskteki boş yeri ve veri klasörüne yazma izninizi denetleyip Tevrine'yi "
               "yeniden açın; değişiklik o zaman tamamlanır. O zamana dek yedeğe dönülemez, dosyadan okul "
               "yüklenemez.")
        .arg(neden, gunluk);
}

}  // namespace

std::optional<QString> yarimKalaniTamamla(const QString& gunluk, const QString& klasor,
                                          DosyaCagrilari& cagrilar) {
    const GirdiTuru tur = girdiTuru(gunluk);
    if (tur == GirdiTuru::yok) return std::nullopt;
    std::optional<QString> sorun;
    if (tur != GirdiTuru::dosya) {
        sorun = izlenmeyenGunluk(gunluk, QStringLiteral("düzenli bir dosya değil, ") + turAdi(tur));
    } else {
        GunlukPlani plan;
        try {
            plan = gunlukPlani(gunluk, klasor);
        } catch (const VeriHatasi& hata) {
            sorun = izlenmeyenGunluk(gunluk, QStringLiteral("izlenemez: ") + hata.mesaj());
        }
        if (!sorun) {
            try {
                gunluktekileriYap(klasor, plan.tasinacaklar, plan.silinecekler, gunluk, cagrilar);
                qCInfo(depoGunlugu).noquote()
                    << QStringLiteral("Yarım kalan toplu yazma tamamlandı: ") + gunluk;
                return std::nullopt;
            } catch (const VeriHatasi& hata) {
                sorun = bitirilemeyenGunluk(gunluk, hata.mesaj());
            }
        }
    }
    qCWarning(depoGunlugu).noquote() << *sorun;
    return sorun;
}

void artikGecicileriSil(const QString& klasor, DosyaCagrilari& cagrilar) {
    static const QString uzanti = QStringLiteral(".json.yeni");
    const QDir dizin(klasor);
    for (const QString& ad : dizin.entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted)) {
        if (ad.size() <= uzanti.size() || !ad.endsWith(uzanti)) continue;
        const QString yol = dizin.filePath(ad);
        // Only what a write of the store leaves: a regular file, not a link, whether the file it was for
        // stands beside it or a cut write of a new file left it alone.
        if (!duzenliDosyaMi(yol)) continue;
        if (girdiyiSil(yol, cagrilar))
            qCInfo(depoGunlugu).noquote()
                << QStringLiteral("Yarım kalan yazmanın geçici dosyası silindi: ") + yol;
    }
}

void standartCiktiyaYaz(const QByteArray& bayt) {
    qsizetype yazilan = 0;
    while (yazilan < bayt.size()) {
        const ssize_t n =
            ::write(STDOUT_FILENO, bayt.constData() + yazilan, std::size_t(bayt.size() - yazilan));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0)
            throw VeriHatasi(QStringLiteral("Standart çıktıya yazılamadı: ") +
                             (n < 0 ? sistemHatasi() : QStringLiteral("hiçbir bayt yazılmadı")));
        yazilan += n;
    }
}
