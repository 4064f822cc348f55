#include "ekranlar/bolum_sayfalari.h"

#include <QVBoxLayout>
#include <QWidget>
#include <array>

#include "bilesenler/sayfa_parcalari.h"
#include "bilesenler/stil.h"
#include "ekranlar/dersler/dersler_sayfasi.h"
#include "ekranlar/genel/genel_sayfasi.h"
#include "ekranlar/nobet/nobet_sayfasi.h"
#include "ekranlar/ogretmenler/ogretmenler_sayfasi.h"
#include "ekranlar/program/program_sayfasi.h"
#include "ekranlar/siniflar/siniflar_sayfasi.h"

namespace {

struct BolumBilgisi {
    const char* ad;
    const char* aciklama;
};

constexpr std::array<BolumBilgisi, bolumSayisi> bolumler = {{
    {"Okul", "Okulun adı, haftadaki gün ve günlük ders saati sayısı, zil saatleri."},
    {"Sınıflar", "Şubeler ve bağlı oldukları alanlar."},
    {"Öğretmenler", "Öğretmenler, branşları ve ders veremeyecekleri saatler."},
    {"Derslikler", "Ortak kullanılan yerler: spor salonu, laboratuvarlar, atölyeler."},
    {"Dersler", "Her sınıfın haftalık dersleri ve öğretmenleri."},
    {"Program", "Ders programının dağıtımı, görünümleri ve çıktıları."},
    {"Nöbet", "Nöbet yerleri ve haftalık nöbet çizelgesi."},
}};

// A section whose own page is not in the program yet: its header and the way to the next section.
QWidget* basitSayfa(Bolum bolum, BolumGecisi git) {
    const int sayfa = bolumSirasi(bolum);
    const Bolum sonraki = bolumSirada(sayfa < bolumSayisi - 1 ? sayfa + 1 : sayfa - 1);
    auto* sayfaKutusu = new QWidget;
    sayfaKutusu->setObjectName(QStringLiteral("bolumSayfasi-%1").arg(sayfa));
    auto* duzen = new QVBoxLayout(sayfaKutusu);
    duzen->setContentsMargins(24, 20, 24, 20);
    duzen->setSpacing(formAraligi);
    duzen->addWidget(new SayfaBasligi(bolumAdi(bolum), QString::fromUtf8(bolumler[sayfa].aciklama), {}));
    duzen->addStretch();
    const QString hedef = bolumAdi(sonraki);
    duzen->addWidget(new SonrakiAdim(hedef, QStringLiteral("Sıradaki adım: ") + hedef.toLower(),
                                     [git, sonraki] { git(sonraki); }));
    return sayfaKutusu;
}

}  // namespace

QString bolumAdi(Bolum bolum) { return QString::fromUtf8(bolumler[bolumSirasi(bolum)].ad); }

QWidget* bolumSayfasi(Bolum bolum, OkulDurumu& durum, BolumGecisi git) {
    switch (bolum) {
        case Bolum::genel:
            return new GenelSayfasi(durum, std::move(git));
        case Bolum::siniflar:
            return new SiniflarSayfasi(durum, std::move(git));
        case Bolum::ogretmenler:
            return new OgretmenlerSayfasi(durum, std::move(git));
        case Bolum::dersler:
            return new DerslerSayfasi(durum, std::move(git));
        case Bolum::program:
            return new ProgramSayfasi(durum, std::move(git));
        case Bolum::nobet:
            return new NobetSayfasi(durum, std::move(git));
        default:
            return basitSayfa(bolum, std::move(git));
    }
}
