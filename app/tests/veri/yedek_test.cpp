/*
 * Checks how the file store backs up, restores, exports and imports schools, mostly by calling it
 * and comparing the names and bytes left on disk. A backup is one JSON text with a date, a reason
 * and the schools. Restore and import first take a safety backup if there is anything to save, and
 * then change the schools as a whole or not at all. Fixtures set up the harder states: an
 * unreadable school file, a blocked write, links planted under coming names. Some tests call
 * okulDosyasiniCoz alone, without a store.
 */
#include "veri/yedek.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "depo_test_yardimcilari.h"
#include "gunluk_yakalayici.h"
#include "kayitli_cagrilar.h"
#include "yetkisiz_kullanici.h"

using namespace Qt::StringLiterals;

namespace {

// Backup names and dates are in local time, so the tests build theirs the same way: yerel(2025, 1,
// 9, 8, 5, 7, 123) gives "08-05-07" in a name and "08:05:07.123" inside the file.
Zaman yerel(int yil, int ay, int gun, int saat, int dakika, int saniye, int milisaniye = 0) {
    return Zaman::qDateTimeden(QDateTime(QDate(yil, ay, gun), QTime(saat, dakika, saniye, milisaniye)));
}

// Takes its own copy and sorts by character code, not by Turkish rules. It serves where the order
// in which the store returns things is not under test.
QStringList sirali(QStringList liste) {
    std::sort(liste.begin(), liste.end());
    return liste;
}

QStringList adlar(const QList<Okul>& okullar) {
    QStringList sonuc;
    for (const Okul& okul : okullar) sonuc << okul.ad;
    return sonuc;
}

QStringList yedekAdlari(const QList<Yedek>& yedekler) {
    QStringList sonuc;
    for (const Yedek& yedek : yedekler) sonuc << yedek.ad;
    return sonuc;
}

class YedekTesti : public DepoTesti {
protected:
    // Reads the schools through the store, so a file that the store cannot read is missing here
    // though it is on disk.
    QStringList kayitliAdlar() { return sirali(adlar(depo.okullar())); }
    // Lists the folder itself, endings included, so leftovers and kept files that the store does
    // not count as backups show too.
    QStringList yedekDosyalari() { return klasordekiler(yedeklerKlasoru()); }
};

TEST_F(YedekTesti, OkulYokkenYedekAlinmaz) {
    // With no school there is nothing to back up: both calls return nullopt, which is not an
    // error, and leave no empty backup behind.
    EXPECT_EQ(depo.yedekle(u"elle"_s), std::nullopt);
    EXPECT_EQ(depo.gunlukYedekle(), std::nullopt);
    EXPECT_TRUE(yedekDosyalari().isEmpty());
}

TEST_F(YedekTesti, YedekDosyasiAdiVeIcerigi) {
    depo.kaydet(denemeOkulu(u"a"_s, u"Ağaçlı Lisesi"_s));
    // The name stops at the second, while tarih keeps the 123 milliseconds. Parts below 10 are
    // padded, so names sort by time as plain text, which the pruning tests rely on.
    const std::optional<Yedek> yedek = depo.yedekle(u"elle"_s, yerel(2025, 1, 9, 8, 5, 7, 123));
    ASSERT_TRUE(yedek);
    EXPECT_EQ(yedek->ad, u"2025-01-09_08-05-07_elle"_s);
    EXPECT_EQ(yedek->tarih, yerel(2025, 1, 9, 8, 5, 7, 123));
    EXPECT_EQ(yedek->neden, u"elle"_s);
    EXPECT_EQ(yedek->okulAdlari, QStringList{u"Ağaçlı Lisesi"_s});

    // The school goes in as the exact bytes of its file, under the file's name without its ending.
    // The comparison is byte for byte, so the order of the keys and the lack of spaces are part of
    // the format, and no "okunamayanlar" key appears when no file was left out.
    const QByteArray beklenen =
        R"({"surum":1,"tarih":"2025-01-09T08:05:07.123","neden":"elle","okullar":{"a":)" +
        dosyaOku(okulDosyasi(u"a"_s)) + "}}";
    EXPECT_EQ(dosyaOku(yedekDosyasi(yedek->ad)), beklenen);
    EXPECT_EQ(depo.yedekler(), QList<Yedek>{*yedek});
}

TEST_F(YedekTesti, YirmiBesYedektenSonYirmisiKalir) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    QStringList tumu;
    // The seconds run from 0 to 24, so the 25 names differ and sort in the order they were made.
    // With a limit of 20 the first five go, and tumu.mid(5) holds seconds 5 to 24.
    for (int i = 0; i < 25; ++i) tumu << depo.yedekle(u"elle"_s, yerel(2025, 3, 1, 10, 0, i))->ad;
    const QStringList kalanlar = sirali(depo.yedekAdlari());
    EXPECT_EQ(kalanlar, tumu.mid(5));
}

TEST_F(YedekTesti, BudamaYeniYedegiHicSilmez) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    QStringList gelecektekiler;
    for (int i = 0; i < 20; ++i) gelecektekiler << depo.yedekle(u"elle"_s, yerel(2030, 1, 1, 0, 0, i))->ad;
    // A clock set back: the new backup sorts before all the others.
    const QString yeni = depo.yedekle(u"gunluk"_s, yerel(2020, 1, 1, 0, 0, 0))->ad;
    // The 21st backup is the oldest by name, so pruning by name alone would delete the one just
    // written. It is spared and the next in line goes, the one of second 0 in 2030, which leaves
    // the new one and gelecektekiler from index 1.
    const QStringList kalanlar = sirali(depo.yedekAdlari());
    ASSERT_EQ(kalanlar.size(), 20);
    EXPECT_EQ(kalanlar.first(), yeni);
    EXPECT_EQ(kalanlar.mid(1), gelecektekiler.mid(1));
}

TEST_F(YedekTesti, BugunAlinanElleYedekGunlukYedegiDurdurur) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    ASSERT_TRUE(depo.yedekle(u"elle"_s));
    // The daily backup looks at the date of the backups that exist, not at their reason, so one
    // taken by hand today is enough.
    EXPECT_EQ(depo.gunlukYedekle(), std::nullopt);
    EXPECT_EQ(depo.yedekAdlari().size(), 1);
}

TEST_F(YedekTesti, DunkuYedekGunlukYedegiDurdurmaz) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    // The backup is dated by its argument, so yesterday's can be made without touching the clock.
    depo.yedekle(u"gunluk"_s, Zaman::qDateTimeden(QDateTime::currentDateTime().addDays(-1)));
    const std::optional<Yedek> gunluk = depo.gunlukYedekle();
    ASSERT_TRUE(gunluk);
    EXPECT_TRUE(gunluk->ad.startsWith(QDate::currentDate().toString(u"yyyy-MM-dd"_s)))
        << gunluk->ad.toStdString();
    EXPECT_TRUE(gunluk->ad.endsWith(u"_gunluk"_s));
    EXPECT_EQ(depo.yedekAdlari().size(), 2);
    // The daily backup just made now stands for today, so a second call does nothing.
    EXPECT_EQ(depo.gunlukYedekle(), std::nullopt);
}

// Two backups of one second never share a file: the later takes the next free name, the earlier stays.
TEST_F(YedekTesti, AyniSaniyedekiIkiYedekAyriDosyalardaKalir) {
    depo.kaydet(denemeOkulu(u"a"_s, u"İlk"_s));
    // Both times fall in the same second, .100 and .900, and so give the same name. The second
    // backup takes "~2" before the ending, which leaves the first file and its content alone.
    depo.yedekle(u"elle"_s, yerel(2025, 5, 5, 5, 5, 5, 100));
    depo.kaydet(denemeOkulu(u"a"_s, u"Son"_s));
    depo.yedekle(u"elle"_s, yerel(2025, 5, 5, 5, 5, 5, 900));
    QStringList adlar;
    for (const Yedek& yedek : depo.yedekler()) adlar << yedek.okulAdlari;
    adlar.sort();
    EXPECT_EQ(adlar, (QStringList{u"Son"_s, u"İlk"_s}));
    EXPECT_EQ(yedekDosyalari(),
              (QStringList{u"2025-05-05_05-05-05_elle.json"_s, u"2025-05-05_05-05-05_elle~2.json"_s}));
}

// Four schools of 11.5 MB, each under the limit of a school file: the store's backup of them is read
// back and restores, the restore's own safety backup is read back, and their export imports.
TEST_F(YedekTesti, BuyukOkullarinYedegiDonulurDisaAktarmasiYuklenir) {
    // The filler goes into a field that is no part of a school, so the files are large while the
    // schools stay small. Together they come to 46 MB, which makes the backup and the export far
    // larger than one school file.
    const std::string dolgu(11'500'000, 'x');
    depo.okullar();
    for (const QString& id : {u"a"_s, u"b"_s, u"c"_s, u"d"_s}) {
        Json belge = denemeOkulu(id, id.toUpper()).toJson();
        belge["dolgu"] = dolgu;
        dosyaYaz(okullarKlasoru() + u'/' + id + u".json"_s, QByteArray::fromStdString(belge.dump()));
    }
    ASSERT_TRUE(depo.yedekle(u"elle"_s));
    const YedekListesi liste = depo.yedekListesi();
    EXPECT_EQ(liste.okunamayanlar, QList<OkunamayanKayit>{});
    ASSERT_EQ(liste.yedekler.size(), 1);
    // One school is missing before the restore, so the count of 4 afterwards shows that it really
    // came from the backup. The safety backup therefore holds three schools.
    ASSERT_TRUE(QFile::remove(okullarKlasoru() + u"/d.json"_s));
    ASSERT_TRUE(depo.yedektenDon(liste.yedekler.first()));
    EXPECT_EQ(depo.okullar().size(), 4);
    EXPECT_EQ(depo.yedekListesi().okunamayanlar, QList<OkunamayanKayit>{});

    const QString disari = veri() + u"/disari.json"_s;
    disaAktarimiYaz(disari, depo.disaAktar());
    EXPECT_EQ(aktarimDosyasiOku(disari).okullar.size(), 4);
}

