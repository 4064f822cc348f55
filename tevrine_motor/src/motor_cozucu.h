#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tevrine_motor/model.h"
#include "tevrine_motor/motor.h"
#include "tevrine_motor/rastgele.h"

// The working state of one solver run and the operations of its phases. Member functions are
// defined per phase: motor_durum.cpp (state and blocks), motor_ilk_yerlesim.cpp, motor_hamle.cpp,
// motor_tercih.cpp, motor_tavlama.cpp, motor_tabu.cpp, motor_odalar.cpp and motor.cpp (outer
// loop). The operations of the inner loop are inline, in motor_sayaclar.h and motor_puanlar.h.
namespace tevrine_motor {

// The search constants. The settings record carries the same values, but a run uses its own.
namespace _sabit {
inline constexpr int kesin = 30;
inline constexpr int ogretmenBosluk = 1;
inline constexpr int bosGun = 6;
inline constexpr int tekSaat = 2;
inline constexpr int gunlukFazla = 10;
inline constexpr int sinifBosluk = 30;
inline constexpr double baslangicSicakligi = 8.0;
inline constexpr double bitisSicakligi = 0.05;
inline constexpr double ikinciEvreSicakligi = 3.0;
inline constexpr double ilkEvreTercihCarpani = 0.05;
inline constexpr int turAdimSayisi = 2000000;
inline constexpr int tabuSureMs = 4000;
inline constexpr int tabuAdimSayisi = 4000;
inline constexpr double tasimaSiniri = 0.15;
inline constexpr double pencereSiniri = 0.8;
inline constexpr int saatOkumaAraligi = 65536;
inline constexpr int tabuSaatAraligi = 32;
inline constexpr int enFazlaSaat = 64;  // one bit per hour in a day mask
// Far above the rounding error of a cost difference, far below its smallest real step.
inline constexpr double farkPayi = 1e-6;
}  // namespace _sabit

// 1 in each 16-bit lane of a word that holds four counters.
inline constexpr std::uint64_t _sayacBirleri = 0x0001000100010001u;

// A run of entries in one of the flat index lists.
struct _Aralik {
    int bas = 0;
    int say = 0;
};

// One cache line each: the moves read most of a block's fields.
struct alignas(64) _Blok {
    int ders = 0;
    int blok = 0;
    int uzunluk = 0;
    int grup = -1;
    _Aralik siniflar;
    _Aralik ogretmenler;
    _Aralik adaylar;
    int girdiBasi = 0;             // its classes' entries for it in the class lists, siniflar.say of them
    int ortak = -1;                // the room row its group shares with groups naming its rooms, or -1
    std::uint64_t saatDizisi = 0;  // uzunluk low bits set, shifted to the start hour in day masks
    // For a block of at most four hours, 1 in each of its 16-bit lanes of four counters; else 0.
    std::uint64_t seritler = 0;
};

// One 32-bit stamp per item: an item is marked when its stamp equals the current one, so nothing
// needs clearing between uses. After a wrap an old stamp could pass for the new one, so all restart.
class _Damgalar {
public:
    void boyutla(std::size_t n) { damga.assign(n, 0); }
    // Starts a new use; returns its stamp, to be set and compared through veri().
    std::uint32_t yeni() {
        if (++sayac == 0) {
            std::fill(damga.begin(), damga.end(), 0);
            sayac = 1;
        }
        return sayac;
    }
    std::uint32_t* veri() { return damga.data(); }
    bool varMi(int i) const { return damga[i] == sayac; }
    void koy(int i) { damga[i] = sayac; }
    // Marks i and tells whether it was unmarked.
    bool ilkMi(int i) {
        if (damga[i] == sayac) return false;
        damga[i] = sayac;
        return true;
    }

private:
    std::uint32_t sayac = 0;
    std::vector<std::uint32_t> damga;
};

// One list of the move in hand, with room for every block from the start: no move meets a block
// twice, so a move adds its blocks with no check of room, and a list empties by its count alone.
class _HamleListesi {
public:
    void boyutla(std::size_t n) {
        deger.assign(n, 0);
        say = 0;
    }
    void clear() { say = 0; }
    void push_back(int x) { deger[say++] = x; }
    // The room past the end, for n more that uzat then takes in.
    int* sonu() { return deger.data() + say; }
    void uzat(std::size_t n) { say += n; }
    std::size_t size() const { return say; }
    bool empty() const { return say == 0; }
    int operator[](std::size_t i) const { return deger[i]; }
    const int* data() const { return deger.data(); }
    const int* begin() const { return deger.data(); }
    const int* end() const { return deger.data() + say; }
    operator std::span<const int>() const { return {deger.data(), say}; }
    operator std::vector<int>() const { return {begin(), end()}; }

private:
    std::vector<int> deger;
    std::size_t say = 0;
};

// Adds blocks to the move's three lists through plain pointers, with the count in a register: the
// moves that shift many blocks add them in their inner loops. The lists take the count in at the end.
struct _HamleYazici {
    int* bloklar;
    int* hedefler;
    int* eskiler;
    std::size_t say = 0;
    void ekle(int b, int hedef, int eski) {
        bloklar[say] = b;
        hedefler[say] = hedef;
        eskiler[say] = eski;
        ++say;
    }
};

// Two stamps per use, one 32-bit word per item: an item met once in the current use holds the
// first, one met again the second, so one word tells both and nothing needs clearing between uses.
// After a wrap an old stamp could pass for a new one, so all restart.
class _Tekrarlar {
public:
    void boyutla(std::size_t n) { damga.assign(n, 0); }
    // Starts a new use; returns its first stamp, the second being one more.
    std::uint32_t yeni() {
        sayac += 2;
        if (sayac == 0) {
            std::fill(damga.begin(), damga.end(), 0);
            sayac = 2;
        }
        return sayac;
    }
    std::uint32_t* veri() { return damga.data(); }
    std::uint32_t tekrarDamgasi() const { return sayac + 1; }
    // Marks i as met and tells whether it was not met before in this use.
    bool ilkMi(int i) {
        if (damga[i] - sayac < 2) return false;
        damga[i] = sayac;
        return true;
    }

private:
    std::uint32_t sayac = 0;
    std::vector<std::uint32_t> damga;
};

// A day move shifts every block of its source block's classes on two days, so those classes' rows
// and their lessons' day counts simply swap; only teachers and rooms need the work per block.
struct _GunDegisimi {
    int kaynak = -1;  // the block the move started from; -1: not a day move
    int gun1 = 0;
    int gun2 = 0;
};

// The one bit of a word of four excess counters that no counter reaches: a block longer than four
// hours has it alone in its lanes, so that it always has the full look.
inline constexpr std::uint64_t _uzunBiti = 0x8000;

// What the block choice reads of a placed block, all in one record: the lanes of its hours in a word
// of four excess counters, or _uzunBiti; its start, kept with baslangic; its lesson's day count on
// the start's day, as an index into dersGunSayisi.
struct _BlokSecimi {
    std::uint64_t asimSeritleri = 0;
    int hucre = 0;
    int dersGunu = 0;
};

// The rows of the working state as plain pointers, taken once per operation: the compiler keeps
// them in registers, where it would read a member vector's storage again after every counter store.
struct _Satirlar {
    std::int16_t* sinif;
    std::int32_t* sinifGirdisi;
    std::int16_t* ogretmen;
    std::int16_t* oda;
    std::int16_t* asim;
    std::int16_t* dersGun;
    std::uint64_t* sinifMaskesi;
    std::uint64_t* ogretmenMaskesi;
    const int* hucreGunu;
    const int* hucreSaati;
    const int* sinifListesi;
    const int* ogretmenListesi;
    const int* kapasite;
    int* baslangic;
    _BlokSecimi* secim;
    int* girdiBaslangici;
    int* girdiGunu;
    std::uint64_t* sinifGunGirdileri;
    const std::uint64_t* girdiBiti;
    const int* blokGirdileri;
    std::ptrdiff_t hucreSayisi;
    int gunSayisi;
};

// A row of one block that a move meets more than once, for a try on the counts: the row from
// the block's old and new starts, its lanes and length, and the count above which an hour is in
// excess.
struct _DenenenSatir {
    std::int16_t* eski;
    std::int16_t* yeni;
    std::uint64_t seritler;
    int uzunluk;
    int kapasite;
};

struct _GeriPuan {
    int satir = 0;
    int puan = 0;
    int calisilan = 0;
};

// Gives the blocks of one day of a shared row their names by a bounded search: blocks in order of
// their start, each one of its names that is free by then, or none; the fewest hours without a room
// that the search meets. Its buffers are kept, so a use in the inner loop does not allocate.
class _AdAtayici {
public:
    // The blocks of one shared row-day, in order of their start, each with the names it may take.
    void yeniGun() {
        bas_.clear();
        uzunluk_.clear();
        adaylar_.clear();
    }
    void blokEkle(int bas, int uzunluk, const std::vector<int>& adaylar) {
        bas_.push_back(bas);
        uzunluk_.push_back(uzunluk);
        adaylar_.push_back(&adaylar);
    }
    // Returns the hours left without a room; secim() then holds per block its name, -1 for none.
    int ata(int adSayisi, int denemeSiniri);
    const std::vector<int>& secim() const { return enIyi; }

private:
    void ara(std::size_t i, int odasiz);

