#include "ekranlar/bolum_sayfalari.h"

#include <QWidget>
#include <array>

#include "ekranlar/dersler/dersler_sayfasi.h"
#include "ekranlar/derslikler/derslikler_sayfasi.h"
#include "ekranlar/genel/genel_sayfasi.h"
#include "ekranlar/nobet/nobet_sayfasi.h"
#include "ekranlar/ogretmenler/ogretmenler_sayfasi.h"
#include "ekranlar/program/program_sayfasi.h"
#include "ekranlar/siniflar/siniflar_sayfasi.h"

namespace {

constexpr std::array<const char*, bolumSayisi> bolumAdlari = {
    "Okul", "Sınıflar", "Öğretmenler", "Derslikler", "Dersler", "Program", "Nöbet",
};

}  // namespace

QString bolumAdi(Bolum bolum) { return QString::fromUtf8(bolumAdlari[bolumSirasi(bolum)]); }

QWidget* bolumSayfasi(Bolum bolum, OkulDurumu& durum, BolumGecisi git, QWidget* ebeveyn) {
    switch (bolum) {
        case Bolum::genel:
            return new GenelSayfasi(durum, std::move(git), ebeveyn);
        case Bolum::siniflar:
            return new SiniflarSayfasi(durum, std::move(git), ebeveyn);
        case Bolum::ogretmenler:
            return new OgretmenlerSayfasi(durum, std::move(git), ebeveyn);
        case Bolum::derslikler:
            return new DersliklerSayfasi(durum, std::move(git), ebeveyn);
        case Bolum::dersler:
            return new DerslerSayfasi(durum, std::move(git), ebeveyn);
        case Bolum::program:
            return new ProgramSayfasi(durum, std::move(git), ebeveyn);
        case Bolum::nobet:
            break;
    }
    return new NobetSayfasi(durum, std::move(git), ebeveyn);
}
