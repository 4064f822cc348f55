#pragma once

// The timetable page's scenes for ekran_goruntuleri: blocked, distributing, its result, stale, and its
// four views.
#include <QAbstractButton>
#include <memory>

#include "araclar/sahne.h"
#include "bilesenler/bolum_sayfasi.h"
#include "ekranlar/okul_ekrani.h"
#include "veri/anahtarlar.h"
#include "veri/okul_durumu.h"

namespace program_sahneleri {

// The timetable page scenes keep a store of their own: a run that a scene leaves going is stored
// there when it ends, where no other scene looks.
inline DosyaDeposu& programDeposu() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    return depo;
}

// The sample school with its timetable, a previous one and one pinned block.
inline Okul sabitliProgramliOkul() {
    Okul okul = programliOkul();
    okul.id = QStringLiteral("okul_program");
    okul.oncekiProgram = okul.program;
    const tevrine_motor::Yerlesim& ilk = okul.program->yerlesim.front();
    okul.sabitler.ekle(sabitAnahtari(ilk), hucreKodu(ilk.gun, ilk.saat));
    return okul;
}

inline OkulEkrani* programEkrani(Gezgin& g, Okul okul) {
    auto* ekran = new OkulEkrani(std::make_shared<Okul>(std::move(okul)), programDeposu());
    g.sayfaAc(ekran);
    ekran->_git(Bolum::program);
    return ekran;
}

// Blocked by a lesson longer than the day, with a lesson without a teacher as a warning.
inline void sorunluProgramSayfasi(Gezgin& g) {
    Okul okul = programsizOkul();
    Ders uzun = okul.dersler.front();
    uzun.id = QStringLiteral("d_uzun");
    uzun.ad = QStringLiteral("Proje Çalışması");
    uzun.bloklar = {10};
    Ders ogretmensiz = okul.dersler.back();
    ogretmensiz.id = QStringLiteral("d_bos");
    ogretmensiz.ogretmenler.clear();
    okul.dersler << uzun << ogretmensiz;
    programEkrani(g, std::move(okul));
}

inline void sonucProgramSayfasi(Gezgin& g) { programEkrani(g, sabitliProgramliOkul()); }

// The timetable page of `okul` on one of its views: 0 class, 1 teacher, 2 class sheet, 3 teacher sheet.
inline void programGorunumu(Gezgin& g, int gorunum, Okul okul = sabitliProgramliOkul()) {
    OkulEkrani* ekran = programEkrani(g, std::move(okul));
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    if (auto* secici = ekran->findChild<BolumluDugme*>(QStringLiteral("gorunumSecici")))
        secici->bolum(gorunum)->click();
}

inline void dagitilanProgramSayfasi(Gezgin& g) { programEkrani(g, programsizOkul())->durum().dagit(60); }

// Stale: a teacher's closed hours changed after the distribution.
inline void eskiProgramSayfasi(Gezgin& g) {
    Okul okul = sabitliProgramliOkul();
    okul.ogretmenler.front().kapali.insert(hucreKodu(4, 7));
    programEkrani(g, std::move(okul));
}

// A block of the first class's lesson that needs a room was left without one.
inline void odasizProgramSayfasi(Gezgin& g) {
    Okul okul = sabitliProgramliOkul();
    for (tevrine_motor::Yerlesim& y : okul.program->yerlesim) {
        const Ders* ders = okul.ders(QString::fromStdString(y.ders));
        if (ders && ders->derslik && ders->siniflar.contains(okul.siniflar.front().id)) {
            y.oda = std::nullopt;
            break;
        }
    }
    okul.program->kesinIhlal = 1;
    programGorunumu(g, 0, std::move(okul));
}

// The vocational sample school, distributed once per run.
inline const Okul& dagitilmisMeslekLisesi() {
    static const Okul dagitilmis = [] {
        Okul o = ornekOkul(*ornekProfili("mtal-buyuk"));
        o.id = QStringLiteral("okul_meslek");
        o.program = programiDagit(o, 0, 1).result().dagitilanProgram;
        return o;
    }();
    return dagitilmis;
}

// The distributed vocational school at the section in place `sira`.
inline void meslekBolumu(Gezgin& g, int sira) {
    auto* ekran = new OkulEkrani(std::make_shared<Okul>(dagitilmisMeslekLisesi()), programDeposu());
    g.sayfaAc(ekran);
    ekran->_git(bolumSirada(sira));
}

// Its class view with hand editing on.
inline void meslekElleDuzenleme(Gezgin& g) {
    programEkrani(g, dagitilmisMeslekLisesi());
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    if (auto* cip = g.findChild<QAbstractButton*>(QStringLiteral("elleDuzenle"))) cip->click();
}

// Every section of the distributed vocational school at a laptop's screen and at the least window.
inline QList<Sahne> bolumSahneleri() {
    QList<Sahne> liste;
    for (int i = 0; i < bolumSayisi; ++i) {
        const auto kur = [i](Gezgin& g) { meslekBolumu(g, i); };
        liste.append({QStringLiteral("meslek-bolum-%1-laptop").arg(i), {1366, 768}, kur});
        liste.append({QStringLiteral("meslek-bolum-%1-en-kucuk").arg(i), {980, 640}, kur});
    }
    return liste;
}

inline QList<Sahne> sahneler() {
    QList<Sahne> liste{
        {QStringLiteral("program-bos"), {1100, 760}, sorunluProgramSayfasi},
        {QStringLiteral("program-dagitiliyor"), {1100, 760}, dagitilanProgramSayfasi, 1600},
        {QStringLiteral("program-sonuc"), {1100, 760}, sonucProgramSayfasi},
        {QStringLiteral("program-sonuc-dar"), {700, 760}, sonucProgramSayfasi},
        {QStringLiteral("program-eski"), {1100, 760}, eskiProgramSayfasi},
        {QStringLiteral("program-odasiz"), {1280, 1000}, odasizProgramSayfasi},
        {QStringLiteral("program-sinif"), {1280, 1000}, [](Gezgin& g) { programGorunumu(g, 0); }},
        {QStringLiteral("program-sinif-dar"), {700, 1000}, [](Gezgin& g) { programGorunumu(g, 0); }},
        {QStringLiteral("program-ogretmen"), {1280, 1000}, [](Gezgin& g) { programGorunumu(g, 1); }},
        {QStringLiteral("program-carsaf-sinif"), {1280, 900}, [](Gezgin& g) { programGorunumu(g, 2); }},
        {QStringLiteral("program-carsaf-ogretmen"), {1280, 900}, [](Gezgin& g) { programGorunumu(g, 3); }},
        {QStringLiteral("program-elle-laptop"), {1366, 768}, meslekElleDuzenleme},
        {QStringLiteral("program-elle-en-kucuk"), {980, 640}, meslekElleDuzenleme},
    };
    liste += bolumSahneleri();
    return liste;
}

}  // namespace program_sahneleri
