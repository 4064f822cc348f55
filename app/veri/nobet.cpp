/*
 * Converts duty posts, blocks and requests to and from JSON, and maps the duty rule to its stored
 * name and its label. The rule's texts sit in one table that writing, reading and display share.
 */
#include "veri/nobet.h"

#include <array>
#include <nlohmann/json.hpp>

namespace {

struct KuralBilgisi {
    NobetKurali kural;
    const char* ad;
    const char* etiket;
};

// The rows must stay in the order of the NobetKurali values, because bilgi() uses the value as an
// index.
constexpr std::array<KuralBilgisi, 3> kurallar = {{
    {NobetKurali::enAz, "enAz", "Dersinin en az olduğu güne"},
    {NobetKurali::enCok, "enCok", "Dersinin en çok olduğu güne"},
    {NobetKurali::bos, "bos", "Dersinin olmadığı güne"},
}};

const KuralBilgisi& bilgi(NobetKurali kural) { return kurallar[std::size_t(kural)]; }

}  // namespace

Json NobetYeri::toJson() const {
    Json nesne = {{"id", utf8(id)}, {"ad", utf8(ad)}, {"kisi", kisi}};
    // An unset block leaves its key out altogether, and fromJson() reads it as optional.
    if (blok) nesne["blok"] = utf8(*blok);
    return nesne;
}

NobetYeri NobetYeri::fromJson(const Json& nesne) {
    return NobetYeri{.id = okuma::zorunluMetin(nesne, "id"),
                     .ad = okuma::metin(nesne, "ad"),
                     .kisi = okuma::tamsayi(nesne, "kisi", 1),
                     .blok = okuma::secimliMetin(nesne, "blok")};
}

Json NobetBlogu::toJson() const { return Json{{"id", utf8(id)}, {"ad", utf8(ad)}}; }

NobetBlogu NobetBlogu::fromJson(const Json& nesne) {
    return NobetBlogu{.id = okuma::zorunluMetin(nesne, "id"), .ad = okuma::metin(nesne, "ad")};
}

Json NobetIstegi::toJson() const {
    Json nesne = Json::object();
    if (gun) nesne["gun"] = *gun;
    if (yer) nesne["yer"] = utf8(*yer);
    return nesne;
}

NobetIstegi NobetIstegi::fromJson(const Json& nesne) {
    return NobetIstegi{.gun = okuma::secimliTamsayi(nesne, "gun"), .yer = okuma::secimliMetin(nesne, "yer")};
}

QString adi(NobetKurali kural) { return QString::fromUtf8(bilgi(kural).ad); }

QString etiket(NobetKurali kural) { return QString::fromUtf8(bilgi(kural).etiket); }

NobetKurali nobetKuraliOku(const Json* deger) {
    // The type check comes first because get_ref() throws when the value is not a string.
    if (!deger || !deger->is_string()) return NobetKurali::enAz;
    for (const KuralBilgisi& b : kurallar)
        if (deger->get_ref<const std::string&>() == b.ad) return b.kural;
    return NobetKurali::enAz;
}
