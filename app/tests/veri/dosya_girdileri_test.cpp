#include "veri/dosya_girdileri.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <functional>

#include "depo_test_yardimcilari.h"
#include "kayitli_cagrilar.h"
#include "veri/hata.h"

using namespace Qt::StringLiterals;

namespace {

// An entry made at `yol`; `disari` holds a file "dosya" and a folder "klasor" for links to name.
struct Girdi {
    const char* ad;
    std::function<void(const QString& yol, const QString& disari)> kur;
    GirdiTuru kendisi;
    GirdiTuru sonundaki;
    bool silinir;
};

const Girdi girdiler[] = {
    {"düzenli dosya", [](const QString& yol, const QString&) { dosyaYaz(yol, "kendisi"); }, GirdiTuru::dosya,
     GirdiTuru::dosya, true},
    {"dosyaya bağlantı",
     [](const QString& yol, const QString& disari) { QFile::link(disari + u"/dosya"_s, yol); },
     GirdiTuru::baglanti, GirdiTuru::dosya, true},
    {"klasöre bağlantı",
     [](const QString& yol, const QString& disari) { QFile::link(disari + u"/klasor"_s, yol); },
     GirdiTuru::baglanti, GirdiTuru::klasor, true},
    {"boşa bağlantı",
     [](const QString& yol, const QString& disari) { QFile::link(disari + u"/olmayan"_s, yol); },
     GirdiTuru::baglanti, GirdiTuru::yok, true},
    {"klasör", [](const QString& yol, const QString&) { QDir().mkpath(yol); }, GirdiTuru::klasor,
     GirdiTuru::klasor, false},
    {"boru", [](const QString& yol, const QString&) { ::mkfifo(QFile::encodeName(yol).constData(), 0600); },
     GirdiTuru::boru, GirdiTuru::boru, true},
    {"yok", [](const QString&, const QString&) {}, GirdiTuru::yok, GirdiTuru::yok, false},
};

class Girdiler : public ::testing::TestWithParam<Girdi> {};

// Each call asks of the entry itself, sonundakiTur alone of what its links name; a deletion takes the
// entry itself through the seam and never what a link names.
TEST_P(Girdiler, KendisiyleTaninirKendisiSilinir) {
    QTemporaryDir kok;
    const QString disari = kok.filePath(u"disari"_s);
    ASSERT_TRUE(QDir().mkpath(disari + u"/klasor"_s));
    dosyaYaz(disari + u"/dosya"_s, "dışarıdaki");
    const QString yol = kok.filePath(u"girdi"_s);
    GetParam().kur(yol, disari);

    EXPECT_EQ(girdiTuru(yol), GetParam().kendisi);
    EXPECT_EQ(duzenliDosyaMi(yol), GetParam().kendisi == GirdiTuru::dosya);
    EXPECT_EQ(girdiVarMi(yol), GetParam().kendisi != GirdiTuru::yok);
    EXPECT_EQ(sonundakiTur(yol), GetParam().sonundaki);

    KayitliCagrilar cagrilar;
    errno = 0;
    const bool klasor = GetParam().kendisi == GirdiTuru::klasor;
    EXPECT_EQ(girdiyiSil(yol, cagrilar), !klasor);
    EXPECT_EQ(errno == EISDIR, klasor);
    EXPECT_EQ(girdiTuru(yol), GetParam().silinir ? GirdiTuru::yok : GetParam().kendisi);
    EXPECT_EQ(cagrilar.islemler.size(), GetParam().silinir ? 1 : 0);
    EXPECT_EQ(dosyaOku(disari + u"/dosya"_s), "dışarıdaki");
    EXPECT_TRUE(QFileInfo(disari + u"/klasor"_s).isDir());
}

INSTANTIATE_TEST_SUITE_P(Turler, Girdiler, ::testing::ValuesIn(girdiler),
                         [](const auto& bilgi) { return "durum" + std::to_string(bilgi.index); });

// The system's calls, but every deletion fails with `hataNo`.
class SilmeyenCagrilar : public DosyaCagrilari {
public:
    explicit SilmeyenCagrilar(int hataNo) : hataNo(hataNo) {}
    int sil(const char*) override {
        errno = hataNo;
        return -1;
    }

private:
    int hataNo;
};

// A deletion the system refuses leaves the file and says why; one that finds the file gone meanwhile
// has nothing left to do.
TEST(DosyaSil, ReddedilenSilmeNedeniyleSoylenirKaybolanSilinmisSayilir) {
    QTemporaryDir kok;
    const QString yol = kok.filePath(u"a.json"_s);
    dosyaYaz(yol, "a");
    SilmeyenCagrilar donanimHatasi(EIO);
    try {
        dosyaSil(yol, donanimHatasi);
        ADD_FAILURE() << "hata bekleniyordu";
    } catch (const VeriHatasi& hata) {
        EXPECT_EQ(hata.mesaj(),
                  u"Dosya silinemedi: "_s + yol + u": diske erişilirken donanım hatası oluştu"_s);
    }
    EXPECT_EQ(dosyaOku(yol), "a");
    SilmeyenCagrilar kayboldu(ENOENT);
    EXPECT_TRUE(girdiyiSil(yol, kayboldu));
}

}  // namespace
