// The overview sheets: one row per class or teacher and one narrow column per lesson hour of the week,
// sized from the school's week and the number of rows so that a sheet fills its page.
#include <QMarginsF>
#include <algorithm>
#include <set>

#include "cikti/cizici.h"
#include "veri/gorunur_bas.h"
#include "veri/metin.h"
#include "veri/okul.h"
#include "veri/sirali_ogretmenler.h"

using namespace Qt::StringLiterals;

namespace {

// A cell's label is made smaller until it fits, so each of its characters is drawn, however small; a
// name within the entry limit shows whole, a longer one stored before is cut there.
constexpr qsizetype enUzunEtiket = 80;

const QColor cizgiliSatir(0xF7, 0xF9, 0xFB);
const QColor gunAyraci(0x3A, 0x43, 0x52);

QString kisaGunAdi(int gun) {
    static const QStringList adlar = {u"Pzt"_s, u"Sal"_s, u"Çar"_s, u"Per"_s, u"Cum"_s, u"Cmt"_s};
    return gun >= 0 && gun < adlar.size() ? adlar[gun] : QString();
}

// A cell of a day's first hour is set apart from the day before.
Kenarlar gunKenari(int saat) { return saat == 0 ? Kenarlar{.sol = Cizgi{1, gunAyraci}} : Kenarlar{}; }

}  // namespace

QList<Ogretmen> alanOgretmenleri(const Okul& okul, const QString& alanKodu) {
    const Alan* alan = okul.alan(alanKodu);
    if (!alan) return {};
    std::set<QString> siniflar;
    for (const Sinif& s : okul.siniflar)
        if (s.alan == alanKodu) siniflar.insert(s.id);
    const QString alanAdi = adAnahtari(alan->ad);
    QList<Ogretmen> sonuc;
    for (const Ogretmen& o : siraliOgretmenler(okul)) {
        const QList<Ders> dersler = okul.ogretmenDersleri(o.id);
        const bool yalnizAlanda =
            !dersler.isEmpty() && std::all_of(dersler.begin(), dersler.end(), [&](const Ders& d) {
                return std::all_of(d.siniflar.begin(), d.siniflar.end(),
                                   [&](const QString& id) { return siniflar.contains(id); });
            });
        if (adAnahtari(o.brans) == alanAdi || yalnizAlanda) sonuc.append(o);
    }
    return sonuc;
}

void Cizici::sinifCarsafi(const QString& baslik, const QList<Sinif>& siniflar) {
    std::vector<CarsafSatiri> satirlar;
    for (const Sinif& s : siniflar) satirlar.push_back({gorunurBas(s.ad), dizin.sinif(s.id)});
    carsafSayfasi(baslik, satirlar, false);
}

void Cizici::ogretmenCarsafi(const QString& baslik, const QList<Ogretmen>& ogretmenler) {
    std::vector<CarsafSatiri> satirlar;
    for (const Ogretmen& o : ogretmenler)
        satirlar.push_back({gorunurBas(kisaKisiAdi(o.ad)), dizin.ogretmen(o.id)});
    carsafSayfasi(baslik, satirlar, true);
}

// A class sheet shows the lesson's short name, a teacher sheet the lesson's first class, with "+" when
// the lesson has more.
QString Cizici::carsafEtiketi(const HucreDersi& ders, bool ogretmenCarsafi) const {
    if (!ogretmenCarsafi) return ders.ders->kisa;
    const QStringList& siniflar = ders.ders->siniflar;
    const Sinif* ilk = siniflar.isEmpty() ? nullptr : okul.sinif(siniflar.front());
    return (ilk ? gorunurBas(ilk->ad, enUzunEtiket) : u"?"_s) + (siniflar.size() >= 2 ? u"+"_s : QString());
}

