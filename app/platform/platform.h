#pragma once

#include <memory>

#include "platform/baglanti_servisi.h"
#include "platform/dosya_diyaloglari.h"
#include "platform/yazdirma_servisi.h"

// The services the host registers at start (tests register fakes). A service that is missing
// makes its callers fail with a Turkish error rather than crash.
struct PlatformServisleri {
    std::shared_ptr<DosyaDiyaloglari> dosyaDiyaloglari;
    std::shared_ptr<YazdirmaServisi> yazdirma;
    std::shared_ptr<BaglantiServisi> baglanti;
};

PlatformServisleri& platformServisleri();

// The registered service, or an error saying it is not available.
DosyaDiyaloglari& dosyaDiyaloglari();
YazdirmaServisi& yazdirmaServisi();
BaglantiServisi& baglantiServisi();