    std::vector<int> bas_;
    std::vector<int> uzunluk_;
    std::vector<const std::vector<int>*> adaylar_;
    std::vector<int> bosalma;
    std::vector<int> deneme;
    std::vector<int> enIyi;
    int enIyiOdasiz = 0;
    int denemeSayisi = 0;
    int denemeSiniri_ = 0;
};

enum class AdimSonucu { hamleYok, ayniGunArtti, kabul, red };

class Cozucu {
public:
    // Notes the start time, then builds the working state and the blocks.
    Cozucu(const OkulVerisi& verisi, std::int64_t tohum, const CozumKancalari& kancalar);

    // --- state and counters (motor_durum.cpp, motor_sayaclar.h) ---
    int blokSayisi() const { return static_cast<int>(bloklar.size()); }
    std::span<const int> siniflari(const _Blok& b) const { return parca(sinifListesi, b.siniflar); }
    std::span<const int> ogretmenleri(const _Blok& b) const { return parca(ogretmenListesi, b.ogretmenler); }
    std::span<const int> adaylari(const _Blok& b) const { return parca(adayListesi, b.adaylar); }
    std::span<const int> sinifinBloklari(int sinif) const;
    bool izinliMi(int b, int hucre) const {
        const std::uint64_t* satir = izinli.data() + static_cast<std::size_t>(b) * izinliKelimesi;
        return (satir[hucre >> 6] >> (hucre & 63)) & 1;
    }
    bool girdiTasinirMi(int e, int hucre) const {
        const std::uint64_t* satir = girdiIzinli.data() + static_cast<std::size_t>(e) * izinliKelimesi;
        return (satir[hucre >> 6] >> (hucre & 63)) & 1;
    }
    // One message per block without an allowed start, in block order.
    std::vector<std::string> yerlesemeyenBloklar() const;

