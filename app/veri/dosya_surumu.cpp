/*
 * Reduces what stat reports at the end of a path's links to a comparable value, with the time as
 * one count: 2 s and 5 ns give 2'000'000'005.
 */
#include "veri/dosya_surumu.h"

#include <sys/stat.h>

#include "veri/dosya_girdileri.h"

DosyaSurumu dosyaSurumu(const QString& yol) {
    struct stat bilgi {};
    if (::stat(yerelYol(yol).constData(), &bilgi) != 0 || !S_ISREG(bilgi.st_mode)) return {};
    return {.var = true,
            .aygit = quint64(bilgi.st_dev),
            .dugum = quint64(bilgi.st_ino),
            .boyut = qint64(bilgi.st_size),
            .degisme = qint64(bilgi.st_mtim.tv_sec) * 1'000'000'000 + bilgi.st_mtim.tv_nsec};
}
