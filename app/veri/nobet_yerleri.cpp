/*
 * Derives a floor rank from a post's name and uses it to check, sort and extend the post list;
 * below that, it applies whole edits to a school's posts and blocks. Ranks are not stored but
 * worked out from the name whenever needed, so a renamed post may rank differently at once.
 * Sorting and inserting look only at posts with the same block value, where having no block is a
 * value like any other. The edits also keep block references, roster cells and requests in step
 * with the lists.
 */
#include "veri/nobet_yerleri.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <vector>

#include "veri/metin.h"
#include "veri/okul.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 enBuyuk = std::numeric_limits<qint64>::max();
// Lifts numbered floors above the fixed ranks 0 to 2: floor 0 ranks 10 and floor 1 ranks 11.
constexpr qint64 katPayi = 10;

// The floor number's rank; saturates instead of overflowing.
qint64 katNumarasiSirasi(QStringView rakamlar) {
    qint64 deger = 0;
    for (const QChar c : rakamlar) {
        const int rakam = c.digitValue();
        // Tested before multiplying, because signed overflow would be undefined; the last line
        // guards the added offset in the same way.
        if (deger > (enBuyuk - rakam) / 10) return enBuyuk;
        deger = deger * 10 + rakam;
    }
    return deger > enBuyuk - katPayi ? enBuyuk : deger + katPayi;
}

// Expects a name already in lower case, since the patterns look for "kat". The number-first
// pattern is tried first: "2. kat 5" gives floor 2 and rank 12, while "kat 5" gives 15.
std::optional<qint64> numaraliKat(const QString& ad) {
    // Without Unicode properties \d and \s stay ASCII, so every digit has a value.
    static const QRegularExpression numaraOnce(u"(\\d+)\\s*\\.?\\s*kat"_s);
    static const QRegularExpression katOnce(u"kat\\s*(\\d+)"_s);
    for (const QRegularExpression* desen : {&numaraOnce, &katOnce}) {
        const QRegularExpressionMatch eslesme = desen->match(ad);
        if (eslesme.hasMatch()) return katNumarasiSirasi(eslesme.capturedView(1));
    }
    return std::nullopt;
}

// Floors from 990 up reach rank 1000 and so count as unranked; 989, with rank 999, is the last one
// treated as a floor.
bool katli(qint64 sira) { return sira < katDisiSira; }

std::vector<qint64> siralar(const QList<NobetYeri>& yerler) {
    std::vector<qint64> sonuc;
    sonuc.reserve(yerler.size());
    for (const NobetYeri& yer : yerler) sonuc.push_back(nobetYeriSirasi(yer.ad));
    return sonuc;
}

// The distinct block values of the posts, in order of first appearance.
QList<std::optional<QString>> bloklar(const QList<NobetYeri>& yerler) {
    QList<std::optional<QString>> sonuc;
    for (const NobetYeri& yer : yerler)
        if (!sonuc.contains(yer.blok)) sonuc.append(yer.blok);
    return sonuc;
}

}  // namespace

qint64 nobetYeriSirasi(const QString& ad) {
    // The order of the tests decides names that fit several: "1. Bodrum Kat" ranks 1 as a
    // basement, not 11 as a first floor. Lower-casing comes first because all the words compared
    // are in lower case.
    const QString n = trKucuk(ad);
    if (n.contains(u"giriş"_s)) return 0;
    if (n.contains(u"bodrum"_s)) return 1;
    if (n.contains(u"zemin"_s)) return 2;
    if (const std::optional<qint64> kat = numaraliKat(n)) return *kat;
    if (n.contains(u"çatı"_s) || n.contains(u"teras"_s)) return 500;
    return katDisiSira;
}

bool katlarSirali(const QList<NobetYeri>& yerler) {
    QList<std::pair<std::optional<QString>, qint64>> sonSiralar;  // block -> its last floor rank
    for (const NobetYeri& yer : yerler) {
        const qint64 sira = nobetYeriSirasi(yer.ad);
        // Unranked posts neither break the order nor reset it: ranks 12, 1000, 11 in one block are
        // still out of order. Equal ranks are accepted.
        if (!katli(sira)) continue;
        const auto onceki = std::find_if(sonSiralar.begin(), sonSiralar.end(),
                                         [&](const auto& kayit) { return kayit.first == yer.blok; });
        if (onceki == sonSiralar.end()) {
            sonSiralar.append({yer.blok, sira});
            continue;
        }
        if (sira < onceki->second) return false;
        onceki->second = sira;
    }
    return true;
}

