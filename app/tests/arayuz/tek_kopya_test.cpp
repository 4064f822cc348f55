// One copy of the program per data folder.
#include "veri/tek_kopya.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "uygulama.h"

namespace {

QStringList klasordekiler(const QString& klasor) {
    return QDir(klasor).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

class TekKopyaTesti : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kok.isValid()); }

    // Where the program keeps its data when XDG_DATA_HOME is the temporary folder.
    QString veriKlasoru() const { return kok.filePath(QStringLiteral("tevrine")); }

    QTemporaryDir kok;
};

TEST_F(TekKopyaTesti, IkinciKopyaIlkininPenceresiniOneGetirirHicbirSeyeDokunmadanBiter) {
    QMainWindow pencere;
    ASSERT_TRUE(tekKopyaOl(pencere, veriKlasoru()));
    pencere.showMinimized();
    const QStringList once = klasordekiler(veriKlasoru());

    QProcess ikinci;
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("XDG_DATA_HOME"), kok.path());
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ikinci.setProcessEnvironment(ortam);
    ikinci.start(QStringLiteral(TEVRINE_PROGRAMI), {});
    // The first copy answers from its event loop, so the wait must keep it running.
    const bool bitti = QTest::qWaitFor([&] { return ikinci.state() == QProcess::NotRunning; }, 10000);
    if (!bitti) ikinci.kill();
    ASSERT_TRUE(bitti);
    EXPECT_EQ(ikinci.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ikinci.exitCode(), 0);
    EXPECT_TRUE(pencere.isVisible());
    EXPECT_FALSE(pencere.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(klasordekiler(veriKlasoru()), once);
}

TEST_F(TekKopyaTesti, CevapVermeyenKopyaVarsaZatenAcikDenir) {
    ASSERT_TRUE(QDir().mkpath(veriKlasoru()));
    QLockFile baskasi(veriKlasoru() + QStringLiteral("/kilit"));
    ASSERT_TRUE(baskasi.tryLock(0));
    QString gosterilen;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000));
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(kutu, nullptr);
        gosterilen = kutu->text();
        kutu->accept();
    });
    QMainWindow pencere;
    EXPECT_FALSE(tekKopyaOl(pencere, veriKlasoru()));
    EXPECT_EQ(gosterilen, zatenAcikMetni);
    EXPECT_EQ(klasordekiler(veriKlasoru()), QStringList{QStringLiteral("kilit")});
}

TEST_F(TekKopyaTesti, CokenKopyaninKilidiDevralinir) {
    // The lock file that a holder leaves behind when it is killed: the same file, naming a process
    // that no longer runs.
    ASSERT_TRUE(QDir().mkpath(veriKlasoru()));
    const QString yol = veriKlasoru() + QStringLiteral("/kilit");
    QByteArray icerik;
    {
        QLockFile kilit(yol);
        ASSERT_TRUE(kilit.tryLock(0));
        QFile dosya(yol);
        ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
        icerik = dosya.readAll();
    }
    QProcess biten;
    biten.start(QStringLiteral("true"), {});
    ASSERT_TRUE(biten.waitForStarted());
    const QByteArray olu = QByteArray::number(biten.processId());
    ASSERT_TRUE(biten.waitForFinished());
    icerik = olu + icerik.mid(icerik.indexOf('\n'));
    QFile kalan(yol);
    ASSERT_TRUE(kalan.open(QIODevice::WriteOnly));
    kalan.write(icerik);
    kalan.close();

    TekKopya kopya(veriKlasoru());
    EXPECT_EQ(kopya.baslat(), TekKopya::Durum::ilk);
    QLockFile sonraki(yol);
    EXPECT_FALSE(sonraki.tryLock(0));
    EXPECT_EQ(sonraki.error(), QLockFile::LockFailedError);
}

// A lock that cannot be made at start (here the data folder's place is taken by a file) is taken as soon
// as it can be, so that a copy started later finds this one instead of saving over it.
TEST_F(TekKopyaTesti, AlinamayanKilitSonradanAlinir) {
    QFile engel(veriKlasoru());
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    TekKopya kopya(veriKlasoru());
    EXPECT_EQ(kopya.baslat(), TekKopya::Durum::ilk);
    EXPECT_FALSE(kopya.kilitli());

    ASSERT_TRUE(QFile::remove(veriKlasoru()));
    ASSERT_TRUE(QDir().mkpath(veriKlasoru()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return kopya.kilitli(); }, 4 * TekKopya::yenidenDenemeMs));
    QLockFile sonraki(veriKlasoru() + QStringLiteral("/kilit"));
    EXPECT_FALSE(sonraki.tryLock(0));
    EXPECT_EQ(sonraki.error(), QLockFile::LockFailedError) << "a later copy finds it held";
}

}  // namespace
