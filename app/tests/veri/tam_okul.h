/*
 * Builds one fixed, densely filled school for tests that write a school out and read it back. The
 * timetable and the bell times are made first, as the school takes both by value, and the previous
 * timetable starts as a copy of the current one. Nothing depends on the clock or on chance, so two
 * calls give equal schools.
 */
#pragma once

#include "veri/okul.h"

// A school in which every field differs from its default and every map holds its entries out of
// key order, so that a round trip shows any loss or reordering.
inline Okul tamOkul() {
    // The room is optional and left out by default, so the list below holds one placement with a
    // room and one without.
    const auto yerlesim = [](const char* ders, int blok, int gun, int saat, int uzunluk,
                             std::optional<std::string> oda = std::nullopt) {
        return tevrine_motor::Yerlesim{
            .ders = ders, .blok = blok, .gun = gun, .saat = saat, .uzunluk = uzunluk, .oda = oda};
    };
    // value() throws if the text is no valid time, so a mistyped date fails at once instead of
    // leaving an empty one. The time has six decimals, so a round trip that drops microseconds
    // shows. 2.5 has an exact binary form and can be compared for equality after being written as
    // text.
    KayitliProgram program{.tarih = Zaman::coz(QStringLiteral("2025-09-01T08:30:00.123456")).value(),
                           .imza = QStringLiteral("0badc0de"),
                           .tohum = 42,
                           .sureMs = 20123,
                           .kesinIhlal = 1,
                           .hatalar = {QStringLiteral("9-A: Pazartesi 3. saatte çakışma")},
                           .ogretmenBasinaBosluk = 2.5,
                           .enCokBosluk = 6,
                           .tekSaatlikGun = 3,
                           .bosGunIsteyen = 4,
                           .bosGunVerilen = 2,
                           .yerlesim = {yerlesim("d2", 0, 1, 2, 2, "Atölye 2"), yerlesim("d1", 1, 0, 0, 1)},
                           .elle = true};
    // The two timetables differ in date and in elle, so a reader that mixes up program and
    // oncekiProgram is noticed. This date has three decimals where the other has six, which covers
    // both lengths of fraction.
    KayitliProgram onceki = program;
    onceki.elle = false;
    onceki.tarih = Zaman::coz(QStringLiteral("2025-08-31T23:59:59.999")).value();

    // Friday's times have the same type as the whole and are nested in it below. Two fields are
    // set and the rest keep their defaults, so a partly filled setting makes the trip as well.
    ZilAyari cuma{.ogleSonra = 4, .ogleSuresi = 75};
    ZilAyari zil{.ilkDers = 500,
                 .dersSuresi = 35,
                 .teneffus = 5,
                 .ogleSonra = 5,
                 .ogleSuresi = 50,
                 .uzunTeneffus = {{6, 15}, {2, 20}},
                 .cuma = cuma};

    // Designated initializers must follow the order in which the fields are declared, so a new
    // field goes in at its declared place. The ids refer to one another: lessons name s1, s2, o1,
    // o2 and m1, duty places name b1, and the keys of sabitler join a lesson and a block number.
    // With cells coded as day * 16 + hour, the pin 18 of "d2#0" is day 1 hour 2, where the
    // timetable has that block, and "d1#1" is at 0 likewise. The second class, teacher and duty
    // place leave fields at their defaults.
    return Okul{
        .id = QStringLiteral("okul-1"),
        .ad = QStringLiteral("Işık Anadolu Lisesi"),
        .mudur = QStringLiteral("Ayşe Çelik"),
        .gunSayisi = 6,
        .saatSayisi = 9,
        .alanlar = {{QStringLiteral("SAY"), QStringLiteral("Sayısal")},
                    {QStringLiteral("BT"), QStringLiteral("Bilişim")}},
        .siniflar = {Sinif{.id = QStringLiteral("s2"),
                           .ad = QStringLiteral("12-B"),
                           .duzey = 12,
                           .alan = QStringLiteral("BT"),
                           .kapali = {35, 2},
                           .isletmeGunleri = {4, 3}},
                     Sinif{.id = QStringLiteral("s1"), .ad = QStringLiteral("9-A"), .duzey = 9}},
        .ogretmenler = {Ogretmen{.id = QStringLiteral("o1"),
                                 .ad = QStringLiteral("İsmail Öztürk"),
                                 .brans = QStringLiteral("Matematik"),
                                 .kapali = {16, 0},
                                 .bosGunIster = true,
                                 .gunlukEnFazla = 6},
                        Ogretmen{.id = QStringLiteral("o2"), .ad = QStringLiteral("Şule Ünal")}},
        .derslikler = {Derslik{.id = QStringLiteral("m1"), .ad = QStringLiteral("Atölye"), .adet = 2}},
        .dersler = {Ders{.id = QStringLiteral("d2"),
                         .ad = QStringLiteral("Bilişim Atölyesi"),
                         .kisa = QStringLiteral("BİL"),
                         .siniflar = {QStringLiteral("s2"), QStringLiteral("s1")},
                         .ogretmenler = {QStringLiteral("o2"), QStringLiteral("o1")},
                         .derslik = QStringLiteral("m1"),
                         .bloklar = {2, 3, 1}},
                    Ders{.id = QStringLiteral("d1"),
                         .ad = QStringLiteral("Matematik"),
                         .kisa = QStringLiteral("MAT"),
                         .siniflar = {QStringLiteral("s1")},
                         .bloklar = {2, 2}}},
        .program = program,
        .oncekiProgram = onceki,
        .sabitler = {{QStringLiteral("d2#0"), 18}, {QStringLiteral("d1#1"), 0}},
        .zil = zil,
        .nobetYerleri = {NobetYeri{.id = QStringLiteral("n2"),
                                   .ad = QStringLiteral("Bahçe"),
                                   .kisi = 2,
                                   .blok = QStringLiteral("b1")},
                         NobetYeri{.id = QStringLiteral("n1"), .ad = QStringLiteral("Giriş")}},
        .nobetBloklari = {NobetBlogu{.id = QStringLiteral("b1"), .ad = QStringLiteral("A Blok")}},
        .nobetMuaf = {{QStringLiteral("o2"), QStringLiteral("Sağlık")}, {QStringLiteral("o1"), QString()}},
        .nobet = {{QStringLiteral("3#n2"), {QStringLiteral("o2"), QStringLiteral("o1")}},
                  {QStringLiteral("0#n1"), {QStringLiteral("o1")}}},
        .nobetKurali = NobetKurali::bos,
        .nobetIstekli = {{QStringLiteral("o2"), NobetIstegi{.gun = 2, .yer = QStringLiteral("n1")}},
                         {QStringLiteral("o1"), NobetIstegi{}}},
        .guncelleme = Zaman::coz(QStringLiteral("2026-03-04T09:05:07.000001")).value(),
    };
}
