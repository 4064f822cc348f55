/*
 * Keeps the message twice: as UTF-8 for what(), as the QString for mesaj().
 */
#include "veri/hata.h"

VeriHatasi::VeriHatasi(const QString& mesaj) : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}

QString VeriHatasi::mesaj() const { return mesaj_; }
