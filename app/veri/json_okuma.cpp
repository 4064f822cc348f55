#include "veri/json_okuma.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

enum class Cozum { tamam, gecersiz, cokDerin };

Cozum coz(std::string_view metin, int enDerin, Json& sonuc) {
    bool cokDerin = false;
    // A container past the bound is dropped as the parser meets it, so its contents are never built.
    sonuc = Json::parse(
        metin,
        [&](int derinlik, Json::parse_event_t olay, Json&) {
            const bool kapAcilir =
                olay == Json::parse_event_t::object_start || olay == Json::parse_event_t::array_start;
            if (kapAcilir && derinlik >= enDerin) cokDerin = true;
            return !cokDerin;
        },
        false);
    if (cokDerin) return Cozum::cokDerin;
    return sonuc.is_discarded() ? Cozum::gecersiz : Cozum::tamam;
}

}  // namespace

Json jsonOku(std::string_view metin, int enDerin) {
    Json sonuc;
    switch (coz(metin, enDerin, sonuc)) {
        case Cozum::tamam:
            return sonuc;
        case Cozum::gecersiz:
            throw VeriHatasi(QStringLiteral("geçerli JSON değil"));
        case Cozum::cokDerin:
            break;
    }
    throw VeriHatasi(QStringLiteral("JSON %1 düzeyden derin iç içe").arg(enDerin));
}

std::optional<Json> jsonCoz(std::string_view metin, int enDerin) {
    Json sonuc;
    if (coz(metin, enDerin, sonuc) != Cozum::tamam) return std::nullopt;
    return sonuc;
}

