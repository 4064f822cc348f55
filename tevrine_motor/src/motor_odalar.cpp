#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>

#include "motor_cozucu.h"

namespace tevrine_motor {

namespace {

// The rooms of one day of groups that share room names: the blocks, in order of their start, each take
// one of their group's names that is free by then, or none. The first try takes, for each block, the
// free name the fewest groups name; then other choices are tried, a bounded number of them, for fewer
// hours without a room.
class _AdliOdalar {
public:
    _AdliOdalar(const std::vector<int>& baslangic, const std::vector<int>& uzunluk,
                const std::vector<std::vector<int>>& adaylar, int adSayisi)
        : baslangic_(baslangic),
          uzunluk_(uzunluk),
          adaylar_(adaylar),
          bosalma_(adSayisi, -1),
          secim_(baslangic.size(), -1) {}

    // Per block its name's number, -1 where it has none.
    std::vector<int> ata() {
        ara(0, 0);
        return enIyi_;
    }

private:
    static constexpr int denemeSiniri = 100000;

    void ara(std::size_t i, int odasiz) {
        if (odasiz >= enIyiOdasiz_ || (!enIyi_.empty() && ++deneme_ > denemeSiniri)) return;
        if (i == secim_.size()) {
            enIyi_ = secim_;
            enIyiOdasiz_ = odasiz;
            return;
        }
        const int s = baslangic_[i];
        for (int ad : adaylar_[i]) {
            if (bosalma_[ad] > s) continue;
            const int onceki = bosalma_[ad];
            bosalma_[ad] = s + uzunluk_[i];
            secim_[i] = ad;
            ara(i + 1, odasiz);
            bosalma_[ad] = onceki;
            if (enIyiOdasiz_ == 0) return;
        }
        secim_[i] = -1;
        ara(i + 1, odasiz + uzunluk_[i]);
    }

