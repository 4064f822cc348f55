#pragma once

// A change of many school files at once, all or none across a crash and a power cut, through a journal;
// and what the store does with a journal a cut change left.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

#include "veri/dosya_girdileri.h"
#include "veri/hata.h"

// A write of several files that failed before any of them changed.
class HicbiriYazilmadi : public VeriHatasi {
public:
    using VeriHatasi::VeriHatasi;
};

// A change of many files of one folder at once, by file name: texts to write and files to delete.
struct TopluDegisiklik {
    QList<std::pair<QString, QByteArray>> yazilacaklar;  // a file named twice is written once, the later
    QStringList silinecekler;
    // The backup taken of the files before the change, recorded in its journal; empty when none was.
    QString guvenlikYedegi;
    // The change takes the place of a standing journal that cannot be finished (the way out of it): that
    // journal and its temporary files are kept in the keeping folder first, and the new journal replaces
    // it in one rename, so that a cut leaves the one or the other.
    bool gunlugunYerine = false;
};

// Makes the change of the files of `klasor` all or none, across a crash and a power cut too. A journal
// `gunluk` that an earlier change left is finished first (as yarimKalaniTamamla, keeping changed files in
// `saklamaKlasoru`); when it cannot be, nothing is done and HicbiriYazilmadi says why. Every text goes to
// its "<file>.yeni" first; a write that fails removes the temporary files written so far and throws
// HicbiriYazilmadi, every file as it was. Once they and their folder are on the disk, the journal names
// each rename, with the size and digest of what it brings and of what it expects to replace (or that
// nothing is there), and each deletion with what it expects to delete; only when it is on the disk are
// they made, and the journal goes once the folder holds them. A crash after the journal leaves it for
// yarimKalaniTamamla. A rename or deletion that fails after the journal throws VeriHatasi and leaves the
// journal to finish the change later.
// Answers the names that what was set aside took in the keeping folder.
QStringList hepsiniAtomikYaz(const QString& klasor, const TopluDegisiklik& degisiklik, const QString& gunluk,
                             const QString& saklamaKlasoru, DosyaCagrilari& cagrilar = sistemCagrilari());

// What settling a journal gave: why it could not be finished, none when it was or there was none; and
// the files it found changed since it was written, kept in the keeping folder by the names they took.
struct GunlukSonucu {
    std::optional<QString> sorun;
    QStringList saklananlar;
};

// Finishes the change that the journal `gunluk` names, if any, then removes the journal. It obeys only
// what hepsiniAtomikYaz writes: renames of "<name>.json.yeni" over "<name>.json" and deletions of
// "<name>.json", each a plain name in `klasor`, and only once every entry is checked; a temporary file
// that is gone counts as renamed only when its target holds what the journal says it brought. A file
// that is no longer what the journal expected (changed by a save or by hand since) is never replaced nor
// deleted: it is moved into `saklamaKlasoru` as "toplu-yazma--<name>.saklanan", or, where its temporary
// file is gone, left as it is; the rest goes on. A journal of the earlier format, which records no
// expectation, is finished as before. When it cannot be finished the journal and every file are left as
// they were and `sorun` tells the user, in Turkish, what happened and what to do.
GunlukSonucu yarimKalaniTamamla(const QString& gunluk, const QString& klasor, const QString& saklamaKlasoru,
                                DosyaCagrilari& cagrilar = sistemCagrilari());
// The plain names of the school files that the journal renames over or deletes; none when it cannot be
// read as a journal.
std::optional<QStringList> gunluktekiAdlar(const QString& gunluk);
// The temporary files of `klasor` that the journal still waits for, by name: those that hold what it
// says they bring. Any other "<name>.json.yeni" is a cut write's, the journal's own ones having been
// replaced or moved aside; none when the journal cannot be read.
std::optional<QStringList> gunlugunBekledigiGeciciler(const QString& gunluk, const QString& klasor);
// The backup the change of the journal took before it (TopluDegisiklik::guvenlikYedegi); none when it
// took none or the journal cannot be read.
std::optional<QString> gunluktekiYedek(const QString& gunluk);
// Moves a journal that cannot be finished, whatever the entry is, and the regular temporary files of
// `klasor` it names into `saklamaKlasoru`, as "toplu-yazma--<name>.saklanan". Answers the names they took
// there; throws VeriHatasi when one cannot be moved, the journal then left in its place.
QStringList gunluguKenaraKoy(const QString& gunluk, const QString& klasor, const QString& saklamaKlasoru,
                             DosyaCagrilari& cagrilar = sistemCagrilari());
// Removes the temporary files that cut writes of the folder left: only regular files named exactly
// "<name>.json.yeni", whether "<name>.json" stands beside them or not, except those in `korunanlar`
// (the temporary files a standing journal waits for). Every other entry stays, whatever its name, and so
// does one whose stem is no plain name. A lone one (no "<name>.json" beside it) that `okulMu` finds a
// readable school is the only copy of it: it is moved into `saklamaKlasoru` as
// "yarim-kayit--<name>.json.saklanan" instead, or left where it is when there is no keeping folder.
// Answers the names those took there.
QStringList artikGecicileriSil(const QString& klasor, const QStringList& korunanlar = {},
                               DosyaCagrilari& cagrilar = sistemCagrilari(),
                               const QString& saklamaKlasoru = {},
                               const std::function<bool(const QString& yol)>& okulMu = {});
// The school files of `klasor` ("<name>.json") that are links, by name, sorted: hepsiniAtomikYaz refuses
// to write them, so that no school is written into another's file.
QStringList baglantiOlanlar(const QString& klasor);
// Removes the journal's own temporary file "<gunluk>.yeni", when it is a regular file.
void artikGunlukGecicisiniSil(const QString& gunluk, DosyaCagrilari& cagrilar = sistemCagrilari());
