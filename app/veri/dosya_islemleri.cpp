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

QString sistemHatasi() { return QString::fromLocal8Bit(std::strerror(errno)); }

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
    if (!dosya.open(QIODevice::ReadOnly))
        throw VeriHatasi(QStringLiteral("Dosya okunamadı: %1: %2").arg(yol, dosya.errorString()));
    const QByteArray bayt = dosya.readAll();
    if (dosya.error() != QFileDevice::NoError)
        throw VeriHatasi(QStringLiteral("Dosya okunamadı: %1: %2").arg(yol, dosya.errorString()));
    QStringDecoder cozucu(QStringConverter::Utf8);
    QString metin = cozucu.decode(bayt);
    if (cozucu.hasError()) throw VeriHatasi(QStringLiteral("Dosya UTF-8 metin değil: ") + yol);
    return metin;
}

void atomikYaz(const QString& hedef, const QByteArray& bayt) {
    const QString dosyaYolu = yazilacakDosya(hedef);
    const QString gecici = dosyaYolu + QStringLiteral(".yeni");
    QFile dosya(gecici);
    const auto basarisiz = [&](const QString& neden) {
        dosya.close();
        QFile::remove(gecici);
        yazilamadi(hedef, neden);
    };
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate)) basarisiz(dosya.errorString());
    if (dosya.write(bayt) != bayt.size() || !dosya.flush()) basarisiz(dosya.errorString());
    if (::fsync(dosya.handle()) != 0) basarisiz(sistemHatasi());
    dosya.close();
    if (dosya.error() != QFileDevice::NoError) basarisiz(dosya.errorString());
    // POSIX rename replaces an existing target in one step; QFile::rename refuses to.
    if (std::rename(QFile::encodeName(gecici).constData(), QFile::encodeName(dosyaYolu).constData()) != 0)
        basarisiz(sistemHatasi());
    klasoruDiskeYaz(QFileInfo(dosyaYolu).absolutePath());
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