void katlariSirala(QList<NobetYeri>& yerler) {
    // Taken once, before anything moves. Each round writes only to its own block's positions, so
    // the ranks of blocks still to come stay matched to their indices.
    const std::vector<qint64> sira = siralar(yerler);
    for (const std::optional<QString>& blok : bloklar(yerler)) {
        std::vector<qsizetype> konumlar;
        for (qsizetype i = 0; i < yerler.size(); ++i)
            if (yerler[i].blok == blok && katli(sira[std::size_t(i)])) konumlar.push_back(i);
        std::vector<qsizetype> yeniSira = konumlar;
        // Sorts positions, not posts: ranks 12, 1000, 0, 11 at positions 0 to 3 give the order 2,
        // 3, 0, and the list ends up as 0, 1000, 11, 12.
        std::stable_sort(yeniSira.begin(), yeniSira.end(), [&](qsizetype a, qsizetype b) {
            return sira[std::size_t(a)] < sira[std::size_t(b)];
        });
        // Copied out first, since writing straight into the list would overwrite posts that are
        // still to be read.
        QList<NobetYeri> sirali;
        for (const qsizetype i : yeniSira) sirali.append(yerler[i]);
        for (std::size_t k = 0; k < konumlar.size(); ++k) yerler[konumlar[k]] = sirali[qsizetype(k)];
    }
}

void nobetYeriEkle(QList<NobetYeri>& yerler, const NobetYeri& yeni) {
    const std::vector<qint64> sira = siralar(yerler);
    std::vector<qsizetype> konumlar;
    for (qsizetype i = 0; i < yerler.size(); ++i)
        if (yerler[i].blok == yeni.blok) konumlar.push_back(i);
    if (konumlar.empty()) {
        yerler.append(yeni);
        return;
    }
    const qint64 r = nobetYeriSirasi(yeni.ad);
    // Unranked, including floors ranked beyond the floor ranks: after the block's last post.
    if (!katli(r)) {
        yerler.insert(konumlar.back() + 1, yeni);
        return;
    }
    // Searched from the back, so a new post follows existing ones of equal rank. With ranks 0, 11,
    // 1000, 13 a new rank 12 goes right after the 11; unranked posts never match, because r is
    // below 1000 here.
    const auto onundeki = std::find_if(konumlar.rbegin(), konumlar.rend(),
                                       [&](qsizetype i) { return sira[std::size_t(i)] <= r; });
    if (onundeki != konumlar.rend()) {
        yerler.insert(*onundeki + 1, yeni);
        return;
    }
    // The new post ranks below every floor of its block: it goes before the first of them, or
    // before the block's first post if none is ranked.
    const auto ilkKatli = std::find_if(konumlar.begin(), konumlar.end(),
                                       [&](qsizetype i) { return katli(sira[std::size_t(i)]); });
    yerler.insert(ilkKatli != konumlar.end() ? *ilkKatli : konumlar.front(), yeni);
}

void nobetYerleriniYaz(Okul& okul, const QList<NobetYeri>& yeniler) {
    QList<NobetYeri>& yerler = okul.nobetYerleri;
    for (const NobetYeri& yeni : yeniler) {
        const auto eski =
            std::find_if(yerler.begin(), yerler.end(), [&](const NobetYeri& y) { return y.id == yeni.id; });
        if (eski != yerler.end() && eski->blok == yeni.blok) {
            *eski = yeni;
            continue;
        }
        // Removed before the insertion, so that the post is not found twice; the iterator is
        // invalid from here on.
        if (eski != yerler.end()) yerler.erase(eski);
        nobetYeriEkle(yerler, yeni);
    }
}

void nobetBloguEkle(Okul& okul, const NobetBlogu& blok) {
    // Must be tested before the append, after which the list is never empty.
    if (okul.nobetBloklari.isEmpty())
        for (NobetYeri& yer : okul.nobetYerleri) yer.blok = blok.id;
    okul.nobetBloklari.append(blok);
}

void nobetBloguKaldir(Okul& okul, const QString& id) {
    okul.nobetBloklari.removeIf([&](const NobetBlogu& b) { return b.id == id; });
    // Read after the removal. When the last block goes, posts that name some unknown block are
    // cleared too.
    const bool blokKalmadi = okul.nobetBloklari.isEmpty();
    for (NobetYeri& yer : okul.nobetYerleri)
        if (blokKalmadi || yer.blok == id) yer.blok.reset();
}

void nobetYeriSil(Okul& okul, const QString& id) {
    okul.nobetYerleri.removeIf([&](const NobetYeri& y) { return y.id == id; });
    // Every day's duty key of the post ends so, days beyond the week included.
    const QString son = QLatin1Char('#') + id;
    // The leading '#' makes the whole id match: removing "a1" leaves the key "0#ba1" alone.
    for (const QString& anahtar : okul.nobet.anahtarlar())
        if (anahtar.endsWith(son)) okul.nobet.sil(anahtar);
    for (auto& [ogretmen, istek] : okul.nobetIstekli)
        if (istek.yer == id) istek.yer.reset();
}
