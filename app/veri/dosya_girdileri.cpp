/*
 * Puts the system's file calls behind virtual methods and builds on them the questions and changes
 * the store makes by name. The questions go straight to lstat or stat, while renames and deletions
 * go through the DosyaCagrilari the caller hands in, so a derived object sees the changes but not
 * the checks before them. Failures travel as a false or negative answer with the reason in errno,
 * which sistemHatasiMetni turns into text, so errno must be read before another call overwrites
 * it.
 */
#include "veri/dosya_girdileri.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "veri/hata.h"

namespace {

// A link can come out only for a mode from lstat, since stat has already resolved it; a socket
// ends as baska.
GirdiTuru kipTuru(mode_t kip) {
    if (S_ISREG(kip)) return GirdiTuru::dosya;
    if (S_ISLNK(kip)) return GirdiTuru::baglanti;
    if (S_ISDIR(kip)) return GirdiTuru::klasor;
    if (S_ISFIFO(kip)) return GirdiTuru::boru;
    if (S_ISCHR(kip) || S_ISBLK(kip)) return GirdiTuru::aygit;
    return GirdiTuru::baska;
}

}  // namespace

int DosyaCagrilari::ac(const char* yol, int bayraklar, mode_t kip) { return ::open(yol, bayraklar, kip); }

// May take fewer bytes than asked, as write does, so a caller loops over the rest as geciciyeYaz
// does.
ssize_t DosyaCagrilari::yaz(int tanitici, const char* bayt, std::size_t boyut) {
    return ::write(tanitici, bayt, boyut);
}

int DosyaCagrilari::diskeYaz(int tanitici) { return ::fsync(tanitici); }

int DosyaCagrilari::kapat(int tanitici) { return ::close(tanitici); }

int DosyaCagrilari::yenidenAdlandir(const char* eski, const char* yeni, bool degistirmeden) {
    // POSIX rename replaces an existing entry in one step; QFile::rename refuses to.
    if (!degistirmeden) return std::rename(eski, yeni);
    // The check for a taken name and the rename are one step in the kernel, so no entry can appear
    // between them.
    if (::renameat2(AT_FDCWD, eski, AT_FDCWD, yeni, RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // A file system without it: a hard link, too, fails when the name is taken.
    if (::link(eski, yeni) != 0) return -1;
    // Linked first and unlinked second, the file has a name at every moment.
    return ::unlink(eski);
}

int DosyaCagrilari::sil(const char* yol) { return ::unlink(yol); }

DosyaCagrilari& sistemCagrilari() {
    static DosyaCagrilari cagrilar;
    return cagrilar;
}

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
        case EEXIST:
            return QStringLiteral("aynı adda bir dosya var");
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

QByteArray yerelYol(const QString& yol) { return QFile::encodeName(yol); }

GirdiTuru girdiTuru(const QString& yol) {
    struct stat durum {};
    // Any failed lstat reads as yok, not ENOENT alone.
    if (::lstat(yerelYol(yol).constData(), &durum) != 0) return GirdiTuru::yok;
    return kipTuru(durum.st_mode);
}

bool duzenliDosyaMi(const QString& yol) { return girdiTuru(yol) == GirdiTuru::dosya; }

bool girdiVarMi(const QString& yol) { return girdiTuru(yol) != GirdiTuru::yok; }

GirdiTuru sonundakiTur(const QString& yol) {
    struct stat durum {};
    // A link that names nothing fails here and gives yok, where girdiTuru answers baglanti.
    if (::stat(yerelYol(yol).constData(), &durum) != 0) return GirdiTuru::yok;
    return kipTuru(durum.st_mode);
}

bool yeniAdVer(const QString& eski, const QString& yeni, bool degistirmeden, DosyaCagrilari& cagrilar) {
    const QByteArray eskiYol = yerelYol(eski);
    return cagrilar.yenidenAdlandir(eskiYol.constData(), yerelYol(yeni).constData(), degistirmeden) == 0;
}

bool girdiyiSil(const QString& yol, DosyaCagrilari& cagrilar) {
    const GirdiTuru tur = girdiTuru(yol);
    if (tur == GirdiTuru::yok) return true;
    if (tur == GirdiTuru::klasor) {
        // No system call has failed here, so the reason is set by hand for dosyaSil to read.
        errno = EISDIR;
        return false;
    }
    // ENOENT means the entry went between the lstat above and this call, which is the wanted end
    // all the same.
    return cagrilar.sil(yerelYol(yol).constData()) == 0 || errno == ENOENT;
}

void dosyaSil(const QString& yol, DosyaCagrilari& cagrilar) {
    if (!girdiyiSil(yol, cagrilar))
        throw VeriHatasi(QStringLiteral("Dosya silinemedi: %1: %2").arg(yol, sistemHatasiMetni(errno)));
}

QString girdiTuruAdi(GirdiTuru tur) {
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
