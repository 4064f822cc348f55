/*
 * Runs single atomic writes, journaled changes of many files, the replay of a cut change and the
 * bounded reads against real temporary folders, then compares file contents, folder listings and
 * exact messages. Failures come in through the object of file calls handed to a write, which fails
 * one kind of call on chosen paths with a given errno. AtomikYazma holds the folders; TopluYazma
 * adds files for a change to touch, and YarimKalanGunluk adds a change that broke off between two
 * renames. The table of foreign journals prepares a whole tree first, takes a snapshot of it, and
 * demands the same tree after a replay and after a further change. A listing of the whole folder
 * is what shows a leftover temporary file or journal.
 */
#include "veri/dosya_islemleri.h"
#include "veri/toplu_yazma.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include "depo_test_yardimcilari.h"
#include "kayitli_cagrilar.h"
#include "veri/hata.h"

using namespace Qt::StringLiterals;

namespace {

// The test framework builds a new fixture object for each test, so each starts with two empty
// folders, removed with their contents when the object goes.
class AtomikYazma : public ::testing::Test {
protected:
    QString yol(const QString& ad) const { return klasor.filePath(ad); }

    // The message of the failure of writing "yeni" to `hedef`, or none when it was written.
    static std::optional<QString> hatasi(const QString& hedef, DosyaCagrilari& cagrilar = sistemCagrilari()) {
        // Only VeriHatasi becomes a value; an exception of another type leaves the helper and
        // fails the test.
        try {
            atomikYaz(hedef, "yeni", cagrilar);
        } catch (const VeriHatasi& e) {
            return e.mesaj();
        }
        // An empty optional equals no message, so a test that expects a message also fails when
        // the write went through.
        return std::nullopt;
    }

    // Apart from `saklama`, so that a file kept by a replay does not show up in the listings of
    // this folder.
    QTemporaryDir klasor;
    // Where a replay keeps the files it finds changed.
    QTemporaryDir saklama;
};

TEST_F(AtomikYazma, DosyayiYazarVarOlaniDegistirirGeciciBirakmaz) {
    EXPECT_EQ(hatasi(yol(u"a.json"_s)), std::nullopt);
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "yeni");
    // The old text is longer than the new one on purpose of the check: written in place without a
    // cut, 4 bytes over 17 would leave "yeni ve daha uzun".
    dosyaYaz(yol(u"b.json"_s), "eski ve daha uzun");
    EXPECT_EQ(hatasi(yol(u"b.json"_s)), std::nullopt);
    EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "yeni");
    // The two names and nothing else: an "a.json.yeni" or "b.json.yeni" left behind would be a
    // third entry.
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"b.json"_s}));
}

TEST_F(AtomikYazma, BaglantininGosterdigiDosyayaYazarBaglantiKalir) {
    dosyaYaz(yol(u"asil.json"_s), "eski");
    ASSERT_TRUE(QFile::link(yol(u"asil.json"_s), yol(u"baglanti.json"_s)));
    EXPECT_EQ(hatasi(yol(u"baglanti.json"_s)), std::nullopt);
    // Asked of the link itself. A rename onto the name that was passed, rather than onto the file
    // it leads to, would have put a regular file here.
    EXPECT_TRUE(QFileInfo(yol(u"baglanti.json"_s)).isSymLink());
    EXPECT_EQ(dosyaOku(yol(u"asil.json"_s)), "yeni");
}

TEST_F(AtomikYazma, DuzenliDosyaOlmayanHedefeDokunmaz) {
    ASSERT_TRUE(QDir().mkpath(yol(u"klasor"_s)));
    // A blocking open of a pipe for writing waits for a reader, and none comes here: the kind of
    // the target has to be known before it is opened, or the test hangs.
    ASSERT_EQ(::mkfifo(QFile::encodeName(yol(u"boru"_s)).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(u"/dev/null"_s, yol(u"aygit"_s)));
    // "aygit" is a link, so the kind that counts is that of what it leads to, while the message
    // carries the path as it was passed.
    for (const QString& hedef : {yol(u"klasor"_s), yol(u"boru"_s), yol(u"aygit"_s), u"/dev/null"_s}) {
        EXPECT_EQ(hatasi(hedef), u"Düzenli bir dosya değil: "_s + hedef);
    }
    EXPECT_TRUE(QFileInfo(yol(u"klasor"_s)).isDir());
    EXPECT_FALSE(QFileInfo(u"/dev/null"_s).isFile());
    // The temporary file stands beside the target a link leads to, so a write through "aygit" that
    // began too early would show here and not in the test's folder.
    EXPECT_FALSE(QFileInfo::exists(u"/dev/null.yeni"_s));
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"aygit"_s, u"boru"_s, u"klasor"_s}));
}

TEST_F(AtomikYazma, GeciciDosyaninYerindekiKlasoruAdiylaSoylerEskisiniKorur) {
    dosyaYaz(yol(u"a.json"_s), "eski");
    ASSERT_TRUE(QDir().mkpath(yol(u"a.json.yeni"_s)));
    // The message names the temporary path, not the target: that is the entry the user has to move
    // away.
    EXPECT_EQ(hatasi(yol(u"a.json"_s)),
              u"Dosya yazılamadı: "_s + yol(u"a.json.yeni"_s) + u": aynı adda bir klasör var"_s);
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "eski");
    EXPECT_TRUE(QFileInfo(yol(u"a.json.yeni"_s)).isDir());
}

