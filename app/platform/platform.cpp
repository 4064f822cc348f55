/*
 * Keeps one program-wide set of platform services and hands each out by reference, throwing a
 * named error when it is not registered.
 */
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <stdexcept>

namespace {

// Checked at every call, so a service can be registered or replaced later; the reference lasts
// only while its shared pointer is held.
template <class T>
T& kayitli(const std::shared_ptr<T>& servis, const char* ad) {
    if (!servis) throw std::runtime_error(std::string(ad) + " kullanılamıyor.");
    return *servis;
}

}  // namespace

QString diyalogKlasoru(const QString& belgeler, const QString& ev) {
    return !belgeler.isEmpty() && QFileInfo(belgeler).isDir() ? belgeler : ev;
}

QString diyalogKlasoru() {
    return diyalogKlasoru(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                          QDir::homePath());
}

PlatformServisleri& platformServisleri() {
    // Built on the first call, whichever code makes it.
    static PlatformServisleri servisler;
    return servisler;
}

DosyaDiyaloglari& dosyaDiyaloglari() {
    return kayitli(platformServisleri().dosyaDiyaloglari, "Dosya penceresi");
}

YazdirmaServisi& yazdirmaServisi() { return kayitli(platformServisleri().yazdirma, "Yazdırma hizmeti"); }

BaglantiServisi& baglantiServisi() { return kayitli(platformServisleri().baglanti, "Bağlantı açıcı"); }
