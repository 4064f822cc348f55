#pragma once

// The outputs' scenes for ekran_goruntuleri: the output dialog and the preview at its zoom steps, with
// a long name, a message and an error.
#include <cstdlib>
#include <memory>

#include "araclar/sahne.h"
#include "ekranlar/cikti_penceresi.h"
#include "veri/hata.h"
#include "veri/okul_durumu.h"

namespace cikti_sahneleri {

// The preview `buyutme` zoom steps up (or down, below 0) from 100 %.
inline void onizlemeAc(Gezgin& g, CiktiIstegi istek, int buyutme) {
    auto* sayfa = new CiktiOnizleme(programliOkul(), istek);
    g.sayfaAc(sayfa);
    for (int i = 0; i < std::abs(buyutme); ++i) sayfa->_yakinlastir(buyutme > 0 ? 1 : -1);
}

// The preview of a teacher whose name is longer than the top bar has room for.
inline void uzunAdliOnizleme(Gezgin& g) {
    Okul okul = programliOkul();
    Ogretmen& ogretmen = okul.ogretmenler.front();
    ogretmen.ad = QStringLiteral("Uzunisimli Öğretmen Adsoyad Deneme Birinciöğretmen Soyadlıoğlu Kaya");
    g.sayfaAc(new CiktiOnizleme(okul, {.tur = CiktiTuru::ogretmenProgrami, .hedef = ogretmen.id}));
}

inline void ciktiPenceresiAc(Gezgin& g) {
    static DosyaDeposu& depo = bosDepo();
    static OkulDurumu durum(std::make_shared<Okul>(programliOkul()), depo);
    auto* sayfa = new QWidget;
    g.sayfaAc(sayfa);
    ciktiAl(sayfa, durum);
}

inline QList<Sahne> sahneler() {
    return {
        {QStringLiteral("cikti-penceresi"), {1100, 900}, ciktiPenceresiAc},
        {QStringLiteral("cikti-penceresi-klavye"),
         {1100, 900},
         [](Gezgin& g) {
             ciktiPenceresiAc(g);
             klavyeyleOdakla(g, QStringLiteral("secenek-0"));
             tusaBas(Qt::Key_Down);
         }},
        {QStringLiteral("cikti-onizleme"), {1100, 800}, [](Gezgin& g) { onizlemeAc(g, {}, 0); }, 1500},
        {QStringLiteral("cikti-onizleme-yakin"), {1100, 800}, [](Gezgin& g) { onizlemeAc(g, {}, 4); }, 1500},
        {QStringLiteral("cikti-onizleme-50"), {1100, 800}, [](Gezgin& g) { onizlemeAc(g, {}, -2); }, 1500},
        {QStringLiteral("cikti-onizleme-200"), {1100, 800}, [](Gezgin& g) { onizlemeAc(g, {}, 3); }, 1500},
        {QStringLiteral("cikti-onizleme-uzun-ad"), {1100, 800}, uzunAdliOnizleme, 1500},
        {QStringLiteral("cikti-onizleme-uzun-ad-dar"), {700, 800}, uzunAdliOnizleme, 1500},
        {QStringLiteral("cikti-onizleme-mesaj"),
         {1100, 800},
         [](Gezgin& g) { ciktiOnizlemeAc(&g, programsizOkul()); },
         1500},
        {QStringLiteral("cikti-onizleme-hata"),
         {1100, 800},
         [](Gezgin& g) {
             ciktiUretici() = [](const Okul&, const CiktiIstegi&) -> QByteArray {
                 throw VeriHatasi(QStringLiteral("Yazı tipi dosyası okunamadı."));
             };
             onizlemeAc(g, {}, 0);
         },
         600},
    };
}

}  // namespace cikti_sahneleri