// The temporary file is always a new one: what stands in its place is never written through, only a
// regular file left by a cut write goes.
TEST_F(AtomikYazma, GeciciDosyaYeniAcilirBaglantidanYazilmaz) {
    QTemporaryDir disari;
    const QString tuzak = disari.filePath(u"tuzak"_s);
    dosyaYaz(tuzak, "dışarıda");
    dosyaYaz(yol(u"a.json"_s), "eski");
    ASSERT_TRUE(QFile::link(tuzak, yol(u"a.json.yeni"_s)));
    EXPECT_EQ(hatasi(yol(u"a.json"_s)),
              u"Dosya yazılamadı: "_s + yol(u"a.json.yeni"_s) + u": aynı adda bir sembolik bağlantı var"_s);
    // The refused write leaves the obstacle where it is, so the test clears it by hand before it
    // sets up the next one.
    ASSERT_TRUE(QFile::remove(yol(u"a.json.yeni"_s)));
    ASSERT_EQ(::mkfifo(QFile::encodeName(yol(u"a.json.yeni"_s)).constData(), 0600), 0);
    EXPECT_EQ(hatasi(yol(u"a.json"_s)), u"Dosya yazılamadı: "_s + yol(u"a.json.yeni"_s) +
                                            u": aynı adda bir adlandırılmış boru (FIFO) var"_s);
    EXPECT_EQ(dosyaOku(tuzak), "dışarıda");
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "eski");
    ASSERT_TRUE(QFile::remove(yol(u"a.json.yeni"_s)));
    dosyaYaz(yol(u"a.json.yeni"_s), "kesik bir yazmadan");
    // This time the entry in the way is a regular file, taken for the rest of a cut write: it
    // goes, and the write succeeds with no help.
    EXPECT_EQ(hatasi(yol(u"a.json"_s)), std::nullopt);
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "yeni");
    EXPECT_EQ(klasordekiler(klasor.path()), QStringList{u"a.json"_s});
}

// Follows links, and drops the bits for the file type: 0100640 & 07777 gives 0640. When stat fails
// the expectation is recorded and the zeroed struct yields 0.
mode_t izinleri(const QString& yol) {
    struct stat durum {};
    EXPECT_EQ(::stat(QFile::encodeName(yol).constData(), &durum), 0);
    return durum.st_mode & 07777;
}

TEST_F(AtomikYazma, YeniDosyaEskisininIzinleriniAlir) {
    dosyaYaz(yol(u"a.json"_s), "eski");
    ASSERT_EQ(::chmod(QFile::encodeName(yol(u"a.json"_s)).constData(), 0640), 0);
    EXPECT_EQ(hatasi(yol(u"a.json"_s)), std::nullopt);
    EXPECT_EQ(izinleri(yol(u"a.json"_s)), 0640);
    // The mask can be read only by setting it, so it is set to any value and put back at once; it
    // belongs to the whole process, and files made later depend on it.
    const mode_t maske = ::umask(022);
    ::umask(maske);
    EXPECT_EQ(hatasi(yol(u"b.json"_s)), std::nullopt);
    // With a mask of 022 this is 0644.
    EXPECT_EQ(izinleri(yol(u"b.json"_s)), 0666 & ~maske) << "a new file takes the default";
    // One that its owner could not read is not written so again: it could never be read back.
    for (const mode_t izin : {mode_t(0000), mode_t(0200), mode_t(0044)}) {
        // A mode without the owner's write bit does not stop the write: a rename needs rights on
        // the folder, not on the file it replaces.
        ASSERT_EQ(::chmod(QFile::encodeName(yol(u"a.json"_s)).constData(), izin), 0);
        EXPECT_EQ(hatasi(yol(u"a.json"_s)), std::nullopt);
        // The owner's read bit is added and the others stay: 0000 becomes 0400, 0200 becomes 0600
        // and 0044 becomes 0444.
        EXPECT_EQ(izinleri(yol(u"a.json"_s)), izin | 0400);
    }
}

// A new file never takes the place of an entry already there, nor writes through it.
TEST_F(AtomikYazma, YeniDosyaAdiAlinmissaSonrakiBosAdiAlir) {
    QTemporaryDir disari;
    const QString tuzak = disari.filePath(u"tuzak"_s);
    dosyaYaz(tuzak, "dışarıda");
    ASSERT_TRUE(QFile::link(tuzak, yol(u"y.json"_s)));
    dosyaYaz(yol(u"y~2.json"_s), "başka");
    ASSERT_TRUE(QFile::link(tuzak, yol(u"y~3.json.yeni"_s)));
    // "y.json" is a link and "y~2.json" a file, so both are taken. "y~3.json" is free, but its
    // temporary name is not, which rules it out as well; 4 is the first number with both names
    // free.
    EXPECT_EQ(yeniDosyaYaz(klasor.path(), u"y.json"_s, "yeni"), u"y~4.json"_s);
    EXPECT_EQ(yeniDosyaYaz(klasor.path(), u"z.json.saklanan"_s, "z"), u"z.json.saklanan"_s);
    // The number goes before the last suffix only, so "z.json.saklanan" becomes
    // "z.json~2.saklanan" and keeps its ending. Counting starts at 2, the first file being the one
    // without a number.
    EXPECT_EQ(yeniDosyaYaz(klasor.path(), u"z.json.saklanan"_s, "z2"), u"z.json~2.saklanan"_s);
    EXPECT_EQ(dosyaOku(yol(u"y~4.json"_s)), "yeni");
    EXPECT_EQ(dosyaOku(yol(u"y~2.json"_s)), "başka");
    EXPECT_EQ(dosyaOku(tuzak), "dışarıda");
    EXPECT_TRUE(QFileInfo(yol(u"y.json"_s)).isSymLink());
    EXPECT_EQ(klasordekiler(klasor.path()),
              (QStringList{u"y.json"_s, u"y~2.json"_s, u"y~3.json.yeni"_s, u"y~4.json"_s,
                           u"z.json.saklanan"_s, u"z.json~2.saklanan"_s}));
}

