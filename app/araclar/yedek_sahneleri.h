#pragma once

// The backups dialog's scenes for ekran_goruntuleri: with backups, with none, with a school file that
// cannot be read, with files set aside, and at a low window.
#include <QPushButton>

#include "araclar/sahne.h"
#include "bilesenler/bildirim.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/yedekler_penceresi.h"

namespace yedek_sahneleri {

inline void _pencereyiAc(Gezgin& g, DosyaDeposu& depo) {
    g.sayfaAc(bosSayfa());
    yedeklerPenceresiAc(g.ustRota(), depo, *new AcikOkullar(depo, &g), [](bool) {});
}

inline QList<Sahne> sahneler() {
    return {
        {QStringLiteral("yedekler"),
         {1100, 820},
         [](Gezgin& g) {
             _pencereyiAc(g, ornekDepo());
         }},
        {QStringLiteral("yedekler-bos"),
         {900, 640},
         [](Gezgin& g) {
             _pencereyiAc(g, bosDepo());
         }},
        {QStringLiteral("yedekler-okunamayan"),
         {1100, 640},
         [](Gezgin& g) {
             _pencereyiAc(g, bozukDosyaliDepo());
             if (auto* simdi = g.findChild<QPushButton*>(QStringLiteral("simdiYedekAl"))) simdi->click();
         }},
        {QStringLiteral("yedekler-kenara-konan"),
         {1100, 760},
         [](Gezgin& g) {
             _pencereyiAc(g, kenaraKonanliDepo());
         }},
        {QStringLiteral("yedekler-alcak"),
         {900, 480},
         [](Gezgin& g) {
             _pencereyiAc(g, ornekDepo());
             bildir(&g, QStringLiteral("Yedek alındı."));
         }},
    };
}

}  // namespace yedek_sahneleri
