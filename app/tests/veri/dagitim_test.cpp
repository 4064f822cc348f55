/*
 * Runs the timetable engine through its asynchronous entry point and checks what comes back: a
 * saved program, a list of reasons, or an exception carried by the future. A small school that is
 * easy to place serves as the base, and single tests change it to force a failure. The settings
 * passed to the engine, stopping a running search and turning exceptions into text are checked
 * too. Tests that wait for a stop run the event loop while waiting; the others simply block on the
 * future.
 */
#include "veri/dagitim.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <climits>
#include <memory>

#include "tests/metin_yardimci.h"
#include "tests/veri/tek_sinif_okulu.h"
#include "tevrine_motor/kontrol.h"
#include "veri/hata.h"
#include "veri/motor_verisi.h"
#include "veri/okul.h"

namespace {

namespace motor = tevrine_motor;

// One class and one teacher with lessons that fit easily into a week of 5 × 8 hours.
Okul kucukOkul() {
    Okul okul;
    okul.id = q("okul1");
    okul.ad = q("Küçük");
    okul.siniflar = {Sinif{.id = q("s1"), .ad = q("9-A")}};
    okul.ogretmenler = {Ogretmen{.id = q("o1"), .ad = q("Ali"), .bosGunIster = true}};
    // Five blocks with 7 hours in total; the placement is counted in blocks, so the tests expect 5
    // entries.
    okul.dersler = {tekSinifDersi("d1", "Matematik", {2, 2, 1}), tekSinifDersi("d2", "Fizik", {1, 1})};
    return okul;
}

DagitimSonucu sonucu(QFuture<DagitimSonucu> is) {
    // Blocks the test thread until the worker is done. An exception from the worker is thrown
    // again here, so a test that expects one handles the future itself.
    is.waitForFinished();
    return is.result();
}

TEST(DagitimAyari, SureVeTohumDisindakilerSabittir) {
    // The settings are compared as a whole, so a change to one of the constants must be repeated
    // here. Only the time limit, 20 seconds as 20000 ms, and the seed come from the arguments.
    motor::CozumAyari beklenen;
    beklenen.sureSiniriMs = 20000;
    beklenen.tohum = 7;
    beklenen.agirlik = motor::Agirlik{
        .kesin = 30, .ogretmenBosluk = 1, .bosGun = 6, .tekSaat = 2, .gunlukFazla = 10, .sinifBosluk = 30};
    beklenen.baslangicSicakligi = 8.0;
    beklenen.bitisSicakligi = 0.05;
    beklenen.ikinciEvreSicakligi = 3.0;
    beklenen.ilkEvreTercihCarpani = 0.05;
    beklenen.turAdimSayisi = 2000000;
    beklenen.tabuSureMs = 4000;
    beklenen.tabuAdimSayisi = 4000;
    beklenen.tasimaOlasiligi = 0.15;
    beklenen.pencereOlasiligi = 0.65;
    EXPECT_EQ(dagitimAyari(20, 7), beklenen);
}

TEST(DagitimAyari, SureSinirlarinDisinaTasmaz) {
    EXPECT_EQ(dagitimAyari(180, 1).sureSiniriMs, 180000);
    // INT_MAX seconds do not fit an int once turned into milliseconds, so the limit stays at
    // INT_MAX; a negative time becomes 0.
    EXPECT_EQ(dagitimAyari(INT_MAX, 1).sureSiniriMs, INT_MAX);
    EXPECT_EQ(dagitimAyari(-3, 1).sureSiniriMs, 0);
}

TEST(DagitimAyari, TohumsuzSaattenAlinir) {
    const qint64 once = QDateTime::currentMSecsSinceEpoch();
    const int tohum = dagitimAyari(20).tohum;
    const qint64 sonra = QDateTime::currentMSecsSinceEpoch();
    EXPECT_GE(tohum, 0);
    bool uyan = false;
    // The clock may tick between the two readings, so each millisecond from one to the other is
    // accepted. The mask keeps the low 31 bits, which makes the seed non-negative.
    for (qint64 t = once; t <= sonra; ++t) uyan = uyan || tohum == int(t & 0x7FFFFFFF);
    EXPECT_TRUE(uyan) << tohum;
}

TEST(ProgramiDagit, YerlestirenDagitimKayitliProgramVerir) {
    const Okul okul = kucukOkul();
    // A budget of 0 seconds still has to produce a full placement for a school this easy.
    const DagitimSonucu sonuc = sonucu(programiDagit(okul, 0, 42));
    ASSERT_TRUE(sonuc.dagitilanProgram);
    EXPECT_TRUE(sonuc.sebepler.isEmpty());
    const KayitliProgram& p = *sonuc.dagitilanProgram;
    EXPECT_EQ(p.imza, programImzasi(okul));
    EXPECT_EQ(p.tohum, 42);
    EXPECT_FALSE(p.elle);
    EXPECT_EQ(p.yerlesim.size(), 5u);
    EXPECT_EQ(p.kesinIhlal, 0);
    // Measures the placement again from the school's data, so the figures stored in the program
    // are compared with an independent count and not with fixed numbers that depend on the search.
    const motor::DenetimSonucu denetim = motor::denetle(motorVerisi(okul), p.yerlesim);
    EXPECT_TRUE(p.hatalar.isEmpty());
    EXPECT_EQ(p.ogretmenBasinaBosluk, denetim.ogretmenBasinaBosluk);
    EXPECT_EQ(p.enCokBosluk, denetim.enCokBosluk);
    EXPECT_EQ(p.tekSaatlikGun, denetim.tekSaatlikGun);
    EXPECT_EQ(p.bosGunIsteyen, 1);
    EXPECT_EQ(p.bosGunVerilen, denetim.bosGunVerilen);
    // The times are in microseconds, so the program's date may differ from now by up to one
    // minute.
    EXPECT_LE(qAbs(p.tarih.mikrosaniye() - Zaman::simdi().mikrosaniye()), 60'000'000);
}

TEST(ProgramiDagit, AyniTohumAyniTohumuSaklar) {
    const Okul okul = kucukOkul();
    EXPECT_EQ(sonucu(programiDagit(okul, 0, 9)).dagitilanProgram->tohum, 9);
    EXPECT_EQ(sonucu(programiDagit(okul, 0, 9)).dagitilanProgram->tohum, 9);
    EXPECT_LT(qint64(sonucu(programiDagit(okul, 0)).dagitilanProgram->tohum), qint64(1) << 31);
}

TEST(ProgramiDagit, SigmayanDersinSebepleriKimliksizDoner) {
    Okul okul = kucukOkul();
    okul.ogretmenler[0].kapali = {0, 1, 2, 16, 17, 18, 32, 33, 34, 48, 49, 50, 64, 65, 66};
    // With these hours closed the 6-hour block finds no room, while the 1-hour block beside it
    // causes no reason of its own. The 9-hour block is longer than a whole day.
    okul.dersler = {tekSinifDersi("d1", "Matematik", {6, 1}), tekSinifDersi("d2", "Fizik", {9})};
    const DagitimSonucu sonuc = sonucu(programiDagit(okul, 0, 1));
    EXPECT_FALSE(sonuc.dagitilanProgram);
    const QString son = q(" saatlik uygun boşluk yok: sınıf veya öğretmen kapalı saatleri çok fazla.");
    // One reason for each lesson that could not be placed, in the order of the lessons, naming the
    // lesson but not its id.
    EXPECT_EQ(sonuc.sebepler, (QStringList{q("Matematik için 6") + son, q("Fizik için 9") + son}));
}

TEST(ProgramiDagit, AdsizDersinSebebiDersEtiketiyleBaslar) {
    Okul okul = kucukOkul();
    // 9 hours cannot fit an 8-hour day, so the first lesson yields a reason that opens with its
    // class label. The 1-hour lesson adds none.
    okul.dersler = {tekSinifDersi("d1", "", {9}), tekSinifDersi("d2", "Fizik", {1})};
    const DagitimSonucu sonuc = sonucu(programiDagit(okul, 0, 1));
    EXPECT_FALSE(sonuc.dagitilanProgram);
    EXPECT_EQ(sonuc.sebepler,
              QStringList{q(
                  "(9-A) için 9 saatlik uygun boşluk yok: sınıf veya öğretmen kapalı saatleri çok fazla.")});
}

TEST(ProgramiDagit, DerssizOkulProgramVeSebepVermez) {
    Okul okul = kucukOkul();
    okul.dersler.clear();
    // A missing program does not imply a reason: with nothing to place both are empty, and callers
    // have to expect that.
    const DagitimSonucu sonuc = sonucu(programiDagit(okul, 0, 1));
    EXPECT_FALSE(sonuc.dagitilanProgram);
    EXPECT_TRUE(sonuc.sebepler.isEmpty());
}

TEST(ProgramiDagit, MotorunHatasiGelecegeUlasir) {
    Okul okul = kucukOkul();
    okul.saatSayisi = 70;  // more than the engine can represent; no document can hold it
    // Started outside the try block, so the call itself must not throw; the engine's error may
    // only arrive through the future.
    QFuture<DagitimSonucu> is = programiDagit(okul, 0, 1);
    try {
        is.waitForFinished();
        is.result();
        FAIL() << "hata beklenirdi";
    } catch (...) {
        const QString metin = hataMetni(std::current_exception());
        EXPECT_TRUE(metin.contains(q("Günde en fazla"))) << metin.toStdString();
    }
}

TEST(ProgramiDagit, OkulGidinceIsciKendiKopyasiylaSurer) {
    auto okul = std::make_unique<Okul>(kucukOkul());
    const QString imza = programImzasi(*okul);
    QFuture<DagitimSonucu> is = programiDagit(*okul, 0, 3);
    // Destroys the school while the worker may still be running. The signature was taken
    // beforehand, since it cannot be computed afterwards.
    okul.reset();
    const DagitimSonucu sonuc = sonucu(is);
    ASSERT_TRUE(sonuc.dagitilanProgram);
    EXPECT_EQ(sonuc.dagitilanProgram->imza, imza);
}

TEST(ProgramiDagit, DurdurmaUzunAramayiHemenBitirir) {
    QFuture<DagitimSonucu> is = programiDagit(kucukOkul(), 600, 5);
    // Gives the search time to start, so that the stop meets a running one. With a budget of 600
    // seconds it cannot have finished by itself.
    QThread::msleep(200);
    EXPECT_FALSE(is.isFinished());
    dagitimlariDurdur();
    // Far less than the budget of ten minutes: the engine stops at its next clock read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return is.isFinished(); }, 30000));
    // Has to come before reading the result, which would otherwise block until the search ends, up
    // to ten minutes.
    ASSERT_TRUE(is.isFinished());
    // A stopped search still delivers the program it has found.
    EXPECT_TRUE(is.result().dagitilanProgram);
    // A stop does not reach runs that start later.
    EXPECT_TRUE(sonucu(programiDagit(kucukOkul(), 0, 5)).dagitilanProgram);
}

TEST(ProgramiDagit, UygulamadanCikisCalisanDagitimiBitirir) {
    QFuture<DagitimSonucu> is = programiDagit(kucukOkul(), 600, 5);
    // Quitting has an effect only while the event loop runs, so it is scheduled to fire inside
    // exec.
    QTimer::singleShot(200, QCoreApplication::instance(), &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_TRUE(QTest::qWaitFor([&] { return is.isFinished(); }, 30000));
}

TEST(HataMetni, SarilmisVeDuzHatalariOkur) {
    // Each error is wrapped with its own static type, as it would be if thrown, so the reader has
    // to tell the types apart.
    const auto metni = [](auto hata) { return hataMetni(std::make_exception_ptr(hata)); };
    EXPECT_EQ(metni(VeriHatasi(q("Dosya yazılamadı: ş"))), q("Dosya yazılamadı: ş"));
    EXPECT_EQ(metni(std::runtime_error("çöktü")), q("çöktü"));
    // Qt wraps exceptions it does not know in this type; the text must come from the one inside.
    EXPECT_EQ(metni(QUnhandledException(std::make_exception_ptr(VeriHatasi(q("içteki"))))), q("içteki"));
    EXPECT_EQ(metni(42), q("Bilinmeyen hata"));
}

}  // namespace
