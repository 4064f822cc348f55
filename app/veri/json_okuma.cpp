/*
 * Turns JSON text into a tree and reads typed values out of the tree, with errors that name the
 * place. coz runs the library's event parser on a Kurucu, which writes each value straight into
 * the result; jsonOku, jsonCoz and tutulursaOku share it and differ in how they report a failure.
 * The keyed readers in okuma fetch their value through deger, check its type and throw through
 * turHatasi and hata. The functions at the end go the other way and build JSON arrays from lists
 * and sets.
 */
#include "veri/json_okuma.h"

#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

namespace {

enum class Sorun { yok, gecersiz, cokDerin, tasma };

// Past this many keys an object being built finds its keys through an index rather than by a scan.
constexpr std::size_t dizinEsigi = 32;

// One open container of the tree being built.
struct AcikKap {
    // Points into the parent container. It stays valid while this one is open, because new values
    // go only to the innermost container and the parent's storage can't move until this one is
    // closed.
    Json* deger;
    std::unordered_map<std::string, std::size_t> dizin;  // key to place, for a large object only

    // The place of the member `anahtar`: a key given twice keeps its first place and takes the later
    // value, as the library's own reader does.
    Json& uye(std::string anahtar) {
        Json::object_t& nesne = deger->get_ref<Json::object_t&>();
        // An empty index means that none was built yet. The first 32 different keys are found by
        // scanning; the next key after them fills the index, which is used from then on.
        if (dizin.empty() && nesne.size() < dizinEsigi) {
            for (auto& [k, v] : nesne)
                if (k == anahtar) return v;
        } else {
            if (dizin.empty())
                for (std::size_t i = 0; i < nesne.size(); ++i) dizin.emplace(nesne.begin()[i].first, i);
            // The place noted for a new key is the current size, which is where the append below
            // puts it. The key is copied here because it is still needed for that append.
            const auto [yer, yeni] = dizin.try_emplace(anahtar, nesne.size());
            if (!yeni) return nesne.begin()[yer->second].second;
        }
        // The ordered map's own insertion scans all keys for a duplicate. The key is known to be
        // new here, so appending to the underlying vector skips that scan and keeps large objects
        // linear.
        auto& sira = static_cast<Json::object_t::Container&>(nesne);
        return sira.emplace_back(std::move(anahtar), nullptr).second;
    }
};

// Builds the tree as the parser reads the text, counting the depth, so that the bound costs nothing per
// element: a container past it stops the reading before anything of it is built.
class Kurucu {
public:
    Kurucu(Json& kok, int enDerin) : kok_(kok), enDerin_(enDerin) {}

    bool null() { return koy(nullptr); }
    bool boolean(bool d) { return koy(d); }
    bool number_integer(Json::number_integer_t d) { return koy(d); }
    bool number_unsigned(Json::number_unsigned_t d) { return koy(d); }
    bool number_float(Json::number_float_t d, const Json::string_t&) { return koy(d); }
    bool string(Json::string_t& d) { return koy(std::move(d)); }
    bool binary(Json::binary_t& d) { return koy(Json::binary(std::move(d))); }
    bool start_object(std::size_t) { return ac(Json::value_t::object); }
    bool start_array(std::size_t) { return ac(Json::value_t::array); }
    // Makes the member at once, with null in it, and remembers its place; the value that follows
    // overwrites it. For {"a":1,"a":2} both keys lead to the same place, which ends up holding 2.
    bool key(Json::string_t& anahtar) {
        yer_ = &yigin_.back().uye(std::move(anahtar));
        return true;
    }
    bool end_object() { return kapat(); }
    bool end_array() { return kapat(); }
    // Returning false ends the parse. A refusal by ac doesn't come through here, so the reason set
    // there is kept.
    bool parse_error(std::size_t, const std::string& parca, const Json::exception& hata) {
        // 406: a number the text writes well but no double holds.
        sorun = hata.id == 406 ? Sorun::tasma : Sorun::gecersiz;
        tasanSayi = parca;
        return false;
    }

