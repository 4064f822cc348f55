#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string_view>

#include "veri/hata.h"

// Only the declaration of the tree reaches the many files that include the records' headers; the
// sources that build or read a tree include <nlohmann/json.hpp> themselves.
using Json = nlohmann::ordered_json;

// How deeply arrays and objects may nest in a document that is read. Copying, writing and comparing a
// JSON tree recurse once per level, so a file nested thousands of levels deep would overflow the stack
// long after it was read; such a file is refused at reading instead. A school document is a handful of
// levels deep, a backup or export file two more.
constexpr int enDerinJson = 128;

// Decodes JSON text in time linear in its length. Throws VeriHatasi when the text is no JSON, nests deeper
// than `enDerin` levels or holds a number beyond the range of a double (1e400).
Json jsonOku(std::string_view metin, int enDerin = enDerinJson);
// The same, with none in place of the failure.
std::optional<Json> jsonCoz(std::string_view metin, int enDerin = enDerinJson);

// Decodes into `sonuc` as jsonOku does, telling a text that is no JSON, which throws VeriHatasi, from JSON
// that cannot be held (too deep, a number out of range), whose reason it answers; none when it was read.
std::optional<QString> tutulursaOku(std::string_view metin, Json& sonuc, int enDerin = enDerinJson);

// The reading rules that every record of the school document shares: an absent key and null are
// the same, a value of another type fails the whole document, a number read as an integer is cut
// toward zero (and held inside the range of int), a set drops duplicates, and keys that no reader
// names are ignored. Each reader takes the object and the key, so that its error can name the key.
namespace okuma {

// The value under the key, or nullptr when it is absent or null. Fails when `nesne` is no object.
const Json* deger(const Json& nesne, const char* anahtar);

void nesneOlmali(const Json& deger, const QString& ne);

QString zorunluMetin(const Json& nesne, const char* anahtar);
QString metin(const Json& nesne, const char* anahtar, const QString& varsayilan = {});
std::optional<QString> secimliMetin(const Json& nesne, const char* anahtar);

int zorunluTamsayi(const Json& nesne, const char* anahtar);
int tamsayi(const Json& nesne, const char* anahtar, int varsayilan);
std::optional<int> secimliTamsayi(const Json& nesne, const char* anahtar);
double gercek(const Json& nesne, const char* anahtar, double varsayilan);
bool mantiksal(const Json& nesne, const char* anahtar, bool varsayilan);

// A JSON number as an int: the fraction cut toward zero, values beyond int's range clamped.
int sayidanTamsayi(const Json& sayi);

// The list readers of the school model; `ne` names the value in the error text.
QStringList _strListe(const Json* deger, const QString& ne);
QList<int> _intListe(const Json* deger, const QString& ne);
std::set<int> kume(const Json& nesne, const char* anahtar);
QStringList metinListesi(const Json& nesne, const char* anahtar);
QList<int> tamsayiListesi(const Json& nesne, const char* anahtar);

// The elements of a list of objects under the key; empty when absent or null.
QList<const Json*> nesneListesi(const Json& nesne, const char* anahtar);
// The entries of a map (a JSON object) under the key; nullptr when absent or null.
const Json* harita(const Json& nesne, const char* anahtar);

[[noreturn]] void hata(const QString& mesaj);

// Runs `oku` and puts `yer` in front of the message of its failure, so that the message says
// where in the document it failed, e.g. "\"siniflar\" listesinin 3. öğesi: \"id\" eksik."
template <class Islev>
auto icinde(const QString& yer, Islev oku) -> decltype(oku()) {
    try {
        return oku();
    } catch (const VeriHatasi& e) {
        hata(yer + QStringLiteral(": ") + e.mesaj());
    }
}

}  // namespace okuma

// Writing helpers: the document holds UTF-8 text.
inline std::string utf8(const QString& metin) { return metin.toStdString(); }
Json metinDizisi(const QStringList& liste);
Json tamsayiDizisi(const QList<int>& liste);
Json tamsayiDizisi(const std::set<int>& kume);
