// One copy of the program per data folder.
#include "tek_kopya.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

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

    // Starts the program as the user would, over the same data folder.
    void ikinciyiBaslat(QProcess& ikinci) const {
        QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
        ortam.insert(QStringLiteral("XDG_DATA_HOME"), kok.path());
        ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        ikinci.setProcessEnvironment(ortam);
        ikinci.start(QStringLiteral(TEVRINE_PROGRAMI), {});
    }

    // The first copy answers from its event loop, so the wait must keep it running.
    static bool bitmesiniBekle(QProcess& ikinci) {
        const bool bitti = QTest::qWaitFor([&] { return ikinci.state() == QProcess::NotRunning; }, 10000);
        if (!bitti) ikinci.kill();
        return bitti;
    }

    QTemporaryDir kok;
};

TEST_F(TekKopyaTesti, IkinciKopyaIlkininPenceresiniOneGetirirHicbirSeyeDokunmadanBiter) {
    QMainWindow pencere;
    const std::unique_ptr<TekKopya> kopya = tekKopyaOl(pencere, veriKlasoru());
    ASSERT_TRUE(kopya);
    pencere.showMinimized();
    const QStringList once = klasordekiler(veriKlasoru());

    QProcess ikinci;
    ikinciyiBaslat(ikinci);
    ASSERT_TRUE(bitmesiniBekle(ikinci));
    EXPECT_EQ(ikinci.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ikinci.exitCode(), 0);
    EXPECT_TRUE(pencere.isVisible());
    EXPECT_FALSE(pencere.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(klasordekiler(veriKlasoru()), once);
}

// A start that refuses to open: the text of the box it shows, which is then closed.
QString kutuyuGosterenBaslangic(const QString& klasor) {
    QString gosterilen;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 10000));
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(kutu, nullptr);
        gosterilen = kutu->text();
        kutu->accept();
    });
    QMainWindow pencere;
    EXPECT_FALSE(tekKopyaOl(pencere, klasor));
    return gosterilen;
}

TEST_F(TekKopyaTesti, CevapVermeyenKopyaVarsaZatenAcikDenir) {
    ASSERT_TRUE(QDir().mkpath(veriKlasoru()));
    QLockFile baskasi(veriKlasoru() + QStringLiteral("/kilit"));
    ASSERT_TRUE(baskasi.tryLock(0));
    EXPECT_EQ(kutuyuGosterenBaslangic(veriKlasoru()), zatenAcikMetni);
    EXPECT_EQ(klasordekiler(veriKlasoru()), QStringList{QStringLiteral("kilit")});
}

// The lock file that a holder leaves behind when it is killed: the same file, naming a process that no
// longer runs.
void cokenKopyaninKilidiniBirak(const QString& yol) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(yol).absolutePath()));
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
    QFile kalan(yol);
    ASSERT_TRUE(kalan.open(QIODevice::WriteOnly));
    kalan.write(olu + icerik.mid(icerik.indexOf('\n')));
}

TEST_F(TekKopyaTesti, CokenKopyaninKilidiDevralinir) {
    const QString yol = veriKlasoru() + QStringLiteral("/kilit");
    ASSERT_NO_FATAL_FAILURE(cokenKopyaninKilidiniBirak(yol));

    TekKopya kopya(veriKlasoru());
    EXPECT_EQ(kopya.baslat(), TekKopya::Durum::ilk);
    QLockFile sonraki(yol);
    EXPECT_FALSE(sonraki.tryLock(0));
    EXPECT_EQ(sonraki.error(), QLockFile::LockFailedError);
}