    Sorun sorun = Sorun::yok;
    std::string tasanSayi;

private:
    // Where the next value goes: the root, a new element of the open array, or the member just named.
    Json& hedef() {
        if (yigin_.empty()) return kok_;
        Json& ust = *yigin_.back().deger;
        // An open container that is no array is an object, and the parser reports a key before
        // each of its values, so yer_ is set by now.
        if (!ust.is_array()) return *yer_;
        Json::array_t& dizi = ust.get_ref<Json::array_t&>();
        return dizi.emplace_back();
    }

    template <class T>
    bool koy(T&& d) {
        hedef() = Json(std::forward<T>(d));
        return true;
    }

    bool ac(Json::value_t tur) {
        // Counts the containers already open: with a bound of 128 the 128th nested one is accepted
        // and the 129th refused. Plain values don't count as a level.
        if (yigin_.size() >= std::size_t(enDerin_)) {
            sorun = Sorun::cokDerin;
            return false;
        }
        // The place must be taken before the push, while the parent is still on top of the stack.
        Json& yeni = hedef();
        yeni = Json(tur);
        yigin_.push_back(AcikKap{&yeni, {}});
        return true;
    }

    bool kapat() {
        yigin_.pop_back();
        return true;
    }

    Json& kok_;
    const int enDerin_;
    std::vector<AcikKap> yigin_;
    // Good only for the value right after its key: the next key appended to the same object may
    // move the members.
    Json* yer_ = nullptr;
};

struct Cozum {
    Sorun sorun = Sorun::yok;
    std::string tasanSayi;
};

// Leaves either the whole tree in `sonuc` or null, never a part of one. The parser also refuses
// text left over after the first complete value.
Cozum coz(std::string_view metin, int enDerin, Json& sonuc) {
    Kurucu kurucu(sonuc, enDerin);
    if (Json::sax_parse(metin, &kurucu)) return {};
    sonuc = Json();
    // A parse that failed without giving a reason counts as invalid, so a failure is never taken
    // for success.
    return {kurucu.sorun == Sorun::yok ? Sorun::gecersiz : kurucu.sorun, std::move(kurucu.tasanSayi)};
}

QString sorunMetni(const Cozum& cozum, int enDerin) {
    switch (cozum.sorun) {
        case Sorun::yok:
        case Sorun::gecersiz:
            break;
        case Sorun::cokDerin:
            return QStringLiteral("JSON %1 düzeyden derin iç içe").arg(enDerin);
        case Sorun::tasma: {
            // The number as the file writes it, cut where a file of digits would make it endless.
            constexpr qsizetype enUzun = 40;
            QString sayi = QString::fromUtf8(cozum.tasanSayi);
            // A 1 followed by 400 zeros is thus shown as its first 40 characters and the ellipsis.
            if (sayi.size() > enUzun) sayi = sayi.left(enUzun) + u'…';
            return QStringLiteral("sayı okunabilecek sınırların dışında: ") + sayi;
        }
    }
    return QStringLiteral("geçerli JSON değil");
}

}  // namespace

Json jsonOku(std::string_view metin, int enDerin) {
    Json sonuc;
    const Cozum cozum = coz(metin, enDerin, sonuc);
    if (cozum.sorun != Sorun::yok) throw VeriHatasi(sorunMetni(cozum, enDerin));
    return sonuc;
}

std::optional<Json> jsonCoz(std::string_view metin, int enDerin) {
    Json sonuc;
    if (coz(metin, enDerin, sonuc).sorun != Sorun::yok) return std::nullopt;
    return sonuc;
}

std::optional<QString> tutulursaOku(std::string_view metin, Json& sonuc, int enDerin) {
    const Cozum cozum = coz(metin, enDerin, sonuc);
    // Only text that is no JSON throws; the two other reasons are returned as a message, and
    // `sonuc` is then null.
    if (cozum.sorun == Sorun::gecersiz) throw VeriHatasi(sorunMetni(cozum, enDerin));
    if (cozum.sorun == Sorun::yok) return std::nullopt;
    return sorunMetni(cozum, enDerin);
}

