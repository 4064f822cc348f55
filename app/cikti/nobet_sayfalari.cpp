// The duty roster: one page set per duty block, days against the block's posts, signed by the principal.
#include <algorithm>

#include "cikti/cizici.h"
#include "veri/nobet_denetimi.h"
#include "veri/okul.h"

using namespace Qt::StringLiterals;

// Lays out the duty roster as one table of days against posts for each group that has posts.
// Groups without posts are skipped, and a title names the block only when the school has blocks,
// with a fixed label for the posts outside them. Each table is built at a wished row height,
// measured together with the signature, and built again with lower rows if the two are too tall
// for the page. The finished page set is only queued in kumeler_, with header and footer as
// functions to be called later.
void Cizici::nobetSayfasi() {
    const bool bloklu = !okul.nobetBloklari.isEmpty();
    for (const NobetGrubu& grup : nobetGruplari(okul)) {
        if (grup.yerler.isEmpty()) continue;
        QString baslik = u"Nöbet Tevrinesi"_s;
        if (bloklu) baslik += u" — "_s + (grup.blok ? grup.blok->ad : u"Diğer yerler"_s);
        _nobetSayfasi(grup.yerler, baslik);
    }
}

namespace {

constexpr double adBoyutu = 9.5;
constexpr double enKucukAdBoyutu = 4;
constexpr double hucreIci = 3;  // above and below a cell's names
constexpr double cizgiKalinligi = 0.6;

}  // namespace

void Cizici::_nobetSayfasi(const QList<NobetYeri>& yerler, const QString& baslik) {
    ++sayfaSayisi_;
    int k = 1;
    for (const NobetYeri& yer : yerler) k = std::max(k, yer.kisi);
    // The days share 380 points, but a row also gets 12 points for each of k names plus 14, and no
    // row passes 70. Seven days with two names give max(54.3, 38) = 54.3, with four names
    // max(54.3, 62) = 62; five days reach the cap, as 380 / 5 = 76.
    double r =
        std::min(std::max(380.0 / std::max(1, okul.gunSayisi), std::clamp(k * 12.0 + 14, 26.0, 70.0)), 70.0);

    SayfaKumesi kume = _tema(QPageSize::A4, ciktiKenari::program);
    // The title is captured by value because the page set outlives this call; the Cizici itself is
    // held by pointer and must still exist when the header is built.
    kume.ust = [this, baslik](const SayfaBilgisi&) {
        return _ust(baslik, u"Nöbet, ilk dersten önce başlar ve son dersten sonra sona erer."_s);
    };
    kume.alt = [this](const SayfaBilgisi& sayfa) { return _altBilgi(sayfa, false); };
    const QSizeF sayfa = kume.boyut.size(QPageSize::Point).transposed();
    const double genislik = sayfa.width() - kume.kenar.left() - kume.kenar.right();
    const double oda = sayfa.height() - kume.kenar.top() - kume.kenar.bottom() -
                       kume.ust({})->yukseklik(genislik) - kume.alt({})->yukseklik(genislik);
    // The empty flexible item takes all the spare width and so pushes the signature to the right
    // edge.
    const BlokPtr imza =
        satir({{nullptr, Genislik::esnek()}, {_imza(u"Okul Müdürü"_s, okul.mudur), Genislik::sabit(170)}});
    // 80 is the day column and 12 a cell's side padding, 6 on each side; both must follow the
    // table below, or names are measured at a width other than the one they are drawn in.
    const double adGenisligi = (genislik - 80) / std::max<qsizetype>(1, yerler.size()) - 12;

    // A cell's names, one a line, at the largest size up to 9.5 at which all of them stand inside the
    // cell between its lines.
    const auto adlar = [&](int gun, const NobetYeri& yer, double satirY) {
        const QStringList kimlikler = okul.nobetciler(gun, yer.id);
        const auto yap = [&](double boyut) {
            std::vector<SutunOgesi> ogeler;
            for (const QString& id : kimlikler) {
                const Ogretmen* ogretmen = okul.ogretmen(id);
                ogeler.emplace_back(tekSatir(ogretmen ? ogretmen->ad : u"?"_s, stil(boyut)));
            }
            return sutun(std::move(ogeler));
        };
        // A row of 70 leaves 70 - 6 - 0.6 = 63.4 points. The search stops at size 4 even if the
        // names still stand higher than that.
        const double ic = satirY - 2 * hucreIci - cizgiKalinligi;
        double boyut = adBoyutu;
        BlokPtr blok = yap(boyut);
        while (boyut > enKucukAdBoyutu && blok->yukseklik(adGenisligi) > ic) blok = yap(boyut -= 0.25);
        return blok;
    };
    const auto basHucresi = [this](const QString& metin) {
        return Hucre(kutu(tekSatir(metin, stil(10, true)), {.ic = QMarginsF(6, 6, 6, 6)}),
                     ciktiRenkleri::baslikZemini);
    };
    const auto tabloYap = [&](double satirY) {
        TabloAyari ayar{.cizgiler = TabloCizgileri::hepsi({cizgiKalinligi, ciktiRenkleri::cizgi}),
                        .basSatir = 1};
        ayar.sutunlar.assign(std::size_t(yerler.size()) + 1, Genislik::esnek());
        ayar.sutunlar[0] = Genislik::sabit(80);
        std::vector<std::vector<Hucre>> satirlar(1);
        satirlar[0].push_back(basHucresi(u"Gün"_s));
        for (const NobetYeri& yer : yerler) satirlar[0].push_back(basHucresi(yer.ad));
        for (int gun = 0; gun < okul.gunSayisi; ++gun) {
            std::vector<Hucre>& hucreler = satirlar.emplace_back();
            hucreler.emplace_back(kutu(tekSatir(gunAdi(gun), stil(10, true)),
                                       {.ic = QMarginsF(6, 0, 6, 0), .yukseklik = satirY}));
            for (const NobetYeri& yer : yerler)
                hucreler.emplace_back(kutu(adlar(gun, yer, satirY),
                                           {.ic = QMarginsF(6, hucreIci, 6, hucreIci), .yukseklik = satirY}));
        }
        return tablo(std::move(ayar), std::move(satirlar));
    };

    // The table and the signature stay on one page: rows give up what the page lacks.
    BlokPtr tevrine = tabloYap(r);
    const double fazla = tevrine->yukseklik(genislik) + 18 + imza->yukseklik(genislik) - oda;
    // Each cell of a day row has the fixed height satirY, so the table shrinks by exactly the
    // excess: 35 points over 5 days turn 70 into 63, and the names are fitted anew.
    if (fazla > 0 && okul.gunSayisi > 0) tevrine = tabloYap(r -= fazla / okul.gunSayisi);

    kume.govde = {tevrine, bosluk(18), imza};
    kumeler_.push_back(std::move(kume));
}
