/*
 * Gives the stores their shared name helpers and the plain-name check, and gives `Depo` the
 * behaviour of calls a store need not override. Those defaults lean on the pure virtual calls: one
 * record is picked out of a full read, and a versioned save is an ordinary save.
 */
#include "veri/depo.h"

#include <algorithm>

#include "veri/hata.h"

Q_LOGGING_CATEGORY(depoGunlugu, "tevrine.depo")

QString kayitDosyasiAdi(const QString& kok) { return kok + QStringLiteral(".json"); }

void adaGoreSirala(QList<OkunamayanOkul>& dosyalar) {
    // QString's `<` compares code units, not Turkish order: "Z.json" comes before "a.json".
    std::sort(dosyalar.begin(), dosyalar.end(),
              [](const OkunamayanOkul& a, const OkunamayanOkul& b) { return a.dosyaAdi < b.dosyaAdi; });
}

QStringList dosyaAdlari(const QList<OkunamayanOkul>& dosyalar) {
    QStringList adlar;
    for (const OkunamayanOkul& dosya : dosyalar) adlar << dosya.dosyaAdi;
    return adlar;
}

// The pointer leads into `okunamayanlar`, so it lasts only while this object lives and that list
// stays unchanged.
const OkunamayanOkul* HamOkuma::okunamayan(const QString& kok) const {
    const QString ad = kayitDosyasiAdi(kok);
    for (const OkunamayanOkul& dosya : okunamayanlar)
        if (dosya.dosyaAdi == ad) return &dosya;
    return nullptr;
}

bool duzDosyaAdi(const QString& ad) {
    // Only the whole names are refused: "a..b" passes, since without a separator it cannot lead
    // out of its folder.
    if (ad.isEmpty() || ad == u"." || ad == u"..") return false;
    for (const QChar c : ad) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) return false;
    }
    return true;
}

void duzDosyaAdiOlmali(const QString& ad) {
    if (!duzDosyaAdi(ad)) {
        throw VeriHatasi(QStringLiteral("Kayıt adı dosya adı olarak kullanılamaz: \"%1\"").arg(ad));
    }
}

DepoIsiSonucu Depo::sirada(std::function<void(Depo& depo)> is) {
    try {
        is(*this);
    } catch (...) {
        // The error is the future's value, not its exception: waiting on the future throws
        // nothing, and the caller has to look at the result.
        return QtFuture::makeReadyFuture(std::current_exception());
    }
    return QtFuture::makeReadyFuture(std::exception_ptr());
}

HamOkuma Depo::hamKayit(const QString& kok) {
    // Reads every record to find one. Both lookups point into this local, so what they find is
    // copied out before it goes.
    const HamOkuma hepsi = hamKayitlar();
    HamOkuma okuma;
    if (const QString* metin = hepsi.kayitlar.bul(kok)) okuma.kayitlar.ekle(kok, *metin);
    if (const OkunamayanOkul* dosya = hepsi.okunamayan(kok)) okuma.okunamayanlar << *dosya;
    return okuma;
}

DosyaSurumu Depo::surumluKaydet(const Okul& okul, const std::optional<DosyaSurumu>&, quint64) {
    kaydet(okul);
    return {};
}

DosyaSurumu Depo::dosyaSurumu(const QString&) { return {}; }
