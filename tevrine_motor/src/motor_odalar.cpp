#include <algorithm>
#include <climits>
#include <numeric>
#include <string>
#include <unordered_map>

#include "motor_cozucu.h"

namespace tevrine_motor {

namespace {

// The result looks far further for fewer hours without a room than the search can afford to on each
// move; both start from the same first try, so a day the search finds served, the result serves too.
constexpr int sonucDenemeSiniri = 100000;
constexpr int aramaDenemeSiniri = 2000;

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
    _AdAtayici atayici;
    for (int r = 0; r < grupSayisi - ilkOrtakSatir; ++r)
        for (int gun = 0; gun < gunSayisi; ++gun) {
            ortakGunuAta(r, gun, atayici, gunun, sonucDenemeSiniri);
            for (std::size_t i = 0; i < gunun.size(); ++i)
                if (atayici.secim()[i] >= 0) odalar[gunun[i]] = ortakAdlar[r][atayici.secim()[i]];
        }
    return odalar;
}

// The first try takes, for each block, the free name the fewest groups name; then other choices are
// tried, a bounded number of them, for fewer hours without a room.
int _AdAtayici::ata(int adSayisi, int denemeSiniri) {
    bosalma.assign(adSayisi, -1);
    deneme.assign(bas_.size(), -1);
    enIyiOdasiz = INT_MAX;
    denemeSayisi = 0;
    denemeSiniri_ = denemeSiniri;
    ara(0, 0);
    return enIyiOdasiz;
}

void _AdAtayici::ara(std::size_t i, int odasiz) {
    // The bound counts tries only once a first whole choice is found.
    if (odasiz >= enIyiOdasiz || (enIyiOdasiz != INT_MAX && ++denemeSayisi > denemeSiniri_)) return;
    if (i == deneme.size()) {
        enIyi = deneme;
        enIyiOdasiz = odasiz;
        return;
    }
    const int s = bas_[i];
    for (int ad : *adaylar_[i]) {
        if (bosalma[ad] > s) continue;
        const int onceki = bosalma[ad];
        bosalma[ad] = s + uzunluk_[i];
        deneme[i] = ad;
        ara(i + 1, odasiz);
        bosalma[ad] = onceki;
        if (enIyiOdasiz == 0) return;
    }
    deneme[i] = -1;
    ara(i + 1, odasiz + uzunluk_[i]);
}

// Each shared row's names, numbered in the order its groups name them; each group's names in order of
// how few of the row's groups name them, then in its own order.
void Cozucu::adlariKur() {
    const int G = static_cast<int>(veri.mekanGruplari.size());
    const int R = grupSayisi - ilkOrtakSatir;
    adliOdalar = R > 0;
    if (!adliOdalar) return;
    ortakAdlar.assign(R, {});
    grupAdlari.assign(G, {});
    std::vector<std::unordered_map<std::string, int>> numara(R);
    for (int g = 0; g < G; ++g) {
        if (ortakSatir[g] < 0) continue;
        const int r = ortakSatir[g] - ilkOrtakSatir;
        for (int j = 0; j < veri.mekanGruplari[g].adet; ++j) {
            const auto [it, yeni] = numara[r].emplace(odaAdi(g, j), static_cast<int>(ortakAdlar[r].size()));
            if (yeni) ortakAdlar[r].push_back(it->first);
            std::vector<int>& liste = grupAdlari[g];
            if (std::find(liste.begin(), liste.end(), it->second) == liste.end()) liste.push_back(it->second);
        }
    }
    for (int r = 0; r < R; ++r) {
        std::vector<int> grupSayisiAdda(ortakAdlar[r].size(), 0);
        for (int g = 0; g < G; ++g)
            if (ortakSatir[g] == ilkOrtakSatir + r)
                for (int ad : grupAdlari[g]) ++grupSayisiAdda[ad];
        for (int g = 0; g < G; ++g)
            if (ortakSatir[g] == ilkOrtakSatir + r)
                std::stable_sort(grupAdlari[g].begin(), grupAdlari[g].end(),
                                 [&](int x, int y) { return grupSayisiAdda[x] < grupSayisiAdda[y]; });
    }
}

void Cozucu::ortakGununBloklari(int ortakNo, int gun, const std::vector<int>& bas,
                                std::vector<int>& gunun) const {
    gunun.clear();
    for (int i = ortakBlokBasi[ortakNo]; i < ortakBlokBasi[ortakNo + 1]; ++i) {
        const int b = ortakBlokListesi[i];
        if (bas[b] >= 0 && hucreGunu[bas[b]] == gun) gunun.push_back(b);
    }
    // Insertion: a day holds a few blocks, and ties keep block order.
    for (std::size_t i = 1; i < gunun.size(); ++i)
        for (std::size_t j = i; j > 0 && bas[gunun[j - 1]] > bas[gunun[j]]; --j)
            std::swap(gunun[j - 1], gunun[j]);
}

// The blocks of shared row `ortakNo` on day `gun`, into `gunun`, given their rooms by name; returns
// the hours left without one.
int Cozucu::ortakGunuAta(int ortakNo, int gun, _AdAtayici& atayici, std::vector<int>& gunun,
                         int denemeSiniri) const {
    ortakGununBloklari(ortakNo, gun, baslangic, gunun);
    atayici.yeniGun();
    for (int b : gunun) atayici.blokEkle(baslangic[b], bloklar[b].uzunluk, grupAdlari[bloklar[b].grup]);
    return atayici.ata(static_cast<int>(ortakAdlar[ortakNo].size()), denemeSiniri);
}

int Cozucu::gunEksigi(int ortakNo, int gun) {
    return ortakGunuAta(ortakNo, gun, adAtayici, gunBloklari, aramaDenemeSiniri);
}

// Marks the shared row-days that the blocks of `hamle` leave or enter for the starts `baslangiclar`.
void Cozucu::eksikGunleriniNotEt(std::span<const int> hamle, std::span<const int> baslangiclar) {
    eksikGunleri.clear();
    eksikGunDamgalari.yeni();
    for (std::size_t i = 0; i < hamle.size(); ++i) {
        const _Blok& k = bloklar[hamle[i]];
        if (k.ortak < 0) continue;
        const std::size_t satir = static_cast<std::size_t>(k.ortak - ilkOrtakSatir) * gunSayisi;
        for (int hucre : {baslangic[hamle[i]], baslangiclar[i]}) {
            const int yer = static_cast<int>(satir) + hucreGunu[hucre];
            if (eksikGunDamgalari.ilkMi(yer)) eksikGunleri.push_back(yer);
        }
    }
}

void Cozucu::eksigiYaz(int yer, int eksik) {
    kesin += eksik - odaEksikleri[yer];
    odaEksikleri[yer] = eksik;
}

void Cozucu::eksikleriYenile() {
    for (int yer : eksikGunleri) eksigiYaz(yer, gunEksigi(yer / gunSayisi, yer % gunSayisi));
}

void Cozucu::denenenHamleyiUygula() {
    ayniGunArtmadanUygula();
    oncekiEksikler.clear();
    for (std::size_t i = 0; i < eksikGunleri.size(); ++i) {
        oncekiEksikler.push_back(odaEksikleri[eksikGunleri[i]]);
        eksigiYaz(eksikGunleri[i], denenenEksikler[i]);
    }
}

void Cozucu::denenenHamleyiGeriAl() {
    satirlaraUygula(hamleBloklari, hamleEskileri, hamleGunDegisimi);
    for (std::size_t i = 0; i < eksikGunleri.size(); ++i) eksigiYaz(eksikGunleri[i], oncekiEksikler[i]);
}

void Cozucu::eksikleriBastanHesapla() {
    for (int yer = 0; yer < static_cast<int>(odaEksikleri.size()); ++yer)
        eksigiYaz(yer, gunEksigi(yer / gunSayisi, yer % gunSayisi));
}

// The move's blocks are put at their targets in baslangic alone, the days they touch scored, and
// their starts put back; the counters never see the move.
int Cozucu::odaEksigiFarki() {
    eksikGunleriniNotEt(hamleBloklari, hamleHedefleri);
    if (eksikGunleri.empty()) return 0;
    for (std::size_t i = 0; i < hamleBloklari.size(); ++i)
        if (bloklar[hamleBloklari[i]].ortak >= 0) baslangic[hamleBloklari[i]] = hamleHedefleri[i];
    int fark = 0;
    denenenEksikler.clear();
    for (int yer : eksikGunleri) {
        denenenEksikler.push_back(gunEksigi(yer / gunSayisi, yer % gunSayisi));
        fark += denenenEksikler.back() - odaEksikleri[yer];
    }
    for (std::size_t i = 0; i < hamleBloklari.size(); ++i)
        if (bloklar[hamleBloklari[i]].ortak >= 0) baslangic[hamleBloklari[i]] = hamleEskileri[i];
    return fark;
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
    const int odaEksigi = std::accumulate(odaEksikleri.begin(), odaEksikleri.end(), 0);
    sonuc.kesinIhlal = kesin - odaEksigi + ortakOdaFarki(odalar);
    sonuc.sureMs = static_cast<int>(_simdi() - t0);
    return sonuc;
}

}  // namespace tevrine_motor
