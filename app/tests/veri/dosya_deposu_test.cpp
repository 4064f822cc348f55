#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "depo_test_yardimcilari.h"
#include "gunluk_yakalayici.h"
#include "kayitli_cagrilar.h"
#include "veri/acik_okullar.h"
#include "veri/hata.h"
#include "veri/okul_durumu.h"

using namespace Qt::StringLiterals;

namespace {

QStringList kimlikler(const QList<Okul>& okullar) {
    QStringList sonuc;
    for (const Okul& okul : okullar) sonuc << okul.id;
    return sonuc;
}

using DosyaDeposuTesti = DepoTesti;

// A large file listed first holds back none of the others: each is reported as read, the smallest first.
TEST_F(DosyaDeposuTesti, ArkadaOkunanDosyalarEnKucuktenBildirilir) {
    Okul buyuk = denemeOkulu(u"a"_s, u"Büyük"_s);
    buyuk.mudur = QString(200'000, u'x');
    depo.kaydet(buyuk);
    depo.kaydet(denemeOkulu(u"b"_s, u"Küçük"_s));
    dosyaYaz(okulDosyasi(u"c"_s), "{bozuk");
    QList<KayitDosyasi> dosyalar = depo.okulDosyalari();
    std::sort(dosyalar.begin(), dosyalar.end(),
              [](const KayitDosyasi& x, const KayitDosyasi& y) { return x.kok < y.kok; });

    QFuture<ListeOkumasi> okuma = okulDosyalariniOku(dosyalar);
    okuma.waitForFinished();
    const QList<ListeOkumasi> sonuclar = okuma.results();
    ASSERT_EQ(sonuclar.size(), 3);
    EXPECT_EQ(std::get<OkunamayanOkul>(sonuclar[0].okuma).dosyaAdi, u"c.json"_s);
    EXPECT_EQ(std::get<Okul>(sonuclar[1].okuma).ad, u"Küçük"_s);
    EXPECT_EQ(std::get<Okul>(sonuclar[2].okuma).ad, u"Büyük"_s);
}

// Waiting on a job still queued only waits: the job runs on the store's thread after the one before it,
// never at once on the waiting thread.
TEST_F(DosyaDeposuTesti, KuyruktakiIsBeklenirkenOncekiIsiGecmez) {
    QSemaphore birinciBasladi;
    QSemaphore birinciSurebilir;
    QSemaphore ikinciBasladi;
    std::atomic<bool> birinciBitti{false};
    const DepoIsiSonucu birinci = depo.arkada([&](DosyaDeposu&) {
        birinciBasladi.release();
        birinciSurebilir.acquire();
        birinciBitti = true;
    });
    birinciBasladi.acquire();
    QThread* ikincininParcacigi = nullptr;
    bool ikinciBirincidenSonra = false;
    QFuture<DepoSonucu<bool>> ikinci = depo.arkada<bool>([&](DosyaDeposu&) {
        ikincininParcacigi = QThread::currentThread();
        ikinciBirincidenSonra = birinciBitti;
        ikinciBasladi.release();
        return true;
    });
    // Lets the first job end once the second has run ahead of it, or once it plainly has not.
    std::thread birakan([&] {
        ikinciBasladi.tryAcquire(1, 1000);
        birinciSurebilir.release();
    });
    ikinci.waitForFinished();
    birakan.join();
    EXPECT_NE(ikincininParcacigi, QThread::currentThread());
    EXPECT_TRUE(ikinciBirincidenSonra);
    EXPECT_FALSE(birinci.result());
    EXPECT_FALSE(ikinci.result().hata);
}

// A folder in a school's place is no school file: deleting that school says so and leaves the folder.
TEST_F(DosyaDeposuTesti, KlasorOlanOkulSilinemezVeSoylenir) {
    ASSERT_TRUE(QDir().mkpath(okulDosyasi(u"a"_s)));
    try {
        depo.sil(u"a"_s);
        ADD_FAILURE() << "hata bekleniyordu";
    } catch (const VeriHatasi& hata) {
        EXPECT_EQ(hata.mesaj(),
                  u"Dosya silinemedi: "_s + okulDosyasi(u"a"_s) + u": aynı adda bir klasör var"_s);
    }
    EXPECT_TRUE(QFileInfo(okulDosyasi(u"a"_s)).isDir());
}

TEST_F(DosyaDeposuTesti, BosKlasorIlkCagridaOlusurVeOkulYok) {
    EXPECT_FALSE(QFileInfo::exists(okullarKlasoru()));
    EXPECT_TRUE(depo.okullar().isEmpty());
    EXPECT_TRUE(QFileInfo(okullarKlasoru()).isDir());
    EXPECT_TRUE(depo.yedekAdlari().isEmpty());
    EXPECT_TRUE(QFileInfo(yedeklerKlasoru()).isDir());
}

TEST_F(DosyaDeposuTesti, KaydedilenOkulSikiJsonOlarakYazilirVeGeriOkunur) {
    Okul okul = denemeOkulu(u"okul1"_s, u"Atatürk Lisesi"_s);
    okul.mudur = u"Şule Işık"_s;
    depo.kaydet(okul);

    EXPECT_EQ(klasordekiler(okullarKlasoru()), QStringList{u"okul1.json"_s});
    const QByteArray yazilan = dosyaOku(okulDosyasi(u"okul1"_s));
    EXPECT_EQ(yazilan, QByteArray::fromStdString(okul.toJson().dump()));
    EXPECT_TRUE(yazilan.contains("Atatürk"));  // UTF-8, not \u escapes

    const QList<Okul> okunan = depo.okullar();
    ASSERT_EQ(okunan.size(), 1);
    EXPECT_EQ(okunan.first(), okul);
}

TEST_F(DosyaDeposuTesti, TekOkulDosyasiDeponunBicimindeYazilirVeOkunur) {
    const Okul okul = denemeOkulu(u"okul1"_s, u"Atatürk Lisesi"_s);
    const QString yol = kok.filePath(u"disarida.json"_s);
    okulDosyasiYaz(yol, okul);
    EXPECT_EQ(dosyaOku(yol), QByteArray::fromStdString(okul.toJson().dump()));
    EXPECT_EQ(okulDosyasiOku(yol), okul);
    EXPECT_THROW(okulDosyasiYaz(kok.filePath(u"yok/okul.json"_s), okul), VeriHatasi);
}

TEST_F(DosyaDeposuTesti, KayitVarOlaniVeArtakGeciciDosyayiDegistirir) {
    depo.kaydet(denemeOkulu(u"a"_s, u"Eski"_s));
    dosyaYaz(okulDosyasi(u"a"_s) + u".yeni"_s, "yarim kalmis");
    depo.kaydet(denemeOkulu(u"a"_s, u"Yeni"_s));

    EXPECT_EQ(klasordekiler(okullarKlasoru()), QStringList{u"a.json"_s});
    const QList<Okul> okunan = depo.okullar();
    ASSERT_EQ(okunan.size(), 1);
    EXPECT_EQ(okunan.first().ad, u"Yeni"_s);
}

TEST_F(DosyaDeposuTesti, YerineKonamayanKayitGeciciDosyaBirakmaz) {
    depo.okullar();
    // A folder in the way of the target: the rename fails after the temporary file was written.
    ASSERT_TRUE(QDir().mkpath(okulDosyasi(u"a"_s) + u"/icerik"_s));
    EXPECT_THROW(depo.kaydet(denemeOkulu(u"a"_s, u"A"_s)), VeriHatasi);
    EXPECT_EQ(klasordekiler(okullarKlasoru()), QStringList{u"a.json"_s});
    EXPECT_TRUE(QFileInfo(okulDosyasi(u"a"_s) + u"/icerik"_s).isDir());
}

TEST_F(DosyaDeposuTesti, YazilamayanKayitEskiDosyayiBozmaz) {
    depo.kaydet(denemeOkulu(u"a"_s, u"Eski"_s));
    const QByteArray eski = dosyaOku(okulDosyasi(u"a"_s));
    // The temporary file cannot be opened for writing.
    ASSERT_TRUE(QDir().mkpath(okulDosyasi(u"a"_s) + u".yeni/icerik"_s));
    EXPECT_THROW(depo.kaydet(denemeOkulu(u"a"_s, u"Yeni"_s)), VeriHatasi);
    EXPECT_EQ(dosyaOku(okulDosyasi(u"a"_s)), eski);
    EXPECT_EQ(depo.okullar().first().ad, u"Eski"_s);
}

TEST_F(DosyaDeposuTesti, ListelerGeciciDosyalariKlasorleriVeBaskaUzantilariAtlar) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    depo.yedekYaz(u"y1"_s, u"{}"_s);
    for (const QString& klasor : {okullarKlasoru(), yedeklerKlasoru()}) {
        dosyaYaz(klasor + u"/b.json.yeni"_s, "{\"id\":\"b\",\"ad\":\"B\"}");
        dosyaYaz(klasor + u"/c.txt"_s, "{\"id\":\"c\",\"ad\":\"C\"}");
        dosyaYaz(klasor + u"/d.JSON"_s, "{\"id\":\"d\",\"ad\":\"D\"}");
        ASSERT_TRUE(QDir().mkpath(klasor + u"/x.json"_s));
    }
    EXPECT_EQ(kimlikler(depo.okullar()), QStringList{u"a"_s});
    EXPECT_EQ(depo.hamKayitlar().kayitlar.anahtarlar(), QStringList{u"a"_s});
    EXPECT_EQ(depo.yedekAdlari(), QStringList{u"y1"_s});
}

TEST_F(DosyaDeposuTesti, OkunamayanOkulGunlugeYazilipAtlanirKalanlarYenidenEskiyeSiralanir) {
    depo.kaydet(denemeOkulu(u"eski"_s, u"Eski"_s, 1'000));
    depo.kaydet(denemeOkulu(u"yeni"_s, u"Yeni"_s, 3'000));
    depo.kaydet(denemeOkulu(u"orta"_s, u"Orta"_s, 2'000));
    const QByteArray bozuklar[] = {"{\"id\":",
                                   "[1,2]",
                                   "{\"ad\":\"kimliksiz\"}",
                                   "{\"id\":\"g\",\"gunSayisi\":\"5\"}",
                                   "{\"id\":\"../disari\",\"ad\":\"Kacak\"}",
                                   "\xff\xfe{}"};
    QStringList yollar;
    for (int i = 0; i < int(std::size(bozuklar)); ++i) {
        yollar << QFileInfo(okulDosyasi(u"bozuk%1"_s.arg(i))).absoluteFilePath();
        dosyaYaz(yollar.last(), bozuklar[i]);
    }

    GunlukYakalayici gunluk;
    EXPECT_EQ(kimlikler(depo.okullar()), (QStringList{u"yeni"_s, u"orta"_s, u"eski"_s}));
    for (const QString& yol : yollar) {
        EXPECT_TRUE(gunluk.iceren(u"Okunamayan kayıt: "_s + yol + u": "_s)) << yol.toStdString();
        EXPECT_TRUE(QFileInfo::exists(yol));  // left on disk
    }
}

TEST_F(DosyaDeposuTesti, DosyaAdiOlamayanAdlaListelenenDosyaAtlanir) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    dosyaYaz(okullarKlasoru() + u"/ters\\egik.json"_s, "{\"id\":\"x\",\"ad\":\"X\"}");
    dosyaYaz(okullarKlasoru() + u"/satir\nsonu.json"_s, "{\"id\":\"y\",\"ad\":\"Y\"}");
    dosyaYaz(okullarKlasoru() + u"/.json"_s, "{\"id\":\"z\",\"ad\":\"Z\"}");

    GunlukYakalayici gunluk;
    EXPECT_EQ(kimlikler(depo.okullar()), QStringList{u"a"_s});
    EXPECT_EQ(depo.hamKayitlar().kayitlar.anahtarlar(), QStringList{u"a"_s});
    EXPECT_TRUE(gunluk.iceren(u"ters\\egik.json"_s));
    EXPECT_TRUE(gunluk.iceren(u"satir\nsonu.json"_s));
    EXPECT_TRUE(gunluk.iceren(u"/.json"_s));
}

TEST_F(DosyaDeposuTesti, ElleKopyalananDosyaKendiKimliginiAlirAsliDegismez) {
    depo.kaydet(denemeOkulu(u"okul1"_s, u"Atatürk Lisesi"_s));
    const QByteArray asil = dosyaOku(okulDosyasi(u"okul1"_s));
    dosyaYaz(okulDosyasi(u"okul1 - Kopya"_s), asil);  // the user's backup copy
    // A renamed file, with a key that no reader knows.
    const QByteArray tasinan = R"({"id":"tasinan","ad":"Taşınan","bilinmeyen":[1,{"x":2}]})";
    dosyaYaz(okulDosyasi(u"yeni-ad"_s), tasinan);
    const QDateTime tasinanZamani = QFileInfo(okulDosyasi(u"yeni-ad"_s)).lastModified();

    QList<Okul> okullar = depo.okullar();
    QStringList ids = kimlikler(okullar);
    ids.sort();
    EXPECT_EQ(ids, (QStringList{u"okul1"_s, u"okul1 - Kopya"_s, u"yeni-ad"_s}));
    depo.okulListesi();
    depo.hamKayitlar();
    EXPECT_EQ(dosyaOku(okulDosyasi(u"okul1 - Kopya"_s)), asil) << "reading writes nothing";
    EXPECT_EQ(dosyaOku(okulDosyasi(u"yeni-ad"_s)), tasinan) << "reading writes nothing";
    EXPECT_EQ(QFileInfo(okulDosyasi(u"yeni-ad"_s)).lastModified(), tasinanZamani);
    EXPECT_EQ(dosyaOku(okulDosyasi(u"okul1"_s)), asil);

    for (Okul& okul : okullar) {
        okul.ad += u" (düzenlendi)"_s;
        if (okul.id != u"okul1"_s) depo.kaydet(okul);
    }
    EXPECT_EQ(dosyaOku(okulDosyasi(u"okul1"_s)), asil) << "an edit of the copy never reaches the original";
    EXPECT_EQ(klasordekiler(okullarKlasoru()),
              (QStringList{u"okul1 - Kopya.json"_s, u"okul1.json"_s, u"yeni-ad.json"_s}));
    EXPECT_EQ(okulDosyasiOku(okulDosyasi(u"okul1 - Kopya"_s)).ad, u"Atatürk Lisesi (düzenlendi)"_s);
    EXPECT_EQ(okulDosyasiOku(okulDosyasi(u"okul1 - Kopya"_s)).id, u"okul1 - Kopya"_s)
        << "the save writes the id";
    EXPECT_EQ(okulDosyasiOku(okulDosyasi(u"yeni-ad"_s)).id, u"yeni-ad"_s);
    EXPECT_EQ(depo.okullar().size(), 3);
}

// An entry named as a school file that is none (a pipe, a device, a folder, a link to nothing) is never
// read nor waited on, and is named in the listing with what it is; every other read passes it over.
TEST_F(DosyaDeposuTesti, DosyaOlmayanOkulGirdileriBeklenmezNedenleriyleListelenir) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    const QString boru = kok.filePath(u"boru"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(boru, okulDosyasi(u"boru"_s)));
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, okulDosyasi(u"sifir"_s)));
    ASSERT_EQ(::mkfifo(QFile::encodeName(okulDosyasi(u"fifo"_s)).constData(), 0600), 0);
    ASSERT_TRUE(QDir().mkpath(okulDosyasi(u"klasor"_s)));
    ASSERT_TRUE(QFile::link(kok.filePath(u"yok"_s), okulDosyasi(u"kirik"_s)));
    ASSERT_TRUE(QDir().mkpath(yedeklerKlasoru()));
    ASSERT_TRUE(QFile::link(boru, yedekDosyasi(u"2025-01-01_09-00-00_elle"_s)));

    EXPECT_EQ(kimlikler(depo.okullar()), QStringList{u"a"_s});
    QStringList nedenler;
    for (const OkunamayanOkul& girdi : depo.okulListesi().okunamayanlar) {
        EXPECT_EQ(QFileInfo(girdi.yol).absoluteFilePath(),
                  QFileInfo(okulDosyasi(girdi.dosyaAdi.chopped(5))).absoluteFilePath());
        EXPECT_FALSE(girdi.baytlariOkunur);
        nedenler << girdi.dosyaAdi + u": "_s + girdi.neden;
    }
    EXPECT_EQ(nedenler, (QStringList{u"boru.json: düzenli bir dosya değil, bir adlandırılmış boru (FIFO)"_s,
                                     u"fifo.json: düzenli bir dosya değil, bir adlandırılmış boru (FIFO)"_s,
                                     u"kirik.json: bir sembolik bağlantı ve gösterdiği dosya yok"_s,
                                     u"klasor.json: düzenli bir dosya değil, bir klasör"_s,
                                     u"sifir.json: düzenli bir dosya değil, bir aygıt dosyası"_s}));
    EXPECT_EQ(depo.hamKayitlar().kayitlar.anahtarlar(), QStringList{u"a"_s});
    EXPECT_TRUE(depo.gunlukYedekle());
    EXPECT_EQ(depo.yedekler().size(), 1);
}

TEST_F(DosyaDeposuTesti, OkunamayanOkulDosyalariAdlariVeNedenleriyleListelenirDokunulmaz) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    const QByteArray bozuk = "{\"id\":";
    dosyaYaz(okulDosyasi(u"yarim"_s), bozuk);
    dosyaYaz(okulDosyasi(u"dizi"_s), "[1,2]");

    const OkulListesi liste = depo.okulListesi();
    EXPECT_EQ(kimlikler(liste.okullar), QStringList{u"a"_s});
    ASSERT_EQ(liste.okunamayanlar.size(), 2);
    const OkunamayanOkul& dizi = liste.okunamayanlar[0];
    EXPECT_EQ(dizi.dosyaAdi, u"dizi.json"_s);
    EXPECT_EQ(dizi.neden, u"JSON nesnesi değil"_s);
    const OkunamayanOkul& yarim = liste.okunamayanlar[1];
    EXPECT_EQ(yarim.dosyaAdi, u"yarim.json"_s);
    EXPECT_EQ(yarim.yol, QFileInfo(okulDosyasi(u"yarim"_s)).absoluteFilePath());
    EXPECT_TRUE(yarim.neden.startsWith(u"Dosya okunamadı: yarim.json ("_s)) << yarim.neden.toStdString();
    EXPECT_EQ(dosyaOku(okulDosyasi(u"yarim"_s)), bozuk);
    EXPECT_EQ(dosyaOku(okulDosyasi(u"dizi"_s)), "[1,2]");
}

// A school file too large to read shows as unreadable with its size, beside the others, and stays.
TEST_F(DosyaDeposuTesti, CokBuyukOkulDosyasiBoyutuylaOkunamayanListelenir) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    {
        QFile buyuk(okulDosyasi(u"buyuk"_s));
        ASSERT_TRUE(buyuk.open(QIODevice::WriteOnly));
        ASSERT_TRUE(buyuk.resize(qint64(100) << 20));
    }
    const OkulListesi liste = depo.okulListesi();
    EXPECT_EQ(kimlikler(liste.okullar), QStringList{u"a"_s});
    ASSERT_EQ(liste.okunamayanlar.size(), 1);
    EXPECT_TRUE(liste.okunamayanlar[0].neden.contains(u"dosya çok büyük (100 MB); en çok 32 MB"_s))
        << liste.okunamayanlar[0].neden.toStdString();
    EXPECT_EQ(QFileInfo(okulDosyasi(u"buyuk"_s)).size(), qint64(100) << 20);
}

class GecersizAdlar : public DepoTesti, public ::testing::WithParamInterface<QString> {};

TEST_P(GecersizAdlar, YolKuranHerIslemReddederVeHicbirSeyDegismez) {
    const QString ad = GetParam();
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    depo.yedekYaz(u"y"_s, u"{}"_s);
    const QStringList okullarOnce = klasordekiler(okullarKlasoru());
    const QStringList yedeklerOnce = klasordekiler(yedeklerKlasoru());
    const QStringList veriOnce = klasordekiler(veri());
    const QStringList kokOnce = klasordekiler(kok.path());

    HamKayitlar kayitlar;
    kayitlar.ekle(u"b"_s, u"{}"_s);
    kayitlar.ekle(ad, u"{}"_s);
    EXPECT_THROW(depo.kaydet(denemeOkulu(ad, u"Kaçak"_s)), VeriHatasi);
    EXPECT_THROW(depo.sil(ad), VeriHatasi);
    EXPECT_THROW(depo.hamKayitlariYaz(kayitlar, {}, {}), VeriHatasi);
    EXPECT_THROW(depo.yedekYaz(ad, u"{}"_s), VeriHatasi);
    EXPECT_THROW(depo.yedekOku(ad), VeriHatasi);
    EXPECT_THROW(depo.yedekSil(ad), VeriHatasi);

    EXPECT_EQ(klasordekiler(okullarKlasoru()), okullarOnce);
    EXPECT_EQ(klasordekiler(yedeklerKlasoru()), yedeklerOnce);
    EXPECT_EQ(klasordekiler(veri()), veriOnce);
    EXPECT_EQ(klasordekiler(kok.path()), kokOnce);
}

TEST_P(GecersizAdlar, HataMesajiTurkceVeAdiGosterir) {
    try {
        depo.kaydet(denemeOkulu(GetParam(), u"X"_s));
        FAIL() << "hata bekleniyordu";
    } catch (const VeriHatasi& e) {
        EXPECT_TRUE(e.mesaj().startsWith(u"Kayıt adı dosya adı olarak kullanılamaz"_s)) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Ornekler, GecersizAdlar,
                         ::testing::Values(u""_s, u"."_s, u".."_s, u"../disari"_s, u"a/b"_s, u"/tmp/x"_s,
                                           u"a\\b"_s, u"a\0b"_s, u"a\nb"_s, u"sekme\t"_s,
                                           QString(QChar(0x7f)), QString(QChar(0x85))));

TEST(DuzDosyaAdi, NoktaliVeTurkceAdlarGecerli) {
    for (const QString& ad : {u"okul1abc"_s, u"tanitim-ornek"_s, u"...x"_s, u".gizli"_s, u"a b"_s,
                              u"Şişli İ"_s, u"2025-01-09_08-05-07_gunluk"_s})
        EXPECT_TRUE(duzDosyaAdi(ad)) << ad.toStdString();
}

TEST_F(DosyaDeposuTesti, SilVarsaSilerYoksaBirSeyYapmaz) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    depo.kaydet(denemeOkulu(u"b"_s, u"B"_s));
    EXPECT_NO_THROW(depo.sil(u"yok"_s));
    depo.sil(u"a"_s);
    EXPECT_EQ(klasordekiler(okullarKlasoru()), QStringList{u"b.json"_s});
}

TEST_F(DosyaDeposuTesti, HamKayitlarMetniCozmedenVerir) {
    depo.okullar();
    dosyaYaz(okulDosyasi(u"bozuk"_s), "{bozuk");
    depo.kaydet(denemeOkulu(u"a"_s, u"Ağaç"_s));
    const HamKayitlar kayitlar = depo.hamKayitlar().kayitlar;
    ASSERT_EQ(kayitlar.boyut(), 2);
    EXPECT_EQ(*kayitlar.bul(u"bozuk"_s), u"{bozuk"_s);
    EXPECT_EQ(*kayitlar.bul(u"a"_s), QString::fromUtf8(dosyaOku(okulDosyasi(u"a"_s))));
}

// Only the files named as deletable go: a school that came after they were read stays.
TEST_F(DosyaDeposuTesti, HamKayitlariYazYalnizcaSilinebilirleriSiler) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    depo.kaydet(denemeOkulu(u"b"_s, u"B"_s));
    depo.kaydet(denemeOkulu(u"sonra"_s, u"Sonra"_s));
    HamKayitlar kayitlar;
    kayitlar.ekle(u"b"_s, u"{\"id\":\"b\",\"ad\":\"B2\"}"_s);
    kayitlar.ekle(u"c"_s, u"{\"id\":\"c\",\"ad\":\"C\"}"_s);
    depo.hamKayitlariYaz(kayitlar, {u"a"_s, u"b"_s}, {});