void Cizici::carsafSayfasi(const QString& baslik, const std::vector<CarsafSatiri>& satirlar,
                           bool ogretmenCarsafi) {
    const int n = okul.gunSayisi * okul.saatSayisi;
    const bool a3 = n >= 46;
    const QSizeF kagit = a3 ? QSizeF(1190.55, 841.89) : QSizeF(841.89, 595.28);
    const double w = ogretmenCarsafi ? 92 : 40;
    const double h =
        satirlar.empty() ? 14 : std::clamp((kagit.height() - 142) / double(satirlar.size()), 14.0, 24.0);
    qsizetype c = 3;
    for (const CarsafSatiri& s : satirlar)
        for (const QList<HucreDersi>& dersler : s.harita)
            if (!dersler.isEmpty()) c = std::max(c, carsafEtiketi(dersler.front(), ogretmenCarsafi).size());
    const double f =
        std::min(h >= 20 ? 7.5 : 6.0, ((kagit.width() - 44 - w) / std::max(1, n) - 2.5) / (double(c) * 0.52));

    TabloAyari ayar{.cizgiler = TabloCizgileri::hepsi({0.3, ciktiRenkleri::cizgi}), .basSatir = 1};
    ayar.sutunlar.assign(std::size_t(n) + 1, Genislik::esnek());
    ayar.sutunlar[0] = Genislik::sabit(w);
    std::vector<std::vector<Hucre>> govde{carsafBasligi(ogretmenCarsafi)};
    for (std::size_t i = 0; i < satirlar.size(); ++i)
        govde.push_back(carsafSatiri(satirlar[i], ogretmenCarsafi, h, f, i % 2 ? cizgiliSatir : QColor()));

    ++sayfaSayisi_;
    SayfaKumesi kume = _tema(a3 ? QPageSize::A3 : QPageSize::A4, ciktiKenari::carsaf);
    kume.ust = [this, baslik](const SayfaBilgisi&) { return _ust(baslik); };
    kume.alt = [this](const SayfaBilgisi& sayfa) { return _altBilgi(sayfa); };
    kume.govde = {tablo(std::move(ayar), std::move(govde))};
    kumeler_.push_back(std::move(kume));
}

// One class's or teacher's week; cells without a lesson colour show the row's stripe.
std::vector<Hucre> Cizici::carsafSatiri(const CarsafSatiri& satir, bool ogretmenCarsafi, double h, double f,
                                        const QColor& zemin) const {
    std::vector<Hucre> hucreler;
    hucreler.emplace_back(kutu(tekSatir(satir.etiket, stil(h >= 20 ? 8 : 7, true)),
                               {.ic = QMarginsF(3, 0, 0, 0), .yukseklik = h}),
                          zemin);
    for (int gun = 0; gun < okul.gunSayisi; ++gun)
        for (int saat = 0; saat < okul.saatSayisi; ++saat) {
            const auto hucre = satir.harita.constFind(hucreKodu(gun, saat));
            if (hucre == satir.harita.cend() || hucre->isEmpty()) {
                hucreler.emplace_back(kutu(nullptr, {.yukseklik = h}), zemin, gunKenari(saat));
                continue;
            }
            const HucreDersi& ilk = hucre->front();
            const QColor dolgu = hucre->size() == 1 ? _renk(ilk.ders->kisa) : ciktiRenkleri::cakismaZemini;
            const BlokPtr metin =
                yazi(carsafEtiketi(ilk, ogretmenCarsafi), stil(f, true), Yatay::orta, Tasma::kucult);
            hucreler.emplace_back(kutu(metin, {.ic = QMarginsF(1, 0, 1, 0), .yukseklik = h}),
                                  dolgu.isValid() ? dolgu : zemin, gunKenari(saat));
        }
    return hucreler;
}

// The heading row: the corner, then the day's short name over its first hour and every hour's number.
std::vector<Hucre> Cizici::carsafBasligi(bool ogretmenCarsafi) const {
    std::vector<Hucre> hucreler;
    hucreler.emplace_back(kutu(tekSatir(ogretmenCarsafi ? u"Öğretmen"_s : u"Sınıf"_s, stil(7, true)),
                               {.ic = QMarginsF(3, 0, 0, 0), .yukseklik = 22}),
                          ciktiRenkleri::baslikZemini);
    for (int gun = 0; gun < okul.gunSayisi; ++gun)
        for (int saat = 0; saat < okul.saatSayisi; ++saat) {
            const BlokPtr icerik = sutun({
                tekSatir(saat == 0 ? kisaGunAdi(gun) : u" "_s, stil(6.5, true), Yatay::orta),
                tekSatir(QString::number(saat + 1), stil(6.5), Yatay::orta),
            });
            hucreler.emplace_back(kutu(icerik, {.yukseklik = 22}), ciktiRenkleri::baslikZemini,
                                  gunKenari(saat));
        }
    return hucreler;
}