    const std::vector<int>& baslangic_;
    const std::vector<int>& uzunluk_;
    const std::vector<std::vector<int>>& adaylar_;
    std::vector<int> bosalma_;
    std::vector<int> secim_;
    std::vector<int> enIyi_;
    int enIyiOdasiz_ = INT_MAX;
    int deneme_ = 0;
};

// Into `gunun`, the blocks that `secilir` picks whose start is on day `gun`, in order of their start.
template <class Secilir>
void gununBloklari(const Cozucu& c, int gun, std::vector<int>& gunun, Secilir secilir) {
    gunun.clear();
    for (int b = 0; b < c.blokSayisi(); ++b)
        if (secilir(c.bloklar[b]) && c.hucreGunu[c.baslangic[b]] == gun) gunun.push_back(b);
    std::stable_sort(gunun.begin(), gunun.end(),
                     [&c](int x, int y) { return c.baslangic[x] < c.baslangic[y]; });
}

}  // namespace

std::string Cozucu::odaAdi(int grup, int j) const {
    const MekanGrubu& g = veri.mekanGruplari[grup];
    return j < static_cast<int>(g.odaAdlari.size()) ? g.odaAdlari[j] : g.ad + " " + std::to_string(j + 1);
}

// Per group and day, blocks in order of their start take the first room that is free by then. Groups
// with a shared row are given rooms by name, all of the row's groups together.
std::vector<std::optional<std::string>> Cozucu::odalariAta() const {
    std::vector<std::optional<std::string>> odalar(bloklar.size());
    std::vector<int> gunun;
    std::vector<int> bosalma;
    for (int g = 0; g < static_cast<int>(veri.mekanGruplari.size()); ++g) {
        if (ortakSatir[g] >= 0) continue;
        const int n = std::max(0, veri.mekanGruplari[g].adet);
        for (int gun = 0; gun < gunSayisi; ++gun) {
            gununBloklari(*this, gun, gunun, [g](const _Blok& k) { return k.grup == g; });
            bosalma.assign(n, -1);
            for (int b : gunun) {
                const int s = baslangic[b];
                const auto oda = std::find_if(bosalma.begin(), bosalma.end(), [s](int f) { return f <= s; });
                if (oda == bosalma.end()) continue;
                *oda = s + bloklar[b].uzunluk;
                odalar[b] = odaAdi(g, static_cast<int>(oda - bosalma.begin()));
            }
        }
    }
    for (int satir = ilkOrtakSatir; satir < grupSayisi; ++satir) adlaAta(satir, odalar);
    return odalar;
}

// The rooms of the groups of one shared row, numbered by name; each group's names in order of how few
// of these groups name them, then in its own order.
void Cozucu::adlaAta(int satir, std::vector<std::optional<std::string>>& odalar) const {
    std::vector<std::string> adlar;
    std::unordered_map<std::string, int> numara;
    std::unordered_map<int, std::vector<int>> grubunAdlari;
    for (int g = 0; g < static_cast<int>(veri.mekanGruplari.size()); ++g) {
        if (ortakSatir[g] != satir) continue;
        std::vector<int>& liste = grubunAdlari[g];
        for (int j = 0; j < veri.mekanGruplari[g].adet; ++j) {
            const auto [it, yeni] = numara.emplace(odaAdi(g, j), static_cast<int>(adlar.size()));
            if (yeni) adlar.push_back(it->first);
            if (std::find(liste.begin(), liste.end(), it->second) == liste.end()) liste.push_back(it->second);
        }
    }
    std::vector<int> grupSayisiAdda(adlar.size(), 0);
    for (const auto& [g, liste] : grubunAdlari)
        for (int ad : liste) ++grupSayisiAdda[ad];
    for (auto& [g, liste] : grubunAdlari)
        std::stable_sort(liste.begin(), liste.end(),
                         [&](int x, int y) { return grupSayisiAdda[x] < grupSayisiAdda[y]; });
    std::vector<int> gunun;
    std::vector<int> bas;
    std::vector<int> uzunluk;
    std::vector<std::vector<int>> adaylar;
    for (int gun = 0; gun < gunSayisi; ++gun) {
        gununBloklari(*this, gun, gunun, [satir](const _Blok& k) { return k.ortak == satir; });
        bas.clear();
        uzunluk.clear();
        adaylar.clear();
        for (int b : gunun) {
            bas.push_back(baslangic[b]);
            uzunluk.push_back(bloklar[b].uzunluk);
            adaylar.push_back(grubunAdlari[bloklar[b].grup]);
        }
        const std::vector<int> secim =
            _AdliOdalar(bas, uzunluk, adaylar, static_cast<int>(adlar.size())).ata();
        for (std::size_t i = 0; i < gunun.size(); ++i)
            if (secim[i] >= 0) odalar[gunun[i]] = adlar[secim[i]];
    }
}

int Cozucu::ortakOdaFarki(const std::vector<std::optional<std::string>>& odalar) const {
    int fark = 0;
    for (int b = 0; b < blokSayisi(); ++b)
        if (bloklar[b].ortak >= 0 && !odalar[b]) fark += bloklar[b].uzunluk;
    const auto asim = [&](int satir) {
        const std::int16_t* dolu = &odaDolu[static_cast<std::size_t>(satir) * hucreSayisi];
        for (int t = 0; t < hucreSayisi; ++t) fark -= std::max(0, dolu[t] - kapasite[satir]);
    };
    for (int g = 0; g < static_cast<int>(veri.mekanGruplari.size()); ++g)
        if (ortakSatir[g] >= 0) asim(g);
    for (int satir = ilkOrtakSatir; satir < grupSayisi; ++satir) asim(satir);
    return fark;
}

CozumSonucu Cozucu::sonucKur() {
    CozumSonucu sonuc;
    const std::vector<std::optional<std::string>> odalar = odalariAta();
    sonuc.yerlesimler.reserve(bloklar.size());
    for (int b = 0; b < blokSayisi(); ++b) {
        const _Blok& k = bloklar[b];
        const int s = baslangic[b];
        sonuc.yerlesimler.push_back(
            {veri.dersler[k.ders].id, k.blok, hucreGunu[s], hucreSaati[s], k.uzunluk, odalar[b]});
    }
    sonuc.kesinIhlal = kesin + ortakOdaFarki(odalar);
    sonuc.sureMs = static_cast<int>(_simdi() - t0);
    return sonuc;
}

}  // namespace tevrine_motor
