#include "veri/dosya_islemleri.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "depo_test_yardimcilari.h"
#include "veri/hata.h"

using namespace Qt::StringLiterals;

namespace {

class AtomikYazma : public ::testing::Test {
protected:
    QString yol(const QString& ad) const { return klasor.filePath(ad); }

    // The message of the failure of writing "yeni" to `hedef`, or none when it was written.
    static std::optional<QString> hatasi(const QString& hedef) {
        try {
            atomikYaz(hedef, "yeni");
        } catch (const VeriHatasi& e) {
            return e.mesaj();
        }
        return std::nullopt;
    }

    QTemporaryDir klasor;
};

TEST_F(AtomikYazma, DosyayiYazarVarOlaniDegistirirGeciciBirakmaz) {
    EXPECT_EQ(hatasi(yol(u"a.json"_s)), std::nullopt);
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "yeni");
    dosyaYaz(yol(u"b.json"_s), "eski ve daha uzun");
    EXPECT_EQ(hatasi(yol(u"b.json"_s)), std::nullopt);
    EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "yeni");
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"b.json"_s}));
}

TEST_F(AtomikYazma, BaglantininGosterdigiDosyayaYazarBaglantiKalir) {
    dosyaYaz(yol(u"asil.json"_s), "eski");
    ASSERT_TRUE(QFile::link(yol(u"asil.json"_s), yol(u"baglanti.json"_s)));
    EXPECT_EQ(hatasi(yol(u"baglanti.json"_s)), std::nullopt);
    EXPECT_TRUE(QFileInfo(yol(u"baglanti.json"_s)).isSymLink());
    EXPECT_EQ(dosyaOku(yol(u"asil.json"_s)), "yeni");
}

TEST_F(AtomikYazma, DuzenliDosyaOlmayanHedefeDokunmaz) {
    ASSERT_TRUE(QDir().mkpath(yol(u"klasor"_s)));
    ASSERT_EQ(::mkfifo(QFile::encodeName(yol(u"boru"_s)).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(u"/dev/null"_s, yol(u"aygit"_s)));
    for (const QString& hedef : {yol(u"klasor"_s), yol(u"boru"_s), yol(u"aygit"_s), u"/dev/null"_s}) {
        EXPECT_EQ(hatasi(hedef), u"Düzenli bir dosya değil: "_s + hedef);
    }
    EXPECT_TRUE(QFileInfo(yol(u"klasor"_s)).isDir());
    EXPECT_FALSE(QFileInfo(u"/dev/null"_s).isFile());
    EXPECT_FALSE(QFileInfo::exists(u"/dev/null.yeni"_s));
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"aygit"_s, u"boru"_s, u"klasor"_s}));
}

TEST_F(AtomikYazma, GeciciDosyaninYerindekiKlasoruAdiylaSoylerEskisiniKorur) {
    dosyaYaz(yol(u"a.json"_s), "eski");
    ASSERT_TRUE(QDir().mkpath(yol(u"a.json.yeni"_s)));
    EXPECT_EQ(hatasi(yol(u"a.json"_s)),
              u"Dosya yazılamadı: "_s + yol(u"a.json.yeni"_s) + u": aynı adda bir klasör var"_s);
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "eski");
    EXPECT_TRUE(QFileInfo(yol(u"a.json.yeni"_s)).isDir());
}

TEST_F(AtomikYazma, DoluDiskNedeniniTurkceSoylerEskisiniKorur) {
    dosyaYaz(yol(u"a.json"_s), "eski");
    // Every write through this link finds the disk full.
    ASSERT_TRUE(QFile::link(u"/dev/full"_s, yol(u"a.json.yeni"_s)));
    EXPECT_EQ(hatasi(yol(u"a.json"_s)),
              u"Dosya yazılamadı: "_s + yol(u"a.json"_s) + u": diskte yer kalmadı"_s);
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "eski");
    EXPECT_EQ(klasordekiler(klasor.path()), QStringList{u"a.json"_s});
}