namespace okuma {

namespace {

QString tirnakli(const char* anahtar) {
    return QLatin1Char('"') + QString::fromUtf8(anahtar) + QLatin1Char('"');
}

[[noreturn]] void turHatasi(const QString& ne, const char* tur) {
    hata(ne + QLatin1Char(' ') + QString::fromUtf8(tur) + QStringLiteral(" olmalı."));
}

QString elemanAdi(const QString& liste, qsizetype sira) {
    return liste + QStringLiteral(" listesinin %1. öğesi").arg(sira + 1);
}

const Json& liste(const Json* deger, const QString& ne) {
    if (!deger->is_array()) turHatasi(ne, "bir liste");
    return *deger;
}

}  // namespace

void hata(const QString& mesaj) { throw VeriHatasi(mesaj); }

void nesneOlmali(const Json& deger, const QString& ne) {
    if (!deger.is_object()) turHatasi(ne, "bir nesne");
}

const Json* deger(const Json& nesne, const char* anahtar) {
    nesneOlmali(nesne, QStringLiteral("Kayıt"));
    const auto yer = nesne.find(anahtar);
    if (yer == nesne.end() || yer->is_null()) return nullptr;
    return &*yer;
}

QString zorunluMetin(const Json& nesne, const char* anahtar) {
    const std::optional<QString> metin = secimliMetin(nesne, anahtar);
    if (!metin) hata(tirnakli(anahtar) + QStringLiteral(" eksik."));
    return *metin;
}

QString metin(const Json& nesne, const char* anahtar, const QString& varsayilan) {
    return secimliMetin(nesne, anahtar).value_or(varsayilan);
}

std::optional<QString> secimliMetin(const Json& nesne, const char* anahtar) {
    const Json* d = deger(nesne, anahtar);
    if (!d) return std::nullopt;
    if (!d->is_string()) turHatasi(tirnakli(anahtar), "bir metin");
    return QString::fromStdString(d->get_ref<const std::string&>());
}

int sayidanTamsayi(const Json& sayi) {
    if (sayi.is_number_unsigned()) return int(std::min<std::uint64_t>(sayi.get<std::uint64_t>(), INT_MAX));
    if (sayi.is_number_integer())
        return int(std::clamp<std::int64_t>(sayi.get<std::int64_t>(), INT_MIN, INT_MAX));
    const double gercek = std::trunc(sayi.get<double>());
    if (std::isnan(gercek)) return 0;
    return int(std::clamp(gercek, double(INT_MIN), double(INT_MAX)));
}

int zorunluTamsayi(const Json& nesne, const char* anahtar) {
    const std::optional<int> sayi = secimliTamsayi(nesne, anahtar);
    if (!sayi) hata(tirnakli(anahtar) + QStringLiteral(" eksik."));
    return *sayi;
}

int tamsayi(const Json& nesne, const char* anahtar, int varsayilan) {
    return secimliTamsayi(nesne, anahtar).value_or(varsayilan);
}

std::optional<int> secimliTamsayi(const Json& nesne, const char* anahtar) {
    const Json* d = deger(nesne, anahtar);
    if (!d) return std::nullopt;
    if (!d->is_number()) turHatasi(tirnakli(anahtar), "bir sayı");
    return sayidanTamsayi(*d);
}

double gercek(const Json& nesne, const char* anahtar, double varsayilan) {
    const Json* d = deger(nesne, anahtar);
    if (!d) return varsayilan;
    if (!d->is_number()) turHatasi(tirnakli(anahtar), "bir sayı");
    return d->get<double>();
}

bool mantiksal(const Json& nesne, const char* anahtar, bool varsayilan) {
    const Json* d = deger(nesne, anahtar);
    if (!d) return varsayilan;
    if (!d->is_boolean()) turHatasi(tirnakli(anahtar), "true ya da false");
    return d->get<bool>();
}

QStringList _strListe(const Json* deger, const QString& ne) {
    QStringList sonuc;
    if (!deger) return sonuc;
    const Json& dizi = liste(deger, ne);
    for (std::size_t i = 0; i < dizi.size(); ++i) {
        if (!dizi[i].is_string()) turHatasi(elemanAdi(ne, qsizetype(i)), "bir metin");
        sonuc.append(QString::fromStdString(dizi[i].get_ref<const std::string&>()));
    }
    return sonuc;
}

QList<int> _intListe(const Json* deger, const QString& ne) {
    QList<int> sonuc;
    if (!deger) return sonuc;
    const Json& dizi = liste(deger, ne);
    for (std::size_t i = 0; i < dizi.size(); ++i) {
        if (!dizi[i].is_number()) turHatasi(elemanAdi(ne, qsizetype(i)), "bir sayı");
        sonuc.append(sayidanTamsayi(dizi[i]));
    }
    return sonuc;
}

QStringList metinListesi(const Json& nesne, const char* anahtar) {
    return _strListe(deger(nesne, anahtar), tirnakli(anahtar));
}

QList<int> tamsayiListesi(const Json& nesne, const char* anahtar) {
    return _intListe(deger(nesne, anahtar), tirnakli(anahtar));
}

std::set<int> kume(const Json& nesne, const char* anahtar) {
    const QList<int> liste = tamsayiListesi(nesne, anahtar);
    return std::set<int>(liste.begin(), liste.end());
}

QList<const Json*> nesneListesi(const Json& nesne, const char* anahtar) {
    QList<const Json*> sonuc;
    const Json* d = deger(nesne, anahtar);
    if (!d) return sonuc;
    const QString ne = tirnakli(anahtar);
    const Json& dizi = liste(d, ne);
    for (std::size_t i = 0; i < dizi.size(); ++i) {
        if (!dizi[i].is_object()) turHatasi(elemanAdi(ne, qsizetype(i)), "bir nesne");
        sonuc.append(&dizi[i]);
    }
    return sonuc;
}

const Json* harita(const Json& nesne, const char* anahtar) {
    const Json* d = deger(nesne, anahtar);
    if (d) nesneOlmali(*d, tirnakli(anahtar));
    return d;
}

}  // namespace okuma

Json metinDizisi(const QStringList& liste) {
    Json dizi = Json::array();
    for (const QString& metin : liste) dizi.push_back(utf8(metin));
    return dizi;
}

Json tamsayiDizisi(const QList<int>& liste) {
    Json dizi = Json::array();
    for (int sayi : liste) dizi.push_back(sayi);
    return dizi;
}

Json tamsayiDizisi(const std::set<int>& kume) {
    Json dizi = Json::array();
    for (int sayi : kume) dizi.push_back(sayi);
    return dizi;
}