    void ekle(int b, int hucre);
    void cikar(int b);
    bool cakisiyorMu(int b) const;
    // Whether the block's day leaves hours of its shared row without a room by name.
    bool odaEksigindeMi(int b) const {
        const _Blok& k = bloklar[b];
        return k.ortak >= 0 && odaEksikleri[static_cast<std::size_t>(k.ortak - ilkOrtakSatir) * gunSayisi +
                                            hucreGunu[baslangic[b]]] > 0;
    }
    bool satirlariAsiyorMu(int b) const;
    bool uzunSatirlariAsiyorMu(int b) const;
    void baslangiclaraYerlestir(const std::vector<int>& hedef);

    // --- first placement (motor_ilk_yerlesim.cpp) ---
    void ilkYerlesim();

    // --- moves (motor_hamle.cpp) ---
    void hamleKur();
    void hamleEkle(int b, int hedef);            // inline in motor_hamle.cpp, where all moves are built
    void hamleEkle(int b, int hedef, int eski);  // eski: b's start, where the caller has it at hand
    _HamleYazici hamleYazici();
    void hamleyiTamamla(const _HamleYazici& yazici);
    bool tasimaHamlesi(int b);
    bool pencereHamlesi(int b, int hedef = -1);
    bool gunHamlesi(int b, int gun = -1);
    void hamleUygula(std::span<const int> baslangiclar) {
        uygula(hamleBloklari, baslangiclar, hamleGunDegisimi);
    }
    void uygula(std::span<const int> hamle, std::span<const int> baslangiclar, const _GunDegisimi& gun);
    // The rows alone: where kinds share room names, denenenHamleyiUygula performs the move.
    bool ayniGunArtmadanUygula();
    // uygula on the rows alone, without the rooms by name.
    void satirlaraUygula(std::span<const int> hamle, std::span<const int> baslangiclar,
                         const _GunDegisimi& gun);

