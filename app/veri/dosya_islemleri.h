#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

#include "veri/dosya_girdileri.h"
#include "veri/hata.h"

// The largest file read. Reading one costs many times its size in memory, and a school is well under
// 1 MB, so a larger file is refused before any of it is read, with its size named.
inline constexpr qint64 enBuyukOkunanDosya = qint64(32) << 20;
// The largest backup or export read. It holds many schools, each of them up to enBuyukOkunanDosya, and
// reading it costs about what the store's schools cost when it was written; one that would be larger is
// refused before it is written (okunabilirBoyutta), so what the store writes it can read back.
inline constexpr qint64 enBuyukAktarimDosyasi = qint64(512) << 20;

// Throws VeriHatasi, naming `ne` and both sizes, when `bayt` bytes are more than `enFazla`: a file that
// large would not be read back.
void okunabilirBoyutta(const QString& ne, qint64 bayt, qint64 enFazla);

// The whole file's bytes, refused before any of it is read when it is larger than `enFazla`. Only a
// regular file is read, after following links: a pipe, a device or a folder throws VeriHatasi with its
// path at once, never waiting for a writer or reading without end.
QByteArray baytOku(const QString& yol, qint64 enFazla = enBuyukOkunanDosya);
// The bytes as UTF-8 text; throws VeriHatasi naming `yol` when they are not UTF-8.
QString utf8Metni(const QByteArray& bayt, const QString& yol);
// The whole file as UTF-8 text, as baytOku reads it.
QString metinOku(const QString& yol, qint64 enFazla = enBuyukOkunanDosya);

// Writes the bytes to "<target>.yeni", flushes and syncs it, and renames it over the target, so the
// target is either the old file or the new one, never a half-written one. A symbolic link is followed
// to the file it names. A target that exists and is not a regular file (a folder, a device, a pipe) is
// refused, so nothing but a file is ever replaced. The temporary file is always a new one, never opened
// through a link: a regular file left there by a cut write goes first, anything else stops the write.
// The new file keeps the permissions of the one it replaces. Every failure throws VeriHatasi with a
// Turkish message naming the target, and leaves the old file as it was.
void atomikYaz(const QString& hedef, const QByteArray& bayt, DosyaCagrilari& cagrilar = sistemCagrilari());
// Makes the entries of the folder survive a power cut: the files made, renamed and deleted in it. False,
// with errno, when it could not.
bool klasoruDiskeYaz(const QString& klasor, DosyaCagrilari& cagrilar);

// Writes one of the store's own files (the settings, a backup) as atomikYaz does, but never through a link: a
// link in its place is replaced by the file itself, and what it named stays as it was.
void kendiDosyasiniYaz(const QString& hedef, const QByteArray& bayt,
                       DosyaCagrilari& cagrilar = sistemCagrilari());

// Writes a file the user chose outside the store's folders as atomikYaz does, through a temporary file
// of a name no entry has, so that nothing of the user's beside it is touched.
void disariYaz(const QString& hedef, const QByteArray& bayt, DosyaCagrilari& cagrilar = sistemCagrilari());

// Creates the file `ad` in `klasor` with the bytes, as atomikYaz writes them, but never in the place of
// an entry already there, nor through it: when the name is taken, "<stem>~2<ending>", "~3" and so on
// are tried. Answers the name it took.
QString yeniDosyaYaz(const QString& klasor, const QString& ad, const QByteArray& bayt,
                     DosyaCagrilari& cagrilar = sistemCagrilari());

// The steps the writes of one file and of many share.

// A text written whole to its temporary file, waiting to be renamed over its target.
struct HazirDosya {
    QString hedef;  // as the caller named it, for messages
    QString dosya;  // the end of its links
    // A name of its own beside a file of the user's; the store's own "<file>.yeni" when empty.
    QString benzersizGecici = {};
    QString gecici() const {
        return benzersizGecici.isEmpty() ? dosya + QStringLiteral(".yeni") : benzersizGecici;
    }
};
// Writes the bytes to a new temporary file, with the permissions of the file it is to replace, readable
// by its owner all the same so that what is written can be read back, and syncs it. A failure removes it
// and throws VeriHatasi naming the target.
void geciciyeYaz(const HazirDosya& hazir, const QByteArray& bayt, DosyaCagrilari& cagrilar);
void geciciyiSil(const HazirDosya& hazir, DosyaCagrilari& cagrilar);
// Throws VeriHatasi: "Dosya yazılamadı: <hedef>: <neden>".
[[noreturn]] void yazilamadi(const QString& hedef, const QString& neden);
// "<stem>~<n><ending>", the ending being what follows the last dot: the names tried after a taken one.
QString numarali(const QString& ad, int n);
inline constexpr int enFazlaAdDenemesi = 100;
// The bytes of the entry itself, as baytOku reads them, a link of that name not followed.
QByteArray kendisiniOku(const QString& yol);

// Writes all the bytes to standard output; throws VeriHatasi when any of them could not be written.
void standartCiktiyaYaz(const QByteArray& bayt);