    EXPECT_EQ(klasordekiler(okullarKlasoru()), (QStringList{u"b.json"_s, u"c.json"_s, u"sonra.json"_s}));
    EXPECT_EQ(dosyaOku(okulDosyasi(u"b"_s)), QByteArray("{\"id\":\"b\",\"ad\":\"B2\"}"));

    depo.hamKayitlariYaz({}, {u"b"_s, u"c"_s, u"sonra"_s}, {});
    EXPECT_TRUE(klasordekiler(okullarKlasoru()).isEmpty());
}

TEST_F(DosyaDeposuTesti, YedekDosyaIslemleri) {
    EXPECT_EQ(depo.yedekOku(u"yok"_s), std::nullopt);
    depo.yedekYaz(u"y1"_s, u"{\"a\":\"ş\"}"_s);
    depo.yedekYaz(u"y2"_s, u""_s);
    EXPECT_EQ(depo.yedekOku(u"y1"_s), u"{\"a\":\"ş\"}"_s);
    EXPECT_EQ(depo.yedekOku(u"y2"_s), u""_s);
    QStringList adlar = depo.yedekAdlari();
    std::sort(adlar.begin(), adlar.end());
    EXPECT_EQ(adlar, (QStringList{u"y1"_s, u"y2"_s}));
    depo.yedekSil(u"y1"_s);
    EXPECT_NO_THROW(depo.yedekSil(u"y1"_s));
    EXPECT_EQ(depo.yedekAdlari(), QStringList{u"y2"_s});
    EXPECT_EQ(klasordekiler(yedeklerKlasoru()), QStringList{u"y2.json"_s});
}