// A backup copied in as "<name>~1" or "<name>~3" beside the program's own "<name>~2", naming the same
// kept file, takes none of it when deleted: the file goes only with the backup that wrote it.
TEST_F(YedekTesti, KopyalananYedekAsilYedeginSaklananiniAlmaz) {
    // The kept file is named after the plain name without a number, although the backup that owns
    // it is "~2". Ownership thus cannot be read from equal names, and numbers on either side of 2
    // are tried.
    const QString ad = u"2025-01-01_09-00-00_elle"_s;
    const QString saklanan = ad + u"--a.json.saklanan"_s;
    depo.yedekAdlari();
    const QString metin =
        uR"({"surum":1,"tarih":"2025-01-01T09:00:00.000","neden":"elle","okullar":{},"saklananlar":[")"_s +
        saklanan + u"\"]}"_s;
    dosyaYaz(yedeklerKlasoru() + u'/' + saklanan, "JSON olmayan okul");
    dosyaYaz(yedeklerKlasoru() + u'/' + ad + u"~2.json"_s, metin.toUtf8());
    for (const QString& kopya : {ad + u"~1"_s, ad + u"~3"_s}) {
        SCOPED_TRACE(kopya.toStdString());
        dosyaYaz(yedeklerKlasoru() + u'/' + kopya + u".json"_s, metin.toUtf8());
        depo.yedekSil(kopya);
        EXPECT_EQ(dosyaOku(yedeklerKlasoru() + u'/' + saklanan), "JSON olmayan okul");
    }
    // The owner's deletion does remove the file, which shows that the copies above were refused
    // and that the name was not simply out of reach.
    depo.yedekSil(ad + u"~2"_s);
    EXPECT_FALSE(QFileInfo::exists(yedeklerKlasoru() + u'/' + saklanan));
}

TEST_F(YedekTesti, BozukOkulDosyasiYedektenGunluksuzDisaAktarmadanGunlukleAdiylaDusar) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    depo.kaydet(denemeOkulu(u"b"_s, u"B"_s));
    dosyaYaz(okulDosyasi(u"bozuk"_s), "{\"id\":");

    {
        // This scope ends the first log catcher before the export starts, so the two parts are
        // judged apart: a backup reports a left-out file in its result and logs nothing, while an
        // export does both.
        GunlukYakalayici gunluk;
        const std::optional<Yedek> yedek = depo.yedekle(u"elle"_s);
        ASSERT_TRUE(yedek);
        EXPECT_EQ(sirali(yedek->okulAdlari), (QStringList{u"A"_s, u"B"_s}));
        EXPECT_EQ(yedek->okunamayanlar, QStringList{u"bozuk.json"_s});
        EXPECT_TRUE(gunluk.liste().isEmpty());
    }
    GunlukYakalayici gunluk;
    const DisaAktarim aktarim = depo.disaAktar();
    EXPECT_EQ(aktarim.okunamayanlar, QStringList{u"bozuk.json"_s});
    EXPECT_TRUE(gunluk.iceren(u"Dışa aktarmada okunamayan 1 okul dosyası atlandı: bozuk.json"_s));
    EXPECT_EQ(sirali(adlar(okulDosyasiniCoz(aktarim.metin).okullar)), (QStringList{u"A"_s, u"B"_s}));
}

// No backup can hold a school file that is no JSON: its bytes are kept beside the safety backup, named in
// it, and the restore or the import goes on.
TEST_F(YedekTesti, JsonOlmayanOkulDosyasiBaytlariylaSaklanirYedegeDonusVeIceAktarmaSurer) {
    // The text breaks off in the middle, so it cannot be embedded in a backup as JSON, but its
    // bytes can still be read and copied.
    const QByteArray bozuk = "{\"id\":\"bozuk\",\"ad\":";
    depo.yedekYaz(
        u"2025-01-01_09-00-00_elle"_s,
        uR"({"surum":1,"tarih":"2025-01-01T09:00:00.000","neden":"elle","okullar":{"b":{"id":"b","ad":"B"}}})"_s);
    // Both operations must treat the broken file alike, so they share one body. yedekler() lists
    // the newest first, so last() is the backup of January 2025 written above and not a safety
    // backup of today.
    for (const auto& [ad, is] :
         std::initializer_list<std::pair<const char*, std::function<std::optional<Yedek>()>>>{
             {"geri dönüş", [&] { return depo.yedektenDon(depo.yedekler().last()); }},
             {"içe aktarma", [&] { return depo.iceAktar({denemeOkulu(u"bozuk"_s, u"Yeni"_s)}); }}}) {
        SCOPED_TRACE(ad);
        // The restore of the first round removes school a and the broken file, so both are put
        // back before each round.
        depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
        dosyaYaz(okulDosyasi(u"bozuk"_s), bozuk);
        const std::optional<Yedek> guvenlik = is();
        ASSERT_TRUE(guvenlik);
        EXPECT_EQ(guvenlik->okunamayanlar, QStringList{u"bozuk.json"_s});
        ASSERT_EQ(guvenlik->saklananlar.size(), 1);
        const QString saklanan = guvenlik->saklananlar[0];
        EXPECT_EQ(saklanan, guvenlik->ad + u"--bozuk.json.saklanan"_s);
        EXPECT_EQ(dosyaOku(yedeklerKlasoru() + u'/' + saklanan), bozuk);
        EXPECT_TRUE(depo.yedekler().contains(*guvenlik)) << "the row names the kept file";
        // The broken file has really been dealt with: the restore leaves no such school, and the
        // import writes "Yeni" over it.
        EXPECT_NE(dosyaOku(okulDosyasi(u"bozuk"_s)), bozuk);
        depo.yedekSil(guvenlik->ad);
        EXPECT_FALSE(QFileInfo::exists(yedeklerKlasoru() + u'/' + saklanan)) << "pruned with its backup";
    }
    // The restore left B alone; the second round then saved A and imported "Yeni".
    EXPECT_EQ(kayitliAdlar(), (QStringList{u"A"_s, u"B"_s, u"Yeni"_s}));
}

TEST_F(YedekTesti, AyniKimlikIkiKezOlanDosyaHerKimligiBirKezSonrakiyleYukler) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A eski"_s));
    const QList<Okul> dosyadakiler =
        okulDosyasiniCoz(
            uR"({"okullar":{"k1":{"id":"a","ad":"A ilk"},"k2":{"id":"b","ad":"B"},"k3":{"id":"a","ad":"A sonraki"},"k4":{"id":"c","ad":"C"}}})"_s)
            .okullar;
    // Two entries have the id "a". The later one, k3, gives the content, but it stands at the
    // place of the first, so the order is a, b, c. The keys k1 to k4 play no part in this, as the
    // id inside the school decides.
    EXPECT_EQ(adlar(dosyadakiler), (QStringList{u"A sonraki"_s, u"B"_s, u"C"_s}));
    depo.iceAktar(dosyadakiler);
    EXPECT_EQ(kayitliAdlar(), (QStringList{u"A sonraki"_s, u"B"_s, u"C"_s}));

    // Given twice without the reader, the later is written all the same.
    depo.iceAktar(
        {denemeOkulu(u"d"_s, u"D ilk"_s), denemeOkulu(u"e"_s, u"E"_s), denemeOkulu(u"d"_s, u"D sonraki"_s)});
    EXPECT_EQ(kayitliAdlar(), (QStringList{u"A sonraki"_s, u"B"_s, u"C"_s, u"D sonraki"_s, u"E"_s}));
    EXPECT_EQ(klasordekiler(okullarKlasoru()),
              (QStringList{u"a.json"_s, u"b.json"_s, u"c.json"_s, u"d.json"_s, u"e.json"_s}));
}

// One good school and one school file that cannot be read as text. Root reads a file without read
// permission, so as root each case runs as an unprivileged user, who makes that file too.
class OkunamayanOkulDosyasi : public YedekTesti, public ::testing::WithParamInterface<Okunamazlik> {
protected:
    void SetUp() override {
        depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
        // As root the file is made later, in calistir(), because it must belong to the
        // unprivileged user. Made here it would belong to root.
        if (baskaKullanicida()) return;
        if (!bozukYaz()) GTEST_SKIP() << "this user reads files without read permission";
    }

    // Just the missing read permission needs another user. A file that is not UTF-8 is unreadable
    // as text for root as well.
    bool baskaKullanicida() const { return GetParam() == Okunamazlik::izinsiz && rootOlarakCalisiyor(); }