// Root writes into a folder whatever its permissions; while this lives, the calling thread does not.
class YazmaYetkisiOlmadan {
public:
    YazmaYetkisiOlmadan() {
        if (geteuid() != 0) return;
        baslik_.version = _LINUX_CAPABILITY_VERSION_3;
        if (::syscall(SYS_capget, &baslik_, eski_) != 0) return;
        __user_cap_data_struct yeni[2] = {eski_[0], eski_[1]};
        for (const int yetki : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
            yeni[yetki / 32].effective &= ~(1U << (yetki % 32));
        birakildi_ = ::syscall(SYS_capset, &baslik_, yeni) == 0;
    }
    ~YazmaYetkisiOlmadan() {
        if (birakildi_) ::syscall(SYS_capset, &baslik_, eski_);
    }
    YazmaYetkisiOlmadan(const YazmaYetkisiOlmadan&) = delete;
    YazmaYetkisiOlmadan& operator=(const YazmaYetkisiOlmadan&) = delete;

    bool tamam() const { return geteuid() != 0 || birakildi_; }

private:
    __user_cap_header_struct baslik_{};
    __user_cap_data_struct eski_[2]{};
    bool birakildi_ = false;
};

// The lock of a crashed copy in a folder that can no longer be written (a read-only disk) cannot be taken
// over, and no copy runs: the user is told that the folder cannot be written, and which it is.
TEST_F(TekKopyaTesti, CokenKopyaninKilidiYazilamayanKlasordeKlasoruAdlandirir) {
    const QString yol = veriKlasoru() + QStringLiteral("/kilit");
    ASSERT_NO_FATAL_FAILURE(cokenKopyaninKilidiniBirak(yol));
    ASSERT_TRUE(QFile::setPermissions(veriKlasoru(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    const std::unique_ptr<void, std::function<void(void*)>> geriAl(this, [&](void*) {
        QFile::setPermissions(veriKlasoru(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    QString gosterilen;
    {
        const YazmaYetkisiOlmadan yetkisiz;
        ASSERT_TRUE(yetkisiz.tamam());
        gosterilen = kutuyuGosterenBaslangic(veriKlasoru());
    }
    EXPECT_NE(gosterilen, zatenAcikMetni);
    EXPECT_EQ(gosterilen, yazilamiyorMetni(veriKlasoru()));
    EXPECT_TRUE(gosterilen.contains(veriKlasoru()));
    EXPECT_EQ(klasordekiler(veriKlasoru()), QStringList{QStringLiteral("kilit")});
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

// A copy that could not make its lock (here the data folder's place is taken by a file) is the one that
// runs: a copy started later brings its window to the front and ends, whether it cannot make the lock
// either or it makes it, space having come back before the first copy tried again.
class KilitsizKopyaTesti : public TekKopyaTesti, public ::testing::WithParamInterface<bool> {};

TEST_P(KilitsizKopyaTesti, SonrakiKopyaOnuOneGetirirVeBiter) {
    const bool yerAcildi = GetParam();
    QFile engel(veriKlasoru());
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    QMainWindow pencere;
    const std::unique_ptr<TekKopya> kopya = tekKopyaOl(pencere, veriKlasoru());
    ASSERT_TRUE(kopya);
    ASSERT_FALSE(kopya->kilitli());
    pencere.showMinimized();
    const QString kilit = veriKlasoru() + QStringLiteral("/kilit");
    if (yerAcildi) {
        ASSERT_TRUE(QFile::remove(veriKlasoru()));
        ASSERT_TRUE(QDir().mkpath(veriKlasoru()));
    }

    QProcess ikinci;
    ikinciyiBaslat(ikinci);
    if (yerAcildi) {
        // Without the event loop the first copy cannot try again before the later one holds the lock;
        // the later one then waits for its answer.
        const QDeadlineTimer sure(30000);
        while (!QFile::exists(kilit) && !sure.hasExpired()) QThread::msleep(5);
        ASSERT_TRUE(QFile::exists(kilit));
    }
    ASSERT_TRUE(bitmesiniBekle(ikinci));
    EXPECT_EQ(ikinci.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ikinci.exitCode(), 0);
    EXPECT_FALSE(pencere.windowState() & Qt::WindowMinimized);
    if (yerAcildi) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return kopya->kilitli(); }, 4 * TekKopya::yenidenDenemeMs))
            << "the lock that the later copy gave back";
        EXPECT_EQ(klasordekiler(veriKlasoru()), QStringList{QStringLiteral("kilit")});
    }
}

INSTANTIATE_TEST_SUITE_P(YerYokken, KilitsizKopyaTesti, ::testing::Values(false, true));

// A copy that runs in a thread of its own with its own event loop, as another process would.
class AyriKopya : public QThread {
public:
    explicit AyriKopya(QString klasor) : klasor_(std::move(klasor)) {}
    ~AyriKopya() override {
        quit();
        wait();
    }

    // Starts it and waits until it has taken the folder or given up.
    TekKopya::Durum baslat() {
        start();
        hazir_.acquire();
        return durum_;
    }
    int oneGetirilen() const { return oneGetirilen_; }

protected:
    void run() override {
        TekKopya kopya(klasor_);
        QObject::connect(&kopya, &TekKopya::oneGetirIstendi, [this] { ++oneGetirilen_; });
        durum_ = kopya.baslat();
        hazir_.release();
        exec();
    }

private:
    QString klasor_;
    TekKopya::Durum durum_ = TekKopya::Durum::ulasilamadi;
    QSemaphore hazir_;
    std::atomic<int> oneGetirilen_{0};
};

// A copy that holds the lock but is slow to listen, as a copy started at the same moment is.
class YavasDinleyenKopya : public TekKopya {
public:
    using TekKopya::TekKopya;

protected:
    void adiAlmadanOnce() override { QThread::msleep(500); }
};

// Two copies started together: the later one finds the lock held by the first, which does not listen
// yet. It waits for that copy's answer and ends without a box.
TEST_F(TekKopyaTesti, BirlikteBaslayanKopyaIlkiDinleyinceOnuOneGetirir) {
    ASSERT_TRUE(QDir().mkpath(veriKlasoru()));
    std::atomic<int> oneGetirilen{0};
    QThread ilk;
    std::unique_ptr<YavasDinleyenKopya> ilkKopya;
    QObject::connect(&ilk, &QThread::started, [&] {
        ilkKopya = std::make_unique<YavasDinleyenKopya>(veriKlasoru());
        QObject::connect(ilkKopya.get(), &TekKopya::oneGetirIstendi, [&] { ++oneGetirilen; });
        ilkKopya->baslat();
    });
    QObject::connect(&ilk, &QThread::finished, [&] { ilkKopya.reset(); });
    ilk.start();
    const QString kilit = veriKlasoru() + QStringLiteral("/kilit");
    const QDeadlineTimer sure(10000);
    while (!QFile::exists(kilit) && !sure.hasExpired()) QThread::msleep(1);
    EXPECT_TRUE(QFile::exists(kilit));

    TekKopya sonraki(veriKlasoru());
    EXPECT_EQ(sonraki.baslat(), TekKopya::Durum::oneGetirildi);
    EXPECT_EQ(oneGetirilen.load(), 1);
    EXPECT_FALSE(sonraki.kilitli());
    ilk.quit();
    ilk.wait();
}

// A copy that could not make its lock, slow to bind its socket (a busy machine) while a later copy starts
// and listens, leaves that copy's socket alone: it brings that copy forward and ends, so that one copy
// runs, and the name stays the running copy's after the slow one has gone.
class GecDinleyenKopya : public TekKopya {
public:
    GecDinleyenKopya(const QString& klasor, std::function<void()> arada)
        : TekKopya(klasor), arada_(std::move(arada)) {}

protected:
    void adiAlmadanOnce() override { arada_(); }

private:
    std::function<void()> arada_;
};

TEST_F(TekKopyaTesti, GecDinleyenKilitsizKopyaSonrakininSoketiniSilmez) {
    QFile engel(veriKlasoru());
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    AyriKopya sonraki(veriKlasoru());
    std::optional<TekKopya::Durum> sonrakininDurumu;
    {
        GecDinleyenKopya yavas(veriKlasoru(), [&] { sonrakininDurumu = sonraki.baslat(); });
        EXPECT_EQ(yavas.baslat(), TekKopya::Durum::oneGetirildi) << "two copies would run on one folder";
        EXPECT_EQ(sonrakininDurumu, TekKopya::Durum::ilk);
        EXPECT_EQ(sonraki.oneGetirilen(), 1);
    }
    TekKopya ucuncu(veriKlasoru());
    EXPECT_EQ(ucuncu.baslat(), TekKopya::Durum::oneGetirildi);
    EXPECT_EQ(sonraki.oneGetirilen(), 2);
}

// The socket that a killed copy leaves in the temporary folder, which no copy answers on, is taken over.
TEST_F(TekKopyaTesti, CokenKopyaninSoketiDevralinir) {
    // A temporary folder of its own, where the copies' sockets are the only ones.
    QTemporaryDir gecici;
    ASSERT_TRUE(gecici.isValid());
    const std::optional<QByteArray> eskiTmp =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    const std::unique_ptr<void, std::function<void(void*)>> geriAl(&gecici, [&](void*) {
        if (eskiTmp)
            qputenv("TMPDIR", *eskiTmp);
        else
            qunsetenv("TMPDIR");
    });
    qputenv("TMPDIR", QFile::encodeName(gecici.path()));
    QFile engel(veriKlasoru());
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    QString soket;
    {
        AyriKopya onceki(veriKlasoru());
        ASSERT_EQ(onceki.baslat(), TekKopya::Durum::ilk);
        const QStringList soketler = klasordekiler(gecici.path());
        ASSERT_EQ(soketler.size(), 1);
        soket = gecici.filePath(soketler.front());
    }
    const QByteArray yol = QFile::encodeName(soket);
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    ASSERT_LT(size_t(yol.size()), sizeof(adres.sun_path));
    std::copy(yol.begin(), yol.end(), adres.sun_path);
    const int kalan = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(kalan, reinterpret_cast<sockaddr*>(&adres), sizeof(adres)), 0);
    ::close(kalan);

    {
        AyriKopya yeni(veriKlasoru());
        EXPECT_EQ(yeni.baslat(), TekKopya::Durum::ilk);
        TekKopya sonraki(veriKlasoru());
        EXPECT_EQ(sonraki.baslat(), TekKopya::Durum::oneGetirildi);
        EXPECT_EQ(yeni.oneGetirilen(), 1);
    }
    EXPECT_EQ(klasordekiler(gecici.path()), QStringList{}) << "the copy that ended leaves no socket";
}

// A copy that has closed its window and waits for its last writes, its own thread busy with them as the
// main thread is, until the test lets it end.
class KapananKopya : public QThread {
public:
    explicit KapananKopya(QString klasor) : klasor_(std::move(klasor)) {}
    ~KapananKopya() override {
        bitir();
        wait();
    }

    TekKopya::Durum baslat() {
        start();
        hazir_.acquire();
        return durum_;
    }
    void bitir() {
        if (!bitti_.exchange(true)) bitir_.release();
    }

protected:
    void run() override {
        TekKopya kopya(klasor_);
        durum_ = kopya.baslat();
        kopya.kapanmayaBasla();
        hazir_.release();
        bitir_.acquire();
    }

private:
    QString klasor_;
    TekKopya::Durum durum_ = TekKopya::Durum::ulasilamadi;
    QSemaphore hazir_;
    QSemaphore bitir_;
    std::atomic<bool> bitti_{false};
};

// A start while the copy that has the folder is closing says so while it waits, and opens once that copy
// has ended; or ends when the user gives up waiting, leaving the closing copy alone.
class KapanirkenBaslatmaTesti : public TekKopyaTesti, public ::testing::WithParamInterface<bool> {};

TEST_P(KapanirkenBaslatmaTesti, KapandigiSoylenirVeKapanincaAcilir) {
    const bool bekler = GetParam();
    KapananKopya kapanan(veriKlasoru());
    ASSERT_EQ(kapanan.baslat(), TekKopya::Durum::ilk);
    QString gosterilen;
    QString dugme;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 10000));
        auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(kutu, nullptr);
        gosterilen = kutu->text();
        dugme = kutu->buttons().front()->text();
        if (bekler)
            kapanan.bitir();
        else
            QTest::mouseClick(kutu->buttons().front(), Qt::LeftButton);
    });
    QMainWindow pencere;
    const std::unique_ptr<TekKopya> kopya = tekKopyaOl(pencere, veriKlasoru());

    EXPECT_EQ(gosterilen, kapaniyorMetni);
    EXPECT_EQ(dugme, QStringLiteral("Vazgeç"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QLockFile kilit(veriKlasoru() + QStringLiteral("/kilit"));
    EXPECT_FALSE(kilit.tryLock(0)) << "the folder is held by the one copy that runs";
    if (bekler) {
        ASSERT_TRUE(kopya);
        EXPECT_TRUE(kopya->kilitli());
        EXPECT_TRUE(kapanan.wait(10000));
    } else {
        EXPECT_FALSE(kopya);
        EXPECT_FALSE(kapanan.isFinished());
    }
}

INSTANTIATE_TEST_SUITE_P(Kullanici, KapanirkenBaslatmaTesti, ::testing::Values(true, false));

}  // namespace