// At start only the temporary files of the store's cut writes go; files of the user's that end the same
// way stay, in every folder.
TEST_F(DosyaDeposuTesti, AcilistaYalnizcaDeponunGeciciDosyalariSilinir) {
    ASSERT_TRUE(QDir().mkpath(okullarKlasoru()));
    ASSERT_TRUE(QDir().mkpath(yedeklerKlasoru()));
    const QByteArray okulBelgesi = "{\"id\":\"okul\",\"ad\":\"Bütün bir okul\"}";
    for (const QString& klasor : {okullarKlasoru(), yedeklerKlasoru()}) {
        dosyaYaz(klasor + u"/a.json"_s, "{}");
        dosyaYaz(klasor + u"/a.json.yeni"_s, "kesik");
        dosyaYaz(klasor + u"/okul.json.yeni"_s, okulBelgesi);
        dosyaYaz(klasor + u"/B.JSON.YENI"_s, okulBelgesi);
        dosyaYaz(klasor + u"/notlar.yeni"_s, "notlar");
    }
    dosyaYaz(veri() + u"/ayarlar.json"_s, "{}");
    dosyaYaz(veri() + u"/ayarlar.json.yeni"_s, "kesik");
    dosyaYaz(veri() + u"/okul.json.yeni"_s, okulBelgesi);
    dosyaYaz(veri() + u"/toplu-yazma.gunluk.yeni"_s, "kesik günlük");
    depo.okulListesi();
    depo.yedekAdlari();
    // A cut write of a new file leaves its temporary file alone: in "okullar" it may be the only copy of
    // a school, and is kept in "yedekler"; a backup's goes.
    EXPECT_EQ(klasordekiler(okullarKlasoru()),
              (QStringList{u"B.JSON.YENI"_s, u"a.json"_s, u"notlar.yeni"_s}));
    EXPECT_EQ(klasordekiler(yedeklerKlasoru()), (QStringList{u"B.JSON.YENI"_s, u"a.json"_s, u"notlar.yeni"_s,
                                                             u"yarim-kayit--okul.json.saklanan"_s}));
    EXPECT_EQ(dosyaOku(yedeklerKlasoru() + u"/yarim-kayit--okul.json.saklanan"_s), okulBelgesi);
    // The settings are written on the window's thread while the store's thread lists: their temporary
    // file is left to their next write, which replaces it. The journal's own temporary file goes.
    EXPECT_EQ(klasordekiler(veri()), (QStringList{u"ayarlar.json"_s, u"ayarlar.json.yeni"_s,
                                                  u"okul.json.yeni"_s, u"okullar"_s, u"yedekler"_s}));
    EXPECT_TRUE(depo.ayarYaz(u"tema"_s, u"koyu"_s));
    EXPECT_FALSE(QFileInfo::exists(veri() + u"/ayarlar.json.yeni"_s));
}