    // --- preferences (motor_puanlar.h, motor_tercih.cpp) ---
    int ogretmenPuani(int t) const;
    int sinifPuani(int c) const;
    void tercihleriHesapla();
    void tercihYenile(std::span<const int> ogretmenKumesi, std::span<const int> sinifKumesi);
    // The same, on the days of the move in hand alone; a day move's classes keep their scores, as
    // their two days swap whole.
    void hamleTercihiniYenile(std::span<const int> ogretmenKumesi, std::span<const int> sinifKumesi);
    void tercihGeriAl();
    void hamleGunleriniKur();
    double maliyet() const { return double(_sabit::kesin) * kesin + carpan * double(tercihToplami); }

    // --- annealing (motor_tavlama.cpp) ---
    // The steps below come in two builds: <true> for schools whose kinds share room names, which
    // also count the rooms by name, and <false> for the others, compiled without that test. The
    // plain ones take the school's build.
    AdimSonucu tavlamaAdimi(double sicaklik);
    template <bool adliOdali>
    AdimSonucu tavlamaAdimi(double sicaklik);
    template <bool adliOdali>
    int cakisanBlokCek();
    template <bool adliOdali>
    void uygulaDenenen();
    template <bool adliOdali>
    void geriAlDenenen();
    void katilimcilariTopla();
    double enKucukFark(int kesinFarki) const;
    int dersGunuFarki();
    bool kesinFarkiniBul(int& kesinFarki);
    template <bool adliOdali>
    bool kesinFarkiniBul(int& kesinFarki);
    bool satirlarinFarkiniBul(int& kesinFarki);
    int satirFarklari(const _Satirlar& s, bool siniflarDa);
    int pencereninTekSinifi() const;
    bool pencereSinifFarki(int& fark) const;
    bool tercihFarkiniBul(std::int64_t& fark) const;
    void tavlamaTuru(int butceMs);
    template <bool adliOdali>
    void tavlamaTuru(int butceMs);
    void enIyiyiKaydet();
    void enIyiyeDon();

    // --- tabu repair (motor_tabu.cpp) ---
    void tabuOnarim(int sinir, std::int64_t sonZaman);
    void dene(int iterasyon);

    // --- outer loop (motor.cpp) ---
    void ara(int butceMs);
    void ikinciEvreyeGec();
    std::int64_t _simdi();
    bool durduruldu() const { return kancalar.durdur && kancalar.durdur->load(std::memory_order_relaxed); }

