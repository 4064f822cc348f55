/*
 * Turns the school data into the solver's working state. The constructor sizes the grid, joins
 * room groups that share room names, marks closed hours, and then builds the blocks with their
 * allowed starts and the lists that lead from a class to its blocks. The order matters: shared
 * room rows and closed hours must exist before the blocks are built, and the counters are sized
 * only once the number of rows and blocks is final. Lists are stored flat, each owner holding an
 * offset and a length into one common vector. The remaining methods report blocks without a start,
 * test long blocks for overfull rows and load a whole timetable.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "motor_cozucu.h"

namespace tevrine_motor {

namespace {

// Maps each id to its position in the input. Where an id occurs twice the first position stays, as
// emplace leaves an existing key alone.
template <typename Kayit>
std::unordered_map<std::string, int> numaralar(const std::vector<Kayit>& kayitlar) {
    std::unordered_map<std::string, int> harita;
    for (int i = 0; i < static_cast<int>(kayitlar.size()); ++i) harita.emplace(kayitlar[i].id, i);
    return harita;
}

// An unknown id throws rather than giving a number, so the lists built from the result hold valid
// indices only. The lesson and `ne` serve the message alone.
int numara(const std::unordered_map<std::string, int>& harita, const std::string& id, const Ders& ders,
           const char* ne) {
    const auto it = harita.find(id);
    if (it == harita.end())
        throw std::invalid_argument("Ders " + ders.id + " bilinmeyen " + ne + " bağlı: " + id);
    return it->second;
}

// Cells outside the week are skipped. The rows lie end to end in one vector, so with 40 cells a
// stray cell 40 in row 0 would close cell 0 of row 1.
void kapaliIsaretle(std::vector<std::uint8_t>& harita, int satir, int hucreSayisi,
                    const std::vector<int>& kapali) {
    for (int hucre : kapali)
        if (hucre >= 0 && hucre < hucreSayisi)
            harita[static_cast<std::size_t>(satir) * hucreSayisi + hucre] = 1;
}

}  // namespace

Cozucu::Cozucu(const OkulVerisi& verisi, std::int64_t tohum, const CozumKancalari& kancalar_)
    : veri(verisi), kancalar(kancalar_), rastgele(tohum) {
    t0 = _simdi();
    istatistigiBaslat();
    // Checked before any table is built, because a day's hours are handled as bits of one 64-bit
    // word per class and day.
    if (verisi.saatSayisi > _sabit::enFazlaSaat)
        throw std::invalid_argument("Günde en fazla " + std::to_string(_sabit::enFazlaSaat) +
                                    " ders saati olabilir.");
    // Negative counts become 0, so the sizes below cannot wrap when cast to unsigned. With 0 hours
    // there are no cells, and the loop dividing by saatSayisi does not run.
    gunSayisi = std::max(0, verisi.gunSayisi);
    saatSayisi = std::max(0, verisi.saatSayisi);
    hucreSayisi = gunSayisi * saatSayisi;
    sinifSayisi = static_cast<int>(verisi.siniflar.size());
    ogretmenSayisi = static_cast<int>(verisi.ogretmenler.size());
    // At least one row exists even without room groups, since blocks without a room still read the
    // capacity of row 0.
    grupSayisi = std::max<int>(1, static_cast<int>(verisi.mekanGruplari.size()));
    dersSayisi = static_cast<int>(verisi.dersler.size());

    // Rounds up to whole words: 40 cells take 1 word, 65 cells take 2.
    izinliKelimesi = (hucreSayisi + 63) / 64;
    for (int s = 0; s < hucreSayisi; ++s) {
        hucreGunu.push_back(s / saatSayisi);
        hucreSaati.push_back(s % saatSayisi);
    }
    kapasite.assign(grupSayisi, 0);
    for (std::size_t g = 0; g < verisi.mekanGruplari.size(); ++g) kapasite[g] = verisi.mekanGruplari[g].adet;
    // Appends rows to kapasite and raises grupSayisi, so it runs after the groups' own capacities
    // are set and before odaDolu is sized. The blocks read ortakSatir later.
    ortakSatirlariKur();
    adlariKur();
    // Both closed maps must be filled before bloklariKur, which derives the allowed starts from
    // them.
    sinifKapali.assign(static_cast<std::size_t>(sinifSayisi) * hucreSayisi, 0);
    ogretmenKapali.assign(static_cast<std::size_t>(ogretmenSayisi) * hucreSayisi, 0);
    for (int c = 0; c < sinifSayisi; ++c)
        kapaliIsaretle(sinifKapali, c, hucreSayisi, verisi.siniflar[c].kapali);
    for (int t = 0; t < ogretmenSayisi; ++t) {
        const Ogretmen& o = verisi.ogretmenler[t];
        // A teacher without a daily limit gets the full length of the day as the limit.
        gunlukEnFazla.push_back(o.gunlukEnFazla.value_or(saatSayisi));
        bosGunIster.push_back(o.bosGunIster);
        kapaliIsaretle(ogretmenKapali, t, hucreSayisi, o.kapali);
    }

    bloklariKur();
    ortakBloklariKur();

    const std::size_t B = bloklar.size();
    // Blocks longer than four hours have no lanes and take _uzunBiti instead. The last value is
    // where the lesson's row begins in dersGunSayisi: lesson 3 in a five-day week starts at 15.
    for (const _Blok& k : bloklar)
        blokSecimleri.push_back({k.seritler != 0 ? k.seritler * 0x7FFF : _uzunBiti, -1, k.ders * gunSayisi});
    baslangic.assign(B, -1);
    // The 7 spare counters let a read of eight counters start at the very last cell and stay
    // inside the vector. The other counter rows and asimlar are padded for the same reason.
    sinifDolu.assign(static_cast<std::size_t>(sinifSayisi) * hucreSayisi + 7, 0);
    // Holds an entry's index plus one, so 0 means that no entry is recorded; readers subtract the
    // one.
    sinifHucreGirdisi.assign(static_cast<std::size_t>(sinifSayisi) * hucreSayisi, 0);
    ogretmenDolu.assign(static_cast<std::size_t>(ogretmenSayisi) * hucreSayisi + 7, 0);
    odaDolu.assign(static_cast<std::size_t>(grupSayisi) * hucreSayisi + 7, 0);
    dersGunSayisi.assign(static_cast<std::size_t>(dersSayisi) * gunSayisi, 0);
    asimlar.assign(static_cast<std::size_t>(hucreSayisi) + 7, 0);
    sinifMaskesi.assign(static_cast<std::size_t>(sinifSayisi) * gunSayisi, 0);
    ogretmenMaskesi.assign(static_cast<std::size_t>(ogretmenSayisi) * gunSayisi, 0);

    // Everything the inner loop fills is sized here once, so it never allocates.
    hamleBloklari.boyutla(B);
    hamleHedefleri.boyutla(B);
    hamleEskileri.boyutla(B);
    adayBloklari.reserve(B);
    adayHedefleri.reserve(B);
    adayEskileri.reserve(B);
    catisanlar.reserve(B);
    blokDamgalari.boyutla(B);
    dersDamgalari.boyutla(dersSayisi);
    sinifIsareti.assign(sinifSayisi, 0);
    // The scans write a candidate before deciding whether to keep it, so the buffer must hold the
    // longest class list in full.
    std::size_t enUzunListe = 0;
    for (int c = 0; c < sinifSayisi; ++c) enUzunListe = std::max(enUzunListe, sinifinBloklari(c).size());
    sinifAdaylari.assign(enUzunListe, 0);
    ogretmenPuanlari.assign(ogretmenSayisi, 0);
    sinifPuanlari.assign(sinifSayisi, 0);
    ogretmenGunPuanlari.assign(static_cast<std::size_t>(ogretmenSayisi) * gunSayisi, 0);
    ogretmenCalisilan.assign(ogretmenSayisi, 0);
    sinifGunPuanlari.assign(static_cast<std::size_t>(sinifSayisi) * gunSayisi, 0);
    geriOgretmenler.resize(ogretmenSayisi);
    geriSiniflar.resize(sinifSayisi);
    geriGunPuanlari.resize(static_cast<std::size_t>(ogretmenSayisi + sinifSayisi) * std::max(gunSayisi, 2));
    yenilenGunler.assign(std::max(gunSayisi, 2), 0);
    hamleOgretmenleri.assign(ogretmenSayisi + 1, 0);
    hamleSiniflari.assign(sinifSayisi, 0);
    // Room for the rows of every block at once. A block with 2 classes, 1 teacher and a shared row
    // counts 2 + 1 + 1 + 1 = 5; the fixed 1 is the group row, counted even for a block without a
    // room.
    std::size_t satirSayisi = 0;
    for (const _Blok& k : bloklar)
        satirSayisi += static_cast<std::size_t>(k.siniflar.say + k.ogretmenler.say + 1 + (k.ortak >= 0));
    denenenSatirlar.resize(satirSayisi);
    ogretmenTekrarlari.boyutla(ogretmenSayisi);
    grupTekrarlari.boyutla(grupSayisi);
    sinifTekrarlari.boyutla(sinifSayisi);
    enIyiBaslangic.assign(B, -1);
}

// A room is its name: groups that name one room alike are joined, and where the joined groups have
// fewer names than rooms, their blocks also count in one row of that many rooms.
void Cozucu::ortakSatirlariKur() {
    const int G = static_cast<int>(veri.mekanGruplari.size());
    std::vector<int> kok(G);
    for (int g = 0; g < G; ++g) kok[g] = g;
    // Finds the root of a joined set and shortens the path on the way by pointing each visited
    // group at its grandparent.
    const auto bul = [&kok](int g) {
        while (kok[g] != g) g = kok[g] = kok[kok[g]];
        return g;
    };
    // Remembers the first group that used each name. A later group with the same name is joined to
    // it; a name repeated within one group joins nothing but still leaves fewer names than rooms.
    std::unordered_map<std::string, int> adinGrubu;
    for (int g = 0; g < G; ++g)
        for (int j = 0; j < veri.mekanGruplari[g].adet; ++j) {
            const auto [ilk, yeni] = adinGrubu.emplace(odaAdi(g, j), g);
            if (!yeni) kok[bul(g)] = bul(ilk->second);
        }
    // Totals are gathered per root only after all joins, since a root can change until then.
    // Groups {A, B} and {B, C} give 4 rooms but 3 names, hence a shared row of capacity 3.
    std::vector<int> odaSayisi(G, 0);
    for (int g = 0; g < G; ++g) odaSayisi[bul(g)] += std::max(0, veri.mekanGruplari[g].adet);
    std::vector<int> adSayisi(G, 0);
    for (const auto& [ad, g] : adinGrubu) ++adSayisi[bul(g)];
    std::vector<int> satir(G, -1);
    ortakSatir.assign(G, -1);
    // Shared rows follow the group rows, so one index serves both kinds in kapasite and odaDolu.
    ilkOrtakSatir = grupSayisi;
    for (int g = 0; g < G; ++g) {
        const int k = bul(g);
        // Equal counts mean that no name repeats, so the groups' own capacities are enough and
        // ortakSatir stays -1.
        if (adSayisi[k] == odaSayisi[k]) continue;
        // The row is kept under the root, so the first group of a joined set creates it and the
        // others reuse it.
        if (satir[k] < 0) {
            satir[k] = grupSayisi++;
            kapasite.push_back(adSayisi[k]);
        }
        ortakSatir[g] = satir[k];
    }
}

void Cozucu::ortakBloklariKur() {
    if (!adliOdalar) return;
    const int R = grupSayisi - ilkOrtakSatir;
    // Row r's blocks run from ortakBlokBasi[r] up to ortakBlokBasi[r + 1]; the extra closing
    // offset lets the last row be read like the others.
    ortakBlokBasi.assign(R + 1, 0);
    for (int r = 0; r < R; ++r) {
        ortakBlokBasi[r] = static_cast<int>(ortakBlokListesi.size());
        for (int b = 0; b < blokSayisi(); ++b)
            if (bloklar[b].ortak == ilkOrtakSatir + r) ortakBlokListesi.push_back(b);
    }
    ortakBlokBasi[R] = static_cast<int>(ortakBlokListesi.size());
    odaEksikleri.assign(static_cast<std::size_t>(R) * gunSayisi, 0);
    eksikGunDamgalari.boyutla(odaEksikleri.size());
    eksikGunleri.reserve(odaEksikleri.size());
    denenenEksikler.reserve(odaEksikleri.size());
    oncekiEksikler.reserve(odaEksikleri.size());
}

void Cozucu::bloklariKur() {
    const auto sinifNo = numaralar(veri.siniflar);
    const auto ogretmenNo = numaralar(veri.ogretmenler);
    const auto grupNo = numaralar(veri.mekanGruplari);
    for (int d = 0; d < dersSayisi; ++d) {
        const Ders& ders = veri.dersler[d];
        // One object serves all blocks of the lesson: classes, teachers and room are set once, the
        // inner loop overwrites the rest, and push_back stores a copy. The lesson's blocks
        // therefore share the same list ranges.
        _Blok blok;
        blok.ders = d;
        blok.siniflar.bas = static_cast<int>(sinifListesi.size());
        for (const std::string& id : ders.siniflar)
            sinifListesi.push_back(numara(sinifNo, id, ders, "sınıfa"));
        blok.siniflar.say = static_cast<int>(sinifListesi.size()) - blok.siniflar.bas;
        blok.ogretmenler.bas = static_cast<int>(ogretmenListesi.size());
        for (const std::string& id : ders.ogretmenler)
            ogretmenListesi.push_back(numara(ogretmenNo, id, ders, "öğretmene"));
        blok.ogretmenler.say = static_cast<int>(ogretmenListesi.size()) - blok.ogretmenler.bas;
        blok.grup = ders.derslik ? numara(grupNo, *ders.derslik, ders, "derslik grubuna") : -1;
        blok.ortak = blok.grup >= 0 ? ortakSatir[blok.grup] : -1;
        for (int i = 0; i < static_cast<int>(ders.bloklar.size()); ++i) {
            blok.blok = i;
            blok.uzunluk = ders.bloklar[i];
            if (blok.uzunluk < 1)
                throw std::invalid_argument("Ders " + ders.id + " için blok uzunluğu en az 1 saat olmalı.");
            // One set bit per hour: 3 hours give 64 ones shifted right by 61, which is 7. The
            // length check above and the cap at 64 keep the shift between 0 and 63.
            blok.saatDizisi = ~std::uint64_t{0} >> (64 - std::min(blok.uzunluk, 64));
            // Drops one 16-bit lane for each hour short of four, so a block of 2 hours shifts by
            // 32. Longer blocks get 0, which marks them for the separate long test.
            blok.seritler = blok.uzunluk <= 4 ? _sayacBirleri >> (16 * (4 - blok.uzunluk)) : 0;
            izinliBaslangiclariKur(blok);
            std::optional<int> sabit;
            // Pins match blocks by position; a list shorter than the blocks leaves the later ones
            // unpinned.
            if (ders.sabitler && i < static_cast<int>(ders.sabitler->size())) sabit = (*ders.sabitler)[i];
            sabitle(blok, sabit);
            bloklar.push_back(blok);
        }
    }
    sinifBloklariniKur();
}

// Appends the block's izinli row and its allowed starts in ascending order.
void Cozucu::izinliBaslangiclariKur(_Blok& blok) {
    // Each block appends exactly one row, in block order, so block b's row starts at b *
    // izinliKelimesi.
    const std::size_t satir = izinli.size();
    izinli.resize(satir + izinliKelimesi, 0);
    blok.adaylar.bas = static_cast<int>(adayListesi.size());
    const int L = blok.uzunluk;
    for (int gun = 0; gun < gunSayisi; ++gun) {
        // A block may not run over the end of a day: with 8 hours a block of 3 starts at hour 5 at
        // the latest. One longer than the day gets no start at all.
        for (int saat = 0; saat + L <= saatSayisi; ++saat) {
            const int hucre = gun * saatSayisi + saat;
            bool acik = true;
            for (int k = 0; k < L && acik; ++k) {
                for (int c : siniflari(blok))
                    if (sinifKapali[static_cast<std::size_t>(c) * hucreSayisi + hucre + k]) acik = false;
                for (int t : ogretmenleri(blok))
                    if (ogretmenKapali[static_cast<std::size_t>(t) * hucreSayisi + hucre + k]) acik = false;
            }
            if (!acik) continue;
            // Cell 70 becomes bit 6 of the row's second word.
            izinli[satir + hucre / 64] |= std::uint64_t{1} << (hucre % 64);
            adayListesi.push_back(hucre);
        }
    }
    blok.adaylar.say = static_cast<int>(adayListesi.size()) - blok.adaylar.bas;
}

// A valid pin leaves the block the pinned start alone; any other pin is ignored.
void Cozucu::sabitle(_Blok& blok, std::optional<int> sabit) {
    if (!sabit || *sabit < 0 || *sabit >= hucreSayisi) return;
    // Takes the last row of izinli and the tail of adayListesi to be this block's, so it must run
    // right after izinliBaslangiclariKur and before the next block is built.
    const std::size_t satir = izinli.size() - izinliKelimesi;
    const std::uint64_t bit = std::uint64_t{1} << (*sabit % 64);
    if (!(izinli[satir + *sabit / 64] & bit)) return;
    std::fill(izinli.begin() + satir, izinli.end(), 0);
    izinli[satir + *sabit / 64] = bit;
    adayListesi.resize(blok.adaylar.bas);
    adayListesi.push_back(*sabit);
    blok.adaylar.say = 1;
}

void Cozucu::sinifBloklariniKur() {
    sinifBlokBasi.assign(sinifSayisi + 1, 0);
    std::vector<std::vector<int>> liste(sinifSayisi);
    // Blocks come in ascending order, so comparing with the last one listed is enough to keep a
    // block from entering twice where its lesson names a class twice.
    for (int b = 0; b < blokSayisi(); ++b)
        for (int c : siniflari(bloklar[b]))
            if (liste[c].empty() || liste[c].back() != b) liste[c].push_back(b);
    for (int c = 0; c < sinifSayisi; ++c) {
        sinifBlokBasi[c] = static_cast<int>(sinifBlokListesi.size());
        sinifBlokListesi.insert(sinifBlokListesi.end(), liste[c].begin(), liste[c].end());
    }
    sinifBlokBasi[sinifSayisi] = static_cast<int>(sinifBlokListesi.size());
    // For each of the block's classes, in the order of siniflari, stores the position of the
    // block's entry in that class's list. The search always succeeds, as the lists were filled
    // from the same classes.
    for (int b = 0; b < blokSayisi(); ++b) {
        bloklar[b].girdiBasi = static_cast<int>(blokGirdileri.size());
        for (int c : siniflari(bloklar[b])) {
            const auto ilk = sinifBlokListesi.begin() + sinifBlokBasi[c];
            const auto son = sinifBlokListesi.begin() + sinifBlokBasi[c + 1];
            blokGirdileri.push_back(static_cast<int>(std::find(ilk, son, b) - sinifBlokListesi.begin()));
        }
    }
    girdiBaslangici.assign(sinifBlokListesi.size(), -1);
    girdiGunu.assign(sinifBlokListesi.size(), -1);
    girdiUzunlugu.resize(sinifBlokListesi.size());
    girdiIzinli.assign(sinifBlokListesi.size() * izinliKelimesi, 0);
    for (int c = 0; c < sinifSayisi; ++c)
        for (int e = sinifBlokBasi[c]; e < sinifBlokBasi[c + 1]; ++e) {
            const int b = sinifBlokListesi[e];
            const std::span<const int> s = siniflari(bloklar[b]);
            // Only a block with no class but c passes its allowed starts to the entry. The others
            // keep an all-zero row, which allows no start.
            if (std::any_of(s.begin(), s.end(), [c](int c2) { return c2 != c; })) continue;
            std::copy_n(izinli.begin() + static_cast<std::ptrdiff_t>(b) * izinliKelimesi, izinliKelimesi,
                        girdiIzinli.begin() + static_cast<std::ptrdiff_t>(e) * izinliKelimesi);
        }
    for (std::size_t e = 0; e < sinifBlokListesi.size(); ++e)
        girdiUzunlugu[e] = bloklar[sinifBlokListesi[e]].uzunluk;
    sinifGunGirdileri.assign(static_cast<std::size_t>(sinifSayisi) * gunSayisi, 0);
    // Gives each entry its own bit within its class: the third entry gets 4. A list of more than
    // 64 entries keeps zeros, and day moves scan that list instead.
    girdiBiti.assign(sinifBlokListesi.size(), 0);
    for (int c = 0; c < sinifSayisi; ++c)
        if (sinifBlokBasi[c + 1] - sinifBlokBasi[c] <= 64)
            for (int e = sinifBlokBasi[c]; e < sinifBlokBasi[c + 1]; ++e)
                girdiBiti[e] = std::uint64_t{1} << (e - sinifBlokBasi[c]);
}

std::span<const int> Cozucu::sinifinBloklari(int sinif) const {
    const int bas = sinifBlokBasi[sinif];
    return {sinifBlokListesi.data() + bas, static_cast<std::size_t>(sinifBlokBasi[sinif + 1] - bas)};
}

// An empty result means only that each block has some allowed start by itself, not that all of
// them fit together.
std::vector<std::string> Cozucu::yerlesemeyenBloklar() const {
    std::vector<std::string> mesajlar;
    for (const _Blok& b : bloklar) {
        if (b.adaylar.say > 0) continue;
        const Ders& ders = veri.dersler[b.ders];
        mesajlar.push_back(ders.ad + " (" + ders.id + ") için " + std::to_string(b.uzunluk) +
                           " saatlik uygun boşluk yok: sınıf veya öğretmen kapalı saatleri çok fazla.");
    }
    return mesajlar;
}

// A block of more than four hours, or whose rows' counts the words cannot test: few blocks, so out of
// line. Its rows need no look where no row exceeds at any of its hours; up to eight hours they are
// read as two words each.
bool Cozucu::uzunSatirlariAsiyorMu(int b) const {
    const _Blok& k = bloklar[b];
    // The block must be placed: a start of -1 would index before the rows.
    const int hucre = baslangic[b];
    const int L = k.uzunluk;
    const bool odali = k.grup >= 0;
    const int grup = odali ? k.grup : 0;
    const int n = kapasite[grup];
    const int no = k.ortak >= 0 ? kapasite[k.ortak] : 0;
    const std::int16_t* asim = &asimlar[hucre];
    // The word test needs limits from 0 to 0x7FFE; any other capacity goes to the hour-by-hour
    // test below.
    if (k.seritler == 0 && L <= 8 && n >= 0 && n < 0x7FFF && no < 0x7FFF) {
        // Selects the hours of the second word that belong to the block; the first word is covered
        // whole, as the block has more than four hours.
        const std::uint64_t ikinci = _ikinciSeritler(L);
        if ((_dortSayac(asim) | (_dortSayac(asim + 4) & ikinci * 0xFFFF)) == 0) return false;
        const auto asan = [&](const std::int16_t* dolu, int sinir) {
            return _asanSeritler(_dortSayac(dolu), sinir) |
                   (_asanSeritler(_dortSayac(dolu + 4), sinir) & ikinci);
        };
        // Collects the overfull lanes of all rows and tests them once at the end. Classes and
        // teachers may hold one block per hour, rooms as many as their capacity.
        std::uint64_t a = 0;
        for (int c : siniflari(k))
            a |= asan(&sinifDolu[static_cast<std::size_t>(c) * hucreSayisi + hucre], 1);
        for (int t : ogretmenleri(k))
            a |= asan(&ogretmenDolu[static_cast<std::size_t>(t) * hucreSayisi + hucre], 1);
        if (odali) a |= asan(&odaDolu[static_cast<std::size_t>(grup) * hucreSayisi + hucre], n);
        if (k.ortak >= 0) a |= asan(&odaDolu[static_cast<std::size_t>(k.ortak) * hucreSayisi + hucre], no);
        return a != 0;
    }
    if (std::all_of(asim, asim + L, [](std::int16_t a) { return a == 0; })) return false;
    // Whether row `satir` of `dolu` holds more than `sinir` in one of the block's hours.
    const auto asar = [&](const std::vector<std::int16_t>& dolu, int satir, int sinir) {
        const std::int16_t* d = &dolu[static_cast<std::size_t>(satir) * hucreSayisi + hucre];
        return std::any_of(d, d + L, [sinir](std::int16_t x) { return x > sinir; });
    };
    for (int c : siniflari(k))
        if (asar(sinifDolu, c, 1)) return true;
    for (int t : ogretmenleri(k))
        if (asar(ogretmenDolu, t, 1)) return true;
    return (odali && asar(odaDolu, grup, n)) || (k.ortak >= 0 && asar(odaDolu, k.ortak, no));
}

// `hedef` needs a start for each block. All blocks are removed before the first is added, so old
// and new positions never mix in the counters, and the room shortages are then computed once from
// the finished state.
void Cozucu::baslangiclaraYerlestir(const std::vector<int>& hedef) {
    for (int b = 0; b < blokSayisi(); ++b) cikar(b);
    for (int b = 0; b < blokSayisi(); ++b) ekle(b, hedef[b]);
    if (adliOdalar) eksikleriBastanHesapla();
}

}  // namespace tevrine_motor