// A journal the store cannot finish is told in the listing, with what to do, and holds back every later
// change of many files, safety backup and all, until it is dealt with.
TEST_F(DosyaDeposuTesti, BitirilemeyenGunlukListedeSoylenirDegisiklikBekler) {
    depo.okullar();
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    depo.yedekle(u"elle"_s);
    ASSERT_TRUE(QDir().mkpath(veri() + u"/toplu-yazma.gunluk"_s));
    DosyaDeposu acilan(veri());
    const OkulListesi liste = acilan.okulListesi();
    ASSERT_TRUE(liste.yarimKalanSorunu);
    EXPECT_TRUE(liste.yarimKalanSorunu->contains(u"düzenli bir dosya değil, bir klasör"_s));
    EXPECT_TRUE(liste.yarimKalanSorunu->contains(u"\"Değişiklikten önceki hâle dön\" düğmesi"_s));
    EXPECT_EQ(acilan.yarimKalanSorunu(), liste.yarimKalanSorunu);
    EXPECT_EQ(kimlikler(liste.okullar), QStringList{u"a"_s});
    const QStringList yedeklerOnce = klasordekiler(yedeklerKlasoru());
    for (const auto& is : std::initializer_list<std::function<void()>>{
             [&] { acilan.yedektenDon(acilan.yedekler().first()); },
             [&] { acilan.iceAktar({denemeOkulu(u"b"_s, u"B"_s)}); }}) {
        try {
            is();
            ADD_FAILURE() << "the change must wait for the journal";
        } catch (const HicbiriYazilmadi& hata) {
            EXPECT_EQ(hata.mesaj(), *liste.yarimKalanSorunu);
        }
        EXPECT_EQ(klasordekiler(yedeklerKlasoru()), yedeklerOnce) << "no safety backup either";
        EXPECT_EQ(klasordekiler(okullarKlasoru()), QStringList{u"a.json"_s});
    }
    ASSERT_TRUE(QDir().rmdir(veri() + u"/toplu-yazma.gunluk"_s));
    acilan.iceAktar({denemeOkulu(u"b"_s, u"B"_s)});
    EXPECT_EQ(klasordekiler(okullarKlasoru()), (QStringList{u"a.json"_s, u"b.json"_s}));
}

