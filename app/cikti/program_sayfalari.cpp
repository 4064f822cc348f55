// The class and teacher timetable pages: one A4 landscape page each, the grid's rows sized so that
// the page fits on one sheet.
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "cikti/cizici.h"
#include "cikti/pdf_ciktilari.h"
#include "cikti/sozler.h"
#include "veri/anahtarlar.h"
#include "veri/gorunur_bas.h"
#include "veri/metin.h"
#include "veri/nobet_denetimi.h"
#include "veri/okul.h"

using namespace Qt::StringLiterals;

namespace {

const QColor saatZemini(0xF4, 0xF6, 0xF9);
const QColor listeCizgisi(0xDD, 0xE3, 0xEA);

// The lesson list's height by the rows of its longest column, for sizing the grid.
double listeYuksekligi(qsizetype satir, int sutun) {
    // The division rounds up: 17 lessons in 3 columns give (17 + 2) / 3 = 6 rows, and 6 × 11.8 +
    // 12.8 = 83.6 points. The two heights go with the text size and padding in listeTablosu, whose
    // heading row has half a point more padding above and below; a change there needs one here.
    return double((satir + sutun - 1) / sutun) * 11.8 + 12.8;
}

}  // namespace

// Adds one class page. The row height is worked out first from what stands below the grid, then
// the blocks are built with it. `sira` is the class's place among all sorted classes and only
// picks the quotation.
void Cizici::sinifSayfasi(const Sinif& sinif, int sira) {
    QList<Ders> dersler = okul.sinifDersleri(sinif.id);
    // Most weekly hours first, then by name in Turkish order; lessons equal in both keep the
    // school's order.
    std::stable_sort(dersler.begin(), dersler.end(), [](const Ders& a, const Ders& b) {
        return a.saat() != b.saat() ? a.saat() > b.saat() : trKarsilastir(a.ad, b.ad) < 0;
    });
    const Alan* alan = sinif.alan ? okul.alan(*sinif.alan) : nullptr;
    // The list and the signature stand side by side, so only the taller one counts. Six lessons
    // make 3 rows and 48.2 points, so the signature's 57 decides; twelve make 83.6, so the list
    // does.
    const double liste = std::max(57.0, listeYuksekligi(dersler.size(), 2));
    // The quotation takes 22 points from the room for the body, and the 10 is the gap between grid
    // and list.
    const double satirY = _satirY(soz ? 448 : 470, liste + 10);

    std::vector<ListeSatiri> satirlar;
    for (const Ders& d : dersler)
        satirlar.push_back({gorunurBas(d.ad), adlar(d.ogretmenler, false), u"%1 saat"_s.arg(d.saat())});

    ++sayfaSayisi_;
    SayfaKumesi kume = _tema(QPageSize::A4, ciktiKenari::program);
    const QString baslik = gorunurBas(sinif.ad) + u" Sınıfı Haftalık Ders Programı"_s;
    const std::optional<QString> altBaslik = alan ? std::optional(gorunurBas(alan->ad)) : std::nullopt;
    // The header and footer are functions because they are given page details known only at layout
    // time, after this method has returned. They therefore hold copies of the texts; they also
    // hold `this`, so the Cizici must live until the PDF is written.
    kume.ust = [this, baslik, altBaslik](const SayfaBilgisi&) { return _ust(baslik, altBaslik); };
    kume.alt = [this, sira](const SayfaBilgisi& sayfa) {
        if (!soz) return _altBilgi(sayfa, false);
        return sutun({{_sozSatiri(sira)}, {_altBilgi(sayfa, false)}});
    };
    // The part without a block is a gap of 24 points, and the list takes what the gap and the
    // signature leave.
    kume.govde = {
        _haftalik(dizin.sinif(sinif.id), false, satirY),
        bosluk(10),
        satir({{_liste(satirlar, {u"Ders"_s, u"Öğretmen"_s, u"Haftalık"_s}), Genislik::esnek()},
               {nullptr, Genislik::sabit(24)},
               {_imza(u"Okul Müdürü"_s, okul.mudur), Genislik::sabit(170)}},
              Dikey::alt),
    };
    kumeler_.push_back(std::move(kume));
}