// The second of three files finds the disk full.
class TopluYazma : public AtomikYazma {
protected:
    void SetUp() override {
        dosyaYaz(yol(u"a.json"_s), "eski a");
        dosyaYaz(yol(u"c.json"_s), "eski c");
        dosyaYaz(yol(u"d.json"_s), "eski d");
        ASSERT_TRUE(QFile::link(u"/dev/full"_s, yol(u"b.json.yeni"_s)));
    }
    TopluDegisiklik degisiklik() const {
        return {{{yol(u"a.json"_s), "yeni a"}, {yol(u"b.json"_s), "yeni b"}, {yol(u"c.json"_s), "yeni c"}},
                {yol(u"d.json"_s)}};
    }
    QString gunluk() const { return yol(u"gunluk"_s); }
};

TEST_F(TopluYazma, BiriYazilamazsaHicbiriDegismezGeciciKalmaz) {
    try {
        hepsiniAtomikYaz(degisiklik(), gunluk());
        FAIL() << "hata bekleniyordu";
    } catch (const HicbiriYazilmadi& e) {
        EXPECT_EQ(e.mesaj(), u"Dosya yazılamadı: "_s + yol(u"b.json"_s) + u": diskte yer kalmadı"_s);
    }
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "eski a");
    EXPECT_EQ(dosyaOku(yol(u"c.json"_s)), "eski c");
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"c.json"_s, u"d.json"_s}));
}

TEST_F(TopluYazma, HepsiYazilinceHepsiYerineGecerSilinecekGiderGunlukKalmaz) {
    ASSERT_TRUE(QFile::remove(yol(u"b.json.yeni"_s)));
    hepsiniAtomikYaz(degisiklik(), gunluk());
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "yeni a");
    EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "yeni b");
    EXPECT_EQ(dosyaOku(yol(u"c.json"_s)), "yeni c");
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"b.json"_s, u"c.json"_s}));
}

// Two names of one file, or one name twice, would share one temporary file.
TEST_F(TopluYazma, AyniDosyaIkiKezAdlanincaBirKezSonrakiYazilir) {
    ASSERT_TRUE(QFile::remove(yol(u"b.json.yeni"_s)));
    ASSERT_TRUE(QFile::link(yol(u"a.json"_s), yol(u"a2.json"_s)));
    hepsiniAtomikYaz({{{yol(u"a.json"_s), "ilk"},
                       {yol(u"c.json"_s), "c"},
                       {yol(u"a2.json"_s), "sonraki"},
                       {yol(u"c.json"_s), "c sonraki"}},
                      {}},
                     gunluk());
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "sonraki");
    EXPECT_EQ(dosyaOku(yol(u"c.json"_s)), "c sonraki");
    EXPECT_TRUE(QFileInfo(yol(u"a2.json"_s)).isSymLink());
    EXPECT_EQ(klasordekiler(klasor.path()),
              (QStringList{u"a.json"_s, u"a2.json"_s, u"c.json"_s, u"d.json"_s}));
}

// What a crash after the journal leaves: the journal, the temporary files not yet renamed, and some done.
class YarimKalanGunluk : public AtomikYazma {
protected:
    void SetUp() override {
        dosyaYaz(yol(u"a.json"_s), "yeni a");  // renamed before the crash
        dosyaYaz(yol(u"b.json"_s), "eski b");
        dosyaYaz(yol(u"b.json.yeni"_s), "yeni b");
        dosyaYaz(yol(u"d.json"_s), "eski d");
        dosyaYaz(yol(u"baska.json.yeni"_s), "bir kesik yazma");
    }
    void gunlukYaz(const QString& silinecek) {
        dosyaYaz(gunluk(), QStringLiteral(R"({"yerlestir":[["%1","%1"],["%2","%2"]],"sil":["%3"]})")
                               .arg(yol(u"a.json"_s), yol(u"b.json"_s), silinecek)
                               .toUtf8());
    }
    QString gunluk() const { return yol(u"gunluk"_s); }
};