    bool bozukYaz() {
        // Returns false when this user can read the file in spite of its permissions, in which
        // case the test means nothing. bozukIz is taken right after the write, as the state that
        // dokunulmadi() compares with.
        if (!okunamayanDosyaYaz(okulDosyasi(u"bozuk"_s), GetParam())) return false;
        bozukIz = dosyaIzi(okulDosyasi(u"bozuk"_s));
        return true;
    }

    // Test bodies go through here so that they run as the right user. When the user changes, the
    // broken file is written first, since SetUp left it out.
    void calistir(const std::function<void()>& durum) {
        if (!baskaKullanicida()) return durum();
        yetkisizCalistir(kok.path(), [&] {
            if (!bozukYaz()) {
                // A failure and not a skip: for an unprivileged user the permission has to hold,
                // so being able to read the file means the set-up is wrong.
                ADD_FAILURE() << "the unprivileged user reads a file without read permission";
                return;
            }
            durum();
        });
    }

    void TearDown() override {
        // Gives the owner back the access that the izinsiz case took away. Where the file is gone
        // the call changes nothing and its result is ignored.
        QFile::setPermissions(okulDosyasi(u"bozuk"_s), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // What the store says of the file.
    QString neden() const {
        // The two reasons also set two courses: with text that is not UTF-8 the bytes can still be
        // copied aside, without permission they cannot. The tests below branch on that.
        return GetParam() == Okunamazlik::utf8Degil
                   ? u"Dosya UTF-8 metin değil: bozuk.json"_s
                   : u"Dosya okunamadı: bozuk.json: bu dosyaya erişim izniniz yok"_s;
    }

    void dokunulmadi() { EXPECT_EQ(dosyaIzi(okulDosyasi(u"bozuk"_s)), bozukIz); }

    DosyaIzi bozukIz;
};

TEST_P(OkunamayanOkulDosyasi, HamKayitlarOkunabilenleriVerirOnuAdiVeNedeniyle) {
    calistir([&] {
        const HamOkuma okuma = depo.hamKayitlar();
        EXPECT_EQ(okuma.kayitlar.anahtarlar(), QStringList{u"a"_s});
        ASSERT_EQ(okuma.okunamayanlar.size(), 1);
        EXPECT_EQ(okuma.okunamayanlar[0].dosyaAdi, u"bozuk.json"_s);
        EXPECT_EQ(okuma.okunamayanlar[0].neden, neden());
        // The lookup takes the record's name without ".json" and returns a pointer into the list
        // of okuma, or null for a record that was read.
        EXPECT_EQ(okuma.okunamayan(u"bozuk"_s), &okuma.okunamayanlar[0]);
        EXPECT_EQ(okuma.okunamayan(u"a"_s), nullptr);
    });
}

TEST_P(OkunamayanOkulDosyasi, YedeklerOkunabilenleriAlirOnuAdiylaKaydederDokunmaz) {
    calistir([&] {
        const std::optional<Yedek> gunluk = depo.gunlukYedekle();
        // This backup is dated 2025 and the daily one today, so the newest-first list below is
        // gunluk, elle, although elle was taken last.
        const std::optional<Yedek> elle = depo.yedekle(u"elle"_s, yerel(2025, 1, 9, 8, 5, 7, 123));
        for (const std::optional<Yedek>& yedek : {gunluk, elle}) {
            ASSERT_TRUE(yedek);
            SCOPED_TRACE(yedek->ad.toStdString());
            EXPECT_EQ(yedek->okulAdlari, QStringList{u"A"_s});
            EXPECT_EQ(yedek->okunamayanlar, QStringList{u"bozuk.json"_s});
            // The list of left-out files comes after the schools, as the last key, and names the
            // file with its ending.
            EXPECT_TRUE(dosyaOku(yedekDosyasi(yedek->ad)).endsWith(R"(}},"okunamayanlar":["bozuk.json"]})"))
                << dosyaOku(yedekDosyasi(yedek->ad)).toStdString();
        }
        EXPECT_EQ(depo.yedekler(), (QList<Yedek>{*gunluk, *elle}));
        EXPECT_EQ(sirali(adlar(okulDosyasiniCoz(*depo.yedekOku(elle->ad)).okullar)), QStringList{u"A"_s});
        dokunulmadi();
    });
}

TEST_P(OkunamayanOkulDosyasi, DisaAktarmaOkunabilenleriAlirOnuAdiylaBildirir) {
    calistir([&] {
        const DisaAktarim aktarim = depo.disaAktar();
        EXPECT_EQ(adlar(okulDosyasiniCoz(aktarim.metin).okullar), QStringList{u"A"_s});
        EXPECT_EQ(aktarim.okunamayanlar, QStringList{u"bozuk.json"_s});
        dokunulmadi();
    });
}

TEST_P(OkunamayanOkulDosyasi, YedegeDonusOkunamayaniAdiylaSoylerHicbirSeyDegistirmezOkunaniSaklar) {
    calistir([&] {
        depo.yedekYaz(
            u"2025-01-01_09-00-00_elle"_s,
            uR"({"surum":1,"tarih":"2025-01-01T09:00:00.000","neden":"elle","okullar":{"b":{"id":"b","ad":"B"}}})"_s);
        const Yedek yedek = depo.yedekler().first();
        const QByteArray iyi = dosyaOku(okulDosyasi(u"a"_s));
        // The bytes can be read although they are no text, so they are kept beside the safety
        // backup and the restore goes on. Afterwards the folder holds just b, the one school of
        // the backup.
        if (GetParam() == Okunamazlik::utf8Degil) {
            const std::optional<Yedek> guvenlik = depo.yedektenDon(yedek);
            ASSERT_TRUE(guvenlik);
            ASSERT_EQ(guvenlik->saklananlar.size(), 1);
            EXPECT_EQ(dosyaOku(yedeklerKlasoru() + u'/' + guvenlik->saklananlar[0]), bozukIz.bayt);
            EXPECT_EQ(klasordekiler(okullarKlasoru()), QStringList{u"b.json"_s});
            return;
        }
        try {
            depo.yedektenDon(yedek);
            FAIL() << "hata bekleniyordu";
        } catch (const VeriHatasi& e) {
            // Bytes that cannot be read cannot be kept either, and the restore would delete the
            // file. It therefore stops before the first change and adds to the usual reason that
            // no school was altered.
            EXPECT_EQ(e.mesaj(), neden() + u"; bu dosya yedeklenemediği için hiçbir okul değiştirilmedi."_s);
        }
        EXPECT_EQ(klasordekiler(okullarKlasoru()), (QStringList{u"a.json"_s, u"bozuk.json"_s}));
        EXPECT_EQ(dosyaOku(okulDosyasi(u"a"_s)), iyi);
        dokunulmadi();
        EXPECT_EQ(yedekDosyalari(), QStringList{u"2025-01-01_09-00-00_elle.json"_s}) << "no safety backup";
    });
}

TEST_P(OkunamayanOkulDosyasi, IceAktarmaOkunamayaniDegistiremezBaskalariniKaydeder) {
    calistir([&] {
        // Importing a school over the unreadable file would destroy bytes that nobody could copy,
        // so the call throws. School c, which had no problem of its own, is not written either.
        if (GetParam() == Okunamazlik::izinsiz) {
            EXPECT_THROW(depo.iceAktar({denemeOkulu(u"c"_s, u"C"_s), denemeOkulu(u"bozuk"_s, u"Yeni"_s)}),
                         VeriHatasi);
            EXPECT_EQ(klasordekiler(okullarKlasoru()), (QStringList{u"a.json"_s, u"bozuk.json"_s}));
            EXPECT_TRUE(yedekDosyalari().isEmpty());
            dokunulmadi();
        }
        // An import that leaves the broken file alone works in both cases. The safety backup still
        // names the file as left out.
        depo.iceAktar({denemeOkulu(u"c"_s, u"C"_s)});
        EXPECT_EQ(kayitliAdlar(), (QStringList{u"A"_s, u"C"_s}));
        const QList<Yedek> yedekler = depo.yedekler();
        ASSERT_EQ(yedekler.size(), 1);
        EXPECT_EQ(yedekler[0].okunamayanlar, QStringList{u"bozuk.json"_s});
        EXPECT_TRUE(yedekler[0].saklananlar.isEmpty()) << "a file the import leaves alone needs no keeping";
        dokunulmadi();
    });
}

// The generated names are plain letters, as GoogleTest allows no spaces or punctuation there.
INSTANTIATE_TEST_SUITE_P(Turler, OkunamayanOkulDosyasi,
                         ::testing::Values(Okunamazlik::utf8Degil, Okunamazlik::izinsiz),
                         [](const ::testing::TestParamInfo<Okunamazlik>& bilgi) {
                             return bilgi.param == Okunamazlik::utf8Degil ? "Utf8Degil" : "Izinsiz";
                         });

TEST_F(YedekTesti, NesneOlmayanOkulKaydiYedegeAynenGirerAmaAdVermez) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    // The file is valid JSON, so its text fits into the backup unchanged, unlike that of a file
    // that breaks off. It is no object, however, so it gives no school name and is listed by its
    // key "liste" with a reason.
    dosyaYaz(okulDosyasi(u"liste"_s), "[1,2]");
    const std::optional<Yedek> yedek = depo.yedekle(u"elle"_s);
    ASSERT_TRUE(yedek);
    EXPECT_EQ(yedek->okulAdlari, QStringList{u"A"_s});
    EXPECT_TRUE(dosyaOku(yedekDosyasi(yedek->ad)).contains("\"liste\":[1,2]"));
    EXPECT_EQ(yedek->okunamayanOkullar,
              (QList<OkunamayanKayit>{{u"liste"_s, u"okul kaydı bir JSON nesnesi değil"_s}}));
    EXPECT_EQ(depo.yedekler().first(), *yedek);
}

TEST_F(YedekTesti, DisaAktarmaBicimi) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    const QString metin = depo.disaAktar().metin;
    // The date of the export is the clock's, so the text is compared up to where the date begins
    // and from where it ends. The school's file is embedded byte for byte, as in a backup.
    EXPECT_TRUE(metin.startsWith(uR"({"tur":"tevrine-okullar","surum":1,"tarih":")"_s))
        << metin.toStdString();
    EXPECT_TRUE(metin.endsWith(u"\",\"okullar\":{\"a\":"_s +
                               QString::fromUtf8(dosyaOku(okulDosyasi(u"a"_s))) + u"}}"_s));
    const QList<Okul> okullar = okulDosyasiniCoz(metin).okullar;
    ASSERT_EQ(okullar.size(), 1);
    EXPECT_EQ(okullar.first(), depo.okullar().first());
}

TEST_F(YedekTesti, YedeklerYenidenEskiyeVeOkunamayanlarGunlukleAtlanir) {
    depo.yedekYaz(
        u"2025-01-01_10-00-00_gunluk"_s,
        uR"({"surum":1,"tarih":"2025-01-01T10:00:00.000","neden":"gunluk","okullar":{"a":{"ad":"A"}}})"_s);
    depo.yedekYaz(
        u"2025-02-01_10-00-00_x"_s,
        uR"({"tarih":"2025-02-01T10:00:00.000","okullar":{"a":{"ad":5},"b":{},"c":[],"d":{"ad":null}}})"_s);
    // Each row breaks one thing: no date, a date that is no time, schools as a list, text that
    // breaks off, a list at the top, a number as the reason, a number as the date.
    const QString bozuklar[][2] = {
        {u"b1"_s, uR"({"okullar":{}})"_s},
        {u"b2"_s, uR"({"tarih":"dün","okullar":{}})"_s},
        {u"b3"_s, uR"({"tarih":"2025-01-01T10:00:00.000","okullar":[]})"_s},
        {u"b4"_s, u"{bozuk"_s},
        {u"b5"_s, u"[]"_s},
        {u"b6"_s, uR"({"tarih":"2025-01-01T10:00:00.000","neden":5,"okullar":{}})"_s},
        {u"b7"_s, uR"({"tarih":20250101,"okullar":{}})"_s},
    };
    for (const auto& [ad, metin] : bozuklar) depo.yedekYaz(ad, metin);
    // The list of left-out files only informs: one that is no list of names costs no backup.
    depo.yedekYaz(u"2025-03-01_10-00-00_x"_s,
                  uR"({"tarih":"2025-03-01T10:00:00.000","okullar":{},"okunamayanlar":"x.json"})"_s);
    depo.yedekYaz(u"2025-04-01_10-00-00_x"_s,
                  uR"({"tarih":"2025-04-01T10:00:00.000","okullar":{},"okunamayanlar":[5,"y.json"]})"_s);

    GunlukYakalayici gunluk;
    const QList<Yedek> yedekler = depo.yedekler();
    ASSERT_EQ(yedekAdlari(yedekler),
              (QStringList{u"2025-04-01_10-00-00_x"_s, u"2025-03-01_10-00-00_x"_s, u"2025-02-01_10-00-00_x"_s,
                           u"2025-01-01_10-00-00_gunluk"_s}));
    // The entry 5 is no name and is dropped, while "y.json" next to it is kept. A plain text in
    // place of the list counts as an empty list.
    EXPECT_EQ(yedekler[0].okunamayanlar, QStringList{u"y.json"_s});
    EXPECT_TRUE(yedekler[1].okunamayanlar.isEmpty());
    // A missing reason reads as an empty text, though a reason of the wrong type, as in b6, costs
    // the whole backup.
    EXPECT_EQ(yedekler[2].neden, u""_s);
    // School a has the name 5, which is shown as "5"; b has no name and d has null, and both give
    // an empty text; c is no object and gives no entry. That makes three names for four records.
    EXPECT_EQ(yedekler[2].okulAdlari, (QStringList{u"5"_s, u""_s, u""_s}));
    EXPECT_EQ(yedekler[2].tarih, yerel(2025, 2, 1, 10, 0, 0));
    EXPECT_EQ(yedekler[3].nedenYazisi(), u"Günlük yedek"_s);
    EXPECT_TRUE(yedekler[3].okunamayanlar.isEmpty()) << "a backup of an earlier version names none";
    // A backup that cannot be read is named in the log and left out of the list, but its file
    // stays on disk.
    for (const auto& [ad, metin] : bozuklar) {
        EXPECT_TRUE(gunluk.iceren(u"Okunamayan yedek: "_s + ad + u": "_s)) << ad.toStdString();
        EXPECT_TRUE(depo.yedekOku(ad));  // the file stays
    }
}

TEST_F(YedekTesti, YedegeDonusTamOlarakYedektekiOkullariBirakir) {
    depo.kaydet(denemeOkulu(u"A"_s, u"A"_s));
    depo.kaydet(denemeOkulu(u"B"_s, u"B yedekteki"_s));
    const Yedek yedek = *depo.yedekle(u"elle"_s, yerel(2025, 1, 1, 9, 0, 0));
    // Three kinds of change follow the backup: A is deleted, B is altered and C is added. The
    // restore has to bring A back, undo the change of B and remove C.
    depo.sil(u"A"_s);
    depo.kaydet(denemeOkulu(u"B"_s, u"B şimdiki"_s));
    depo.kaydet(denemeOkulu(u"C"_s, u"C"_s));

    depo.yedektenDon(yedek);

    EXPECT_EQ(kayitliAdlar(), (QStringList{u"A"_s, u"B yedekteki"_s}));
    EXPECT_EQ(klasordekiler(okullarKlasoru()), (QStringList{u"A.json"_s, u"B.json"_s}));
    const QList<Yedek> yedekler = depo.yedekler();
    ASSERT_EQ(yedekler.size(), 2);
    // The safety backup is found by its reason and not by its place in the list. It holds the
    // state just before the restore, B as altered and C, so the restore can itself be undone.
    const auto guvenlik = std::find_if(yedekler.begin(), yedekler.end(),
                                       [](const Yedek& y) { return y.neden == u"geri-donus"; });
    ASSERT_NE(guvenlik, yedekler.end());
    EXPECT_EQ(sirali(guvenlik->okulAdlari), (QStringList{u"B şimdiki"_s, u"C"_s}));
    EXPECT_EQ(guvenlik->nedenYazisi(), u"Yedeğe dönmeden önce"_s);
}

TEST_F(YedekTesti, SilinmisYedegeDonusHataVerirVeHicbirSeyDegismez) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    // The value in hand outlives the file. A restore reads the file by its name, so a Yedek from
    // an older list may no longer have anything behind it.
    const Yedek yedek = *depo.yedekle(u"elle"_s, yerel(2025, 1, 1, 9, 0, 0));
    depo.yedekSil(yedek.ad);
    depo.kaydet(denemeOkulu(u"b"_s, u"B"_s));
    try {
        depo.yedektenDon(yedek);
        FAIL() << "hata bekleniyordu";
    } catch (const VeriHatasi& e) {
        EXPECT_EQ(e.mesaj(), u"Yedek bulunamadı: 2025-01-01_09-00-00_elle"_s);
    }
    EXPECT_EQ(kayitliAdlar(), (QStringList{u"A"_s, u"B"_s}));
    // The backup is looked up before the safety backup is written, so the failed call adds no
    // file.
    EXPECT_TRUE(yedekDosyalari().isEmpty());
}

