/*
 * Maps a section to its Turkish name and to a newly made page widget. The names lie in a table
 * indexed by bolumSirasi; the pages come from a switch, and each takes the shared state, the
 * callback to other sections and the parent in the same way.
 */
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

// The order has to follow bolumSirasi: a name moved here would label another section.
constexpr std::array<const char*, bolumSayisi> bolumAdlari = {
    "Okul", "Sınıflar", "Öğretmenler", "Derslikler", "Dersler", "Program", "Nöbet",
};

}  // namespace

QString bolumAdi(Bolum bolum) { return QString::fromUtf8(bolumAdlari[bolumSirasi(bolum)]); }

QWidget* bolumSayfasi(Bolum bolum, std::shared_ptr<OkulDurumu> durum, BolumGecisi git, QWidget* ebeveyn) {
    switch (bolum) {
        case Bolum::genel:
            return new GenelSayfasi(std::move(durum), std::move(git), ebeveyn);
        case Bolum::siniflar:
            return new SiniflarSayfasi(std::move(durum), std::move(git), ebeveyn);
        case Bolum::ogretmenler:
            return new OgretmenlerSayfasi(std::move(durum), std::move(git), ebeveyn);
        case Bolum::derslikler:
            return new DersliklerSayfasi(std::move(durum), std::move(git), ebeveyn);
        case Bolum::dersler:
            return new DerslerSayfasi(std::move(durum), std::move(git), ebeveyn);
        case Bolum::program:
            return new ProgramSayfasi(std::move(durum), std::move(git), ebeveyn);
        case Bolum::nobet:
            // Leaves for the return after the switch, so the function ends in a page on every
            // path.
            break;
    }
    return new NobetSayfasi(std::move(durum), std::move(git), ebeveyn);
}
