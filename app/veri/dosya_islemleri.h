#pragma once

#include <QByteArray>
#include <QString>

// The whole file as UTF-8 text. Throws VeriHatasi when it cannot be read or holds bytes that are not
// UTF-8.
QString metinOku(const QString& yol);

// Writes the bytes to "<target>.yeni", flushes and syncs it, and renames it over the target, so the
// target is either the old file or the new one, never a half-written one. A symbolic link is followed
// to the file it names. A target that exists and is not a regular file (a folder, a device, a pipe) is
// refused, so nothing but a file is ever replaced. Every failure throws VeriHatasi with a Turkish
// message naming the target, and leaves the old file as it was.
void atomikYaz(const QString& hedef, const QByteArray& bayt);

// Writes all the bytes to standard output; throws VeriHatasi when any of them could not be written.
void standartCiktiyaYaz(const QByteArray& bayt);
