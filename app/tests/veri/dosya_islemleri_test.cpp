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
        ASSERT_TRUE(QFile::link(u"/dev/full"_s, yol(u"b.json.yeni"_s)));
    }
    QList<std::pair<QString, QByteArray>> ucDosya() const {
        return {{yol(u"a.json"_s), "yeni a"}, {yol(u"b.json"_s), "yeni b"}, {yol(u"c.json"_s), "yeni c"}};
    }
};

TEST_F(TopluYazma, BiriYazilamazsaHicbiriDegismezGeciciKalmaz) {
    try {
        hepsiniAtomikYaz(ucDosya());
        FAIL() << "hata bekleniyordu";
    } catch (const HicbiriYazilmadi& e) {
        EXPECT_EQ(e.mesaj(), u"Dosya yazılamadı: "_s + yol(u"b.json"_s) + u": diskte yer kalmadı"_s);
    }
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "eski a");
    EXPECT_EQ(dosyaOku(yol(u"c.json"_s)), "eski c");
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"c.json"_s}));
}

TEST_F(TopluYazma, HepsiYazilinceHepsiYerineGecer) {
    ASSERT_TRUE(QFile::remove(yol(u"b.json.yeni"_s)));
    hepsiniAtomikYaz(ucDosya());
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "yeni a");
    EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "yeni b");
    EXPECT_EQ(dosyaOku(yol(u"c.json"_s)), "yeni c");
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"b.json"_s, u"c.json"_s}));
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