// A rename that fails after the journal leaves the change to finish; the next change of the same run
// finishes it first, instead of writing its own journal over it.
TEST_F(DosyaDeposuTesti, KalanGunlukSonrakiTopluYazmadanOnceBiter) {
    for (const QString& id : {u"a"_s, u"b"_s, u"c"_s}) depo.kaydet(denemeOkulu(id, id + u" eski"_s));
    const Yedek yedek =
        *depo.yedekle(u"elle"_s, Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 1), QTime(9, 0))));
    for (const QString& id : {u"a"_s, u"b"_s}) depo.kaydet(denemeOkulu(id, id + u" yeni"_s));
    depo.kaydet(denemeOkulu(u"d"_s, u"d yeni"_s));
    BozulanCagrilar bozuk(
        BozulanCagrilar::Tur::adlandir, [](const QString& yol) { return yol.endsWith(u"/b.json"_s); }, EIO);
    DosyaDeposu bozulan(veri(), bozuk);
    EXPECT_THROW(bozulan.yedektenDon(yedek), VeriHatasi);
    ASSERT_TRUE(QFileInfo::exists(veri() + u"/toplu-yazma.gunluk"_s));

    depo.iceAktar({denemeOkulu(u"e"_s, u"e dosyadaki"_s)});
    EXPECT_FALSE(QFileInfo::exists(veri() + u"/toplu-yazma.gunluk"_s));
    QStringList adlar;
    for (const Okul& okul : depo.okullar()) adlar << okul.ad;
    adlar.sort();
    EXPECT_EQ(adlar, (QStringList{u"a eski"_s, u"b eski"_s, u"c eski"_s, u"e dosyadaki"_s}));
    EXPECT_EQ(klasordekiler(okullarKlasoru()),
              (QStringList{u"a.json"_s, u"b.json"_s, u"c.json"_s, u"e.json"_s}));
}

// A restore whose rename of b fails leaves its journal: a, b, c to return to "eski", d to go.
class YarimKalanGeriDonus : public DepoTesti {
protected:
    void SetUp() override {
        for (const QString& id : {u"a"_s, u"b"_s, u"c"_s}) depo.kaydet(denemeOkulu(id, id + u" eski"_s));
        const Yedek yedek =
            *depo.yedekle(u"elle"_s, Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 1), QTime(9, 0))));
        for (const QString& id : {u"a"_s, u"b"_s, u"d"_s}) depo.kaydet(denemeOkulu(id, id + u" yeni"_s));
        EXPECT_THROW(bozulan.yedektenDon(yedek), VeriHatasi);
        ASSERT_TRUE(QFileInfo::exists(gunluk()));
        ASSERT_TRUE(QFileInfo::exists(okulDosyasi(u"b"_s) + u".yeni"_s));
    }
    QString gunluk() const { return veri() + u"/toplu-yazma.gunluk"_s; }
    static QStringList adlar(DosyaDeposu& d) {
        QStringList sonuc;
        for (const Okul& okul : d.okullar()) sonuc << okul.ad;
        sonuc.sort();
        return sonuc;
    }

    bool bozuk = true;
    int bDenemesi = 0;  // renames over b.json tried
    BozulanCagrilar cagrilar{BozulanCagrilar::Tur::adlandir,
                             [this](const QString& yol) {
                                 if (!yol.endsWith(u"/b.json"_s)) return false;
                                 ++bDenemesi;
                                 return bozuk;
                             },
                             EIO};
    DosyaDeposu bozulan{veri(), cagrilar};
};

