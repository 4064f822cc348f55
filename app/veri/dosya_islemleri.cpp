#include "veri/dosya_islemleri.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "veri/depo.h"
#include "veri/hata.h"
#include "veri/json_okuma.h"

namespace {

// As many links as the system itself follows before it gives up.
constexpr int enFazlaBaglanti = 40;

// The reason of a failed file call in Turkish for the system's error number; numbers without a
// Turkish text give the system's own.
QString sistemHatasiMetni(int hataNo) {
    switch (hataNo) {
        case ENOSPC:
            return QStringLiteral("diskte yer kalmadı");
        case EDQUOT:
            return QStringLiteral("disk kotanız doldu");
        case EACCES:
        case EPERM:
            return QStringLiteral("bu dosyaya erişim izniniz yok");
        case EROFS:
            return QStringLiteral("disk salt okunur");
        case ENOENT:
            return QStringLiteral("dosya ya da klasör bulunamadı");
        case EISDIR:
            return QStringLiteral("aynı adda bir klasör var");
        case EIO:
            return QStringLiteral("diske erişilirken donanım hatası oluştu");
        case ENAMETOOLONG:
            return QStringLiteral("dosya adı çok uzun");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("çok fazla dosya açık");
        default:
            return QString::fromLocal8Bit(std::strerror(hataNo));
    }
}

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

// The file that writing to `hedef` means: the end of its chain of symbolic links.
QString yazilacakDosya(const QString& hedef) {
    QFileInfo bilgi(hedef);
    for (int i = 0; bilgi.isSymLink(); ++i) {
        if (i == enFazlaBaglanti) yazilamadi(hedef, QStringLiteral("çok fazla sembolik bağlantı"));
        bilgi.setFile(bilgi.symLinkTarget());
    }
    if (bilgi.exists() && !bilgi.isFile())
        throw VeriHatasi(QStringLiteral("Düzenli bir dosya değil: ") + hedef);
    return bilgi.filePath();
}

// Makes a finished rename survive a power cut; a folder that cannot be synced costs only that.
void klasoruDiskeYaz(const QString& klasor) {
    const int tanitici = ::open(QFile::encodeName(klasor).constData(), O_RDONLY | O_DIRECTORY);
    if (tanitici < 0) return;
    ::fsync(tanitici);
    ::close(tanitici);
}

}  // namespace

QByteArray baytOku(const QString& yol) {
    const auto okunamadi = [&](const QString& neden) {
        throw VeriHatasi(QStringLiteral("Dosya okunamadı: %1: %2").arg(yol, neden));
    };
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const int tanitici = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (tanitici < 0) okunamadi(sistemHatasi());
    QFile dosya;
    if (!dosya.open(tanitici, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(tanitici);
        okunamadi(dosya.errorString());
    }
    struct stat durum {};
    if (::fstat(tanitici, &durum) != 0) okunamadi(sistemHatasi());
    if (!S_ISREG(durum.st_mode)) okunamadi(QStringLiteral("düzenli bir dosya değil"));
    ::fcntl(tanitici, F_SETFL, ::fcntl(tanitici, F_GETFL) & ~O_NONBLOCK);
    errno = 0;
    QByteArray bayt = dosya.readAll();
    if (dosya.error() != QFileDevice::NoError) okunamadi(dosyaHatasi(dosya, errno));
    return bayt;
}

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
    QString gecici() const { return dosya + QStringLiteral(".yeni"); }
};

void geciciyiSil(const HazirDosya& hazir) { QFile::remove(hazir.gecici()); }

