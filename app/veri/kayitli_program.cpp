/*
 * Converts a stored timetable to JSON and back. toJson and fromJson handle the figures, and
 * yerlesimYaz and yerlesimOku handle each placement under one-letter keys. Both directions must
 * name the same keys: the reader ignores an unknown key and fills most absent ones with a default,
 * so a key renamed on one side would lose its value without an error.
 */
#include "veri/kayitli_program.h"

#include <nlohmann/json.hpp>

namespace {

Json yerlesimYaz(const tevrine_motor::Yerlesim& y) {
    Json nesne = {{"d", y.ders}, {"b", y.blok}, {"g", y.gun}, {"s", y.saat}, {"u", y.uzunluk}};
    // The room is written only when there is one, and the reader leaves it unset when the key is
    // absent.
    if (y.oda) nesne["o"] = *y.oda;
    return nesne;
}

tevrine_motor::Yerlesim yerlesimOku(const Json& nesne) {
    tevrine_motor::Yerlesim y;
    y.ders = utf8(okuma::zorunluMetin(nesne, "d"));
    y.blok = okuma::zorunluTamsayi(nesne, "b");
    y.gun = okuma::zorunluTamsayi(nesne, "g");
    y.saat = okuma::zorunluTamsayi(nesne, "s");
    y.uzunluk = okuma::zorunluTamsayi(nesne, "u");
    if (const std::optional<QString> oda = okuma::secimliMetin(nesne, "o")) y.oda = utf8(*oda);
    return y;
}

// An absent date, or text that Zaman::coz can't read, becomes the current time and doesn't fail
// the record; a value that is no string still throws.
Zaman tarihOku(const Json& nesne, const char* anahtar) {
    const std::optional<QString> metin = okuma::secimliMetin(nesne, anahtar);
    if (!metin) return Zaman::simdi();
    return Zaman::coz(*metin).value_or(Zaman::simdi());
}

}  // namespace

Json KayitliProgram::toJson() const {
    Json nesne = {{"tarih", utf8(tarih.yazi())},
                  {"imza", utf8(imza)},
                  {"tohum", tohum},
                  {"sureMs", sureMs},
                  {"kesinIhlal", kesinIhlal},
                  {"hatalar", metinDizisi(hatalar)},
                  {"ogretmenBasinaBosluk", ogretmenBasinaBosluk},
                  {"enCokBosluk", enCokBosluk},
                  {"tekSaatlikGun", tekSaatlikGun},
                  {"bosGunIsteyen", bosGunIsteyen},
                  {"bosGunVerilen", bosGunVerilen}};
    // Written only when true, since the reader takes an absent key as false.
    if (elle) nesne["elle"] = true;
    Json yerler = Json::array();
    for (const tevrine_motor::Yerlesim& y : yerlesim) yerler.push_back(yerlesimYaz(y));
    nesne["yerlesim"] = std::move(yerler);
    return nesne;
}

KayitliProgram KayitliProgram::fromJson(const Json& nesne) {
    // Checked first so that the error says "Program"; the readers below would call the value
    // "Kayıt".
    okuma::nesneOlmali(nesne, QStringLiteral("Program"));
    KayitliProgram program{.tarih = tarihOku(nesne, "tarih"),
                           .imza = okuma::metin(nesne, "imza"),
                           .tohum = okuma::tamsayi(nesne, "tohum", 1),
                           .sureMs = okuma::tamsayi(nesne, "sureMs", 0),
                           .kesinIhlal = okuma::tamsayi(nesne, "kesinIhlal", 0),
                           .hatalar = okuma::metinListesi(nesne, "hatalar"),
                           .ogretmenBasinaBosluk = okuma::gercek(nesne, "ogretmenBasinaBosluk", 0),
                           .enCokBosluk = okuma::tamsayi(nesne, "enCokBosluk", 0),
                           .tekSaatlikGun = okuma::tamsayi(nesne, "tekSaatlikGun", 0),
                           .bosGunIsteyen = okuma::tamsayi(nesne, "bosGunIsteyen", 0),
                           .bosGunVerilen = okuma::tamsayi(nesne, "bosGunVerilen", 0),
                           .yerlesim = {},
                           .elle = okuma::mantiksal(nesne, "elle", false)};
    const QList<const Json*> yerler = okuma::nesneListesi(nesne, "yerlesim");
    for (qsizetype i = 0; i < yerler.size(); ++i) {
        // A placement has no defaults apart from the room, so one bad entry fails the whole
        // timetable. The wrapper adds its place: a second entry without "g" gives "yerlesim"
        // listesinin 2. öğesi: "g" eksik.
        program.yerlesim.push_back(
            okuma::icinde(QStringLiteral("\"yerlesim\" listesinin %1. öğesi").arg(i + 1),
                          [&] { return yerlesimOku(*yerler[i]); }));
    }
    return program;
}