TEST_F(AtomikYazma, DoluDiskNedeniniTurkceSoylerEskisiniKorur) {
    dosyaYaz(yol(u"a.json"_s), "eski");
    // Fails every write whatever its path, after the temporary file could be made.
    BozulanCagrilar doluDisk(
        BozulanCagrilar::Tur::yaz, [](const QString&) { return true; }, ENOSPC);
    // Names the target although the bytes were going to "a.json.yeni": the temporary name is told
    // only when an entry standing there is the cause.
    EXPECT_EQ(hatasi(yol(u"a.json"_s), doluDisk),
              u"Dosya yazılamadı: "_s + yol(u"a.json"_s) + u": diskte yer kalmadı"_s);
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "eski");
    // A failed write takes its own temporary file away again.
    EXPECT_EQ(klasordekiler(klasor.path()), QStringList{u"a.json"_s});
}

// The second of three files finds the disk full.
class TopluYazma : public AtomikYazma {
protected:
    // "b.json" is left out, so the change below replaces two files, creates one and deletes one.
    void SetUp() override {
        dosyaYaz(yol(u"a.json"_s), "eski a");
        dosyaYaz(yol(u"c.json"_s), "eski c");
        dosyaYaz(yol(u"d.json"_s), "eski d");
    }
    // The first list holds names with their new contents, the second the names to delete; both are
    // relative to the folder given to hepsiniAtomikYaz.
    static TopluDegisiklik degisiklik() {
        return {{{u"a.json"_s, "yeni a"}, {u"b.json"_s, "yeni b"}, {u"c.json"_s, "yeni c"}}, {u"d.json"_s}};
    }
    // Lies in the folder of the targets, so the listings also tell whether a journal was left.
    QString gunluk() const { return yol(u"gunluk"_s); }

    // Matches the temporary file of "b.json" alone; those of the other two are let through, so the
    // failure has a sibling to clean up.
    BozulanCagrilar doluDisk{BozulanCagrilar::Tur::yaz,
                             [](const QString& yol) { return yol.endsWith(u"/b.json.yeni"_s); }, ENOSPC};
};

TEST_F(TopluYazma, BiriYazilamazsaHicbiriDegismezGeciciKalmaz) {
    try {
        hepsiniAtomikYaz(klasor.path(), degisiklik(), gunluk(), saklama.path(), doluDisk);
        // Unlike ADD_FAILURE, this ends the test: the checks below make sense only after a
        // failure.
        FAIL() << "hata bekleniyordu";
    } catch (const HicbiriYazilmadi& e) {
        // The type of the exception is part of the promise: it tells the caller that no target
        // changed, so nothing has to be finished later.
        EXPECT_EQ(e.mesaj(), u"Dosya yazılamadı: "_s + yol(u"b.json"_s) + u": diskte yer kalmadı"_s);
    }
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "eski a");
    EXPECT_EQ(dosyaOku(yol(u"c.json"_s)), "eski c");
    // "d.json" is still there, so deletions wait until all the contents are written; neither a
    // temporary file nor the journal remains.
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"c.json"_s, u"d.json"_s}));
}

TEST_F(TopluYazma, HepsiYazilinceHepsiYerineGecerSilinecekGiderGunlukKalmaz) {
    hepsiniAtomikYaz(klasor.path(), degisiklik(), gunluk(), saklama.path());
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "yeni a");
    EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "yeni b");
    EXPECT_EQ(dosyaOku(yol(u"c.json"_s)), "yeni c");
    // "d.json" is gone by the deletion, and the journal goes last, once there is nothing left to
    // replay.
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"b.json"_s, u"c.json"_s}));
}

// Two names of one file, or one name twice, would share one temporary file.
TEST_F(TopluYazma, AyniDosyaIkiKezAdlanincaBirKezSonrakiYazilir) {
    // The two entries for "a.json" are not neighbours, so duplicates have to be found over the
    // whole list and not just side by side; the later content wins.
    hepsiniAtomikYaz(klasor.path(),
                     {{{u"a.json"_s, "ilk"}, {u"c.json"_s, "c"}, {u"a.json"_s, "sonraki"}}, {}}, gunluk(),
                     saklama.path());
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "sonraki");
    EXPECT_EQ(dosyaOku(yol(u"c.json"_s)), "c");
}

// A school file that links to another school file of the folder is refused before anything changes:
// written through, one school would land in the other's file, and a deletion of that file would take it.
TEST_F(TopluYazma, KlasorIcindekiBaglantiyaYazilmazHicbirDosyaDegismez) {
    ASSERT_TRUE(QFile::link(yol(u"a.json"_s), yol(u"a2.json"_s)));
    const QByteArray a = dosyaOku(yol(u"a.json"_s));
    // Both steps of this change reach the same file: followed, the link would put "a2" into
    // "a.json", and the deletion would then remove it.
    EXPECT_THROW(
        hepsiniAtomikYaz(klasor.path(), {{{u"a2.json"_s, "a2"}}, {u"a.json"_s}}, gunluk(), saklama.path()),
        HicbiriYazilmadi);
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), a);
    EXPECT_TRUE(QFileInfo(yol(u"a2.json"_s)).isSymLink());
    // The refusal comes before the journal is written; a journal left here would make the next
    // change replay a change that was refused.
    EXPECT_FALSE(QFileInfo::exists(gunluk()));
    EXPECT_EQ(baglantiOlanlar(klasor.path()), QStringList{u"a2.json"_s});
}