// The store holds A, B and C as they are now; the temporary file of B cannot be written.
class YarimKalanYazim : public YedekTesti {
protected:
    void SetUp() override {
        depo.kaydet(denemeOkulu(u"A"_s, u"A yedekteki"_s));
        depo.kaydet(denemeOkulu(u"B"_s, u"B yedekteki"_s));
        yedek = *depo.yedekle(u"elle"_s, yerel(2025, 1, 1, 9, 0, 0));
        depo.kaydet(denemeOkulu(u"A"_s, u"A şimdiki"_s));
        depo.kaydet(denemeOkulu(u"B"_s, u"B şimdiki"_s));
        depo.kaydet(denemeOkulu(u"C"_s, u"C"_s));
        // A folder stands where the store would put the temporary file of B. A folder cannot be
        // opened for writing as a file, so the write fails for root as well, which a permission
        // would not ensure.
        engel = okulDosyasi(u"B"_s) + u".yeni"_s;
        ASSERT_TRUE(QDir().mkpath(engel));
        // Kept in the order A, B, C, the same as in hicbirOkulDegismemeli(), since the two lists
        // are compared by position.
        for (const QString& kok : {u"A"_s, u"B"_s, u"C"_s}) once << dosyaOku(okulDosyasi(kok));
    }
    // Runs an operation that must fail and checks that the schools are as SetUp left them. The
    // folder listing matters as much as the bytes: the planted "B.json.yeni" is there, but no
    // "A.json.yeni" from a write that had begun before B failed.
    void hicbirOkulDegismemeli(const std::function<void()>& is) {
        try {
            is();
            FAIL() << "hata bekleniyordu";
        } catch (const VeriHatasi& e) {
            EXPECT_EQ(e.mesaj(), u"Dosya yazılamadı: "_s + engel +
                                     u": aynı adda bir klasör var; hiçbir okul değiştirilmedi."_s);
        }
        QList<QByteArray> simdi;
        for (const QString& kok : {u"A"_s, u"B"_s, u"C"_s}) simdi << dosyaOku(okulDosyasi(kok));
        EXPECT_EQ(simdi, once);
        EXPECT_EQ(klasordekiler(okullarKlasoru()),
                  (QStringList{u"A.json"_s, u"B.json"_s, u"B.json.yeni"_s, u"C.json"_s}));
    }