// Adds one teacher page, built like the class page but with the summary, list and signatures
// stacked under the grid, so their heights add up instead of the tallest deciding.
void Cizici::ogretmenSayfasi(const Ogretmen& ogretmen) {
    QList<Ders> dersler = okul.ogretmenDersleri(ogretmen.id);
    // The sort key is the names of the lesson's classes run together in their stored order; an id
    // the school does not know adds nothing. Lessons with the same key keep their order.
    const auto sinifAdlari = [this](const Ders& d) {
        QString anahtar;
        for (const QString& id : d.siniflar)
            if (const Sinif* s = okul.sinif(id)) anahtar += s->ad;
        return anahtar;
    };
    std::stable_sort(dersler.begin(), dersler.end(), [&](const Ders& a, const Ders& b) {
        return trKarsilastir(sinifAdlari(a), sinifAdlari(b)) < 0;
    });
    const OgretmenOzeti ozet = dizin.ogretmenOzeti(ogretmen.id);
    const std::optional<QString> nobet = ogretmenNobeti(okul, ogretmen.id);
    // Sixteen lessons in two columns make 8 rows. A seventeenth would make 9, or 119 points, while
    // three columns need 6 rows and 83.6, which leaves more height for the grid.
    const int sutunSayisi = dersler.size() > 16 ? 3 : 2;

    QString ozetSatiri = u"Haftalık ders yükü: %1 saat · Okula geldiği gün: %2 · Boş saat: %3"_s
                             .arg(okul.ogretmenSaati(ogretmen.id))
                             .arg(ozet.gun)
                             .arg(ozet.bosSaat);
    if (nobet) ozetSatiri += u" · Nöbet: "_s + *nobet;
    std::vector<ListeSatiri> satirlar;
    for (const Ders& d : dersler)
        satirlar.push_back({adlar(d.siniflar, true), gorunurBas(d.ad), u"%1 saat"_s.arg(d.saat())});

    ++sayfaSayisi_;
    SayfaKumesi kume = _tema(QPageSize::A4, ciktiKenari::program);
    // A signed page tells every duty whole: the summary wraps, and the grid's rows give up the room
    // its lines take beyond the one planned for it.
    const YaziStili ozetStili = stil(9, true);
    const BlokPtr ozetBlogu = yazi(ozetSatiri, ozetStili, Yatay::sol, Tasma::sar);
    // The wrapped height depends on the width, so the paper and margins must be set before this. A
    // summary that fits on one line gives an excess of 0, one that takes two lines gives about one
    // line's height.
    const double en = icAlan(kume).width();
    const double ozetFazlasi = ozetBlogu->yukseklik(en) - tekSatir(ozetSatiri, ozetStili)->yukseklik(en);
    // The 25 stands for one summary line with the gaps of 8 and 6 around it, the 12 for the gap
    // above the signatures and the 57 for the signature row. These must follow any change to the
    // body below.
    const double satirY =
        _satirY(470, listeYuksekligi(dersler.size(), sutunSayisi) + 25 + 12 + 57 + ozetFazlasi);
    const QString baslik = gorunurBas(ogretmen.ad) + u" — Haftalık Ders Programı"_s;
    const std::optional<QString> brans =
        ogretmen.brans.isEmpty() ? std::nullopt : std::optional(ogretmen.brans);
    kume.ust = [this, baslik, brans](const SayfaBilgisi&) { return _ust(baslik, brans); };
    kume.alt = [this](const SayfaBilgisi& sayfa) { return _altBilgi(sayfa, false); };
    // The row of signatures aligns its parts at the bottom, so the padding of 12 lifts the date
    // line above their lower edge.
    const BlokPtr tarihSatiri = kutu(tekSatir(u"Tarih: ....../....../%1"_s.arg(tarih.date().year()), stil(9)),
                                     {.ic = QMarginsF(0, 0, 0, 12)});
    // The two flexible gaps get equal shares and so centre the date between the signatures.
    // Trimming drops the space left after the title when no principal is recorded.
    kume.govde = {
        _haftalik(dizin.ogretmen(ogretmen.id), true, satirY),
        bosluk(8),
        ozetBlogu,
        bosluk(6),
        _liste(satirlar, {u"Sınıf"_s, u"Ders"_s, u"Haftalık"_s}, sutunSayisi),
        bosluk(12),
        satir({{_imza(u"Tebliğ eden"_s, (u"Okul Müdürü "_s + okul.mudur).trimmed()), Genislik::sabit(170)},
               {nullptr, Genislik::esnek()},
               {tarihSatiri, Genislik::dogal()},
               {nullptr, Genislik::esnek()},
               {_imza(u"Tebellüğ eden"_s, gorunurBas(ogretmen.ad)), Genislik::sabit(170)}},
              Dikey::alt),
    };
    kumeler_.push_back(std::move(kume));
}

// The height of one lesson row: from the body's height `a` come off the heading row (19), the
// other blocks `b` and, if there is one, the Friday note (12), and the lesson hours share the
// rest. With a = 448, b = 93.6 and 12 hours it is 335.4 / 12 = 27.95; with 8 hours it would be
// 41.9 and is held at 36. The max avoids dividing by zero when there are no hours.
double Cizici::_satirY(double a, double b) const {
    const double cuma = okul.cumaSaatleriYazisi() ? 12 : 0;
    return std::clamp((a - 19 - b - cuma) / std::max(1, okul.saatSayisi), 23.0, 36.0);
}