// While the journal cannot be finished, the schools it renames over or deletes are not written (their
// edits stay with the caller); once it can, the next save finishes it first, so no later start undoes a
// save.
TEST_F(YarimKalanGeriDonus, GunlugunBekledigiOkullarKaydedilmezBitinceHerKayitDosyasinda) {
    for (const QString& id : {u"b"_s, u"d"_s}) {
        try {
            bozulan.kaydet(denemeOkulu(id, id + u" düzenlendi"_s));
            ADD_FAILURE() << "a school the journal waits for must wait";
        } catch (const VeriHatasi& hata) {
            EXPECT_TRUE(hata.mesaj().contains(id + u".json"_s)) << hata.mesaj().toStdString();
            EXPECT_TRUE(hata.mesaj().contains(u"değişiklikleriniz kaybolmaz"_s));
        }
        EXPECT_EQ(okulDosyasiOku(okulDosyasi(id)).ad, id + u" yeni"_s);
    }
    EXPECT_TRUE(QFileInfo::exists(okulDosyasi(u"b"_s) + u".yeni"_s)) << "the journal's temporary stays";
    bozulan.kaydet(denemeOkulu(u"e"_s, u"e yeni"_s));  // a school it does not name

    bozuk = false;
    bozulan.bitmeyenGunlukAraligi = {};  // the saves below come after the pause between tries
    bozulan.kaydet(denemeOkulu(u"d"_s, u"d düzenlendi"_s));
    bozulan.kaydet(denemeOkulu(u"b"_s, u"b düzenlendi"_s));
    EXPECT_FALSE(QFileInfo::exists(gunluk()));

    DosyaDeposu yeniden(veri());
    EXPECT_EQ(adlar(yeniden),
              (QStringList{u"a eski"_s, u"b düzenlendi"_s, u"c eski"_s, u"d düzenlendi"_s, u"e yeni"_s}));
    EXPECT_EQ(yeniden.yarimKalanSorunu(), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(gunluk()));
}

// A start beside a journal it cannot finish keeps the temporary files the journal waits for, and only
// those: one of its names that holds something else is a cut write's, and goes.
TEST_F(YarimKalanGeriDonus, AcilisGunlugunBeklemedigiGecicileriSiler) {
    const QByteArray bekledigi = dosyaOku(okulDosyasi(u"b"_s) + u".yeni"_s);
    dosyaYaz(okulDosyasi(u"a"_s) + u".yeni"_s, "{\"id\":\"a\"}");
    DosyaDeposu yeniden(veri(), cagrilar);
    EXPECT_TRUE(yeniden.yarimKalanSorunu());
    EXPECT_FALSE(QFileInfo::exists(okulDosyasi(u"a"_s) + u".yeni"_s));
    EXPECT_EQ(dosyaOku(okulDosyasi(u"b"_s) + u".yeni"_s), bekledigi);
}

// Saves come every few seconds, and each try of the journal reads and hashes every file it names: one that
// could not be finished, and is unchanged, is tried again by a save only once a pause has passed; a
// listing tries it at once.
TEST_F(YarimKalanGeriDonus, DegismeyenGunlukHerKayittaYenidenDenenmez) {
    bozulan.kaydet(denemeOkulu(u"e"_s, u"e 1"_s));
    const int ilk = bDenemesi;
    for (int i = 2; i <= 5; ++i) bozulan.kaydet(denemeOkulu(u"e"_s, u"e "_s + QString::number(i)));
    EXPECT_EQ(bDenemesi, ilk);
    EXPECT_TRUE(bozulan.yarimKalanSorunu());
    EXPECT_EQ(bDenemesi, ilk + 1);

    bozulan.bitmeyenGunlukAraligi = {};
    bozulan.kaydet(denemeOkulu(u"e"_s, u"e 6"_s));
    EXPECT_EQ(bDenemesi, ilk + 2);
    EXPECT_EQ(okulDosyasiOku(okulDosyasi(u"e"_s)).ad, u"e 6"_s);
}

// The way out of a journal that cannot be finished (its temporary file of b lost): the journal and its
// temporary files go into "yedekler", and the schools return to the backup the restore took first.
TEST_F(YarimKalanGeriDonus, BirakilincaGunlukKenaraKonurGuvenlikYedegineDonulur) {
    ASSERT_TRUE(QFile::remove(okulDosyasi(u"b"_s) + u".yeni"_s));
    bozuk = false;
    ASSERT_TRUE(bozulan.yarimKalanSorunu());
    const YarimKalanCozumu cozum = bozulan.yarimKalaniBirak();
    EXPECT_EQ(cozum.kenaraKonanlar, (QStringList{u"toplu-yazma--c.json.yeni.saklanan"_s,
                                                 u"toplu-yazma--toplu-yazma.gunluk.saklanan"_s}));
    ASSERT_TRUE(cozum.donulen);
    EXPECT_EQ(cozum.donulen->neden, u"geri-donus"_s);
    EXPECT_TRUE(cozum.guvenlik);
    EXPECT_EQ(adlar(bozulan), (QStringList{u"a yeni"_s, u"b yeni"_s, u"c eski"_s, u"d yeni"_s}));
    EXPECT_EQ(bozulan.yarimKalanSorunu(), std::nullopt);
    for (const QString& ad : cozum.kenaraKonanlar)
        EXPECT_TRUE(QFileInfo::exists(yedeklerKlasoru() + u'/' + ad));
    EXPECT_EQ(klasordekiler(okullarKlasoru()),
              (QStringList{u"a.json"_s, u"b.json"_s, u"c.json"_s, u"d.json"_s}));
}

// The way out runs while an edit waits for the journal: the edit goes into the backup it takes, the
// schools the cut restore touched return to the state before it, and what it never touched (a school
// edited since, a new one) stays as it is.
TEST_F(YarimKalanGeriDonus, BekleyenDuzenlemeYedegeGirerDokunulmayanlarKalir) {
    ASSERT_TRUE(QFile::remove(okulDosyasi(u"b"_s) + u".yeni"_s));
    bozuk = false;
    const Okul bekleyen = denemeOkulu(u"b"_s, u"b bekleyen"_s);
    EXPECT_THROW(bozulan.kaydet(bekleyen), VeriHatasi) << "the journal waits for b";
    bozulan.kaydet(denemeOkulu(u"e"_s, u"e sonradan"_s));

    const YarimKalanCozumu cozum = bozulan.yarimKalaniBirak({bekleyen});
    ASSERT_TRUE(cozum.donulen && cozum.guvenlik);
    QStringList donulenler = cozum.donulenler;
    donulenler.sort();
    EXPECT_EQ(donulenler, (QStringList{u"a"_s, u"b"_s, u"c"_s, u"d"_s}));
    EXPECT_EQ(adlar(bozulan),
              (QStringList{u"a yeni"_s, u"b yeni"_s, u"c eski"_s, u"d yeni"_s, u"e sonradan"_s}));
    const std::optional<QString> yedek = bozulan.yedekOku(cozum.guvenlik->ad);
    ASSERT_TRUE(yedek);
    EXPECT_TRUE(yedek->contains(u"b bekleyen"_s)) << "the waiting edit is kept";
    EXPECT_TRUE(yedek->contains(u"e sonradan"_s));
    EXPECT_FALSE(QFileInfo::exists(gunluk()));
    EXPECT_TRUE(cozum.kenaraKonanlar.contains(u"toplu-yazma--toplu-yazma.gunluk.saklanan"_s));
    for (const QString& ad : cozum.kenaraKonanlar)
        EXPECT_TRUE(QFileInfo::exists(yedeklerKlasoru() + u'/' + ad));
}

