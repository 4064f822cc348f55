#include "veri/parcali_json.h"

#include <unordered_map>

// Where the values of one object stand in the text, found in one pass that builds nothing and does not
// recurse. It checks only the shape it needs; every piece it finds is parsed afterwards, and the rest with
// null in place of the pieces, so a text that is no JSON fails there.
namespace {
namespace konum {

constexpr std::size_t yok = std::string_view::npos;

struct Aralik {
    std::size_t bas;
    std::size_t son;  // one past the last character
};

struct Uye {
    Aralik anahtar;
    Aralik deger;
};

bool bosluk(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::size_t boslukAtla(std::string_view m, std::size_t i) {
    while (i < m.size() && bosluk(m[i])) ++i;
    return i;
}

// One past the quote that closes the string opening at `i`.
std::size_t metinSonu(std::string_view m, std::size_t i) {
    for (++i; i < m.size(); ++i) {
        if (m[i] == '\\')
            ++i;
        else if (m[i] == '"')
            return i + 1;
    }
    return yok;
}

// One past the value that begins at `i`.
std::size_t degerSonu(std::string_view m, std::size_t i) {
    std::size_t derinlik = 0;
    for (;;) {
        i = boslukAtla(m, i);
        if (i >= m.size()) return yok;
        const char c = m[i];
        if (c == '{' || c == '[') {
            ++derinlik;
            ++i;
            continue;
        }
        if (c == '}' || c == ']') {
            if (derinlik == 0) return yok;
            --derinlik;
            ++i;
        } else if (c == ',' || c == ':') {
            if (derinlik == 0) return yok;
            ++i;
            continue;
        } else if (c == '"') {
            i = metinSonu(m, i);
            if (i == yok) return yok;
        } else {
            while (i < m.size() && !bosluk(m[i]) && std::string_view(",:[]{}\"").find(m[i]) == yok) ++i;
        }
        if (derinlik == 0) return i;
    }
}

// The members of the object whose brace opens at `i`.
std::optional<QList<Uye>> uyeler(std::string_view m, std::size_t i) {
    QList<Uye> liste;
    i = boslukAtla(m, i + 1);
    if (i < m.size() && m[i] == '}') return liste;
    for (;;) {
        if (i >= m.size() || m[i] != '"') return std::nullopt;
        const std::size_t anahtarSonu = metinSonu(m, i);
        if (anahtarSonu == yok) return std::nullopt;
        const std::size_t ikiNokta = boslukAtla(m, anahtarSonu);
        if (ikiNokta >= m.size() || m[ikiNokta] != ':') return std::nullopt;
        const std::size_t degerBasi = boslukAtla(m, ikiNokta + 1);
        const std::size_t son = degerSonu(m, degerBasi);
        if (son == yok) return std::nullopt;
        liste << Uye{{i, anahtarSonu}, {degerBasi, son}};
        i = boslukAtla(m, son);
        if (i < m.size() && m[i] == '}') return liste;
        if (i >= m.size() || m[i] != ',') return std::nullopt;
        i = boslukAtla(m, i + 1);
    }
}

std::string_view parca(std::string_view m, Aralik a) { return m.substr(a.bas, a.son - a.bas); }

// The key's text, its escapes undone; none when it is no string.
std::optional<std::string> anahtarMetni(std::string_view m, Aralik a) {
    const std::string_view yazi = parca(m, a);
    if (yazi.find('\\') == yok) return std::string(yazi.substr(1, yazi.size() - 2));
    const std::optional<Json> cozulen = jsonCoz(yazi, 1);
    if (!cozulen || !cozulen->is_string()) return std::nullopt;
    return cozulen->get<std::string>();
}

// The members of the object under `anahtar` in the top-level object (the last such member, as the reader
// keeps it); empty when it is no object; none when the text is not shaped so, and is then read whole.
std::optional<QList<Uye>> ayriUyeler(std::string_view m, std::string_view anahtar) {
    const std::size_t bas = boslukAtla(m, 0);
    if (bas >= m.size() || m[bas] != '{') return std::nullopt;
    const std::optional<QList<Uye>> ust = uyeler(m, bas);
    if (!ust) return std::nullopt;
    std::optional<Aralik> hedef;
    for (const Uye& uye : *ust)
        if (anahtarMetni(m, uye.anahtar) == anahtar) hedef = uye.deger;
    if (!hedef || m[hedef->bas] != '{') return QList<Uye>{};
    return uyeler(m, hedef->bas);
}

}  // namespace konum
}  // namespace

ParcaliBelge parcaliOku(std::string_view metin, std::string_view anahtar) {
    ParcaliBelge sonuc;
    const std::optional<QList<konum::Uye>> uyeler = konum::ayriUyeler(metin, anahtar);
    if (!uyeler || uyeler->isEmpty()) {
        sonuc.belge = jsonOku(metin);
        return sonuc;
    }
    std::string iskelet;
    std::size_t onceki = 0;
    for (const konum::Uye& uye : *uyeler) {
        iskelet.append(metin.substr(onceki, uye.deger.bas - onceki)).append("null");
        onceki = uye.deger.son;
    }
    iskelet.append(metin.substr(onceki));
    sonuc.belge = jsonOku(iskelet);

    std::unordered_map<std::string, qsizetype> sira;
    for (const konum::Uye& uye : *uyeler) {
        AyriDeger ayri{*konum::anahtarMetni(metin, uye.anahtar), konum::parca(metin, uye.deger), {}, {}};
        Json deger;
        if (std::optional<QString> neden = tutulursaOku(ayri.metin, deger))
            ayri.hata = std::move(*neden);
        else
            ayri.deger = std::move(deger);
        const auto [yer, yeni] = sira.try_emplace(ayri.anahtar, sonuc.parcalar.size());
        if (yeni)
            sonuc.parcalar << std::move(ayri);
        else
            sonuc.parcalar[yer->second] = std::move(ayri);
    }
    return sonuc;
}
