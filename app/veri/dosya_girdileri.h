#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <cstddef>

// The entries of a folder, told apart, renamed and deleted by their names.
//
// One rule for links holds for every call here: none follows a symbolic link of the last name. A link,
// even to a regular file, is no regular file, and nothing here reaches what it names: a rename or a
// deletion takes the link itself. A link that names nothing is an entry that exists. A caller that means
// the file a link names says so by asking sonundakiTur.

// The few calls by which the store changes files, each as the system makes it. A test derives from it
// to record the calls, or to make some of them fail, and hands that to the store instead.
class DosyaCagrilari {
public:
    virtual ~DosyaCagrilari() = default;
    virtual int ac(const char* yol, int bayraklar, mode_t kip);
    virtual ssize_t yaz(int tanitici, const char* bayt, std::size_t boyut);
    // fsync: of a file's bytes, or of a folder's entries when `tanitici` is an open folder.
    virtual int diskeYaz(int tanitici);
    virtual int kapat(int tanitici);
    // With `degistirmeden` an entry of the new name is never replaced: the call fails with EEXIST.
    virtual int yenidenAdlandir(const char* eski, const char* yeni, bool degistirmeden);
    virtual int sil(const char* yol);
};

// The system's own calls, which every change makes unless it is given others.
DosyaCagrilari& sistemCagrilari();

// The reason of a failed file call in Turkish for the system's error number; numbers without a Turkish
// text give the system's own.
QString sistemHatasiMetni(int hataNo);

// The path as the system's calls take it.
QByteArray yerelYol(const QString& yol);

// What an entry is: the entry itself, a link as a link.
enum class GirdiTuru { yok, dosya, baglanti, klasor, boru, aygit, baska };

GirdiTuru girdiTuru(const QString& yol);
// An entry that stands where a regular file is to be, and is none.
inline bool dosyaDisiGirdi(GirdiTuru tur) { return tur != GirdiTuru::yok && tur != GirdiTuru::dosya; }
// "bir klasör", "bir adlandırılmış boru (FIFO)" and the like, for messages.
QString girdiTuruAdi(GirdiTuru tur);
// True when the entry itself is a regular file: not a link, a folder, a pipe or a device.
bool duzenliDosyaMi(const QString& yol);
// True when there is an entry of that name, a link that names nothing too.
bool girdiVarMi(const QString& yol);
// The one call that follows links: what the entry at the end of `yol`'s links is, none when they name
// nothing.
GirdiTuru sonundakiTur(const QString& yol);

// Renames the entry itself through `cagrilar`, as DosyaCagrilari::yenidenAdlandir does. False, with
// errno, when it could not.
bool yeniAdVer(const QString& eski, const QString& yeni, bool degistirmeden, DosyaCagrilari& cagrilar);

// Every deletion of the store: the entry itself through `cagrilar`. An entry that is not there is gone
// already; a folder is no file, so it is not touched and stays (EISDIR). False, with errno, when the entry
// stays.
bool girdiyiSil(const QString& yol, DosyaCagrilari& cagrilar);
// As girdiyiSil, but throws VeriHatasi naming the file when it stays.
void dosyaSil(const QString& yol, DosyaCagrilari& cagrilar = sistemCagrilari());