// What a failed rename after the journal leaves: the journal, a file renamed, a temporary file not yet
// renamed and a deletion not yet made. Beside them, the temporary file of a cut write of a new file.
class YarimKalanGunluk : public AtomikYazma {
protected:
    void SetUp() override {
        dosyaYaz(yol(u"a.json"_s), "eski a");
        dosyaYaz(yol(u"b.json"_s), "eski b");
        dosyaYaz(yol(u"d.json"_s), "eski d");
        dosyaYaz(yol(u"baska.json.yeni"_s), "kullanıcının dosyası");
        // The path asked about is the one renamed to, so "b.json.yeni" to "b.json" fails while
        // "a.json", earlier in the list, is already in place.
        BozulanCagrilar bozuk(
            BozulanCagrilar::Tur::adlandir, [](const QString& yol) { return yol.endsWith(u"/b.json"_s); },
            EIO);
        // From the journal on, a failure no longer means that nothing changed: the journal stays,
        // and the change is to be finished, not undone.
        EXPECT_THROW(hepsiniAtomikYaz(klasor.path(),
                                      {{{u"a.json"_s, "yeni a"}, {u"b.json"_s, "yeni b"}}, {u"d.json"_s}},
                                      gunluk(), saklama.path(), bozuk),
                     VeriHatasi);
        // Fatal on purpose of the tests below, which all build on this state: a fatal failure in
        // SetUp keeps the test body from running.
        ASSERT_EQ(klasordekiler(klasor.path()),
                  (QStringList{u"a.json"_s, u"b.json"_s, u"b.json.yeni"_s, u"baska.json.yeni"_s, u"d.json"_s,
                               u"gunluk"_s}));
        ASSERT_EQ(dosyaOku(yol(u"a.json"_s)), "yeni a");
    }
    QString gunluk() const { return yol(u"gunluk"_s); }
};

TEST_F(YarimKalanGunluk, TamamlanirArtikGeciciSilinir) {
    // For "a.json" there is no temporary file any more, but the target holds the bytes the journal
    // describes, so its rename counts as done.
    EXPECT_EQ(yarimKalaniTamamla(gunluk(), klasor.path(), saklama.path()).sorun, std::nullopt);
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "yeni a");
    EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "yeni b");
    // Has to come after the replay: run before it, this would delete "b.json.yeni", which the
    // journal still needs. Now only "baska.json.yeni" is left for it to remove.
    artikGecicileriSil(klasor.path());
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"b.json"_s}));
    EXPECT_EQ(yarimKalaniTamamla(gunluk(), klasor.path(), saklama.path()).sorun, std::nullopt)
        << "no journal, nothing to do";
}

// A file changed since the journal (a save, or by hand) is neither replaced nor deleted unkept: it goes
// aside as a kept file, named in the result, and the rest of the change goes on.
TEST_F(YarimKalanGunluk, DegisenHedefSaklanirGeriKalaniTamamlanir) {
    dosyaYaz(yol(u"b.json"_s), "elle değişen b");
    dosyaYaz(yol(u"d.json"_s), "elle değişen d");
    const GunlukSonucu sonuc = yarimKalaniTamamla(gunluk(), klasor.path(), saklama.path());
    EXPECT_EQ(sonuc.sorun, std::nullopt);
    // A kept name is "toplu-yazma--", the name of the file and ".saklanan", so it tells where the
    // file came from.
    EXPECT_EQ(sonuc.saklananlar,
              (QStringList{u"toplu-yazma--b.json.saklanan"_s, u"toplu-yazma--d.json.saklanan"_s}));
    EXPECT_EQ(dosyaOku(saklama.filePath(u"toplu-yazma--b.json.saklanan"_s)), "elle değişen b");
    EXPECT_EQ(dosyaOku(saklama.filePath(u"toplu-yazma--d.json.saklanan"_s)), "elle değişen d");
    EXPECT_EQ(dosyaOku(yol(u"a.json"_s)), "yeni a");
    EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "yeni b");
    // The replay touches only what its journal names, so "baska.json.yeni" stays until
    // artikGecicileriSil runs.
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"b.json"_s, u"baska.json.yeni"_s}));
}

// A target changed after its temporary file was lost is left as it is, not taken for a rename lost.
TEST_F(YarimKalanGunluk, GeciciDosyasiKaybolanDegisenHedefOlduguGibiKalir) {
    ASSERT_TRUE(QFile::remove(yol(u"b.json.yeni"_s)));
    dosyaYaz(yol(u"b.json"_s), "elle değişen b");
    const GunlukSonucu sonuc = yarimKalaniTamamla(gunluk(), klasor.path(), saklama.path());
    // No problem is reported although the new bytes are lost: the user's later text outranks them.
    // With "eski b" still in place the same loss is an error, as
    // KaybolanGeciciDosyaYapilmisSayilmaz shows.
    EXPECT_EQ(sonuc.sorun, std::nullopt);
    EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "elle değişen b");
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"a.json"_s, u"b.json"_s, u"baska.json.yeni"_s}));
}

