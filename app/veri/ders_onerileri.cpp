/*
 * Sorts lesson names, ranks teachers for a lesson and checks a split against the week. Nothing is
 * kept between calls. The teacher pointers lead into the `okul` passed in, so they must not
 * outlive it or a change to its teachers.
 */
#include "veri/ders_onerileri.h"

#include <QSet>
#include <algorithm>

#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/sozluk.h"

namespace {

constexpr qsizetype enFazlaOneri = 6;

// `ad` must come trimmed, in Turkish lower case and not empty: every branch contains the empty
// string and would fit.
bool bransUyar(const QString& ad, const QString& brans) {
    const QString b = trKucuk(brans.trimmed());
    if (b.isEmpty()) return false;
    // The four-letter start catches different endings: branch "tarihçi" fits "tarihi eserler"
    // through "tari", though neither contains the other. A shorter branch fits by containment
    // alone.
    return ad.contains(b) || b.contains(ad) || (b.size() >= 4 && ad.startsWith(b.left(4)));
}

}  // namespace

QStringList dersAdiOnerileri(const Okul& okul) {
    QStringList adlar = sozluktekiDersAdlari();
    for (const Ders& d : okul.dersler) adlar << d.ad;
    adlar.removeDuplicates();
    std::stable_sort(adlar.begin(), adlar.end(),
                     [](const QString& a, const QString& b) { return trKarsilastir(a, b) < 0; });
    return adlar;
}

QList<const Ogretmen*> onerilenOgretmenler(const Okul& okul, const QString& dersAdi,
                                           const QStringList& haric) {
    const QString ad = trKucuk(dersAdi.trimmed());
    if (ad.isEmpty()) return {};
    QList<std::pair<int, const Ogretmen*>> adaylar;
    for (const Ogretmen& o : okul.ogretmenler)
        if (!haric.contains(o.id) && bransUyar(ad, o.brans)) adaylar.append({okul.ogretmenSaati(o.id), &o});
    // Stable, so teachers with equal hours keep the school's order.
    std::stable_sort(adaylar.begin(), adaylar.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<const Ogretmen*> sonuc;
    // `first` needs a count within the list, hence the smaller of the two.
    for (const auto& aday : adaylar.first(std::min(adaylar.size(), enFazlaOneri))) sonuc.append(aday.second);
    return sonuc;
}

std::optional<QString> dagilimDenetle(const QList<int>& bloklar, int gunSayisi, int gunlukSaat) {
    if (bloklar.isEmpty()) return QStringLiteral("Bölünüşü yazın, ör. 2+2+1");
    // With 5 days of 4 hours, 2+2+1 passes, six blocks fail here and a single block of 5 fails
    // below.
    if (bloklar.size() > gunSayisi)
        return QStringLiteral("En fazla %1 parça olabilir (her parça ayrı güne konur).").arg(gunSayisi);
    if (std::ranges::any_of(bloklar, [gunlukSaat](int b) { return b > gunlukSaat; }))
        return QStringLiteral("Bir parça günde %1 saatten uzun olamaz.").arg(gunlukSaat);
    return std::nullopt;
}