// A single save that finishes a standing journal replaces other schools' files: every copy of them
// hears it, takes what its file holds, and never writes its old copy over it; a copy whose file the
// journal deleted writes nothing any more.
TEST_F(YarimKalanGeriDonus, GunluguBitirenKayitHerKopyayaDuyurulurEskisiYazilmaz) {
    AcikOkullar acikOkullar(bozulan);
    const auto ac = [&](const QString& id) {
        return acikOkullar.ac(std::make_shared<Okul>(okulDosyasiOku(okulDosyasi(id))),
                              bozulan.dosyaSurumu(id));
    };
    const AcikOkullar::Acik b = ac(u"b"_s);
    const AcikOkullar::Acik d = ac(u"d"_s);
    QList<std::pair<OkulDurumu*, bool>> gecenler;
    QObject::connect(&acikOkullar, &AcikOkullar::dosyayaGecti, [&](OkulDurumu* durum, bool yazilanVar) {
        gecenler.append({durum, yazilanVar});
    });
    QStringList gidenler;
    QObject::connect(&acikOkullar, &AcikOkullar::okulGitti,
                     [&](const QString& id, const QString&, const QString&) { gidenler << id; });
    bozuk = false;
    bozulan.sirada([](Depo& depo) { depo.kaydet(denemeOkulu(u"e"_s, u"e yeni"_s)); }).waitForFinished();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !gecenler.isEmpty() && !gidenler.isEmpty(); }, 20000));

    EXPECT_EQ(gecenler, (QList<std::pair<OkulDurumu*, bool>>{{b.durum.get(), false}}));
    EXPECT_EQ(b.okul->ad, u"b eski"_s) << "what the journal left";
    EXPECT_EQ(gidenler, QStringList{u"d"_s});
    EXPECT_TRUE(d.durum->birakildi());
    b.durum->degistir([](Okul& okul) { okul.mudur = u"Sonra"_s; });
    b.durum->kaydetVeBekle();
    const Okul dosyada = okulDosyasiOku(okulDosyasi(u"b"_s));
    EXPECT_EQ(dosyada.ad, u"b eski"_s);
    EXPECT_EQ(dosyada.mudur, u"Sonra"_s);
    d.durum->dispose();
    EXPECT_FALSE(QFileInfo::exists(okulDosyasi(u"d"_s)));
    ASSERT_TRUE(b.durum->geriAl());
    EXPECT_EQ(b.okul->ad, u"b eski"_s);
    ASSERT_TRUE(b.durum->geriAl());
    EXPECT_EQ(b.okul->ad, u"b yeni"_s) << "the copy before is an undo step";
    b.durum->kaydetmedenBirak();
    depoIsParcacigi().waitForDone();
}

// A save carries the version its copy read or wrote: a file changed since, by another writer or by hand,
// or deleted, is not written over.
TEST_F(DosyaDeposuTesti, OkunduktanSonraDegisenDosyaninUzerineYazilmaz) {
    const DosyaSurumu ilk = depo.surumluKaydet(denemeOkulu(u"a"_s, u"ilk"_s), std::nullopt, 1);
    const DosyaSurumu ikinci = depo.surumluKaydet(denemeOkulu(u"a"_s, u"ikinci"_s), ilk, 1);
    EXPECT_NE(ikinci, ilk);
    const std::vector<std::pair<const char*, std::function<void()>>> degistirenler = {
        {"başka bir yazan", [&] { depo.kaydet(denemeOkulu(u"a"_s, u"başka"_s)); }},
        {"elle, yerinde",
         [&] {
             QFile dosya(okulDosyasi(u"a"_s));
             ASSERT_TRUE(dosya.open(QIODevice::Append));
             dosya.write(" ");
         }},
        {"silindi", [&] { depo.sil(u"a"_s); }},
    };
    for (const auto& [ne, degistir] : degistirenler) {
        SCOPED_TRACE(ne);
        const DosyaSurumu okunan = depo.surumluKaydet(denemeOkulu(u"a"_s, u"okunan"_s), std::nullopt, 1);
        degistir();
        const QByteArray dosyada =
            QFileInfo::exists(okulDosyasi(u"a"_s)) ? dosyaOku(okulDosyasi(u"a"_s)) : QByteArray();
        EXPECT_THROW(depo.surumluKaydet(denemeOkulu(u"a"_s, u"eski kopya"_s), okunan, 1), DosyaDegisti);
        EXPECT_EQ(QFileInfo::exists(okulDosyasi(u"a"_s)) ? dosyaOku(okulDosyasi(u"a"_s)) : QByteArray(),
                  dosyada);
    }
}

// The start sweeps what cut writes left, but a lone temporary file that holds a whole school is the only
// copy of it: it is kept in "yedekler" and named; a stem the store cannot write is left alone.
TEST_F(DosyaDeposuTesti, AcilistaTekKopyaOlanYeniOkulSaklanirAdlandirilir) {
    depo.kaydet(denemeOkulu(u"var"_s, u"Var"_s));
    dosyaYaz(okulDosyasi(u"yeni"_s) + u".yeni"_s, denemeOkulu(u"yeni"_s, u"Yarım"_s).toJson().dump().c_str());
    dosyaYaz(okulDosyasi(u"kesik"_s) + u".yeni"_s, "{\"ad\": \"yar");
    dosyaYaz(okullarKlasoru() + u"/kontrol\x01.json.yeni"_s, "kullanıcının");
    dosyaYaz(okulDosyasi(u"var"_s) + u".yeni"_s, denemeOkulu(u"var"_s, u"Kesik"_s).toJson().dump().c_str());

    DosyaDeposu acilan(veri());
    EXPECT_EQ(acilan.acilistaSaklananlar(), QStringList{u"yarim-kayit--yeni.json.saklanan"_s});
    EXPECT_EQ(okulDosyasiOku(yedeklerKlasoru() + u"/yarim-kayit--yeni.json.saklanan"_s).ad, u"Yarım"_s);
    EXPECT_EQ(klasordekiler(okullarKlasoru()), (QStringList{u"kontrol\x01.json.yeni"_s, u"var.json"_s}));
}

// A change that took no backup (an import into an empty folder) is only set aside: an older backup is
// not the state before it.
TEST_F(DosyaDeposuTesti, YedeksizDegisiklikBirakilincaYalnizcaKenaraKonur) {
    depo.kaydet(denemeOkulu(u"x"_s, u"x eski"_s));
    ASSERT_TRUE(
        depo.yedekle(u"geri-donus"_s, Zaman::qDateTimeden(QDateTime(QDate(2025, 1, 1), QTime(9, 0)))));
    depo.sil(u"x"_s);
    BozulanCagrilar bozuk(
        BozulanCagrilar::Tur::adlandir, [](const QString& yol) { return yol.endsWith(u"/q.json"_s); }, EIO);
    DosyaDeposu bozulan(veri(), bozuk);
    EXPECT_THROW(bozulan.iceAktar({denemeOkulu(u"p"_s, u"p"_s), denemeOkulu(u"q"_s, u"q"_s)}), VeriHatasi);
    DosyaDeposu acilan(veri(), bozuk);
    ASSERT_TRUE(acilan.yarimKalanSorunu());
    const YarimKalanCozumu cozum = acilan.yarimKalaniBirak();
    EXPECT_EQ(cozum.kenaraKonanlar, (QStringList{u"toplu-yazma--q.json.yeni.saklanan"_s,
                                                 u"toplu-yazma--toplu-yazma.gunluk.saklanan"_s}));
    EXPECT_FALSE(cozum.donulen);
    EXPECT_EQ(kimlikler(acilan.okullar()), QStringList{u"p"_s});
    EXPECT_EQ(acilan.yarimKalanSorunu(), std::nullopt);
}