HazirDosya geciciyeYaz(const HazirDosya& hazir, const QByteArray& bayt) {
    QFile dosya;
    const auto basarisiz = [&](const QString& yer, const QString& neden) {
        dosya.close();
        geciciyiSil(hazir);
        yazilamadi(yer, neden);
    };
    // O_NONBLOCK: a pipe in the way fails at once instead of waiting for a reader.
    const int tanitici = ::open(QFile::encodeName(hazir.gecici()).constData(),
                                O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
    if (tanitici < 0) {
        const int hataNo = errno;
        // What stands in the way is the temporary file's own path, not the target's.
        if (hataNo == EISDIR) yazilamadi(hazir.gecici(), sistemHatasiMetni(hataNo));
        basarisiz(hazir.hedef, sistemHatasiMetni(hataNo));
    }
    if (!dosya.open(tanitici, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(tanitici);
        basarisiz(hazir.hedef, dosya.errorString());
    }
    errno = 0;
    if (dosya.write(bayt) != bayt.size() || !dosya.flush()) basarisiz(hazir.hedef, dosyaHatasi(dosya, errno));
    if (::fsync(dosya.handle()) != 0) basarisiz(hazir.hedef, sistemHatasi());
    errno = 0;
    dosya.close();
    if (dosya.error() != QFileDevice::NoError) basarisiz(hazir.hedef, dosyaHatasi(dosya, errno));
    return hazir;
}

HazirDosya geciciyeYaz(const QString& hedef, const QByteArray& bayt) {
    return geciciyeYaz(HazirDosya{hedef, yazilacakDosya(hedef)}, bayt);
}

// POSIX rename replaces an existing target in one step; QFile::rename refuses to.
void yenidenAdlandir(const HazirDosya& hazir) {
    if (std::rename(QFile::encodeName(hazir.gecici()).constData(),
                    QFile::encodeName(hazir.dosya).constData()) != 0)
        yazilamadi(hazir.hedef, sistemHatasi());
}

void yerineKoy(const HazirDosya& hazir) {
    try {
        yenidenAdlandir(hazir);
    } catch (const VeriHatasi&) {
        geciciyiSil(hazir);
        throw;
    }
    klasoruDiskeYaz(QFileInfo(hazir.dosya).absolutePath());
}

}  // namespace

void atomikYaz(const QString& hedef, const QByteArray& bayt) { yerineKoy(geciciyeYaz(hedef, bayt)); }

namespace {

const char* const gunlukYerlestir = "yerlestir";
const char* const gunlukSil = "sil";

// The targets at the end of their links, each once: two names of one file would share a temporary file.
// The later text wins, as writing them one after another would leave it.
QList<std::pair<HazirDosya, QByteArray>> tekilHedefler(
    const QList<std::pair<QString, QByteArray>>& dosyalar) {
    QList<std::pair<HazirDosya, QByteArray>> sonuc;
    QHash<QString, qsizetype> yeri;
    for (const auto& [hedef, bayt] : dosyalar) {
        HazirDosya hazir{hedef, yazilacakDosya(hedef)};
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

QByteArray gunlukMetni(const QList<HazirDosya>& hazirlar, const QStringList& silinecekler) {
    Json tasimalar = Json::array();
    for (const HazirDosya& hazir : hazirlar)
        tasimalar.push_back(Json::array({utf8(hazir.hedef), utf8(hazir.dosya)}));
    Json belge = Json::object();
    belge[gunlukYerlestir] = std::move(tasimalar);
    belge[gunlukSil] = metinDizisi(silinecekler);
    return QByteArray::fromStdString(belge.dump());
}

void silinmeli(const QString& yol) {
    const QFileInfo bilgi(yol);
    if (!bilgi.exists() && !bilgi.isSymLink()) return;
    QFile dosya(yol);
    if (!dosya.remove())
        throw VeriHatasi(QStringLiteral("Dosya silinemedi: %1: %2").arg(yol, dosya.errorString()));
}

// The renames and deletions a written journal names, then the journal itself; each folder is synced once
// before the journal goes, so that no crash finds the journal gone and a rename lost.
void gunluktekileriYap(const QList<HazirDosya>& hazirlar, const QStringList& silinecekler,
                       const QString& gunluk) {
    QSet<QString> klasorler;
    for (const HazirDosya& hazir : hazirlar) {
        yenidenAdlandir(hazir);
        klasorler.insert(QFileInfo(hazir.dosya).absolutePath());
    }
    for (const QString& yol : silinecekler) {
        silinmeli(yol);
        klasorler.insert(QFileInfo(yol).absolutePath());
    }
    for (const QString& klasor : std::as_const(klasorler)) klasoruDiskeYaz(klasor);
    silinmeli(gunluk);
    klasoruDiskeYaz(QFileInfo(gunluk).absolutePath());
}

}  // namespace

void hepsiniAtomikYaz(const TopluDegisiklik& degisiklik, const QString& gunluk) {
    QList<HazirDosya> hazirlar;
    try {
        for (const auto& [hazir, bayt] : tekilHedefler(degisiklik.yazilacaklar))
            hazirlar << geciciyeYaz(hazir, bayt);
        atomikYaz(gunluk, gunlukMetni(hazirlar, degisiklik.silinecekler));
    } catch (const VeriHatasi& hata) {
        for (const HazirDosya& hazir : std::as_const(hazirlar)) geciciyiSil(hazir);
        throw HicbiriYazilmadi(hata.mesaj());
    }
    try {
        gunluktekileriYap(hazirlar, degisiklik.silinecekler, gunluk);
    } catch (const VeriHatasi& hata) {
        throw VeriHatasi(hata.mesaj() +
                         QStringLiteral("; kalan değişiklik program yeniden açılınca tamamlanır"));
    }
}

namespace {

// The journal's renames and deletions, as far as hepsiniAtomikYaz can have written them; throws VeriHatasi
// for anything else.
std::pair<QList<HazirDosya>, QStringList> gunlukOku(const QString& gunluk, const QString& klasor) {
    const Json belge = jsonOku(utf8(metinOku(gunluk)));
    const auto bozuk = [] { throw VeriHatasi(QStringLiteral("günlük dosyası bozuk")); };
    if (!belge.is_object()) bozuk();
    const Json* tasimalar = okuma::deger(belge, gunlukYerlestir);
    const Json* silinecekler = okuma::deger(belge, gunlukSil);
    if (!tasimalar || !tasimalar->is_array() || !silinecekler || !silinecekler->is_array()) bozuk();
    QList<HazirDosya> hazirlar;
    for (const Json& tasima : *tasimalar) {
        if (!tasima.is_array() || tasima.size() != 2 || !tasima[0].is_string() || !tasima[1].is_string())
            bozuk();
        hazirlar << HazirDosya{QString::fromStdString(tasima[0].get<std::string>()),
                               QString::fromStdString(tasima[1].get<std::string>())};
    }
    QStringList silinecekYollar;
    const QString klasorYolu = QDir::cleanPath(QFileInfo(klasor).absoluteFilePath());
    for (const Json& yol : *silinecekler) {
        if (!yol.is_string()) bozuk();
        const QString silinecek = QString::fromStdString(yol.get<std::string>());
        if (!silinecek.endsWith(QStringLiteral(".json")) ||
            QDir::cleanPath(QFileInfo(silinecek).absolutePath()) != klasorYolu)
            bozuk();
        silinecekYollar << silinecek;
    }
    return {hazirlar, silinecekYollar};
}

bool duzenliDosya(const QString& yol) {
    struct stat durum {};
    return ::lstat(QFile::encodeName(yol).constData(), &durum) == 0 && S_ISREG(durum.st_mode);
}

}  // namespace

bool yarimKalaniTamamla(const QString& gunluk, const QString& klasor) {
    if (!QFileInfo::exists(gunluk)) return true;
    try {
        auto [hazirlar, silinecekler] = gunlukOku(gunluk, klasor);
        // A rename done before the crash left no temporary file behind.
        hazirlar.removeIf([](const HazirDosya& hazir) { return !duzenliDosya(hazir.gecici()); });
        gunluktekileriYap(hazirlar, silinecekler, gunluk);
        qCInfo(depoGunlugu).noquote() << QStringLiteral("Yarım kalan toplu yazma tamamlandı: ") + gunluk;
        return true;
    } catch (const VeriHatasi& hata) {
        qCWarning(depoGunlugu).noquote()
            << QStringLiteral("Yarım kalan toplu yazma tamamlanamadı: %1: %2").arg(gunluk, hata.mesaj());
        return false;
    }
}

void artikGeciciyiSil(const QString& gecici) {
    // Only what a write leaves: a regular file, not a link.
    if (!duzenliDosya(gecici)) return;
    if (QFile::remove(gecici))
        qCInfo(depoGunlugu).noquote() << QStringLiteral("Yarım kalan yazmanın geçici dosyası silindi: ") + gecici;
}

void artikGecicileriSil(const QString& klasor) {
    const QDir dizin(klasor);
    for (const QString& ad : dizin.entryList({QStringLiteral("*.yeni")}, QDir::Files | QDir::Hidden))
        artikGeciciyiSil(dizin.filePath(ad));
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
