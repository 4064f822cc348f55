#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <utility>

#include "veri/hata.h"

// The whole file as UTF-8 text. Throws VeriHatasi when it cannot be read or holds bytes that are not
// UTF-8.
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

// Writes every file as atomikYaz does, all or none: every text goes to its "<file>.yeni" first, and only
// when all are on the disk are they renamed into place, which takes no more space. A write that fails
// removes the temporary files written so far and throws HicbiriYazilmadi, every file as it was. A rename
// that fails after the first (a thing renames in one folder hardly do) throws VeriHatasi.
void hepsiniAtomikYaz(const QList<std::pair<QString, QByteArray>>& dosyalar);

// Writes all the bytes to standard output; throws VeriHatasi when any of them could not be written.
void standartCiktiyaYaz(const QByteArray& bayt);