    Yedek yedek;
    QString engel;
    QList<QByteArray> once;
};

TEST_F(YarimKalanYazim, YedegeDonusYaHepsiniYaHicbiriniDegistirir) {
    hicbirOkulDegismemeli([&] { depo.yedektenDon(yedek); });
    // With the folder out of the way the very same call succeeds, so the failure above left
    // nothing behind that stands in the way of another try.
    ASSERT_TRUE(QDir().rmdir(engel));
    depo.yedektenDon(yedek);
    EXPECT_EQ(kayitliAdlar(), (QStringList{u"A yedekteki"_s, u"B yedekteki"_s}));
}

// With 20 backups, restoring the oldest: the failed attempt keeps it and adds none.
TEST_F(YarimKalanYazim, BasarisizDenemeYedekleriOlduguGibiBirakirEnEskiyeSonraDonulur) {
    // Days 2 to 20 add 19 backups to the one from SetUp, which reaches the limit of 20 with the
    // backup to be restored as the oldest.
    for (int gun = 2; gun <= 20; ++gun) depo.yedekle(u"gunluk"_s, yerel(2025, 1, gun, 9, 0, 0));
    const QStringList yedeklerOnce = yedekDosyalari();
    ASSERT_EQ(yedeklerOnce.size(), 20);
    ASSERT_EQ(yedeklerOnce.first(), yedek.ad + u".json"_s);
    const QList<Okul> dosyadakiler{denemeOkulu(u"B"_s, u"B dosyadaki"_s)};
    // Each operation fails twice, so anything the first failure left behind, such as a backup or a
    // pruned file, would show in the second round.
    for (int deneme = 0; deneme < 2; ++deneme) {
        hicbirOkulDegismemeli([&] { depo.yedektenDon(yedek); });
        EXPECT_EQ(yedekDosyalari(), yedeklerOnce);
        hicbirOkulDegismemeli([&] { depo.iceAktar(dosyadakiler); });
        EXPECT_EQ(yedekDosyalari(), yedeklerOnce);
    }
    ASSERT_TRUE(QDir().rmdir(engel));
    // The safety backup is the 21st, so one has to go. The oldest is the one being restored and
    // the newest has just been written, so the choice falls on yedeklerOnce[1], the backup of
    // January 2.
    const std::optional<Yedek> guvenlik = depo.yedektenDon(yedek);
    ASSERT_TRUE(guvenlik);
    EXPECT_EQ(kayitliAdlar(), (QStringList{u"A yedekteki"_s, u"B yedekteki"_s}));
    const QStringList yedeklerSonra = yedekDosyalari();
    EXPECT_EQ(yedeklerSonra.size(), 20);
    EXPECT_TRUE(yedeklerSonra.contains(yedek.ad + u".json"_s)) << "the backup restored is never pruned";
    EXPECT_TRUE(yedeklerSonra.contains(guvenlik->ad + u".json"_s));
    EXPECT_FALSE(yedeklerSonra.contains(yedeklerOnce[1])) << "the next oldest goes instead";
}

TEST_F(YarimKalanYazim, IceAktarmaYaHepsiniYaHicbiriniDegistirir) {
    const QList<Okul> dosyadakiler{denemeOkulu(u"A"_s, u"A dosyadaki"_s),
                                   denemeOkulu(u"B"_s, u"B dosyadaki"_s)};
    hicbirOkulDegismemeli([&] { depo.iceAktar(dosyadakiler); });
    ASSERT_TRUE(QDir().rmdir(engel));
    depo.iceAktar(dosyadakiler);
    // An import replaces the schools it brings and leaves the others, so C stays, whereas the
    // restore above removed it.
    EXPECT_EQ(kayitliAdlar(), (QStringList{u"A dosyadaki"_s, u"B dosyadaki"_s, u"C"_s}));
}

// A safety backup whose entry in its folder a power cut could still undo protects nothing: the restore and
// the import stop before any school file is replaced, and take the backup they wrote with them.
TEST_F(YedekTesti, YedekKlasoruDiskeYazilamayincaHicbirOkulDegismez) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A yedekteki"_s));
    const Yedek yedek = *depo.yedekle(u"elle"_s, yerel(2025, 1, 1, 9, 0, 0));
    depo.kaydet(denemeOkulu(u"a"_s, u"A şimdiki"_s));
    const QByteArray once = dosyaOku(okulDosyasi(u"a"_s));
    const QStringList yedeklerOnce = yedekDosyalari();
    // Makes the flush to disk fail with EIO for the path that ends in "/yedekler". The folder is
    // flushed after the backup file is written, so the failure comes when there is already a file
    // to take back.
    BozulanCagrilar bozuk(
        BozulanCagrilar::Tur::diskeYaz, [](const QString& yol) { return yol.endsWith(u"/yedekler"_s); }, EIO);
    // A second store over the same data folder; depo works without the fault and prepared the
    // state.
    DosyaDeposu bozulan(veri(), bozuk);
    const std::function<void()> isler[] = {
        [&] { bozulan.yedektenDon(yedek); },
        [&] { bozulan.iceAktar({denemeOkulu(u"a"_s, u"A dosyadaki"_s)}); },
    };
    for (const std::function<void()>& is : isler) {
        try {
            is();
            ADD_FAILURE() << "hata bekleniyordu";
        } catch (const HicbiriYazilmadi& hata) {
            EXPECT_EQ(hata.mesaj(),
                      u"Yedek klasörü diske yazılamadı: "_s + yedeklerKlasoru() +
                          u": diske erişilirken donanım hatası oluştu; hiçbir okul değiştirilmedi."_s);
        }
        EXPECT_EQ(dosyaOku(okulDosyasi(u"a"_s)), once);
        // The same list of backups as before, although each call had written one by the time it
        // failed.
        EXPECT_EQ(yedekDosyalari(), yedeklerOnce);
    }
}

class BozukYedegeDonus : public YedekTesti, public ::testing::WithParamInterface<QString> {};

TEST_P(BozukYedegeDonus, HataVerirVeGuvenlikYedegiDahilHicbirSeyDegismez) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    depo.yedekYaz(u"y"_s, GetParam());
    const QStringList okullarOnce = klasordekiler(okullarKlasoru());
    // The value is made by hand, as yedekler() would not list some of these texts. The restore
    // must therefore judge the file for itself and not rely on the list.
    EXPECT_THROW(depo.yedektenDon(Yedek{u"y"_s, yerel(2025, 1, 1, 0, 0, 0), u"elle"_s, {}}), VeriHatasi);
    EXPECT_EQ(klasordekiler(okullarKlasoru()), okullarOnce);
    EXPECT_EQ(yedekDosyalari(), QStringList{u"y.json"_s});
}

// The first four texts are no backup at all or have no object of schools. The last three hold a
// record whose name cannot be a file name: "../disari", "a\b" and the empty name. One such record
// stops the whole restore, even where "b" beside it is in order.
INSTANTIATE_TEST_SUITE_P(Ornekler, BozukYedegeDonus,
                         ::testing::Values(u"{bozuk"_s, u"[]"_s, uR"({"okullar":[]})"_s, u"{}"_s,
                                           uR"({"okullar":{"b":{"id":"b"},"../disari":{"id":"x"}}})"_s,
                                           uR"({"okullar":{"b":{"id":"b"},"a\\b":{"id":"x"}}})"_s,
                                           uR"({"okullar":{"":{"id":"x"}}})"_s));

TEST_F(YedekTesti, DosyaAdiOlamayanYedekAdinaDonulmez) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    // This name would lead out of "yedekler" to the file of school a. It is refused as a name,
    // before it is used as a path.
    EXPECT_THROW(depo.yedektenDon(Yedek{u"../okullar/a"_s, {}, {}, {}}), VeriHatasi);
    EXPECT_EQ(kayitliAdlar(), QStringList{u"A"_s});
    EXPECT_TRUE(yedekDosyalari().isEmpty());
}