// The next change finishes the one left first, never writing its journal over it.
TEST_F(YarimKalanGunluk, SonrakiTopluYazmaOnceOnuTamamlar) {
    hepsiniAtomikYaz(klasor.path(), {{{u"c.json"_s, "yeni c"}}, {}}, gunluk(), saklama.path());
    EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "yeni b");
    EXPECT_EQ(dosyaOku(yol(u"c.json"_s)), "yeni c");
    // "d.json" is missing because the first change asked for its deletion; the second one names
    // only "c.json".
    EXPECT_EQ(klasordekiler(klasor.path()),
              (QStringList{u"a.json"_s, u"b.json"_s, u"baska.json.yeni"_s, u"c.json"_s}));
}

// A temporary file that is gone counts as renamed only when its target holds what it brought: a power
// cut can lose a temporary file whose folder was not synced.
TEST_F(YarimKalanGunluk, KaybolanGeciciDosyaYapilmisSayilmaz) {
    ASSERT_TRUE(QFile::remove(yol(u"b.json.yeni"_s)));
    const std::optional<QString> sorun = yarimKalaniTamamla(gunluk(), klasor.path(), saklama.path()).sorun;
    // Fatal, since the lines below read the value.
    ASSERT_TRUE(sorun);
    EXPECT_TRUE(sorun->contains(yol(u"b.json.yeni"_s) + u" kayıp"_s)) << sorun->toStdString();
    // "eski b" is neither the new content nor a later edit, so the rename cannot have happened.
    EXPECT_EQ(dosyaOku(yol(u"b.json"_s)), "eski b");
    EXPECT_EQ(dosyaOku(yol(u"d.json"_s)), "eski d") << "nothing of it is done";
    // The journal stays as the only record of the unfinished change, and as long as it is there
    // later changes are held back.
    EXPECT_TRUE(QFileInfo::exists(gunluk()));
    try {
        hepsiniAtomikYaz(klasor.path(), {{{u"c.json"_s, "yeni c"}}, {}}, gunluk(), saklama.path());
        ADD_FAILURE() << "the next change must wait";
    } catch (const HicbiriYazilmadi& hata) {
        // The caller gets the replay's own message, so the user reads the same reason whichever
        // way the journal is met.
        EXPECT_EQ(hata.mesaj(), *sorun);
    }
    EXPECT_FALSE(QFileInfo::exists(yol(u"c.json"_s)));
}

