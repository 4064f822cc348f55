#include "veri/dosya_islemleri.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "veri/hata.h"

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

QString metinOku(const QString& yol) {
    QFile dosya(yol);
    const auto okunamadi = [&](int hataNo) {
        throw VeriHatasi(QStringLiteral("Dosya okunamadı: %1: %2").arg(yol, dosyaHatasi(dosya, hataNo)));
    };
    errno = 0;
    if (!dosya.open(QIODevice::ReadOnly)) okunamadi(errno);
    errno = 0;
    const QByteArray bayt = dosya.readAll();
    if (dosya.error() != QFileDevice::NoError) okunamadi(errno);
    QStringDecoder cozucu(QStringConverter::Utf8);
    QString metin = cozucu.decode(bayt);
    if (cozucu.hasError()) throw VeriHatasi(QStringLiteral("Dosya UTF-8 metin değil: ") + yol);
    return metin;
}

namespace {

// A text written whole to its temporary file, waiting to be renamed over its target.
struct HazirDosya {
    QString hedef;   // as the caller named it, for messages
    QString dosya;   // the end of its links
    QString gecici;
};

void geciciyiSil(const HazirDosya& hazir) { QFile::remove(hazir.gecici); }

HazirDosya geciciyeYaz(const QString& hedef, const QByteArray& bayt) {
    HazirDosya hazir{hedef, yazilacakDosya(hedef), QString()};
    hazir.gecici = hazir.dosya + QStringLiteral(".yeni");
    QFile dosya(hazir.gecici);
    const auto basarisiz = [&](const QString& yer, const QString& neden) {
        dosya.close();
        geciciyiSil(hazir);
        yazilamadi(yer, neden);
    };
    errno = 0;
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        const int hataNo = errno;
        // What stands in the way is the temporary file's own path, not the target's.
        basarisiz(hataNo == EISDIR ? hazir.gecici : hedef, dosyaHatasi(dosya, hataNo));
    }
    errno = 0;
    if (dosya.write(bayt) != bayt.size() || !dosya.flush()) basarisiz(hedef, dosyaHatasi(dosya, errno));
    if (::fsync(dosya.handle()) != 0) basarisiz(hedef, sistemHatasi());
    errno = 0;
    dosya.close();
    if (dosya.error() != QFileDevice::NoError) basarisiz(hedef, dosyaHatasi(dosya, errno));
    return hazir;
}

void yerineKoy(const HazirDosya& hazir) {
    // POSIX rename replaces an existing target in one step; QFile::rename refuses to.
    if (std::rename(QFile::encodeName(hazir.gecici).constData(), QFile::encodeName(hazir.dosya).constData()) !=
        0) {
        const QString neden = sistemHatasi();
        geciciyiSil(hazir);
        yazilamadi(hazir.hedef, neden);
    }
    klasoruDiskeYaz(QFileInfo(hazir.dosya).absolutePath());
}

}  // namespace

void atomikYaz(const QString& hedef, const QByteArray& bayt) { yerineKoy(geciciyeYaz(hedef, bayt)); }

void hepsiniAtomikYaz(const QList<std::pair<QString, QByteArray>>& dosyalar) {
    QList<HazirDosya> hazirlar;
    try {
        for (const auto& [hedef, bayt] : dosyalar) hazirlar << geciciyeYaz(hedef, bayt);
    } catch (const VeriHatasi& hata) {
        for (const HazirDosya& hazir : std::as_const(hazirlar)) geciciyiSil(hazir);
        throw HicbiriYazilmadi(hata.mesaj());
    }
    for (qsizetype i = 0; i < hazirlar.size(); ++i) {
        try {
            yerineKoy(hazirlar[i]);
        } catch (const VeriHatasi& hata) {
            for (qsizetype j = i + 1; j < hazirlar.size(); ++j) geciciyiSil(hazirlar[j]);
            if (i == 0) throw HicbiriYazilmadi(hata.mesaj());
            throw;
        }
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