// The week's grid for both page kinds: a heading row, then a row per hour with the hour cell first
// and a cell per day after it. Each row must have as many cells as there are column widths.
// `ogretmenSayfasi` only changes what the second line of a cell names.
BlokPtr Cizici::_haftalik(const HucreHaritasi& harita, bool ogretmenSayfasi, double satirY) const {
    const std::optional<QString> cuma = okul.cumaSaatleriYazisi();
    TabloAyari ayar{.cizgiler = TabloCizgileri::hepsi({0.6, ciktiRenkleri::cizgi}), .basSatir = 1};
    ayar.sutunlar.push_back(Genislik::sabit(okul.zil ? 36 : 30));
    std::vector<std::vector<Hucre>> satirlar(1);
    satirlar[0].emplace_back(nullptr, ciktiRenkleri::baslikZemini);
    for (int gun = 0; gun < okul.gunSayisi; ++gun) {
        ayar.sutunlar.push_back(Genislik::esnek());
        // Days count from 0, so 4 is Friday; the star points to the note under the grid.
        const QString ad = gunAdi(gun) + (gun == 4 && cuma ? u" *"_s : QString());
        satirlar[0].emplace_back(
            kutu(tekSatir(ad, stil(9.5, true), Yatay::orta), {.ic = QMarginsF(0, 4, 0, 4)}),
            ciktiRenkleri::baslikZemini);
    }
    // An hour missing from the map is free. One shared empty list stands for all of these, and the
    // lookup does not add entries to the map.
    static const QList<HucreDersi> bos;
    for (int saat = 0; saat < okul.saatSayisi; ++saat) {
        std::vector<Hucre>& satir = satirlar.emplace_back();
        satir.push_back(saatHucresi(saat, satirY));
        for (int gun = 0; gun < okul.gunSayisi; ++gun) {
            const auto hucre = harita.constFind(hucreKodu(gun, saat));
            satir.push_back(_haftalikHucre(hucre == harita.cend() ? bos : *hucre, ogretmenSayfasi, satirY));
        }
    }
    std::vector<SutunOgesi> ogeler{tablo(std::move(ayar), std::move(satirlar))};
    if (cuma) {
        ogeler.emplace_back(bosluk(3));
        ogeler.emplace_back(tekSatir(u"* Cuma günü ders saatleri farklı: "_s + *cuma,
                                     stil(7.5, false, ciktiRenkleri::soluk)));
    }
    return sutun(std::move(ogeler));
}

// The hour's number and, from the general bell times, its start and end, or only its start when the
// row is low.
Hucre Cizici::saatHucresi(int saat, double satirY) const {
    // Hours count from 0 in the data and from 1 on paper.
    std::vector<SutunOgesi> satirlar{tekSatir(QString::number(saat + 1), stil(10, true), Yatay::orta)};
    if (const std::optional<QString> zaman = okul.dersSaati(saat)) {
        // The dash between the times becomes a line break in a row of at least 30 points, so
        // "08:30–09:10" takes two lines; in a lower row only "08:30" stays. The text is copied
        // first because replace changes it in place.
        const QString metin =
            satirY >= 30 ? QString(*zaman).replace(u'–', u'\n') : zaman->section(u'–', 0, 0);
        satirlar.emplace_back(tekSatir(metin, stil(6.5, false, ciktiRenkleri::soluk), Yatay::orta));
    }
    return Hucre(kutu(sutun(std::move(satirlar)), {.yukseklik = satirY}), saatZemini);
}

// One lesson cell. With several lessons in the same hour, the first line joins their short names
// and the fill is the clash colour even when lesson colours are off, while the second line and the
// room come from the first lesson alone. An empty cell still gets a box of the full height, so
// free hours are as high as the others.
Hucre Cizici::_haftalikHucre(const QList<HucreDersi>& dersler, bool ogretmenSayfasi, double satirY) const {
    if (dersler.isEmpty()) return Hucre(kutu(nullptr, {.yukseklik = satirY}));
    const Ders& ders = *dersler.front().ders;
    QStringList kisalar;
    for (const HucreDersi& d : dersler) kisalar << d.ders->kisa;
    std::vector<SutunOgesi> satirlar{
        tekSatir(dersler.size() == 1 ? ders.ad : kisalar.join(u" / "_s), stil(8.5, true), Yatay::orta)};
    const QString ikinci = ogretmenSayfasi ? adlar(ders.siniflar, true) : adlar(ders.ogretmenler, false);
    if (!ikinci.isEmpty()) satirlar.emplace_back(tekSatir(ikinci, stil(7.5), Yatay::orta));
    const std::optional<std::string>& oda = dersler.front().yerlesim->oda;
    // The room is a third line, so it is left out of rows lower than 32 to keep space for the
    // first two.
    if (oda && satirY >= 32)
        satirlar.emplace_back(
            tekSatir(QString::fromStdString(*oda), stil(6.5, false, ciktiRenkleri::soluk), Yatay::orta));
    const QColor dolgu = dersler.size() == 1 ? _renk(ders.kisa) : ciktiRenkleri::cakismaZemini;
    return Hucre(kutu(sutun(std::move(satirlar)), {.ic = QMarginsF(3, 2, 3, 2), .yukseklik = satirY}), dolgu);
}