// Every entry of a folder, links and all, with what it holds: a link its target, a file its bytes.
QMap<QString, QByteArray> agacIzi(const QString& kok) {
    // Sorted by path, so two snapshots compare equal whatever order the folder is read in.
    QMap<QString, QByteArray> iz;
    // System brings in pipes and links that lead nowhere, Hidden the names with a leading dot.
    // Linked folders are listed but not entered, so the decoy folder is not walked twice.
    QDirIterator gezgin(kok, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
    while (gezgin.hasNext()) {
        const QFileInfo bilgi(gezgin.next());
        QByteArray deger;
        // Links come first because isDir and isFile answer for what a link leads to. A pipe ends
        // up in the last branch and is never opened, which could wait without end.
        if (bilgi.isSymLink())
            deger = "baglanti " + bilgi.symLinkTarget().toUtf8();
        else if (bilgi.isDir())
            deger = "klasor";
        else if (bilgi.isFile())
            deger = dosyaOku(bilgi.filePath());
        else
            deger = "baska";
        // Keys are relative to the root, as in "/veri/okullar/a.json".
        iz.insert(bilgi.filePath().mid(kok.size()), deger);
    }
    return iz;
}

// A journal the store did not write, in the data folder "veri" beside "veri/okullar", with a decoy
// folder outside that nothing may touch.
struct YabanciGunluk {
    const char* ad;
    // Runs after the ordinary files are in place and before the snapshot, so what it makes belongs
    // to the state that must not change.
    std::function<void(const QString& veri, const QString& disari)> kur;
    QString neden;  // what the user is told of it
};

// One move as the journal holds it: the target's name, the count of bytes and their SHA-256 in
// hex. "yeni a" for "a.json" gives ["a.json",6,"<64 hex digits>"]. The name goes in without JSON
// escaping, so it must hold no quote or backslash.
QByteArray tasima(const QString& ad, const QByteArray& bayt) {
    return "[\"" + ad.toUtf8() + "\"," + QByteArray::number(bayt.size()) + ",\"" +
           QCryptographicHash::hash(bayt, QCryptographicHash::Sha256).toHex() + "\"]";
}

// Takes the insides of the two arrays as ready JSON; an empty text makes an empty array. The
// result parses, so a journal built here is refused for what it says and not for its syntax.
void gunlukYaz(const QString& veri, const QByteArray& yerlestir, const QByteArray& sil) {
    dosyaYaz(veri + u"/toplu-yazma.gunluk"_s, "{\"yerlestir\":[" + yerlestir + "],\"sil\":[" + sil + "]}");
}

// Must stand above the table: objects of one source file are initialised in order, and the table
// copies this text when it is built.
const QString bicimDisi = u"izlenemez: Tevrine'nin yazdığı biçimde bir günlük değil"_s;

// Three groups: the journal itself is no regular file; the journal is readable but its entries are
// not plain names in the folder; the names are fine but the files on disk do not fit. In a reason,
// "%1" stands for the data folder, known only when the test runs.
const YabanciGunluk yabanciGunlukler[] = {
    {"bağlantı",
     [](const QString& veri, const QString& disari) {
         QFile::link(disari + u"/x.json"_s, veri + u"/toplu-yazma.gunluk"_s);
     },
     u"düzenli bir dosya değil, bir sembolik bağlantı"_s},
    {"boşa bağlantı",
     [](const QString& veri, const QString& disari) {
         // A check for existence follows the link and would report no journal at all, so the entry
         // itself has to be looked at.
         QFile::link(disari + u"/olmayan"_s, veri + u"/toplu-yazma.gunluk"_s);
     },
     u"düzenli bir dosya değil, bir sembolik bağlantı"_s},
    {"klasör", [](const QString& veri, const QString&) { QDir().mkpath(veri + u"/toplu-yazma.gunluk"_s); },
     u"düzenli bir dosya değil, bir klasör"_s},
    {"boru",
     [](const QString& veri, const QString&) {
         ::mkfifo(QFile::encodeName(veri + u"/toplu-yazma.gunluk"_s).constData(), 0600);
     },
     u"düzenli bir dosya değil, bir adlandırılmış boru (FIFO)"_s},
    {"mutlak yol",
     [](const QString& veri, const QString& disari) {
         gunlukYaz(veri, tasima(disari + u"/x.json"_s, "yeni x"), "");
     },
     bicimDisi},
    {"üst klasöre çıkan yol",
     [](const QString& veri, const QString&) {
         // Seen from "veri/okullar" the two steps up lead to the root, and so to the decoy
         // "disari/x.json".
         gunlukYaz(veri, tasima(u"../../disari/x.json"_s, "yeni x"), "");
     },
     bicimDisi},
    {"bağlı klasörden geçen yol",
     [](const QString& veri, const QString& disari) {
         // The name has no ".." and is not absolute, yet it leaves the folder through the link
         // "alt"; looking for those two signs alone would let it pass.
         QFile::link(disari, veri + u"/okullar/alt"_s);
         gunlukYaz(veri, tasima(u"alt/x.json"_s, "yeni x"), "");
     },
     bicimDisi},
    {"bağlı klasörden geçen silme",
     [](const QString& veri, const QString& disari) {
         QFile::link(disari, veri + u"/okullar/alt"_s);
         // Shortened as text this is "b.json" in the folder, but the system enters the link first
         // and then goes up from "disari", so it would reach another file.
         gunlukYaz(veri, "", "\"alt/../b.json\"");
     },
     bicimDisi},
    {"dışarıyı silme",
     [](const QString& veri, const QString& disari) {
         gunlukYaz(veri, "", "\"" + disari.toUtf8() + "/x.json\"");
     },
     bicimDisi},
    {"eski biçim",
     [](const QString& veri, const QString& disari) {
         const QByteArray x = (disari + u"/x.json"_s).toUtf8();
         // An entry of two paths in place of name, size and digest.
         gunlukYaz(veri, "[\"" + x + "\",\"" + x + "\"]", "");
     },
     bicimDisi},
    {"dışarıyı gösteren geçici dosya",
     [](const QString& veri, const QString& disari) {
         // The file behind the link holds the very bytes the journal describes, so size and digest
         // would match when read through it; only the kind of the entry gives it away.
         QFile::link(disari + u"/x.json.yeni"_s, veri + u"/okullar/a.json.yeni"_s);
         gunlukYaz(veri, tasima(u"a.json"_s, "yeni x"), "");
     },
     u"izlenemez: "_s + u"%1/okullar/a.json.yeni bir sembolik bağlantı"_s},
    {"dışarıyı gösteren hedef",
     [](const QString& veri, const QString& disari) {
         QFile::link(disari + u"/x.json"_s, veri + u"/okullar/b.json"_s);
         // The temporary file is right in kind, size and digest, which leaves the target as the
         // one ground for refusal.
         dosyaYaz(veri + u"/okullar/b.json.yeni"_s, "yeni x");
         gunlukYaz(veri, tasima(u"b.json"_s, "yeni x"), "");
     },
     u"izlenemez: "_s + u"%1/okullar/b.json bir sembolik bağlantı"_s},
    {"başka bayt taşıyan geçici dosya",
     [](const QString& veri, const QString&) {
         // "başka" takes 6 bytes in UTF-8, as many as "yeni a", so the size agrees and only the
         // digest tells them apart.
         dosyaYaz(veri + u"/okullar/a.json.yeni"_s, "başka");
         gunlukYaz(veri, tasima(u"a.json"_s, "yeni a"), "");
     },
     u"izlenemez: %1/okullar/a.json.yeni günlüğün yazdığı dosya değil"_s},
};

class YabanciGunlukler : public ::testing::TestWithParam<YabanciGunluk> {};

TEST_P(YabanciGunlukler, HicbirSeyeDokunulmazKullaniciyaSoylenirSonrakiTopluYazmaBekler) {
    QTemporaryDir kok;
    const QString veri = kok.filePath(u"veri"_s);
    const QString disari = kok.filePath(u"disari"_s);
    const QString okullar = veri + u"/okullar"_s;
    ASSERT_TRUE(QDir().mkpath(okullar));
    ASSERT_TRUE(QDir().mkpath(disari));
    dosyaYaz(okullar + u"/a.json"_s, "eski a");
    dosyaYaz(okullar + u"/c.json"_s, "eski c");
    dosyaYaz(disari + u"/x.json"_s, "dışarıdaki x");
    // Fits the size and digest in the journals that point outside, so a replay that followed them
    // would find all it needs and change "x.json".
    dosyaYaz(disari + u"/x.json.yeni"_s, "yeni x");
    dosyaYaz(disari + u"/b.json"_s, "dışarıdaki b");
    GetParam().kur(veri, disari);
    const QString gunluk = veri + u"/toplu-yazma.gunluk"_s;
    // Taken from the root, so it covers the data folder, the journal and the decoy folder
    // together.
    const QMap<QString, QByteArray> once = agacIzi(kok.path());

    // The data folder is also where changed files would be kept, so even a copy put aside would
    // alter the snapshot.
    const std::optional<QString> sorun = yarimKalaniTamamla(gunluk, okullar, veri).sorun;
    ASSERT_TRUE(sorun);
    EXPECT_TRUE(
        sorun->startsWith(u"Yarıda kalmış bir yedeğe dönme ya da dosyadan yükleme tamamlanamadı: "_s
                          u"günlüğü "_s +
                          gunluk + u' ' + QString(GetParam().neden).replace(u"%1"_s, veri) + u". "_s))
        << sorun->toStdString();
    EXPECT_TRUE(sorun->contains(u"\"Değişiklikten önceki hâle dön\" düğmesi"_s))
        << "a way out inside the program";
    EXPECT_EQ(agacIzi(kok.path()), once);

    try {
        // Nothing is wrong with this change itself: it would write "a.json" and delete "c.json",
        // and both would show in the snapshot if it went ahead.
        hepsiniAtomikYaz(okullar, {{{u"a.json"_s, "yeni a"}}, {u"c.json"_s}}, gunluk, veri);
        ADD_FAILURE() << "the change must wait for the journal";
    } catch (const HicbiriYazilmadi& hata) {
        EXPECT_EQ(hata.mesaj(), *sorun);
    }
    EXPECT_EQ(agacIzi(kok.path()), once);
}

// Tests are named by position, "durum0" for the first, because a test name may hold only ASCII
// letters, digits and underscores and the names in the table have spaces and Turkish letters.
INSTANTIATE_TEST_SUITE_P(Durumlar, YabanciGunlukler, ::testing::ValuesIn(yabanciGunlukler),
                         [](const auto& bilgi) { return "durum" + std::to_string(bilgi.index); });

// Only a regular file left by a write of the store goes: "<name>.json.yeni", with or without its
// "<name>.json" beside it.
TEST(ArtikGeciciler, YalnizcaDeponunBiraktigiGeciciDosyalarSilinir) {
    QTemporaryDir klasor;
    dosyaYaz(klasor.filePath(u"a.json"_s), "a");
    dosyaYaz(klasor.filePath(u"a.json.yeni"_s), "kesik");
    dosyaYaz(klasor.filePath(u"tek.json.yeni"_s), "yeni bir dosyanın kesik yazması");
    // The ending is compared with regard to case, so this one is not taken for the store's.
    dosyaYaz(klasor.filePath(u"A.JSON.YENI"_s), "kullanıcının");
    dosyaYaz(klasor.filePath(u"A.JSON"_s), "kullanıcının");
    dosyaYaz(klasor.filePath(u"notlar.yeni"_s), "kullanıcının");
    dosyaYaz(klasor.filePath(u"b.json"_s), "b");
    // A folder and, below, a link bear a fitting name but are no regular files, so both stay.
    ASSERT_TRUE(QDir().mkpath(klasor.filePath(u"b.json.yeni"_s)));
    dosyaYaz(klasor.filePath(u"c.json"_s), "c");
    ASSERT_TRUE(QFile::link(klasor.filePath(u"a.json"_s), klasor.filePath(u"c.json.yeni"_s)));
    artikGecicileriSil(klasor.path());
    EXPECT_EQ(klasordekiler(klasor.path()),
              (QStringList{u"A.JSON"_s, u"A.JSON.YENI"_s, u"a.json"_s, u"b.json"_s, u"b.json.yeni"_s,
                           u"c.json"_s, u"c.json.yeni"_s, u"notlar.yeni"_s}));
    // The link "c.json.yeni" leads to this file, so it would be the one to suffer from a deletion
    // or write that followed the link.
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
            // One wording for all three kinds, with the path as it was passed and not the one
            // behind the link.
            EXPECT_EQ(e.mesaj(), u"Dosya okunamadı: "_s + yol + u": düzenli bir dosya değil"_s);
        }
    }
}