    // --- rooms and result (motor_odalar.cpp) ---
    // The name of room j of a group: its j-th name, or the group's name and the room's number.
    std::string odaAdi(int grup, int j) const;
    std::vector<std::optional<std::string>> odalariAta() const;
    // What the hard count of the groups with a shared row differs by from the checker's count of
    // their rooms: the hours of their blocks left without a room, less their rows' excess.
    int ortakOdaFarki(const std::vector<std::optional<std::string>>& odalar) const;
    // The hours of one day of a shared row (numbered from ilkOrtakSatir) that its blocks, at their
    // starts in baslangic, cannot be given a room by name in.
    int gunEksigi(int ortakNo, int gun);
    // The change of that shortage the move in hand makes, told without performing it.
    int odaEksigiFarki();
    // Around the application of a move: the days it touches are noted, then scored again.
    void eksikGunleriniNotEt(std::span<const int> hamle, std::span<const int> baslangiclar);
    void eksikleriYenile();
    void eksikleriBastanHesapla();
    // The move that kesinFarkiniBul<true> has just told, performed and taken back: the shortage of its
    // days is what that told, and then what it was, so neither scores them again.
    void denenenHamleyiUygula();
    void denenenHamleyiGeriAl();
    CozumSonucu sonucKur();

    // The working state; public so that tests and the benchmark can set up and inspect a run.
    const OkulVerisi& veri;
    CozumKancalari kancalar;
    std::int64_t t0 = 0;
    Rastgele rastgele;

    int gunSayisi = 0;
    int saatSayisi = 0;
    int hucreSayisi = 0;
    int sinifSayisi = 0;
    int ogretmenSayisi = 0;
    int grupSayisi = 0;  // rows of the room table: at least one, the shared rows after the groups'
    int dersSayisi = 0;

    std::vector<int> hucreGunu;   // slot -> day
    std::vector<int> hucreSaati;  // slot -> hour
    std::vector<int> kapasite;
    // Per room group: the row it shares with the groups that name one of its rooms too, where those
    // groups have fewer rooms by name than in all; its capacity is their number of names. -1 otherwise.
    std::vector<int> ortakSatir;
    int ilkOrtakSatir = 0;  // the shared rows are those from here to grupSayisi
    // Whether any kinds share room names: only then does the search score the rooms by name, so the
    // other schools take the steps they always took.
    bool adliOdalar = false;
    // Per shared row its names; per group of a shared row its names' numbers there, in order of how
    // few of the row's groups name them, then in its own order.
    std::vector<std::vector<std::string>> ortakAdlar;
    std::vector<std::vector<int>> grupAdlari;
    // Per shared row its blocks, in block order, from ortakBlokBasi[row].
    std::vector<int> ortakBlokBasi;
    std::vector<int> ortakBlokListesi;
    // Shared row x day: the hours that cannot be given a room by name, counted in kesin too.
    std::vector<int> odaEksikleri;
    // The shared row-days of the move being scored or applied, each once.
    std::vector<int> eksikGunleri;
    _Damgalar eksikGunDamgalari;
    // Per entry of eksikGunleri, the shortage the move told would leave, and the one before it.
    std::vector<int> denenenEksikler;
    std::vector<int> oncekiEksikler;
    // The buffers of gunEksigi.
    _AdAtayici adAtayici;
    std::vector<int> gunBloklari;
    std::vector<int> gunlukEnFazla;
    std::vector<std::uint8_t> bosGunIster;
    std::vector<std::uint8_t> sinifKapali;     // class x slot
    std::vector<std::uint8_t> ogretmenKapali;  // teacher x slot