// Splits the rows over columns, filled one after the other. Seven rows in 3 columns go 3, 3, 1.
// Four go 2, 2, 0, and the empty third column stays as a gap with its share of the width, so the
// others do not widen. The limits on `bas` and `son` keep such a column inside the list. `sutun`
// must be at least 1.
BlokPtr Cizici::_liste(const std::vector<ListeSatiri>& satirlar, const ListeSatiri& basliklar,
                       int sutun) const {
    if (satirlar.empty()) return bosluk(0);
    const std::size_t a = (satirlar.size() + std::size_t(sutun) - 1) / std::size_t(sutun);
    std::vector<SatirOgesi> sutunlar;
    for (std::size_t k = 0; k < std::size_t(sutun); ++k) {
        if (k > 0) sutunlar.push_back({nullptr, Genislik::sabit(18)});
        const std::size_t bas = std::min(k * a, satirlar.size()), son = std::min(bas + a, satirlar.size());
        const std::vector<ListeSatiri> parca(satirlar.begin() + std::ptrdiff_t(bas),
                                             satirlar.begin() + std::ptrdiff_t(son));
        sutunlar.push_back({parca.empty() ? nullptr : listeTablosu(parca, basliklar), Genislik::esnek()});
    }
    return satir(std::move(sutunlar), Dikey::ust);
}

BlokPtr Cizici::listeTablosu(const std::vector<ListeSatiri>& satirlar, const ListeSatiri& basliklar) const {
    // Only lines between rows are given; the others keep their default thickness of 0. The two
    // text columns share what the 34 points for the hours leave.
    TabloAyari ayar{.sutunlar = {Genislik::esnek(3), Genislik::esnek(3), Genislik::sabit(34)},
                    .cizgiler = {.yatay = {0.4, listeCizgisi}},
                    .basSatir = 1};
    // `ic` is the padding above and below each text; listeYuksekligi counts on the 2 and 1.5
    // passed below.
    const auto satirYap = [this](const ListeSatiri& metinler, const YaziStili& s, double ic) {
        std::vector<Hucre> hucreler;
        for (const QString& m : metinler)
            hucreler.emplace_back(kutu(tekSatir(m, s), {.ic = QMarginsF(0, ic, 0, ic)}));
        return hucreler;
    };
    std::vector<std::vector<Hucre>> tabloSatirlari{
        satirYap(basliklar, stil(7.5, true, ciktiRenkleri::soluk), 2)};
    for (const ListeSatiri& s : satirlar) tabloSatirlari.push_back(satirYap(s, stil(7.5), 1.5));
    return tablo(std::move(ayar), std::move(tabloSatirlari));
}

BlokPtr Cizici::_sozSatiri(int sira) const {
    const int baslangic = egitimYili(tarih).left(4).toInt();
    // Each school year moves a class 7 quotations on: place 3 gets index 3 in 2026 and 10 in 2027.
    // For 2025 the sum is -4, and % keeps the sign, so 50 is added to reach 46; the last % brings
    // sums that were not negative back under 50.
    const int k = ((sira + 7 * (baslangic - 2026)) % 50 + 50) % 50;
    const Soz& s = sozler()[std::size_t(k)];
    // Quotation and author are two parts of one text, so they share a line and wrap together
    // despite their different styles.
    return sutun({
        {cizgi(0.6, ciktiRenkleri::cizgi, 60), Yatay::orta},
        {bosluk(5)},
        {yazi({{u"“"_s + s.metin + u"”"_s, stil(9.5)},
               {u"   — "_s + s.yazar, stil(9, true, ciktiRenkleri::soluk)}},
              Yatay::orta, Tasma::sar)},
        {bosluk(6)},
    });
}

// The names of the classes or teachers, "?" for an id that the school no longer has.
QString Cizici::adlar(const QStringList& kimlikler, bool siniflar) const {
    QStringList sonuc;
    for (const QString& id : kimlikler) {
        if (siniflar) {
            const Sinif* s = okul.sinif(id);
            sonuc << (s ? gorunurBas(s->ad) : u"?"_s);
        } else {
            const Ogretmen* o = okul.ogretmen(id);
            sonuc << (o ? gorunurBas(o->ad) : u"?"_s);
        }
    }
    // The names keep the order of the ids. No ids give an empty text, which _haftalikHucre takes
    // as a sign to leave out its second line.
    return sonuc.join(u", "_s);
}
