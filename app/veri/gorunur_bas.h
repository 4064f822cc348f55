#pragma once

#include <QList>
#include <QString>
#include <algorithm>
#include <optional>
#include <type_traits>

// The head of a text that one line can ever show: the text itself up to `enFazla` characters, else
// that many and "…". Measuring and eliding a stored name of thousands of characters, on every cell
// and every paint, is what would cost; its head looks the same once cut.
inline constexpr qsizetype enUzunGorunen = 400;
QString gorunurBas(const QString& metin, qsizetype enFazla = enUzunGorunen);

// A name's key for the Turkish name order that lowers only the head a line can show: names sort by
// what the user reads, and only names whose heads tie are compared whole, lowered when first asked.
class GorunurSiraAnahtari {
public:
    explicit GorunurSiraAnahtari(const QString& metin);

    // As `trKarsilastir` does: negative when this one sorts first, 0 on a tie.
    int karsilastir(const GorunurSiraAnahtari& diger) const;

private:
    const QString& tami() const;

    QString metin_;
    QString bas_;  // the head, lowered
    mutable std::optional<QString> tam_;
};

// `kayitlar` ordered by `oncelik` of each, lowest first, and where that ties by name as
// `GorunurSiraAnahtari` orders them; stable, and each name's key made once rather than at every
// comparison.
template <class Kayit, class Oncelik>
QList<Kayit> adSirasiyla(const QList<Kayit>& kayitlar, Oncelik oncelik) {
    struct Sirali {
        std::invoke_result_t<Oncelik&, const Kayit&> once;
        GorunurSiraAnahtari anahtar;
        const Kayit* kayit;
    };
    QList<Sirali> sirali;
    sirali.reserve(kayitlar.size());
    for (const Kayit& k : kayitlar) sirali.append({oncelik(k), GorunurSiraAnahtari(k.ad), &k});
    std::stable_sort(sirali.begin(), sirali.end(), [](const Sirali& a, const Sirali& b) {
        return a.once != b.once ? a.once < b.once : a.anahtar.karsilastir(b.anahtar) < 0;
    });
    QList<Kayit> sonuc;
    sonuc.reserve(sirali.size());
    for (const Sirali& s : sirali) sonuc.append(*s.kayit);
    return sonuc;
}