    std::vector<_Blok> bloklar;
    std::vector<_BlokSecimi> blokSecimleri;  // per block, sixteen bytes where a _Blok takes sixty-four
    std::vector<int> baslangic;              // per block: its start slot, -1 while unplaced
    std::vector<int> sinifListesi;
    std::vector<int> ogretmenListesi;
    std::vector<int> adayListesi;
    // Block x slot, one bit a slot, izinliKelimesi words a block: the moves test random blocks' starts,
    // and a byte a slot would take eight times the cache.
    std::vector<std::uint64_t> izinli;
    int izinliKelimesi = 0;
    std::vector<int> sinifBlokBasi;  // class -> first entry in sinifBlokListesi; one extra entry
    std::vector<int> sinifBlokListesi;
    // Per entry of sinifBlokListesi, its block's start, the start's day (-1 unplaced) and its
    // length, so that the scans of a class's blocks read short runs rather than the blocks; per
    // block and class, from the block's girdiBasi, its entry in that class's list.
    std::vector<int> girdiBaslangici;
    std::vector<int> girdiGunu;
    std::vector<int> girdiUzunlugu;
    // Per entry, izinliKelimesi words: its block's allowed starts where the block has no class but
    // the list's, so it may move along with that class, else none. The moves of one class's blocks
    // test the entries they meet from the list itself, not through their blocks.
    std::vector<std::uint64_t> girdiIzinli;
    // Class x day: the entries of the class's blocks started that day, one bit an entry from the
    // list's first, so a day move of one class's blocks reads the two days' entries in list order
    // rather than scanning the list. Per entry its bit, none in a list too long for one word.
    std::vector<std::uint64_t> sinifGunGirdileri;
    std::vector<std::uint64_t> girdiBiti;
    std::vector<int> blokGirdileri;

    // Class x slot and teacher x slot, with seven spare counters at the end so that four counters
    // can always be read as one word, and eight as two.
    std::vector<std::int16_t> sinifDolu;
    // Class x slot: the XOR of one plus the class-list entry of each of the class's blocks there, so
    // where the class's counter is 1 it names that block's entry.
    std::vector<std::int32_t> sinifHucreGirdisi;
    std::vector<std::int16_t> ogretmenDolu;
    std::vector<std::int16_t> odaDolu;        // room group x slot, with seven spare counters
    std::vector<std::int16_t> dersGunSayisi;  // lesson x day
    // Per slot, the hard violations of the class, teacher and room rows there; seven spare counters.
    std::vector<std::int16_t> asimlar;
    // Per class or teacher and day, bit h set while hour h is occupied: the scores read these.
    std::vector<std::uint64_t> sinifMaskesi;
    std::vector<std::uint64_t> ogretmenMaskesi;
    int kesin = 0;
    int ayniGun = 0;

    // Moves.
    _HamleListesi hamleBloklari;
    _HamleListesi hamleHedefleri;
    _HamleListesi hamleEskileri;
    _GunDegisimi hamleGunDegisimi;
    _Damgalar blokDamgalari;
    std::vector<std::uint8_t> sinifIsareti;
    // The blocks of one class that a move of a one-class block may shift, gathered before they are
    // tested so that the gathering does not branch; room for the longest class list.
    std::vector<int> sinifAdaylari;

    // Preferences.
    std::vector<int> ogretmenPuanlari;
    std::vector<int> sinifPuanlari;
    std::int64_t tercihToplami = 0;
    double carpan = _sabit::ilkEvreTercihCarpani;
    int evre = 1;
    // Per teacher and day, the day's score times two, plus one on a working day; per teacher, its
    // working days; per class and day, the day's score. A move touches at most two days, so only
    // those are scored again.
    std::vector<int> ogretmenGunPuanlari;
    std::vector<int> ogretmenCalisilan;
    std::vector<int> sinifGunPuanlari;
    // Rollback: per rescored teacher its number, score and working days; per class its number and
    // score; then, row by row in that order, the old values of the rescored days.
    std::vector<_GeriPuan> geriOgretmenler;
    std::vector<_GeriPuan> geriSiniflar;
    std::vector<int> geriGunPuanlari;
    std::vector<int> yenilenGunler;  // the days last rescored: room for every day
    int yenilenGunSayisi = 0;
    int geriOgretmenSayisi = 0;
    int geriSinifSayisi = 0;
    // The teachers and classes of the move in hand, each once, in move order: the first
    // hamleOgretmenSayisi and hamleSinifSayisi entries, room for all and, for the teachers, one
    // more: each teacher met is written at the end before it is counted or not.
    std::vector<int> hamleOgretmenleri;
    std::vector<int> hamleSiniflari;
    int hamleOgretmenSayisi = 0;
    int hamleSinifSayisi = 0;
    // Whether a teacher or room group, or a class, is met twice in the move in hand; the rows met,
    // and which of them twice, are marked in the *Tekrarlari stamps.
    bool ogretmenVeyaGrupTekrari = false;
    bool sinifTekrari = false;
    _Damgalar dersDamgalari;
    _Tekrarlar grupTekrarlari;
    _Tekrarlar ogretmenTekrarlari;
    _Tekrarlar sinifTekrarlari;
    // Room for every row of every block, each block's classes, teachers and room rows: what
    // satirFarklari tries.
    std::vector<_DenenenSatir> denenenSatirlar;
    // The class of the move in hand where it is built from a block of that class alone and each
    // block it shifts has no other class; -1 otherwise.
    int hamleSinifi = -1;