TEST_F(YarimKalanGunluk, TamamlanirSonraArtikGecicilerSilinir) {
    gunlukYaz(yol(u"d.json"_s));
    EXPECT_TRUE(yarimKalaniTamamla(gunluk(), klasor.path()));
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "yeni a");
    EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "yeni b");
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"b.json"_s, u"baska.json.yeni"_s}));
    artikGecicileriSil(klasor.path());
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"b.json"_s}));
    EXPECT_TRUE(yarimKalaniTamamla(gunluk(), klasor.path())) << "no journal, nothing to do";
}

// A journal can only finish what a batch write starts: nothing outside the folder is deleted.
TEST_F(YarimKalanGunluk, KlasorDisindakiniSilmekIsteyenGunlukUygulanmazKalir) {
    QTemporaryDir disari;
    const QString disaridaki = disari.filePath(u"x.json"_s);
    dosyaYaz(disaridaki, "dışarıda");
    for (const QString& silinecek : {disaridaki, yol(u"d.txt"_s), yol(u"alt/../../x.json"_s)}) {
        SCOPED_TRACE(silinecek.toStdString());
        gunlukYaz(silinecek);
        EXPECT_FALSE(yarimKalaniTamamla(gunluk(), klasor.path()));
        EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "eski b");
        EXPECT_EQ(dosyaOku(disaridaki), "dışarıda");
        EXPECT_TRUE(QFileInfo::exists(gunluk()));
    }
}

TEST(ArtikGeciciler, YalnizcaDuzenliGeciciDosyalarSilinir) {
    QTemporaryDir klasor;
    dosyaYaz(klasor.filePath(u"a.json.yeni"_s), "kesik");
    dosyaYaz(klasor.filePath(u"a.json"_s), "a");
    ASSERT_TRUE(QDir().mkpath(klasor.filePath(u"b.json.yeni"_s)));
    ASSERT_TRUE(QFile::link(klasor.filePath(u"a.json"_s), klasor.filePath(u"c.json.yeni"_s)));
    artikGecicileriSil(klasor.path());
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"b.json.yeni"_s, u"c.json.yeni"_s}));
    EXPECT_EQ(dosyaOku(klasor.filePath(u"a.json"_s)), "a");
}

// A pipe or a device behind a link would make the read wait for a writer, or go on without end.
TEST(BaytOku, DuzenliDosyaOlmayanHemenHataVerir) {
    QTemporaryDir klasor;
    const QString boru = klasor.filePath(u"boru"_s);
    ASSERT_EQ(::mkfifo(QFile::encodeName(boru).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(boru, klasor.filePath(u"boruya.json"_s)));
    ASSERT_TRUE(QFile::link(u"/dev/zero"_s, klasor.filePath(u"sifir.json"_s)));
    ASSERT_TRUE(QDir().mkpath(klasor.filePath(u"klasor.json"_s)));
    for (const QString& ad : {u"boruya.json"_s, u"sifir.json"_s, u"klasor.json"_s}) {
        const QString yol = klasor.filePath(ad);
        try {
            baytOku(yol);
            ADD_FAILURE() << ad.toStdString();
        } catch (const VeriHatasi& e) {
            EXPECT_EQ(e.mesaj(), u"Dosya okunamadı: "_s + yol + u": düzenli bir dosya değil"_s);
        }
    }
}

TEST(MetinOku, UtfSekizOlmayanDosyaOkunmaz) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"a.json"_s);
    dosyaYaz(yol, "\xc3\xa7\xff");
    EXPECT_THROW(metinOku(yol), VeriHatasi);
    dosyaYaz(yol, "\xc3\xa7");
    EXPECT_EQ(metinOku(yol), u"ç"_s);
    EXPECT_THROW(metinOku(klasor.filePath(u"yok"_s)), VeriHatasi);
}

}  // namespace
