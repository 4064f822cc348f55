#pragma once

#include <QString>
#include <QtGlobal>

// Which state of a file a copy of it in memory was read from or written as: the file at the end of its
// links, by its inode, size and modification time. Any write of the store renames a new file into place,
// so a new inode tells it; an edit in place changes the time or the size. A file that is not there is a
// version of its own.
struct DosyaSurumu {
    bool var = false;
    quint64 aygit = 0;
    quint64 dugum = 0;
    qint64 boyut = 0;
    qint64 degisme = 0;  // nanoseconds

    bool operator==(const DosyaSurumu&) const = default;
};

// The version of the file at `yol` now; "not there" when nothing is, or no regular file is at the end of
// its links.
DosyaSurumu dosyaSurumu(const QString& yol);