    // Best state.
    std::vector<int> enIyiBaslangic;
    int enIyiKesin = 0;
    double enIyiMaliyet = 0;

    // Tabu repair.
    std::vector<std::int32_t> tabuTablosu;  // block x slot
    std::vector<int> onarimEnIyi;
    int onarimEnIyiKesin = 0;
    std::vector<int> catisanlar;
    std::vector<int> adayBloklari;
    std::vector<int> adayHedefleri;
    std::vector<int> adayEskileri;
    _GunDegisimi adayGunDegisimi;
    int adayDegisimi = 0;
    int adayBerabere = 0;

private:
    static std::span<const int> parca(const std::vector<int>& liste, _Aralik a) {
        return {liste.data() + a.bas, static_cast<std::size_t>(a.say)};
    }
    void ortakSatirlariKur();
    void adlariKur();
    void ortakBloklariKur();
    void eksigiYaz(int yer, int eksik);
    // Into `gunun`, the blocks of the shared row whose start in `bas` is on the day, by start.
    void ortakGununBloklari(int ortakNo, int gun, const std::vector<int>& bas, std::vector<int>& gunun) const;
    int ortakGunuAta(int ortakNo, int gun, _AdAtayici& atayici, std::vector<int>& gunun, int denemeSiniri) const;
    void bloklariKur();
    void izinliBaslangiclariKur(_Blok& blok);
    void sabitle(_Blok& blok, std::optional<int> sabit);
    void sinifBloklariniKur();
    bool pencereIcindekileriTasi(int b, int hedef);
    bool pencereIcindekileriTasiTekSinif(int b, int hedef);
    bool penceredeTekBlok(int c, const _Blok& k, int hedef) const;
    bool penceredekiGirdiler(int c, const _Blok& k, int hedef, std::uint64_t dolu, int& m);
    bool gunHamlesiTekSinif(int b, int d, int gun);
    _Satirlar satirlar();
    void asimlariDegistir(const std::int16_t* satir, const _GunDegisimi& gun);
    void gunleriDegistir(std::span<const int> hamle, std::span<const int> baslangiclar,
                         const _GunDegisimi& gun);
    bool tasinabilir(int C, int yeni) const;
    void kumeKur(int b);
    void kumeBosalt(int b);
    bool disariTasiyorMu(int b) const;
    int bosGunPuani(int t, int calisilan) const;
    int ogretmenTasimaFarki(int t, const _Blok& k, int eski, int yeni) const;
    int sinifTasimaFarki(int c, const _Blok& k, int eski, int yeni) const;
    bool tekSinifPenceresiFarki(std::int64_t& fark) const;
    void ogretmeniYenile(int t, int& geriGun);
    void sinifiYenile(int c, bool gunlerDegisti, int& geriGun);
    void tercihleriYenile(std::span<const int> ogretmenKumesi, std::span<const int> sinifKumesi,
                          bool gunlerDegisti);
    void istatistigiBaslat();
    void temizlikZamaniniNotEt();

    std::int64_t istatistikBasi = 0;  // steady-clock start, only for the figures
};

}  // namespace tevrine_motor

#include "motor_puanlar.h"
#include "motor_sayaclar.h"
