/*
 * Builds one fixed school in memory and returns it by value, so a caller can change its copy
 * without touching another test's. The lists point to each other through plain id strings: lessons
 * name classes and teachers, placements name a lesson and one of its blocks, and the duty names
 * its place and its teacher. Nothing here checks those ids, so renaming one means changing it in
 * the other lists too.
 */
#pragma once

#include "veri/okul.h"

// A small school with a timetable that has a conflict, a room, a lesson with a teacher the school no
// longer has, Friday bell times of their own and one duty.
inline Okul kucukOkul() {
    using tevrine_motor::Yerlesim;
    const auto ders = [](const char* id, const char* ad, const char* kisa, QStringList siniflar,
                         QStringList ogretmenler, QList<int> bloklar) {
        return Ders{.id = QString::fromUtf8(id),
                    .ad = QString::fromUtf8(ad),
                    .kisa = QString::fromUtf8(kisa),
                    .siniflar = std::move(siniflar),
                    .ogretmenler = std::move(ogretmenler),
                    .bloklar = std::move(bloklar)};
    };
    Okul okul{.id = QStringLiteral("okul-1"),
              .ad = QStringLiteral("Işık Anadolu Lisesi"),
              .mudur = QStringLiteral("Ayşe Çelik"),
              .gunSayisi = 5,
              .saatSayisi = 8};
    okul.alanlar = {Alan{QStringLiteral("BT"), QStringLiteral("Bilişim Teknolojileri")}};
    okul.siniflar = {Sinif{.id = QStringLiteral("s1"), .ad = QStringLiteral("9/A"), .duzey = 9},
                     Sinif{.id = QStringLiteral("s2"),
                           .ad = QStringLiteral("10-B"),
                           .duzey = 10,
                           .alan = QStringLiteral("BT")},
                     Sinif{.id = QStringLiteral("s3"), .ad = QStringLiteral("9-B"), .duzey = 9}};
    okul.ogretmenler = {Ogretmen{.id = QStringLiteral("o1"),
                                 .ad = QStringLiteral("Ali Demir"),
                                 .brans = QStringLiteral("Matematik")},
                        Ogretmen{.id = QStringLiteral("o2"), .ad = QStringLiteral("Şule Ünal")}};
    // The last argument holds the block lengths: {2, 2} gives d1 two blocks of two hours, which
    // the placements below address as blok 0 and blok 1 with uzunluk 2. The id "o-yok" matches
    // none of the teachers above.
    okul.dersler = {
        ders("d1", "Matematik", "MAT", {"s1"}, {"o1"}, {2, 2}),
        ders("d2", "Fizik", "FİZ", {"s1"}, {"o2"}, {1}),
        ders("d3", "Bilişim Atölyesi", "BİL", {"s2"}, {"o1", "o2"}, {2}),
        ders("d4", "Eksik Öğretmenli Ders", "EKS", {"s1"}, {"o-yok"}, {1}),
    };
    // The conflict is on day 0: d1 fills hours 0 and 1, d2 takes hour 1, and both belong to class
    // s1.
    okul.program = KayitliProgram{
        .yerlesim = {
            Yerlesim{.ders = "d1", .blok = 0, .gun = 0, .saat = 0, .uzunluk = 2},
            Yerlesim{.ders = "d1", .blok = 1, .gun = 1, .saat = 2, .uzunluk = 2},
            Yerlesim{.ders = "d2", .blok = 0, .gun = 0, .saat = 1, .uzunluk = 1},
            Yerlesim{.ders = "d3", .blok = 0, .gun = 2, .saat = 3, .uzunluk = 2, .oda = "Atölye 1"},
            Yerlesim{.ders = "d4", .blok = 0, .gun = 3, .saat = 0, .uzunluk = 1},
        }};
    okul.zil = ZilAyari{.ilkDers = 510, .dersSuresi = 40, .teneffus = 10};
    // Writes into the value that the line before creates, so these two lines must keep their
    // order.
    okul.zil->cuma = ZilAyari{.ilkDers = 510, .dersSuresi = 40, .teneffus = 10, .ogleSonra = 4};
    okul.nobetYerleri = {NobetYeri{.id = QStringLiteral("n1"), .ad = QStringLiteral("Bahçe"), .kisi = 1}};
    okul.nobet = {{QStringLiteral("0#n1"), {QStringLiteral("o1")}}};
    return okul;
}
