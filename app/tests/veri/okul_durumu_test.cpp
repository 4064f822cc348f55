/*
 * Drives the edit state of one school through changes, undo and redo, delayed saving and
 * background timetable runs. A change goes through degistir, which records an undo step, notifies
 * and starts a timer; when the timer fires, the school is written to the store. A finished run
 * takes the same path as one undo step, or goes straight to the store once the state is closed.
 * The fixture swaps in a clock it sets by hand, a timer it fires by hand and a fake store, so that
 * only the runs themselves need real waiting.
 */
#include "veri/okul_durumu.h"

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "gunluk_yakalayici.h"
#include "sahte_depo.h"
#include "tests/metin_yardimci.h"
#include "veri/anahtarlar.h"
#include "veri/dagitim.h"
#include "veri/depo.h"
#include "veri/hata.h"
#include "veri/motor_verisi.h"
#include "veri/okul.h"

namespace {

// The wait of the edit state before it tries a failed save again.
constexpr int yenidenDenemeMs = 3000;

// Keeps the latest callback instead of waiting. A new start replaces the pending callback, as a
// restarted timer would, and the recorded wait and start count let tests check the delay without
// spending it.
class SahteZamanlayici : public KayitZamanlayicisi {
public:
    void baslat(int ms, std::function<void()> islev) override {
        sure = ms;
        ++baslatma;
        islev_ = std::move(islev);
    }
    void iptal() override { islev_ = nullptr; }
    bool bekliyor() const override { return bool(islev_); }
    // The callback is moved out and the slot cleared before the call, because a failed save starts
    // the timer again from inside it. Clearing afterwards would wipe out that new wait. The
    // explicit null is needed since a moved-from std::function may still hold something.
    void ates() {
        ASSERT_TRUE(islev_);
        std::function<void()> islev = std::move(islev_);
        islev_ = nullptr;
        islev();
    }

