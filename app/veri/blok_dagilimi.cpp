#include "veri/blok_dagilimi.h"

#include <QStringView>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "veri/anahtarlar.h"

namespace {

constexpr int enFazlaHaftalikSaat = enFazlaGun * enFazlaSaat;

constexpr qsizetype enFazlaAday = 400;
constexpr qsizetype enFazlaAlternatif = 5;

// Candidate splits in non-increasing order whose largest part exceeds the smallest by 2 at most.
// Branches that cannot end in such a split are cut; that leaves the candidates and their order
// as a full search would give them, at a fraction of its cost.
class Uretici {
public:
    Uretici(int gunSayisi, int enBuyukParca) : gunSayisi_(gunSayisi), enBuyukParca_(enBuyukParca) {}

    QList<QList<int>> uret(int saat) {
        uret(saat, std::min(saat, enBuyukParca_));
        return std::move(adaylar_);
    }

private:
    void uret(int kalan, int enBuyuk) {
        if (adaylar_.size() > enFazlaAday) return;
        if (kalan == 0) {
            if (!parcalar_.isEmpty() && parcalar_.first() - parcalar_.last() <= 2) adaylar_.append(parcalar_);
            return;
        }
        if (parcalar_.size() >= gunSayisi_) return;
        const qint64 bosYer = gunSayisi_ - parcalar_.size() - 1;
        for (int parca = std::min(enBuyuk, kalan); parca >= 1; --parca) {
            if (!parcalar_.isEmpty() && parca < parcalar_.first() - 2) break;
            if (kalan - parca > parca * bosYer) break;
            parcalar_.append(parca);
            uret(kalan - parca, parca);
            parcalar_.removeLast();
        }
    }

    const qsizetype gunSayisi_;
    const int enBuyukParca_;
    QList<int> parcalar_;
    QList<QList<int>> adaylar_;
};

bool ayiriciMi(QChar c) { return c == u'+' || c == u',' || c == u';' || c.isSpace(); }

}  // namespace

QList<int> varsayilanDagilim(int saat, int gunSayisi) {
    if (saat < 1) return {};
    // Blocks of one length are counted, not listed, so that a huge number of hours merges in a few
    // steps into at most a week's days of blocks.
    const qint64 hedef = std::clamp(gunSayisi, 1, enFazlaGun);
    std::map<int, qint64> adetler;
    if (saat / 2 > 0) adetler[2] = saat / 2;
    if (saat % 2 != 0) adetler[1] = 1;
    qint64 toplam = saat / 2 + saat % 2;
    while (toplam > hedef) {
        const auto enKucuk = adetler.begin();
        const int uzunluk = enKucuk->first;
        if (enKucuk->second >= 2) {
            const qint64 birlesen = std::min(enKucuk->second / 2, toplam - hedef);
            enKucuk->second -= 2 * birlesen;
            if (enKucuk->second == 0) adetler.erase(enKucuk);
            adetler[2 * uzunluk] += birlesen;
            toplam -= birlesen;
        } else {
            adetler.erase(enKucuk);
            const auto sonraki = adetler.begin();
            const int toplamUzunluk = uzunluk + sonraki->first;
            if (--sonraki->second == 0) adetler.erase(sonraki);
            adetler[toplamUzunluk] += 1;
            toplam -= 1;
        }
    }
    QList<int> bloklar;
    for (auto it = adetler.rbegin(); it != adetler.rend(); ++it)
        bloklar.insert(bloklar.size(), it->second, it->first);
    return bloklar;
}

QList<QList<int>> dagilimOnerileri(int saat, int gunSayisi, int gunlukSaat) {
    if (saat < 1) return {};
    gunSayisi = std::min(gunSayisi, enFazlaGun);
    gunlukSaat = std::min(gunlukSaat, enFazlaSaat);
    const QList<int> varsayilan = varsayilanDagilim(saat, gunSayisi);
    QList<QList<int>> adaylar = Uretici(gunSayisi, gunlukSaat).uret(saat);
    adaylar.removeAll(varsayilan);
    const auto uzaklik = [&](const QList<int>& dagilim) {
        return std::abs(dagilim.size() - varsayilan.size());
    };
    std::stable_sort(adaylar.begin(), adaylar.end(), [&](const QList<int>& a, const QList<int>& b) {
        if (uzaklik(a) != uzaklik(b)) return uzaklik(a) < uzaklik(b);
        return a.first() < b.first();
    });
    QList<QList<int>> oneriler;
    if (!varsayilan.isEmpty() && varsayilan.first() <= gunlukSaat) oneriler.append(varsayilan);
    oneriler.append(adaylar.first(std::min(adaylar.size(), enFazlaAlternatif)));
    return oneriler;
}

std::optional<QList<int>> dagilimCoz(const QString& metin) {
    QList<int> bloklar;
    int toplam = 0;
    qsizetype i = 0;
    while (i < metin.size()) {
        if (ayiriciMi(metin[i])) {
            ++i;
            continue;
        }
        const qsizetype bas = i;
        while (i < metin.size() && !ayiriciMi(metin[i])) ++i;
        const QStringView parca = QStringView(metin).sliced(bas, i - bas);
        // Digits only: the number reader would stop silently at a NUL character.
        const bool rakamlar =
            std::all_of(parca.begin(), parca.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        bool sayi = false;
        const int uzunluk = rakamlar ? parca.toInt(&sayi) : 0;
        // Beyond a week's hours no split is of use, and the bound keeps every later sum small.
        if (!sayi || uzunluk < 1 || uzunluk > enFazlaHaftalikSaat - toplam) return std::nullopt;
        toplam += uzunluk;
        bloklar.append(uzunluk);
    }
    if (bloklar.isEmpty()) return std::nullopt;
    return bloklar;
}
