#include "platform/platform.h"

#include <stdexcept>

namespace {

template <class T>
T& kayitli(const std::shared_ptr<T>& servis, const char* ad) {
    if (!servis) throw std::runtime_error(std::string(ad) + " kullanılamıyor.");
    return *servis;
}

}  // namespace

PlatformServisleri& platformServisleri() {
    static PlatformServisleri servisler;
    return servisler;
}

DosyaDiyaloglari& dosyaDiyaloglari() {
    return kayitli(platformServisleri().dosyaDiyaloglari, "Dosya penceresi");
}

YazdirmaServisi& yazdirmaServisi() { return kayitli(platformServisleri().yazdirma, "Yazdırma hizmeti"); }

BaglantiServisi& baglantiServisi() { return kayitli(platformServisleri().baglanti, "Bağlantı açıcı"); }