TEST_F(YedekTesti, IceAktarmaOnceYedekAlirSonraAyniKimligiDegistirir) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A eski"_s));
    depo.kaydet(denemeOkulu(u"b"_s, u"B"_s));
    depo.iceAktar({denemeOkulu(u"a"_s, u"A yeni"_s), denemeOkulu(u"c"_s, u"C"_s)});

    // The school with the same id is replaced, c is added and b, which the import does not
    // mention, stays.
    EXPECT_EQ(kayitliAdlar(), (QStringList{u"A yeni"_s, u"B"_s, u"C"_s}));
    const QList<Yedek> yedekler = depo.yedekler();
    ASSERT_EQ(yedekler.size(), 1);
    EXPECT_EQ(yedekler.first().neden, u"ice-aktarma"_s);
    // The safety backup holds the schools as they were before the import, "A eski" included, and
    // the new c is not in it.
    EXPECT_EQ(sirali(yedekler.first().okulAdlari), (QStringList{u"A eski"_s, u"B"_s}));
}

TEST_F(YedekTesti, OkulYokkenIceAktarmaYedeksizSurer) {
    // With no school there is nothing to save, so the import goes on without a safety backup
    // instead of failing for lack of one.
    depo.iceAktar({denemeOkulu(u"x"_s, u"X"_s)});
    EXPECT_EQ(kayitliAdlar(), QStringList{u"X"_s});
    EXPECT_TRUE(yedekDosyalari().isEmpty());
}

TEST_F(YedekTesti, DosyaAdiOlamayanKimlikleIceAktarmaHicbirSeyDegistirmez) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    // An id becomes a file name, and "../c" cannot be one. The ids are checked before anything is
    // written, so the valid b is not stored either and no safety backup is made.
    EXPECT_THROW(depo.iceAktar({denemeOkulu(u"b"_s, u"B"_s), denemeOkulu(u"../c"_s, u"C"_s)}), VeriHatasi);
    EXPECT_EQ(kayitliAdlar(), QStringList{u"A"_s});
    EXPECT_TRUE(yedekDosyalari().isEmpty());
}

// A text that holds no usable school, with the full message that the user gets.
struct Cozulemeyen {
    const char* metin;
    const char16_t* mesaj;
};

class CozulemeyenDosya : public ::testing::TestWithParam<Cozulemeyen> {};

TEST_P(CozulemeyenDosya, BicimHatasiVerir) {
    GunlukYakalayici gunluk;
    try {
        okulDosyasiniCoz(QString::fromUtf8(GetParam().metin));
        FAIL() << "hata bekleniyordu";
    } catch (const BicimHatasi& e) {
        // The whole message is compared, so a change of wording must be made in the constants
        // below too.
        EXPECT_EQ(e.mesaj(), QString::fromUtf16(GetParam().mesaj));
    }
}

constexpr char16_t degil[] = u"Bu dosya bir Tevrine okul dosyası değil.";
constexpr char16_t okulYok[] = u"Bu dosyada okul bulunamadı.";
// The bullets name a school as well as they can: the first record is no object and goes by its key
// "a", the second has a name and goes by that, not by its key "b".
constexpr char16_t kimliksiz[] =
    u"Bu dosyadaki okulların hiçbiri okunamadı:\n• a: okul kaydı bir JSON nesnesi değil\n• kimliksiz: \"id\" "
    u"eksik.";
constexpr char16_t ayiricili[] =
    u"Bu dosyadaki okulların hiçbiri okunamadı:\n• A: Kayıt adı dosya adı olarak kullanılamaz: \"a/b\"";
// The school has no name, so the message falls back to "a". A double ends near 1.8e308, so 1e400
// cannot be held with either sign.
constexpr char16_t tasan[] =
    u"Bu dosyadaki okulların hiçbiri okunamadı:\n• a: sayı okunabilecek sınırların dışında: -1e400";

// Three outcomes are told apart: the text is no JSON, it is JSON without schools, or it has
// schools of which none can be read. The last gives a reason for each school.
INSTANTIATE_TEST_SUITE_P(
    Ornekler, CozulemeyenDosya,
    ::testing::Values(Cozulemeyen{"Merhaba", degil}, Cozulemeyen{"", degil},
                      Cozulemeyen{"{\"okullar\":", degil}, Cozulemeyen{"{}", okulYok},
                      Cozulemeyen{"[]", okulYok}, Cozulemeyen{"5", okulYok},
                      Cozulemeyen{"{\"okullar\":[]}", okulYok}, Cozulemeyen{"{\"okullar\":{}}", okulYok},
                      Cozulemeyen{"{\"okullar\":{\"a\":5,\"b\":{\"ad\":\"kimliksiz\"}}}", kimliksiz},
                      Cozulemeyen{"{\"okullar\":{\"a\":{\"id\":\"a/b\",\"ad\":\"A\"}}}", ayiricili},
                      Cozulemeyen{"{\"okullar\":{\"a\":{\"id\":\"a\",\"x\":-1e400}}}", tasan},
                      // Broken text inside a school, or a number out of range outside the schools: the
                      // file is no JSON, or none that this program can hold, wherever it fails.
                      Cozulemeyen{"{\"okullar\":{\"a\":{\"id\":\"a\"},\"b\":{\"id\":\"b\",}}}", degil},
                      Cozulemeyen{"{\"okullar\":{\"a\":{\"id\":\"a\"}},\"surum\":1e400}", degil},
                      Cozulemeyen{"{\"okullar\":{\"a\":{\"id\":\"a\"}}} fazlası", degil}));

TEST(OkulDosyasiniCoz, OkunamayanOkullarGunlukleAtlanirKalanlarSirayla) {
    GunlukYakalayici gunluk;
    // Four of the six schools fail: y has a separator in its id, x is "..", w has its number of
    // days as text and v is no object. The others come in the order of the file, Z before A. The
    // wrong type of "tur" does no harm.
    const QList<Okul> okullar = okulDosyasiniCoz(QString::fromUtf8(R"({"tur":5,"okullar":{
        "z":{"id":"z","ad":"Z"},
        "y":{"id":"alt/okul","ad":"Ayırıcılı"},
        "x":{"id":"..","ad":"Noktalar"},
        "w":{"id":"w","ad":"W","gunSayisi":"5"},
        "v":"metin",
        "a":{"id":"a","ad":"A"}}})"))
                                    .okullar;
    EXPECT_EQ(adlar(okullar), (QStringList{u"Z"_s, u"A"_s}));
    EXPECT_EQ(std::count_if(gunluk.liste().begin(), gunluk.liste().end(),
                            [](const QString& s) { return s.startsWith(u"Dosyadaki okul okunamadı: "_s); }),
              4);
}

// A school that this program cannot hold, nested too deeply or with a number no double holds, costs only
// itself; the file is read around it, whatever its spacing and escapes.
TEST(OkulDosyasiniCoz, TutulamayanOkulYalnizcaKendisiDisaridaKalir) {
    // 200 lists inside one another go beyond the depth of 128 that the expected message names.
    const QByteArray derin = QByteArray(200, '[') + QByteArray(200, ']');
    const AktarimDosyasi dosya = okulDosyasiniCoz(QString::fromUtf8(
        "{ \"tur\" : \"tevrine-okullar\" ,\n \"okull\\u0061r\" : {\n"
        "  \"a\" : {\"id\":\"a\",\"ad\":\"İyi\",\"dersler\":[{\"id\":\"d1\",\"bloklar\":[2]}]} ,\n"
        "  \"t\\u0061\" : {\"id\":\"t\",\"ad\":\"Taşan\",\"gunSayisi\":1e400},\n"
        "  \"d\" : {\"id\":\"d\",\"ad\":\"Derin\",\"x\":" +
        derin +
        "},\n"
        "  \"b\" : {\"id\":\"b\",\"ad\":\"Öteki\"} } }"));
    EXPECT_EQ(adlar(dosya.okullar), (QStringList{u"İyi"_s, u"Öteki"_s}));
    EXPECT_EQ(dosya.okullar[0].dersler[0].bloklar, QList<int>{2});
    // Schools that cannot be held go by their key in the file, "ta" and "d", and not by the name
    // inside them.
    EXPECT_EQ(dosya.okunamayanlar,
              (QList<OkunamayanKayit>{{u"ta"_s, u"sayı okunabilecek sınırların dışında: 1e400"_s},
                                      {u"d"_s, u"JSON 128 düzeyden derin iç içe"_s}}));
}

// As the reader keeps them, the last "okullar" counts, and a key given twice keeps its first place.
TEST(OkulDosyasiniCoz, TekrarlananAnahtarlarOkuyucununKuralinaUyar) {
    const AktarimDosyasi dosya = okulDosyasiniCoz(
        uR"({"okullar":{"x":{"id":"x","ad":"X"}},"okullar":{"a":{"id":"a","ad":"A1"},"b":{"id":"b","ad":"B"},"a":{"id":"a","ad":"A2"}}})"_s);
    // The first "okullar" with x is dropped as a whole. In the second, "a" occurs twice: A2 takes
    // the place of A1 ahead of B.
    EXPECT_EQ(adlar(dosya.okullar), (QStringList{u"A2"_s, u"B"_s}));
    EXPECT_TRUE(dosya.okunamayanlar.isEmpty());
}

