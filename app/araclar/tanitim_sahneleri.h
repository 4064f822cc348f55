#pragma once

// The tour's scenes for ekran_goruntuleri: its first question, its balloons over the home screen and
// the school screen, and the keyboard inside them.
#include <QTimer>
#include <memory>

#include "araclar/sahne.h"
#include "bilesenler/odak_halkasi.h"
#include "bilesenler/tanitim.h"
#include "bilesenler/tanitim_katmani.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/okul_ekrani.h"
#include "ekranlar/tanitim_turu.h"

namespace tanitim_sahneleri {

// A store as on the very first start.
inline DosyaDeposu& ilkAcilisDeposu() {
    static QTemporaryDir klasor;
    static DosyaDeposu depo(klasor.path());
    return depo;
}

// The home screen with the tour at step `sira` (from 0), its overlay above the window.
inline void turdakiAnaEkran(Gezgin& g, int sira) {
    auto* ekran = new AnaEkran(ornekDepo());
    g.sayfaAc(ekran);
    new TanitimKatmani(&g);
    ekran->_turuBaslat();
    for (int i = 0; i < sira; ++i) Tanitim::tur().ileri();
}

// The school screen at a tap step of the tour: the section symbol in its hole.
inline void turdakiOkulEkrani(Gezgin& g) {
    auto okul = std::make_shared<Okul>(ornekOkul(tevrine_motor::ornekProfiller().front()));
    g.sayfaAc(new OkulEkrani(okul, bosDepo()));
    new TanitimKatmani(&g);
    Tanitim::tur().baslat(tanitimAdimlari({}));
    for (int i = 0; i < 5; ++i) Tanitim::tur().ileri();
}

inline QList<Sahne> sahneler() {
    return {
        {QStringLiteral("tanitim-sorusu"),
         {1100, 760},
         [](Gezgin& g) { g.sayfaAc(new AnaEkran(ilkAcilisDeposu())); }},
        {QStringLiteral("tanitim-baslangic"), {1100, 760}, [](Gezgin& g) { turdakiAnaEkran(g, 0); }, 400},
        {QStringLiteral("tanitim-yeni-okul"), {1100, 760}, [](Gezgin& g) { turdakiAnaEkran(g, 1); }, 400},
        {QStringLiteral("tanitim-yeni-okul-dar"), {700, 760}, [](Gezgin& g) { turdakiAnaEkran(g, 1); }, 400},
        {QStringLiteral("tanitim-yeni-okul-klavye"),
         {1100, 760},
         [](Gezgin& g) {
             odakHalkasiniKur();
             turdakiAnaEkran(g, 1);
             // Once the balloon shows, Tab from the keyboard: the ring shows on the button it reaches.
             QTimer::singleShot(300, &g, [] {
                 QKeyEvent sekme(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                 if (QWidget* odak = QApplication::focusWidget()) QApplication::sendEvent(odak, &sekme);
             });
         },
         400},
        {QStringLiteral("tanitim-bolum-klavye"),
         {1100, 760},
         [](Gezgin& g) {
             odakHalkasiniKur();
             turdakiOkulEkrani(g);
             // The focus waits on the section the step asks for; Tab to "Turu bitir" and back.
             QTimer::singleShot(600, &g, [] {
                 tusaBas(Qt::Key_Tab);
                 tusaBas(Qt::Key_Tab);
             });
         },
         800},
        {QStringLiteral("tanitim-tur-dugmesi"), {1100, 760}, [](Gezgin& g) { turdakiAnaEkran(g, 19); }, 400},
        {QStringLiteral("tanitim-bolum"), {1100, 760}, turdakiOkulEkrani, 400},
        {QStringLiteral("tanitim-bolum-dar"), {700, 760}, turdakiOkulEkrani, 400},
    };
}

}  // namespace tanitim_sahneleri