// A sparse file of the size, which costs no disk.
void seyrekDosya(const QString& yol, qint64 boyut) {
    // Opening for writing empties the file, so each call starts anew and may also make it smaller.
    // A failed assertion returns from this helper only; the calling test goes on.
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    ASSERT_TRUE(dosya.resize(boyut));
}

// Reading costs many times a file's size: one too large is refused before it is read, with its size, in
// bytes where the two would read alike in megabytes.
TEST(BaytOku, CokBuyukDosyaOkunmadanReddedilirBoyutuSoylenir) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"buyuk.json"_s);
    // One byte over the limit, the closest case: in megabytes both numbers would read 32,0.
    seyrekDosya(yol, enBuyukOkunanDosya + 1);
    try {
        baytOku(yol);
        ADD_FAILURE();
    } catch (const VeriHatasi& e) {
        EXPECT_EQ(e.mesaj(),
                  u"Dosya okunamadı: "_s + yol +
                      u": dosya çok büyük (33.554.433 bayt); en çok 33.554.432 bayt olan bir dosya "
                      u"okunabilir"_s);
    }
    // 200 KB are 0,195 MB, so the size rounds to 83,2 MB, far enough from the limit to be told in
    // megabytes.
    const qint64 seksenUcMb = (qint64(83) << 20) + 200 * 1024;
    seyrekDosya(yol, seksenUcMb);
    try {
        metinOku(yol);
        ADD_FAILURE();
    } catch (const VeriHatasi& e) {
        EXPECT_TRUE(e.mesaj().contains(u"(83,2 MB)"_s)) << e.mesaj().toStdString();
    }
    EXPECT_EQ(QFileInfo(yol).size(), seksenUcMb);
    seyrekDosya(yol, enBuyukOkunanDosya);
    // The limit itself is still allowed; only a larger file is refused.
    EXPECT_EQ(baytOku(yol).size(), enBuyukOkunanDosya);
}

