#include "veri/dosya_islemleri.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <cerrno>

#include "veri/hata.h"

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

void yazilamadi(const QString& hedef, const QString& neden) {
    throw VeriHatasi(QStringLiteral("Dosya yazılamadı: %1: %2").arg(hedef, neden));
}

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

// "(<size>); en çok <limit>", in bytes where the two would read alike in megabytes.
QString boyutVeSiniri(qint64 bayt, qint64 enFazla) {
    QString boyut = megabayt(bayt);
    QString sinir = megabayt(enFazla);
    if (boyut == sinir) {
        const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
        boyut = turkce.toString(bayt) + QStringLiteral(" bayt");
        sinir = turkce.toString(enFazla) + QStringLiteral(" bayt");
    }
    return QStringLiteral("(%1); en çok %2").arg(boyut, sinir);
}

// The whole file's bytes, at most `enFazla` of them; with O_NOFOLLOW in `bayraklar` a link of that name
// is not followed.
QByteArray dosyaBaytlari(const QString& yol, int bayraklar, qint64 enFazla = enBuyukOkunanDosya) {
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
    if (durum.st_size > enFazla)
        okunamadi(QStringLiteral("dosya çok büyük %1 olan bir dosya okunabilir")
                      .arg(boyutVeSiniri(durum.st_size, enFazla)));
    ::fcntl(tanitici, F_SETFL, ::fcntl(tanitici, F_GETFL) & ~O_NONBLOCK);
    errno = 0;
    QByteArray bayt = dosya.readAll();
    if (dosya.error() != QFileDevice::NoError) okunamadi(dosyaHatasi(dosya, errno));
    return bayt;
}

}  // namespace

void okunabilirBoyutta(const QString& ne, qint64 bayt, qint64 enFazla) {
    if (bayt > enFazla)
        throw VeriHatasi(QStringLiteral("%1 yazılmadı: çok büyük %2 olan bir dosya geri okunabilir")
                             .arg(ne, boyutVeSiniri(bayt, enFazla)));
}

QByteArray baytOku(const QString& yol, qint64 enFazla) { return dosyaBaytlari(yol, 0, enFazla); }

QByteArray kendisiniOku(const QString& yol) { return dosyaBaytlari(yol, O_NOFOLLOW); }

QString utf8Metni(const QByteArray& bayt, const QString& yol) {
    // Stateless: a character cut at the end is an error, not a state kept for more input.
    QStringDecoder cozucu(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString metin = cozucu.decode(bayt);
    if (cozucu.hasError()) throw VeriHatasi(QStringLiteral("Dosya UTF-8 metin değil: ") + yol);
    return metin;
}

QString metinOku(const QString& yol, qint64 enFazla) { return utf8Metni(baytOku(yol, enFazla), yol); }

void geciciyiSil(const HazirDosya& hazir, DosyaCagrilari& cagrilar) { girdiyiSil(hazir.gecici(), cagrilar); }

namespace {

// A regular file in the temporary file's place is what a cut write left, and goes; anything else there
// (a folder, a link, a pipe) is no file of the store's and stops the write.
void geciciYeriniAc(const QString& gecici, DosyaCagrilari& cagrilar) {
    const GirdiTuru tur = girdiTuru(gecici);
    if (tur == GirdiTuru::yok) return;
    if (tur != GirdiTuru::dosya)
        yazilamadi(gecici, QStringLiteral("aynı adda ") + girdiTuruAdi(tur) + QStringLiteral(" var"));
    if (!girdiyiSil(gecici, cagrilar)) yazilamadi(gecici, sistemHatasi());
}

}  // namespace

// Writes the bytes to a new temporary file, with the permissions of the file it is to replace, readable
// by its owner all the same so that what is written can be read back, and syncs it. A failure removes it.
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
        ::fchmod(tanitici, (eski.st_mode & 07777) | S_IRUSR) != 0)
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

namespace {

void yerineKoy(const HazirDosya& hazir, DosyaCagrilari& cagrilar) {
    if (!yeniAdVer(hazir.gecici(), hazir.dosya, false, cagrilar)) {
        const int hataNo = errno;
        geciciyiSil(hazir, cagrilar);
        yazilamadi(hazir.hedef, sistemHatasiMetni(hataNo));
    }
}

}  // namespace

// "<stem>~<n><ending>", the ending being what follows the last dot.
QString numarali(const QString& ad, int n) {
    const qsizetype nokta = ad.lastIndexOf(u'.');
    const qsizetype yer = nokta > 0 ? nokta : ad.size();
    return ad.left(yer) + u'~' + QString::number(n) + ad.mid(yer);
}

namespace {

// Six letters or digits, for a temporary name no file of the user's has.
QString rastgeleEk() {
    static const QString harfler =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString ek;
    for (int i = 0; i < 6; ++i) ek += harfler.at(QRandomGenerator::global()->bounded(harfler.size()));
    return ek;
}

// The bytes through the temporary file, renamed over the file. The new file is whole either way; a
// folder that cannot be synced costs only the rename's surviving a power cut.
void hazirDosyayaYaz(const HazirDosya& hazir, const QByteArray& bayt, DosyaCagrilari& cagrilar) {
    geciciyeYaz(hazir, bayt, cagrilar);
    yerineKoy(hazir, cagrilar);
    klasoruDiskeYaz(QFileInfo(hazir.dosya).absolutePath(), cagrilar);
}

}  // namespace

void atomikYaz(const QString& hedef, const QByteArray& bayt, DosyaCagrilari& cagrilar) {
    hazirDosyayaYaz({hedef, yazilacakDosya(hedef)}, bayt, cagrilar);
}

void kendiDosyasiniYaz(const QString& hedef, const QByteArray& bayt, DosyaCagrilari& cagrilar) {
    const GirdiTuru tur = girdiTuru(hedef);
    if (dosyaDisiGirdi(tur) && tur != GirdiTuru::baglanti)
        throw VeriHatasi(QStringLiteral("Düzenli bir dosya değil: ") + hedef);
    hazirDosyayaYaz({hedef, hedef}, bayt, cagrilar);
}

void disariYaz(const QString& hedef, const QByteArray& bayt, DosyaCagrilari& cagrilar) {
    const QString dosya = yazilacakDosya(hedef);
    for (int n = 0; n < enFazlaAdDenemesi; ++n) {
        const HazirDosya hazir{hedef, dosya, dosya + u'.' + rastgeleEk() + QStringLiteral(".yeni")};
        if (girdiVarMi(hazir.gecici())) continue;
        hazirDosyayaYaz(hazir, bayt, cagrilar);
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