namespace okuma {

namespace {

QString tirnakli(const char* anahtar) {
    return QLatin1Char('"') + QString::fromUtf8(anahtar) + QLatin1Char('"');
}

// Puts the sentence together from the name of the value and the expected type: for the key id and
// "bir metin" it reads "id" bir metin olmalı.
[[noreturn]] void turHatasi(const QString& ne, const char* tur) {
    hata(ne + QLatin1Char(' ') + QString::fromUtf8(tur) + QStringLiteral(" olmalı."));
}

// Counts from one for the reader of the message: index 2 is named as the 3rd element.
QString elemanAdi(const QString& liste, qsizetype sira) {
    return liste + QStringLiteral(" listesinin %1. öğesi").arg(sira + 1);
}

// Needs a non-null pointer; the callers deal with an absent value first.
const Json& liste(const Json* deger, const QString& ne) {
    if (!deger->is_array()) turHatasi(ne, "bir liste");
    return *deger;
}

}  // namespace

void hata(const QString& mesaj) { throw VeriHatasi(mesaj); }

void nesneOlmali(const Json& deger, const QString& ne) {
    if (!deger.is_object()) turHatasi(ne, "bir nesne");
}

// The pointer leads into `nesne` itself, so it must not be used once that tree is changed or
// destroyed. A `nesne` of another type throws here, which covers the readers that start with this
// call.
const Json* deger(const Json& nesne, const char* anahtar) {
    nesneOlmali(nesne, QStringLiteral("Kayıt"));
    const auto yer = nesne.find(anahtar);
    if (yer == nesne.end() || yer->is_null()) return nullptr;
    return &*yer;
}

// Only an absent or null value is missing; an empty string is accepted and returned. hata doesn't
// return, so the dereference is reached only with a value.
QString zorunluMetin(const Json& nesne, const char* anahtar) {
    const std::optional<QString> metin = secimliMetin(nesne, anahtar);
    if (!metin) hata(tirnakli(anahtar) + QStringLiteral(" eksik."));
    return *metin;
}

// The default stands in for an absent or null value only. A value of the wrong type still throws,
// and the same holds for the other readers that take a default.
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
    // Must come before the signed test, which is also true for unsigned numbers: a value above the
    // signed 64-bit range would turn negative there and be clamped to the wrong end. 3000000000
    // becomes 2147483647.
    if (sayi.is_number_unsigned()) return int(std::min<std::uint64_t>(sayi.get<std::uint64_t>(), INT_MAX));
    if (sayi.is_number_integer())
        return int(std::clamp<std::int64_t>(sayi.get<std::int64_t>(), INT_MIN, INT_MAX));
    // Converting a double that int can't hold is undefined, so the bounds are applied while it is
    // still a double, and NaN, which no clamp can bring into range, becomes 0. -2.7 gives -2 and
    // 1e300 gives INT_MAX.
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

// Accepts the null pointer that deger gives for an absent key and answers an empty list. A single
// element of another type fails the whole list instead of being left out.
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
        // Elements follow the same rule as single numbers, so [1.9, 2] reads as 1 and 2.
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

// The order in the document is lost: [3, 1, 3] gives 1 and 3, ascending.
std::set<int> kume(const Json& nesne, const char* anahtar) {
    const QList<int> liste = tamsayiListesi(nesne, anahtar);
    return std::set<int>(liste.begin(), liste.end());
}

// Hands out pointers to the elements instead of copies, so the tree must outlive the list and stay
// unchanged while it is used.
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
    // Starting from an explicit array makes an empty list come out as []; a default Json would
    // stay null.
    Json dizi = Json::array();
    for (const QString& metin : liste) dizi.push_back(utf8(metin));
    return dizi;
}

Json tamsayiDizisi(const QList<int>& liste) {
    Json dizi = Json::array();
    for (int sayi : liste) dizi.push_back(sayi);
    return dizi;
}

// A set is walked in ascending order, so equal sets give equal arrays.
Json tamsayiDizisi(const std::set<int>& kume) {
    Json dizi = Json::array();
    for (int sayi : kume) dizi.push_back(sayi);
    return dizi;
}