// Beside a file the user chose, a temporary file takes a name of its own: the user's "<file>.yeni" stays.
TEST(DisariYazma, KullanicininYeniDosyasinaDokunulmaz) {
    QTemporaryDir klasor;
    const QString hedef = klasor.filePath(u"okullar.tevrine"_s);
    dosyaYaz(hedef, "eski");
    dosyaYaz(hedef + u".yeni"_s, "kullanıcının");
    // atomikYaz would take "okullar.tevrine.yeni" for the rest of a cut write and delete it, so a
    // path the user chose needs this other call.
    disariYaz(hedef, "yeni");
    EXPECT_EQ(dosyaOku(hedef), "yeni");
    EXPECT_EQ(dosyaOku(hedef + u".yeni"_s), "kullanıcının");
    EXPECT_EQ(klasordekiler(klasor.path()), (QStringList{u"okullar.tevrine"_s, u"okullar.tevrine.yeni"_s}));
    ASSERT_TRUE(QFile::link(hedef, klasor.filePath(u"baglanti.tevrine"_s)));
    // Here a link is followed, as in atomikYaz and unlike kendiDosyasiniYaz: the user's link stays
    // and its target gets the bytes.
    disariYaz(klasor.filePath(u"baglanti.tevrine"_s), "bağlantıdan");
    EXPECT_EQ(dosyaOku(hedef), "bağlantıdan");
    EXPECT_TRUE(QFileInfo(klasor.filePath(u"baglanti.tevrine"_s)).isSymLink());
}

// The store's own files are never written through a link: the link gives way to a file, its target stays.
TEST(KendiDosyasi, BaglantininYerineDosyaYazilirHedefiDegismez) {
    QTemporaryDir klasor;
    const QString disari = klasor.filePath(u"disari"_s);
    dosyaYaz(disari, "dışarıdaki");
    // Once with a target that exists and once with none, since opening a link that leads nowhere
    // for writing can create its target.
    for (const QString& hedefi : {disari, klasor.filePath(u"olmayan"_s)}) {
        const QString yol = klasor.filePath(u"ayarlar.json"_s);
        // Clears what the pass before wrote, because QFile::link does not replace an existing
        // entry. On the first pass there is nothing to remove, so the result is not checked.
        QFile::remove(yol);
        ASSERT_TRUE(QFile::link(hedefi, yol));
        kendiDosyasiniYaz(yol, "{}");
        EXPECT_FALSE(QFileInfo(yol).isSymLink());
        EXPECT_EQ(dosyaOku(yol), "{}");
    }
    EXPECT_EQ(dosyaOku(disari), "dışarıdaki");
    EXPECT_FALSE(QFileInfo::exists(klasor.filePath(u"olmayan"_s)));
}

TEST(MetinOku, UtfSekizOlmayanDosyaOkunmaz) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"a.json"_s);
    // The first two bytes are a whole "ç" and 0xff occurs nowhere in UTF-8: one wrong byte refuses
    // the file, and no part of it is returned.
    dosyaYaz(yol, "\xc3\xa7\xff");
    EXPECT_THROW(metinOku(yol), VeriHatasi);
    dosyaYaz(yol, "\xc3\xa7");
    EXPECT_EQ(metinOku(yol), u"ç"_s);
    EXPECT_THROW(metinOku(klasor.filePath(u"yok"_s)), VeriHatasi);
}

// A file cut inside a character is no whole text, wherever the cut falls.
TEST(Utf8Metni, YarimKalanKarakterUtf8Sayilmaz) {
    // The first three stop after one byte of two, two of three and three of four; the last holds a
    // byte that is never valid. A decoder that works in pieces may hold back such an unfinished
    // end instead of reporting it, so the end needs a check of its own.
    for (const QByteArray& bayt : {QByteArray("ad \xc3"), QByteArray("ad \xe2\x82"),
                                   QByteArray("\xf0\x9f\x98"), QByteArray("ad \xff")}) {
        try {
            utf8Metni(bayt, u"okul.json"_s);
            ADD_FAILURE() << "read as text: " << bayt.toHex().constData();
        } catch (const VeriHatasi& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), u"Dosya UTF-8 metin değil: okul.json"_s);
        }
    }
    // The first case with its missing byte added, now accepted. The name serves the message only;
    // no such file exists here.
    EXPECT_EQ(utf8Metni(QByteArray("ad \xc3\xa7"), u"okul.json"_s), u"ad ç"_s);
}

}  // namespace