    int sure = 0;
    int baslatma = 0;

private:
    std::function<void()> islev_;
};

// A stored timetable without placements whose fixed date, signature and seed make it equal on each
// call and easy to tell from a freshly computed one.
KayitliProgram eskiProgram() {
    return KayitliProgram{
        .tarih = Zaman::mikrosaniyeden(1'500'000'000'000'000), .imza = q("eski"), .tohum = 77};
}

// Member order matters: the state is declared after the school, the store and the clock, so it is
// destroyed before them and its last save still finds them alive.
class OkulDurumuTesti : public ::testing::Test {
protected:
    OkulDurumuTesti() {
        auto sahte = std::make_unique<SahteZamanlayici>();
        // The plain pointer is taken before ownership moves into the state. It dangles once the
        // state is destroyed, so tests that reset the state must not touch the timer afterwards.
        zamanlayici = sahte.get();
        durum = std::make_unique<OkulDurumu>(
            ortakOkul, depo, [this] { return simdi; }, std::move(sahte));
        QObject::connect(durum.get(), &OkulDurumu::degisti, [this] { ++bildirim; });
    }

    void ilerle(qint64 mikro) { simdi = Zaman::mikrosaniyeden(simdi.mikrosaniye() + mikro); }
    void adDegistir(const QString& ad, const std::optional<QString>& seri = std::nullopt) {
        durum->degistir([&](Okul& o) { o.ad = ad; }, seri);
    }
    // Undoes until nothing is left and returns the number of steps, leaving the school at the
    // oldest state still remembered.
    int geriAlHepsi() {
        int adim = 0;
        while (durum->geriAl()) ++adim;
        return adim;
    }
    // Keeps the event loop running until the start time is cleared, for at most 30 seconds; false
    // means the run did not end in time.
    bool dagitimBitti() {
        return QTest::qWaitFor([&] { return !durum->dagitimBaslangici(); }, 30000);
    }

    // The edit state shares this school; the tests read and set it in place.
    std::shared_ptr<Okul> ortakOkul = std::make_shared<Okul>(kucukOkul());
    Okul& okul = *ortakOkul;
    SahteDepo depo;
    Zaman simdi = Zaman::mikrosaniyeden(1'750'000'000'000'000);
    SahteZamanlayici* zamanlayici = nullptr;
    std::unique_ptr<OkulDurumu> durum;
    int bildirim = 0;
};

TEST_F(OkulDurumuTesti, AltmisBirDegisiklikAltmisAdimBirakir) {
    for (int i = 1; i <= 61; ++i) {
        ilerle(10);
        adDegistir(QStringLiteral("Ad %1").arg(i));
    }
    EXPECT_EQ(bildirim, 61);
    EXPECT_EQ(durum->degisiklikSayaci(), 61);
    // Only 60 steps are kept. The 61st change pushes out the first, which led back to the original
    // name, so undoing everything stops at "Ad 1".
    EXPECT_EQ(geriAlHepsi(), 60);
    EXPECT_EQ(okul.ad, q("Ad 1"));
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(OkulDurumuTesti, AyniSeridekiTuslarTekAdimdir) {
    for (const char* ad : {"K", "Ku", "Kuz", "Kuze", "Kuzey"}) {
        // Five keys 1.9 s apart span 7.6 s from first to last, yet stay one step because the gap
        // is measured from the previous key, not from the first.
        ilerle(1'900'000);  // each within 2 s of the one before: the window slides
        adDegistir(q(ad), q("okul-ad"));
    }
    ilerle(2'000'000);  // a pause of 2 s starts a new step
    adDegistir(q("Kuzey L"), q("okul-ad"));
    ilerle(10);
    // Another series key starts a new step even after 10 microseconds, and changes without a key
    // are never joined with each other.
    adDegistir(q("Kuzey Li"), q("okul-mudur"));
    ilerle(10);
    adDegistir(q("Kuzey Lis"));
    ilerle(10);
    adDegistir(q("Kuzey Lise"));

    const QStringList beklenen{q("Kuzey Lis"), q("Kuzey Li"), q("Kuzey L"), q("Kuzey"), q("Küçük")};
    for (const QString& ad : beklenen) {
        ASSERT_TRUE(durum->geriAl());
        EXPECT_EQ(okul.ad, ad);
    }
    EXPECT_FALSE(durum->geriAl());
}

TEST_F(OkulDurumuTesti, GeriAlmadanSonraSeriYeniAdimBaslatir) {
    adDegistir(q("A"), q("okul-ad"));
    adDegistir(q("AB"), q("okul-ad"));
    ASSERT_TRUE(durum->geriAl());
    // The clock has not moved and the key is the same, so only the undo ends the series. Joined to
    // the step just undone, "X" would leave nothing to undo.
    adDegistir(q("X"), q("okul-ad"));
    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.ad, q("Küçük"));
}

TEST_F(OkulDurumuTesti, GeriAlVeYinele) {
    // With no steps both calls return false and have no effect: no notification and no count.
    EXPECT_FALSE(durum->geriAl());
    EXPECT_FALSE(durum->yinele());
    EXPECT_EQ(bildirim, 0);
    EXPECT_EQ(durum->degisiklikSayaci(), 0);

    adDegistir(q("Bir"));
    adDegistir(q("İki"));
    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.ad, q("Bir"));
    EXPECT_TRUE(durum->yinelenebilir());
    ASSERT_TRUE(durum->yinele());
    EXPECT_EQ(okul.ad, q("İki"));
    // Undo and redo count as changes too: two edits, one undo and one redo make 4.
    EXPECT_EQ(durum->degisiklikSayaci(), 4);

    ASSERT_TRUE(durum->geriAl());
    // A new change after an undo drops the redo branch, so the steps left are "Bir" and "Üç".
    adDegistir(q("Üç"));
    EXPECT_FALSE(durum->yinelenebilir());
    EXPECT_FALSE(durum->yinele());
    EXPECT_EQ(geriAlHepsi(), 2);
    EXPECT_EQ(okul.ad, q("Küçük"));
}

TEST_F(OkulDurumuTesti, GeriAlProgramlariVeSabitleriDeGeriGetirirKimlikKalir) {
    // Set directly on the school, past the edit state, so these values belong to the starting
    // point and are not an undo step.
    okul.program = eskiProgram();
    okul.sabitler.ekle(q("d1#0"), 3);
    const Okul once = okul;
    durum->degistir([](Okul& o) {
        o.oncekiProgram = o.program;
        o.program = KayitliProgram{.imza = q("yeni")};
        o.sabitler.temizle();
        o.ogretmenler[0].kapali.insert(5);
    });
    ilerle(5'000'000);
    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.program, once.program);
    EXPECT_EQ(okul.oncekiProgram, std::nullopt);
    EXPECT_EQ(okul.sabitler, once.sabitler);
    EXPECT_EQ(okul.ogretmenler, once.ogretmenler);
    EXPECT_EQ(okul.id, q("okul1"));
    // The modification time is not rolled back with the rest: the undo is itself a change and
    // takes the current time.
    EXPECT_EQ(okul.guncelleme, simdi);
}

TEST_F(OkulDurumuTesti, HataVerenDegisiklikOkuluVeAdimlariBozmaz) {
    adDegistir(q("Bir"));
    adDegistir(q("İki"));
    // Leaves one step to undo and one to redo, so the failing change below can be shown to lose
    // neither.
    ASSERT_TRUE(durum->geriAl());
    const Okul once = okul;
    const int bildirimOnce = bildirim;
    const int baslatmaOnce = zamanlayici->baslatma;
    // The change spoils three fields before it throws, so passing needs the whole school restored,
    // and neither a notification nor a timer start may follow.
    EXPECT_THROW(durum->degistir([](Okul& o) {
        o.ad = q("yarım");
        o.dersler.clear();
        o.guncelleme = Zaman();
        throw VeriHatasi(q("olmadı"));
    }),
                 VeriHatasi);
    EXPECT_EQ(okul, once);
    EXPECT_EQ(bildirim, bildirimOnce);
    EXPECT_EQ(zamanlayici->baslatma, baslatmaOnce);
    EXPECT_TRUE(durum->yinelenebilir());
    EXPECT_EQ(geriAlHepsi(), 1);
    EXPECT_EQ(okul.ad, q("Küçük"));
}

// Changes that write into an entry the school's ordered maps already hold.
TEST_F(OkulDurumuTesti, YerindeYazilanHaritaGirdisiHatadaVeGeriAlmadaEskisineDoner) {
    const QString hucre = nobetAnahtari(0, q("n1"));
    okul.sabitler.ekle(q("d1#0"), 3);
    okul.nobet.ekle(hucre, {q("o1")});
    // Literal values: a copy of the school taken here would share the maps' data with it.
    const auto eskisiMi = [&] {
        return okul.sabitler == SiraliHarita<QString, int>{{q("d1#0"), 3}} &&
               okul.nobetciler(0, q("n1")) == QStringList{q("o1")};
    };
    // Three ways to write into an existing entry: replacing the value under its key, writing
    // through the pointer from bul, and appending to the list behind operator[].
    const std::function<void(Okul&)> degisiklikler[] = {
        [](Okul& o) { o.sabitler.ekle(q("d1#0"), 7); },
        [](Okul& o) { *o.sabitler.bul(q("d1#0")) = 7; },
        [&hucre](Okul& o) { o.nobet[hucre].append(q("o2")); },
    };
    for (const auto& degistir : degisiklikler) {
        EXPECT_THROW(durum->degistir([&degistir](Okul& o) {
            degistir(o);
            throw VeriHatasi(q("olmadı"));
        }),
                     VeriHatasi);
        EXPECT_TRUE(eskisiMi()) << "a failed change leaves nothing behind";
        // The same change now succeeds and is then undone, so the next one starts from the same
        // literal values.
        durum->degistir(degistir);
        ASSERT_FALSE(eskisiMi()) << "the change took";
        ASSERT_TRUE(durum->geriAl());
        EXPECT_TRUE(eskisiMi()) << "undo brings the entry back";
    }
}

TEST_F(OkulDurumuTesti, KayitSonDegisikliktenAltiYuzMsSonra) {
    adDegistir(q("Bir"));
    EXPECT_EQ(zamanlayici->sure, 600);
    EXPECT_TRUE(zamanlayici->bekliyor());
    adDegistir(q("İki"));
    // The second change starts the wait again, so two quick changes end in a single write.
    EXPECT_EQ(zamanlayici->baslatma, 2);
    EXPECT_EQ(depo.kayitSayisi, 0);
    EXPECT_TRUE(durum->kaydedilmemis());
    EXPECT_EQ(okul.guncelleme, simdi);

    const int bildirimOnce = bildirim;
    zamanlayici->ates();
    EXPECT_EQ(depo.kayitSayisi, 1);
    EXPECT_EQ(depo.kayitli(q("okul1")), okul);
    EXPECT_FALSE(durum->kaydedilmemis());
    // The save itself notifies once, so that listeners can drop the unsaved mark.
    EXPECT_EQ(bildirim, bildirimOnce + 1);

    durum->kaydet();  // nothing unsaved: no write
    EXPECT_EQ(depo.kayitSayisi, 1);
}

TEST_F(OkulDurumuTesti, BasarisizKayitIsaretlenirSonrakiDegisiklikteDuzelir) {
    depo.hata = q("Disk dolu");
    adDegistir(q("Bir"));
    const int bildirimOnce = bildirim;
    zamanlayici->ates();
    // A failed write leaves the school marked unsaved and keeps the store's message until a later
    // save succeeds.
    EXPECT_TRUE(durum->kaydedilmemis());
    EXPECT_EQ(durum->kayitHatasi(), q("Disk dolu"));
    EXPECT_EQ(bildirim, bildirimOnce + 1);

    depo.hata.reset();
    adDegistir(q("İki"));
    zamanlayici->ates();
    EXPECT_FALSE(durum->kaydedilmemis());
    EXPECT_EQ(durum->kayitHatasi(), std::nullopt);
    EXPECT_EQ(depo.kayitli(q("okul1")).ad, q("İki"));
}

TEST_F(OkulDurumuTesti, BasarisizKayitKendiligindenYenidenDenenir) {
    depo.hata = q("Dosya yazılamadı: okul1.json: diskte yer kalmadı");
    adDegistir(q("Bir"));
    zamanlayici->ates();
    for (int deneme = 0; deneme < 2; ++deneme) {
        ASSERT_TRUE(zamanlayici->bekliyor()) << "a failed save is tried again without a new change";
        EXPECT_EQ(zamanlayici->sure, yenidenDenemeMs);
        EXPECT_TRUE(durum->kayitHatasi());
        // The first retry fails as well and the second succeeds. With the original save that makes
        // 3, since the store counts failed attempts too.
        if (deneme == 1) depo.hata.reset();  // space was freed
        zamanlayici->ates();
    }
    EXPECT_EQ(depo.kayitSayisi, 3);
    EXPECT_FALSE(durum->kaydedilmemis());
    EXPECT_EQ(durum->kayitHatasi(), std::nullopt);
    EXPECT_EQ(depo.kayitli(q("okul1")).ad, q("Bir"));
    EXPECT_FALSE(zamanlayici->bekliyor()) << "nothing left to retry";

    depo.hata = q("Salt okunur");
    adDegistir(q("İki"));
    zamanlayici->ates();
    // Closing tries the write once more; it fails again, but this time no new wait is started.
    durum->dispose();
    EXPECT_FALSE(zamanlayici->bekliyor()) << "no retry after the state ended";
}

TEST_F(OkulDurumuTesti, KapatmaKaydedilmemisiHemenYazar) {
    adDegistir(q("Son harf"));
    const int bildirimOnce = bildirim;
    // Closing writes at once instead of waiting for the timer, and cancels the pending wait.
    durum->dispose();
    EXPECT_EQ(depo.kayitli(q("okul1")).ad, q("Son harf"));
    EXPECT_FALSE(durum->kaydedilmemis());
    EXPECT_FALSE(zamanlayici->bekliyor());
    EXPECT_TRUE(durum->kapatildi());
    // The change is still applied after closing, but no longer notifies; the destructor is what
    // writes it.
    adDegistir(q("Kapandıktan sonra"));
    EXPECT_EQ(bildirim, bildirimOnce);
    durum.reset();  // even a change after closing reaches the store
    EXPECT_EQ(depo.kayitli(q("okul1")).ad, q("Kapandıktan sonra"));
}

TEST_F(OkulDurumuTesti, KapatirkenKayitHatasiGunlugeYazilir) {
    adDegistir(q("Bir"));
    depo.hata = q("Salt okunur");
    // Must exist before dispose so that it catches the message. No retry follows a failed save on
    // closing, which leaves the log as the place where it shows.
    GunlukYakalayici gunluk;
    durum->dispose();
    EXPECT_EQ(depo.kayitSayisi, 1);
    EXPECT_TRUE(gunluk.iceren(q("Salt okunur")));
}

TEST_F(OkulDurumuTesti, ImzaYalnizcaProgramiBelirleyenVeriyleDegisir) {
    EXPECT_EQ(durum->imza(), programImzasi(okul));
    // Without a timetable there is nothing that could be out of date.
    EXPECT_FALSE(durum->programEski());
    okul.program = KayitliProgram{.imza = durum->imza()};
    EXPECT_FALSE(durum->programEski());
    // A teacher's name does not affect the placement, so the signature stays the same; the closed
    // hour added next does and changes it.
    durum->degistir([](Okul& o) { o.ogretmenler[0].ad = q("Yeni Ad"); });
    EXPECT_FALSE(durum->programEski());
    durum->degistir([](Okul& o) { o.ogretmenler[0].kapali.insert(3); });
    EXPECT_TRUE(durum->programEski());
    EXPECT_EQ(durum->imza(), programImzasi(okul));
}

TEST_F(OkulDurumuTesti, DagitimBirGeriAlAdimidir) {
    okul.program = eskiProgram();
    ASSERT_TRUE(durum->dagit(0).isStarted());
    // The start alone notifies, which lets a view show the run while it works.
    EXPECT_EQ(bildirim, 1);
    EXPECT_EQ(durum->dagitimBaslangici(), simdi);
    ASSERT_TRUE(dagitimBitti());
    ASSERT_TRUE(okul.program);
    EXPECT_EQ(okul.program->yerlesim.size(), 2u);
    // The replaced timetable moves to oncekiProgram, and undo reverts both fields in one step.
    EXPECT_EQ(okul.oncekiProgram, eskiProgram());
    EXPECT_FALSE(durum->programEski());
    EXPECT_TRUE(durum->dagitimMesajlari().isEmpty());
    EXPECT_TRUE(zamanlayici->bekliyor());

    ASSERT_TRUE(durum->geriAl());
    EXPECT_EQ(okul.program, eskiProgram());
    EXPECT_EQ(okul.oncekiProgram, std::nullopt);
}

TEST_F(OkulDurumuTesti, CalisirkenIkinciDagitimYokSayilir) {
    QFuture<void> ilk = durum->dagit(0);
    ASSERT_EQ(bildirim, 1);
    QFuture<void> ikinci = durum->dagit(20);
    // A second request during a run gets a future that is already finished. It neither notifies
    // nor replaces the duration of the first run, which stays 0.
    EXPECT_TRUE(ikinci.isFinished());
    EXPECT_EQ(bildirim, 1);
    EXPECT_EQ(durum->dagitimSuresi(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ilk.isFinished(); }, 30000));
    EXPECT_FALSE(durum->dagitimBaslangici());
}

TEST_F(OkulDurumuTesti, DagitimSirasindakiDegisiklikProgramiHemenEskitir) {
    const QString baslangicImzasi = durum->imza();
    durum->dagit(0);
    // The run works on the data from its start, so its timetable carries the old signature and is
    // out of date as soon as it arrives.
    durum->degistir([](Okul& o) { o.ogretmenler[0].kapali.insert(hucreKodu(4, 7)); });
    ASSERT_TRUE(dagitimBitti());
    ASSERT_TRUE(okul.program);
    EXPECT_EQ(okul.program->imza, baslangicImzasi);
    EXPECT_TRUE(durum->programEski());
}

TEST_F(OkulDurumuTesti, ProgramsizDagitimSebepleriBildirir) {
    // One block of 9 hours makes the run end without a timetable and with one reason instead.
    okul.dersler[0].bloklar = {9};
    durum->dagit(0);
    ASSERT_TRUE(dagitimBitti());
    EXPECT_FALSE(okul.program);
    ASSERT_EQ(durum->dagitimMesajlari().size(), 1);
    EXPECT_TRUE(durum->dagitimMesajlari()[0].startsWith(q("Matematik için 9 saatlik")));
    // One notification for the start and one for the end; as the school did not change, there is
    // no undo step.
    EXPECT_EQ(bildirim, 2);
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(OkulDurumuTesti, DagitimHatasiBeklenmeyenHataOlur) {
    // Set past the limits applied on reading, to make the run throw. The error must arrive as a
    // message, not escape, and must leave the school without a timetable.
    okul.saatSayisi = 70;
    durum->dagit(0);
    ASSERT_TRUE(dagitimBitti());
    ASSERT_EQ(durum->dagitimMesajlari().size(), 1);
    EXPECT_TRUE(durum->dagitimMesajlari()[0].startsWith(q("Beklenmeyen bir hata oluştu: Günde en fazla")));
    EXPECT_FALSE(okul.program);
}

TEST_F(OkulDurumuTesti, KapandiktanSonraBitenDagitimSaklanir) {
    okul.program = eskiProgram();
    adDegistir(q("Kapanırken"));
    // Remembered to show that the late save keeps the time of the user's last change rather than
    // the time at which the run ended.
    const Zaman guncelleme = okul.guncelleme;
    QFuture<void> is = durum->dagit(0);
    durum->dispose();
    const int bildirimOnce = bildirim;
    ASSERT_TRUE(QTest::qWaitFor([&] { return is.isFinished(); }, 30000));
    const Okul kayitli = depo.kayitli(q("okul1"));
    ASSERT_TRUE(kayitli.program);
    EXPECT_EQ(kayitli.program->yerlesim.size(), 2u);
    EXPECT_EQ(kayitli.oncekiProgram, eskiProgram());
    EXPECT_EQ(kayitli.ad, q("Kapanırken"));
    EXPECT_EQ(kayitli.guncelleme, guncelleme);
    EXPECT_EQ(bildirim, bildirimOnce);
    EXPECT_FALSE(durum->dagitimBaslangici());
    ASSERT_TRUE(durum->geriAl());  // only the rename is an undo step
    EXPECT_FALSE(durum->geriAlinabilir());
}

TEST_F(OkulDurumuTesti, EkranGittiktenSonraBitenDagitimSaklanir) {
    adDegistir(q("Bir"));
    QFuture<void> is = durum->dagit(0);
    // The run has to outlive the state that started it. It may use only what it holds itself and
    // the store, which the fixture keeps alive.
    durum.reset();
    ASSERT_TRUE(QTest::qWaitFor([&] { return is.isFinished(); }, 30000));
    EXPECT_TRUE(depo.kayitli(q("okul1")).program);
}

TEST_F(OkulDurumuTesti, ArayaSilinenOkulGeriGelmez) {
    adDegistir(q("Bir"));
    QFuture<void> is = durum->dagit(0);
    durum->dispose();
    // Deleted after the save on closing, so the school really was stored; the late result must not
    // write it back.
    depo.kayitlar.sil(q("okul1"));
    const int kayitOnce = depo.kayitSayisi;
    ASSERT_TRUE(QTest::qWaitFor([&] { return is.isFinished(); }, 30000));
    EXPECT_FALSE(depo.kayitlar.icerir(q("okul1")));
    EXPECT_EQ(depo.kayitSayisi, kayitOnce);
}

// The base name of a file that cannot be read, and whether the late result should still be saved.
struct OkunamayanDosya {
    const char* kok;
    bool saklanir;
};

class GecKalanDagitim : public OkulDurumuTesti, public ::testing::WithParamInterface<OkunamayanDosya> {};

// Only the school's own file matters: another that cannot be read does not stop the save, and its own
// unreadable file is not written over.
TEST_P(GecKalanDagitim, YalnizcaKendiDosyasiOkunamazsaSaklanmaz) {
    adDegistir(q("Bir"));
    QFuture<void> is = durum->dagit(0);
    durum->dispose();
    // For "okul1" the school vanishes from the readable ones and is listed as unreadable; for
    // "baska" the stored school stays where it is.
    depo.kayitlar.sil(q(GetParam().kok));
    depo.okunamayanlar = {OkunamayanOkul{q(GetParam().kok) + q(".json"), {}, q("Dosya okunamadı")}};
    const int kayitOnce = depo.kayitSayisi;
    ASSERT_TRUE(QTest::qWaitFor([&] { return is.isFinished(); }, 30000));
    if (GetParam().saklanir) {
        EXPECT_NO_THROW(is.waitForFinished());
        EXPECT_TRUE(depo.kayitli(q("okul1")).program);
    } else {
        // Unlike a deleted school, which is skipped quietly, an unreadable one is an error. It
        // reaches the caller through the future, where waitForFinished throws it again.
        EXPECT_THROW(is.waitForFinished(), VeriHatasi);
        EXPECT_EQ(depo.kayitSayisi, kayitOnce);
    }
}

INSTANTIATE_TEST_SUITE_P(Ornekler, GecKalanDagitim,
                         ::testing::Values(OkunamayanDosya{"baska", true}, OkunamayanDosya{"okul1", false}));

TEST_F(OkulDurumuTesti, KapandiktanSonrakiKayitHatasiGelecegeUlasir) {
    adDegistir(q("Bir"));
    QFuture<void> is = durum->dagit(0);
    durum->dispose();
    // Set only after dispose, so that the save on closing succeeds and just the late one fails.
    depo.hata = q("Disk dolu");
    ASSERT_TRUE(QTest::qWaitFor([&] { return is.isFinished(); }, 30000));
    EXPECT_THROW(is.waitForFinished(), VeriHatasi);
}

TEST(OkulDurumuZamanlayici, GercekZamanlayiciAltiYuzMsBekler) {
    const auto okul = std::make_shared<Okul>(kucukOkul());
    SahteDepo depo;
    // Built without a clock or timer, so the real ones are used. The store is declared first and
    // therefore outlives the state.
    OkulDurumu durum(okul, depo);
    durum.degistir([](Okul& o) { o.ad = q("Bir"); });
    QTest::qWait(300);
    EXPECT_EQ(depo.kayitSayisi, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return depo.kayitSayisi == 1; }, 10000));
    EXPECT_FALSE(durum.kaydedilmemis());
    // The real clock is only checked roughly: 60'000'000 microseconds allow one minute.
    EXPECT_LE(qAbs(okul->guncelleme.mikrosaniye() - Zaman::simdi().mikrosaniye()), 60'000'000);
}

}  // namespace