TEST_F(DosyaDeposuTesti, AyarDosyasiYokkenAyarlarBos) {
    GunlukYakalayici gunluk;
    EXPECT_EQ(depo.ayar(u"tema"_s), std::nullopt);
    EXPECT_TRUE(gunluk.liste().isEmpty());
}

TEST_F(DosyaDeposuTesti, AyarYazDigerAnahtarlariKorur) {
    QDir().mkpath(veri());
    dosyaYaz(veri() + u"/ayarlar.json"_s, R"({"bilinmeyen":{"x":[1]},"tema":"acik","sonSurum":"0.8.0"})");
    EXPECT_EQ(depo.ayar(u"tema"_s), u"acik"_s);
    EXPECT_TRUE(depo.ayarYaz(u"tema"_s, u"koyu"_s));
    EXPECT_TRUE(depo.ayarYaz(u"tanitim"_s, u"soruldu"_s));
    EXPECT_EQ(dosyaOku(veri() + u"/ayarlar.json"_s),
              QByteArray(R"({"bilinmeyen":{"x":[1]},"tema":"koyu","sonSurum":"0.8.0","tanitim":"soruldu"})"));
    EXPECT_EQ(depo.ayar(u"sonSurum"_s), u"0.8.0"_s);
    EXPECT_EQ(klasordekiler(veri()), QStringList{u"ayarlar.json"_s});
}

// "ayarlar.json" planted as a link, to a file outside or to nothing: nothing outside the data folder changes.
TEST_F(DosyaDeposuTesti, AyarlarBaglantidanYazilmaz) {
    QDir().mkpath(veri());
    const QString disari = kok.filePath(u"disaridaki.json"_s);
    dosyaYaz(disari, R"({"tema":"acik"})");
    const QString ayarlar = veri() + u"/ayarlar.json"_s;
    for (const QString& hedef : {disari, kok.filePath(u"olmayan.json"_s)}) {
        QFile::remove(ayarlar);
        ASSERT_TRUE(QFile::link(hedef, ayarlar));
        EXPECT_TRUE(depo.ayarYaz(u"tanitim"_s, u"soruldu"_s));
        EXPECT_FALSE(QFileInfo(ayarlar).isSymLink());
        EXPECT_EQ(depo.ayar(u"tanitim"_s), u"soruldu"_s);
    }
    EXPECT_EQ(dosyaOku(disari), QByteArray(R"({"tema":"acik"})"));
    EXPECT_FALSE(QFileInfo::exists(kok.filePath(u"olmayan.json"_s)));
}

class BozukAyarlar : public DepoTesti, public ::testing::WithParamInterface<QByteArray> {};

TEST_P(BozukAyarlar, BosOkunurVeYazilincaTekAnahtarKalir) {
    QDir().mkpath(veri());
    dosyaYaz(veri() + u"/ayarlar.json"_s, GetParam());
    GunlukYakalayici gunluk;
    EXPECT_EQ(depo.ayar(u"tema"_s), std::nullopt);
    EXPECT_TRUE(gunluk.iceren(u"Ayarlar okunamadı: "_s));
    EXPECT_TRUE(depo.ayarYaz(u"tema"_s, u"koyu"_s));
    EXPECT_EQ(dosyaOku(veri() + u"/ayarlar.json"_s), QByteArray(R"({"tema":"koyu"})"));
}

INSTANTIATE_TEST_SUITE_P(Ornekler, BozukAyarlar,
                         ::testing::Values(QByteArray("[]"), QByteArray("{\"tema\":"), QByteArray(""),
                                           QByteArray("\"metin\""), QByteArray("{\"tema\":\"\xff\"}")));

TEST_F(DosyaDeposuTesti, MetinOlmayanAyarYokSayilirVeGunlugeYazilir) {
    QDir().mkpath(veri());
    dosyaYaz(veri() + u"/ayarlar.json"_s, R"({"tema":5,"tanitim":null,"sonSurum":"0.9.0"})");
    GunlukYakalayici gunluk;
    EXPECT_EQ(depo.ayar(u"tema"_s), std::nullopt);
    EXPECT_TRUE(gunluk.iceren(u"Ayar metin değil: tema"_s));
    EXPECT_EQ(depo.ayar(u"tanitim"_s), std::nullopt);
    EXPECT_EQ(depo.ayar(u"sonSurum"_s), u"0.9.0"_s);
}

TEST_F(DosyaDeposuTesti, YazilamayanAyarlarProgramiDurdurmaz) {
    ASSERT_TRUE(QDir().mkpath(veri() + u"/ayarlar.json"_s));
    GunlukYakalayici gunluk;
    EXPECT_EQ(depo.ayar(u"tema"_s), std::nullopt);
    EXPECT_FALSE(depo.ayarYaz(u"tema"_s, u"koyu"_s));
    EXPECT_TRUE(gunluk.iceren(u"Ayarlar yazılamadı: "_s));
    EXPECT_TRUE(QFileInfo(veri() + u"/ayarlar.json"_s).isDir());
    EXPECT_FALSE(QFileInfo::exists(veri() + u"/ayarlar.json.yeni"_s));
}

// One school saved over and over while imports that hold it are written: every write goes through the
// store's one thread, so none meets another's temporary file and none fails.
TEST_F(DosyaDeposuTesti, AyniOkulIkiYerdenYazilincaHicbiriBasarisizOlmaz) {
    depo.kaydet(denemeOkulu(u"a"_s, u"A"_s));
    QList<DepoIsiSonucu> isler;
    for (int i = 0; i < 300; ++i) {
        Okul okul = denemeOkulu(u"a"_s, u"A"_s);
        okul.mudur = QString::number(i);
        isler << depo.sirada([okul](Depo& d) { d.kaydet(okul); });
        isler << depo.arkada([okul](DosyaDeposu& d) {
            d.okullariKaydet({okul, denemeOkulu(u"b"_s, u"B"_s)}, {});
        });
    }
    for (DepoIsiSonucu& is : isler) EXPECT_FALSE(is.result());
    EXPECT_EQ(depo.okulListesi().okullar.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(veri() + u"/toplu-yazma.gunluk"_s));
    EXPECT_EQ(klasordekiler(okullarKlasoru()), (QStringList{u"a.json"_s, u"b.json"_s}));
}

}  // namespace
