#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

#include "veri/hata.h"

// The whole file's bytes. Only a regular file is read, after following links: a pipe, a device or a
// folder throws VeriHatasi with its path at once, never waiting for a writer or reading without end.
QByteArray baytOku(const QString& yol);
// The bytes as UTF-8 text; throws VeriHatasi naming `yol` when they are not UTF-8.
QString utf8Metni(const QByteArray& bayt, const QString& yol);
// The whole file as UTF-8 text, as baytOku reads it.
QString metinOku(const QString& yol);

// Writes the bytes to "<target>.yeni", flushes and syncs it, and renames it over the target, so the
// target is either the old file or the new one, never a half-written one. A symbolic link is followed
// to the file it names. A target that exists and is not a regular file (a folder, a device, a pipe) is
// refused, so nothing but a file is ever replaced. Every failure throws VeriHatasi with a Turkish
// message naming the target, and leaves the old file as it was.
void atomikYaz(const QString& hedef, const QByteArray& bayt);

// A write of several files that failed before any of them changed.
class HicbiriYazilmadi : public VeriHatasi {
public:
    using VeriHatasi::VeriHatasi;
};

// A change of many files at once: texts to write and files to delete.
struct TopluDegisiklik {
    QList<std::pair<QString, QByteArray>> yazilacaklar;  // a target named twice is written once, the later
    QStringList silinecekler;
};

// Makes the change all or none, across a crash too. Every text goes to its "<file>.yeni" first; a write
// that fails removes the temporary files written so far and throws HicbiriYazilmadi, every file as it
// was. Once all are on the disk, the journal file `gunluk` names the renames and deletions, and only then
// are they made; the journal goes last. A crash after the journal is written leaves it for
// yarimKalaniTamamla, which finishes the change. A rename or deletion that fails after the journal (a
// thing renames in one folder hardly do) throws VeriHatasi and leaves the journal to finish it later.
void hepsiniAtomikYaz(const TopluDegisiklik& degisiklik, const QString& gunluk);

// Finishes the change that the journal `gunluk` names, if any, then removes the journal. It acts only on
// what hepsiniAtomikYaz can have written: a rename of "<file>.yeni" over "<file>", and a deletion of a
// ".json" file of `klasor`. A journal that cannot be read is logged and left, and so are the temporary
// files. False then.
bool yarimKalaniTamamla(const QString& gunluk, const QString& klasor);
// Removes every regular "*.yeni" file of the folder: a write cut by a crash, which no one finishes.
void artikGecicileriSil(const QString& klasor);
// Removes the one temporary file `gecici` when it is a regular file.
void artikGeciciyiSil(const QString& gecici);

// Writes all the bytes to standard output; throws VeriHatasi when any of them could not be written.
void standartCiktiyaYaz(const QByteArray& bayt);