TEST_F(YedekTesti, TutulamayanOkulluYedekListelenirDonusOnuOlduguGibiGeriYazar) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    // The text is kept in a variable because the bytes written back by the restore are compared
    // with it. A reading and rewriting of the number could not give 1e400 again.
    const QByteArray tasan = R"({"id":"t","ad":"Taşan","gunSayisi":1e400})";
    depo.yedekYaz(
        u"2025-01-09_08-05-07_elle"_s,
        QString::fromUtf8(R"({"surum":1,"tarih":"2025-01-09T08:05:07.123","neden":"elle","okullar":)"
                          R"({"b":{"id":"b","ad":"B"},"t":)" +
                          tasan + "}}"));
    const YedekListesi liste = depo.yedekListesi();
    EXPECT_TRUE(liste.okunamayanlar.isEmpty());
    ASSERT_EQ(liste.yedekler.size(), 1);
    // The backup stays usable in spite of school t. The list names B as its content and gives t
    // separately, with the reason.
    EXPECT_EQ(liste.yedekler[0].okulAdlari, QStringList{u"B"_s});
    EXPECT_EQ(liste.yedekler[0].okunamayanOkullar,
              (QList<OkunamayanKayit>{{u"t"_s, u"sayı okunabilecek sınırların dışında: 1e400"_s}}));

    depo.yedektenDon(liste.yedekler[0]);
    EXPECT_EQ(klasordekiler(okullarKlasoru()), (QStringList{u"b.json"_s, u"t.json"_s}));
    EXPECT_EQ(dosyaOku(okulDosyasi(u"t"_s)), tasan) << "the backup's bytes, lost nowhere";
    // After the restore the file is on disk but still cannot be held, so the store lists it as
    // unreadable instead of showing it as a school or leaving it out silently.
    const OkulListesi okullar = depo.okulListesi();
    EXPECT_EQ(adlar(okullar.okullar), QStringList{u"B"_s});
    ASSERT_EQ(okullar.okunamayanlar.size(), 1);
    EXPECT_TRUE(okullar.okunamayanlar[0].neden.contains(u"1e400"_s))
        << okullar.okunamayanlar[0].neden.toStdString();
}

TEST_F(YedekTesti, OkunamayanYedekNedeniyleListelenir) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    ASSERT_TRUE(depo.yedekle(u"elle"_s, yerel(2025, 1, 10, 9, 0, 0)));
    // The object is left open on purpose; the lines below add a last field and the closing brace.
    // The over-large number and the deep nesting therefore stand outside the schools, and there
    // they cost the whole backup.
    const QByteArray bas = R"({"surum":1,"tarih":"2025-01-09T08:05:07.123","okullar":{"a":{"id":"a"}})";
    depo.yedekYaz(u"2025-01-09_01_tasan"_s, QString::fromUtf8(bas + R"(,"x":1e400})"));
    depo.yedekYaz(u"2025-01-09_02_derin"_s, QString::fromUtf8(bas + R"(,"x":)" + icIceDiziler(200) + "}"));
    depo.yedekYaz(u"2025-01-09_03_tarihsiz"_s, uR"({"okullar":{}})"_s);
    depo.yedekYaz(u"2025-01-09_04_bozuk"_s, u"{\"okullar\":"_s);
    GunlukYakalayici gunluk;
    const YedekListesi liste = depo.yedekListesi();
    ASSERT_EQ(liste.yedekler.size(), 1);
    // Unreadable backups come newest first by name as well, so 04 leads and 01 ends. They are
    // named with their ending here, while the log gives the name without it.
    EXPECT_EQ(liste.okunamayanlar,
              (QList<OkunamayanKayit>{
                  {u"2025-01-09_04_bozuk.json"_s, u"geçerli JSON değil"_s},
                  {u"2025-01-09_03_tarihsiz.json"_s, u"\"tarih\" bir metin değil"_s},
                  {u"2025-01-09_02_derin.json"_s, u"JSON 128 düzeyden derin iç içe"_s},
                  {u"2025-01-09_01_tasan.json"_s, u"sayı okunabilecek sınırların dışında: 1e400"_s}}));
    EXPECT_TRUE(gunluk.iceren(
        u"Okunamayan yedek: 2025-01-09_01_tasan: sayı okunabilecek sınırların dışında: 1e400"_s));
    EXPECT_EQ(depo.yedekler(), liste.yedekler);
}

TEST_F(YedekTesti, YedekDosyasiIceAktarilabilir) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s, 2'000));
    depo.kaydet(denemeOkulu(u"b"_s, u"B"_s, 1'000));
    const Yedek yedek = *depo.yedekle(u"elle"_s);
    // The reader for exported files takes a backup's text as it is, since both keep their schools
    // under "okullar". Each school must come back equal to the stored one, not just with the same
    // name.
    const QList<Okul> okullar = okulDosyasiniCoz(*depo.yedekOku(yedek.ad)).okullar;
    EXPECT_EQ(sirali(adlar(okullar)), (QStringList{u"A"_s, u"B"_s}));
    for (const Okul& okul : okullar) EXPECT_EQ(okul, okul.id == u"a" ? depo.okullar()[0] : depo.okullar()[1]);
}

// Every entry of a folder by name with what it holds: a link its target, a file its bytes.
QMap<QString, QByteArray> klasorIzi(const QString& klasor) {
    QMap<QString, QByteArray> iz;
    for (const QString& ad : klasordekiler(klasor)) {
        const QFileInfo bilgi(klasor + u'/' + ad);
        // A link is recorded by its target and not by what it leads to. A link replaced by a file
        // would therefore show, and a link to nothing can be recorded too.
        iz.insert(ad, bilgi.isSymLink() ? "baglanti " + bilgi.symLinkTarget().toUtf8()
                                        : dosyaOku(bilgi.filePath()));
    }
    return iz;
}

// Links planted in "yedekler" under the names the next backups take, each leading out of the data folder.
class DikilenAdlar : public YedekTesti {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(disari()));
        // A real file outside the data folder, as the target of the links whose writing through
        // would change existing content.
        dosyaYaz(disari() + u"/hedef"_s, "dışarıdaki dosya");
        depo.okullar();
        depo.yedekAdlari();
    }
    QString disari() const { return kok.filePath(u"disari"_s); }
    void dik(const QString& ad, const QString& hedef = u"hedef"_s) {
        ASSERT_TRUE(QFile::link(disari() + u'/' + hedef, yedeklerKlasoru() + u'/' + ad));
    }
    // The names of every second from a little before now to long after it, for the reason `neden`: links
    // to files that do not exist yet, which no listing takes for backups.
    void buSaniyelereDik(const QString& neden, const QString& saklanan) {
        // Safety backups take their time from the clock, so their names cannot be known in
        // advance. Planting the seconds from -2 to 120 gives 123 names for a reason, with two
        // links each, which covers the time that the test needs.
        const QDateTime simdi = QDateTime::currentDateTime();
        for (int saniye = -2; saniye <= 120; ++saniye) {
            const QString ad = simdi.addSecs(saniye).toString(u"yyyy-MM-dd_HH-mm-ss"_s) + u'_' + neden;
            dik(ad + u".json"_s, u"olmayan"_s);
            dik(ad + u"--"_s + saklanan + u".saklanan"_s, u"olmayan-saklanan"_s);
        }
    }
};

TEST_F(DikilenAdlar, YedekBaglantidanYazilmazSonrakiBosAdiAlir) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    dik(u"2025-05-05_05-05-05_elle.json"_s);
    // The first link leads to a file that exists, the second to one that does not. A check that
    // follows links would take the second name for free, and writing there would create a file
    // outside the data folder.
    dik(u"2025-05-05_05-05-06_elle.json"_s, u"olmayan"_s);
    const QMap<QString, QByteArray> disarisiOnce = klasorIzi(disari());
    const QMap<QString, QByteArray> dikilenler = klasorIzi(yedeklerKlasoru());

    const std::optional<Yedek> yedek = depo.yedekle(u"elle"_s, yerel(2025, 5, 5, 5, 5, 5));
    ASSERT_TRUE(yedek);
    EXPECT_EQ(yedek->ad, u"2025-05-05_05-05-05_elle~2"_s);
    EXPECT_EQ(depo.yedekle(u"elle"_s, yerel(2025, 5, 5, 5, 5, 6))->ad, u"2025-05-05_05-05-06_elle~2"_s);
    EXPECT_EQ(klasorIzi(disari()), disarisiOnce);
    // The planted links must also still be there as they were: a name in use is passed over, not
    // cleared.
    for (auto it = dikilenler.cbegin(); it != dikilenler.cend(); ++it)
        EXPECT_EQ(klasorIzi(yedeklerKlasoru()).value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_TRUE(depo.yedekler().contains(*yedek));
}

