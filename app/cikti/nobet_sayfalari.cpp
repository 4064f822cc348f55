// The duty roster: one page set per duty block, days against the block's posts, signed by the principal.
#include <algorithm>

#include "cikti/cizici.h"
#include "veri/nobet_denetimi.h"
#include "veri/okul.h"

using namespace Qt::StringLiterals;

void Cizici::nobetSayfasi() {
    const bool bloklu = !okul.nobetBloklari.isEmpty();
    for (const NobetGrubu& grup : nobetGruplari(okul)) {
        if (grup.yerler.isEmpty()) continue;
        QString baslik = u"Nöbet Tevrinesi"_s;
        if (bloklu) baslik += u" — "_s + (grup.blok ? grup.blok->ad : u"Diğer yerler"_s);
        _nobetSayfasi(grup.yerler, baslik);
    }
}

void Cizici::_nobetSayfasi(const QList<NobetYeri>& yerler, const QString& baslik) {
    ++sayfaSayisi_;
    int k = 1;
    for (const NobetYeri& yer : yerler) k = std::max(k, yer.kisi);
    const double r =
        std::min(std::max(380.0 / std::max(1, okul.gunSayisi), std::clamp(k * 12.0 + 14, 26.0, 70.0)), 70.0);
    const auto basHucresi = [this](const QString& metin) {
        return Hucre(kutu(tekSatir(metin, stil(10, true)), {.ic = QMarginsF(6, 6, 6, 6)}),
                     ciktiRenkleri::baslikZemini);
    };

    TabloAyari ayar{.cizgiler = TabloCizgileri::hepsi({0.6, ciktiRenkleri::cizgi}), .basSatir = 1};
    ayar.sutunlar.assign(std::size_t(yerler.size()) + 1, Genislik::esnek());
    ayar.sutunlar[0] = Genislik::sabit(80);
    std::vector<std::vector<Hucre>> satirlar(1);
    satirlar[0].push_back(basHucresi(u"Gün"_s));
    for (const NobetYeri& yer : yerler) satirlar[0].push_back(basHucresi(yer.ad));
    for (int gun = 0; gun < okul.gunSayisi; ++gun) {
        std::vector<Hucre>& hucreler = satirlar.emplace_back();
        hucreler.emplace_back(
            kutu(tekSatir(gunAdi(gun), stil(10, true)), {.ic = QMarginsF(6, 0, 6, 0), .yukseklik = r}));
        for (const NobetYeri& yer : yerler) {
            std::vector<SutunOgesi> adlar;
            for (const QString& id : okul.nobetciler(gun, yer.id)) {
                const Ogretmen* ogretmen = okul.ogretmen(id);
                adlar.emplace_back(tekSatir(ogretmen ? ogretmen->ad : u"?"_s, stil(9.5)));
            }
            hucreler.emplace_back(
                kutu(sutun(std::move(adlar)), {.ic = QMarginsF(6, 3, 6, 3), .yukseklik = r}));
        }
    }

    SayfaKumesi kume = _tema(QPageSize::A4, ciktiKenari::program);
    kume.ust = [this, baslik](const SayfaBilgisi&) {
        return _ust(baslik, u"Nöbet, ilk dersten önce başlar ve son dersten sonra sona erer."_s);
    };
    kume.alt = [this](const SayfaBilgisi& sayfa) { return _altBilgi(sayfa, false); };
    kume.govde = {
        tablo(std::move(ayar), std::move(satirlar)),
        bosluk(18),
        satir({{nullptr, Genislik::esnek()}, {_imza(u"Okul Müdürü"_s, okul.mudur), Genislik::sabit(170)}}),
    };
    kumeler_.push_back(std::move(kume));
}
