#pragma once

// The backups dialog's scenes for ekran_goruntuleri: with backups, with none, with a school file that
// cannot be read, with files set aside, and at a low window.
#include <QPushButton>

#include "araclar/sahne.h"
#include "bilesenler/bildirim.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/yedekler_penceresi.h"

namespace yedek_sahneleri {

inline QList<Sahne> sahneler() {
    return {
        {QStringLiteral("yedekler"),
         {1100, 820},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             yedeklerPenceresiAc(g.ustRota(), ornekDepo(), *new AcikOkullar(ornekDepo(), &g), [](bool) {});
         }},
        {QStringLiteral("yedekler-bos"),
         {900, 640},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             yedeklerPenceresiAc(g.ustRota(), bosDepo(), *new AcikOkullar(bosDepo(), &g), [](bool) {});
         }},
        {QStringLiteral("yedekler-okunamayan"),
         {1100, 640},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             yedeklerPenceresiAc(g.ustRota(), bozukDosyaliDepo(), *new AcikOkullar(bozukDosyaliDepo(), &g),
                                 [](bool) {});
             if (auto* simdi = g.findChild<QPushButton*>(QStringLiteral("simdiYedekAl"))) simdi->click();
         }},
        {QStringLiteral("yedekler-kenara-konan"),
         {1100, 760},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             yedeklerPenceresiAc(g.ustRota(), kenaraKonanliDepo(), *new AcikOkullar(kenaraKonanliDepo(), &g),
                                 [](bool) {});
         }},
        {QStringLiteral("yedekler-alcak"),
         {900, 480},
         [](Gezgin& g) {
             g.sayfaAc(bosSayfa());
             yedeklerPenceresiAc(g.ustRota(), ornekDepo(), *new AcikOkullar(ornekDepo(), &g), [](bool) {});
             bildir(&g, QStringLiteral("Yedek alındı."));
         }},
    };
}

}  // namespace yedek_sahneleri