TEST_F(DikilenAdlar, GuvenlikYedegiVeSaklananBaglantidanYazilmaz) {
    const QByteArray bozuk = "{\"id\":\"bozuk\",\"ad\":";
    depo.yedekYaz(
        u"2025-01-01_09-00-00_elle"_s,
        uR"({"surum":1,"tarih":"2025-01-01T09:00:00.000","neden":"elle","okullar":{"b":{"id":"b","ad":"B"}}})"_s);
    buSaniyelereDik(u"geri-donus"_s, u"bozuk.json"_s);
    buSaniyelereDik(u"ice-aktarma"_s, u"bozuk.json"_s);
    // Both traces are taken after the links are planted and before the first run, so they hold for
    // both rounds.
    const QMap<QString, QByteArray> disarisiOnce = klasorIzi(disari());
    const QMap<QString, QByteArray> dikilenler = klasorIzi(yedeklerKlasoru());
    for (const auto& [ad, is] :
         std::initializer_list<std::pair<const char*, std::function<std::optional<Yedek>()>>>{
             {"geri dönüş", [&] { return depo.yedektenDon(depo.yedekler().last()); }},
             {"içe aktarma", [&] { return depo.iceAktar({denemeOkulu(u"bozuk"_s, u"Yeni"_s)}); }}}) {
        SCOPED_TRACE(ad);
        dosyaYaz(okulDosyasi(u"bozuk"_s), bozuk);
        const std::optional<Yedek> guvenlik = is();
        ASSERT_TRUE(guvenlik);
        // The name without a number is taken by a planted link, so the backup gets "~2".
        EXPECT_TRUE(guvenlik->ad.endsWith(u"~2"_s)) << guvenlik->ad.toStdString();
        ASSERT_EQ(guvenlik->saklananlar.size(), 1);
        EXPECT_EQ(guvenlik->saklananlar[0], guvenlik->ad + u"--bozuk.json.saklanan"_s);
        // The kept file's name is built on the backup's final name, "~2" included, and the name of
        // the school file can be read back from the two.
        EXPECT_EQ(saklananDosyaAdi(guvenlik->ad, guvenlik->saklananlar[0]), u"bozuk.json"_s);
        EXPECT_EQ(dosyaOku(yedeklerKlasoru() + u'/' + guvenlik->saklananlar[0]), bozuk);
        EXPECT_TRUE(depo.yedekler().contains(*guvenlik));
        EXPECT_EQ(klasorIzi(disari()), disarisiOnce);
        const QMap<QString, QByteArray> simdi = klasorIzi(yedeklerKlasoru());
        for (auto it = dikilenler.cbegin(); it != dikilenler.cend(); ++it)
            EXPECT_EQ(simdi.value(it.key()), it.value()) << it.key().toStdString();
        depo.yedekSil(guvenlik->ad);
        // As many entries as before the round: deleting the backup removes exactly two files and
        // leaves the planted links.
        EXPECT_EQ(klasorIzi(yedeklerKlasoru()).size(), dikilenler.size())
            << "the backup and its kept file go";
    }
}

// A backup takes with it the kept files it names and nothing else: not those of a backup whose name
// begins with its own, nor anything its list names outside "yedekler" or that is no kept file.
TEST_F(DikilenAdlar, YedekYalnizcaAdlandirdigiSaklananlarlaSilinir) {
    const QString elle = u"2025-01-01_09-00-00_elle"_s;
    // This name begins with that of the first backup followed by "--", the same mark that comes
    // before the name of a kept file, so a match by prefix would confuse the two.
    const QString baska = elle + u"--x"_s;
    const QString baskasininSaklanani = baska + u"--a.json.saklanan"_s;
    const QString kendiSaklanani = elle + u"--b.json.saklanan"_s;
    dosyaYaz(yedeklerKlasoru() + u'/' + baskasininSaklanani, "başkasının");
    dosyaYaz(yedeklerKlasoru() + u'/' + kendiSaklanani, "kendisinin");
    dosyaYaz(yedeklerKlasoru() + u"/duz.json"_s, "bir yedek");
    dik(u"baglanti.saklanan"_s);
    const auto yedekMetni = [](const QString& saklananlar) {
        return uR"({"surum":1,"tarih":"2025-01-01T09:00:00.000","neden":"elle","okullar":{},"saklananlar":[)"_s +
               saklananlar + u"]}"_s;
    };
    // The list names its own kept file first, then a path that climbs out of the folder, an
    // absolute path, another backup, a link with the right ending and a number. Just the first may
    // be deleted.
    depo.yedekYaz(elle,
                  yedekMetni(u"\""_s + kendiSaklanani +
                             uR"(","../disari/hedef","/etc/hostname","duz.json","baglanti.saklanan",5)"_s));
    depo.yedekYaz(baska, yedekMetni(u"\""_s + baskasininSaklanani + u'"'));
    const QMap<QString, QByteArray> disarisiOnce = klasorIzi(disari());

    depo.yedekSil(elle);
    EXPECT_EQ(klasordekiler(yedeklerKlasoru()),
              (QStringList{baskasininSaklanani, baska + u".json"_s, u"baglanti.saklanan"_s, u"duz.json"_s}));
    EXPECT_EQ(klasorIzi(disari()), disarisiOnce);

    // Pruning deletes the same way: the oldest of 21 backups goes with its own kept file alone.
    ASSERT_TRUE(QFile::remove(yedeklerKlasoru() + u"/duz.json"_s));
    depo.yedekYaz(elle, yedekMetni(u"\""_s + kendiSaklanani + u'"'));
    dosyaYaz(yedeklerKlasoru() + u'/' + kendiSaklanani, "kendisinin");
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    for (int gun = 2; gun <= 19; ++gun) depo.yedekle(u"gunluk"_s, yerel(2025, 1, gun, 9, 0, 0));
    ASSERT_EQ(depo.yedekAdlari().size(), 20);
    depo.yedekle(u"gunluk"_s, yerel(2025, 1, 20, 9, 0, 0));
    EXPECT_FALSE(depo.yedekAdlari().contains(elle));
    EXPECT_FALSE(QFileInfo::exists(yedeklerKlasoru() + u'/' + kendiSaklanani));
    EXPECT_EQ(dosyaOku(yedeklerKlasoru() + u'/' + baskasininSaklanani), "başkasının");
}

// Whatever its list says, a backup takes only its own kept files: another backup's, the only copy of a
// school file that was no JSON, and a user's file of that ending stay, deleted or pruned alike.
TEST_F(DikilenAdlar, YedekBaskasininSaklananiniVeKullanicininDosyasiniAlmaz) {
    const QString eski = u"2025-01-01_09-00-00_elle"_s;
    const QString baska = u"2025-01-02_09-00-00_geri-donus"_s;
    const QString baskasininSaklanani = baska + u"--a.json.saklanan"_s;
    // Belongs to the backup "<eski>--x", yet begins with "<eski>--". Read as a kept file of eski
    // it would pass for that of a school file "x--a.json".
    const QString onEkliSaklanan = eski + u"--x--a.json.saklanan"_s;
    const QString kendiSaklanani = eski + u"--b.json.saklanan"_s;
    const auto yedekMetni = [](const QStringList& saklananlar) {
        return uR"({"surum":1,"tarih":"2025-01-01T09:00:00.000","neden":"elle","okullar":{},"saklananlar":[")"_s +
               saklananlar.join(u"\",\""_s) + u"\"]}"_s;
    };
    // Deleting by hand and pruning are separate ways to lose a backup, and both must apply the
    // same rule to the files that go with it.
    for (const bool budanir : {false, true}) {
        SCOPED_TRACE(budanir ? "pruned" : "deleted");
        for (const QString& ad : {baskasininSaklanani, onEkliSaklanan, kendiSaklanani, u"x.saklanan"_s})
            dosyaYaz(yedeklerKlasoru() + u'/' + ad, ad.toUtf8());
        depo.yedekYaz(eski,
                      yedekMetni({kendiSaklanani, baskasininSaklanani, onEkliSaklanan, u"x.saklanan"_s}));
        depo.yedekYaz(baska, yedekMetni({baskasininSaklanani}));
        depo.yedekYaz(eski + u"--x"_s, yedekMetni({onEkliSaklanan}));
        if (budanir) {
            depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
            // Days 3 to 20 add 18 backups to the three written above. That is one over the limit,
            // so the oldest, eski, is pruned.
            for (int gun = 3; gun <= 20; ++gun) depo.yedekle(u"gunluk"_s, yerel(2025, 1, gun, 9, 0, 0));
            ASSERT_EQ(depo.yedekAdlari().size(), 20);
            ASSERT_FALSE(depo.yedekAdlari().contains(eski));
        } else {
            depo.yedekSil(eski);
        }
        EXPECT_FALSE(QFileInfo::exists(yedeklerKlasoru() + u'/' + kendiSaklanani));
        // The content is the file's own name, so this check tells a file that was left alone from
        // one that was replaced.
        for (const QString& ad : {baskasininSaklanani, onEkliSaklanan, u"x.saklanan"_s})
            EXPECT_EQ(dosyaOku(yedeklerKlasoru() + u'/' + ad), ad.toUtf8()) << ad.toStdString();
        // Clears the backups so that the next round starts from the same count; the loose files
        // are rewritten at its start.
        for (const QString& ad : depo.yedekAdlari()) depo.yedekSil(ad);
    }
}

TEST(YedekNedenYazisi, Etiketler) {
    const std::pair<QString, QString> tablo[] = {
        {u"gunluk"_s, u"Günlük yedek"_s},
        {u"elle"_s, u"Elle alınan yedek"_s},
        {u"geri-donus"_s, u"Yedeğe dönmeden önce"_s},
        {u"ice-aktarma"_s, u"Dosyadan yüklemeden önce"_s},
        {u"guncelleme"_s, u"Güncellemeden önce"_s},
        {u"baska-bir-sey"_s, u"baska-bir-sey"_s},
        {u""_s, u""_s},
    };
    for (const auto& [kod, etiket] : tablo) EXPECT_EQ((Yedek{{}, {}, kod, {}}.nedenYazisi()), etiket);
}

}  // namespace
