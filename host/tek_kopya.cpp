#include "tek_kopya.h"

#include <signal.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QThread>
#include <cerrno>

namespace {

Q_LOGGING_CATEGORY(kopyaGunlugu, "tevrine.kopya")

const QByteArray istek = QByteArrayLiteral("one-getir\n");
const QByteArray cevap = QByteArrayLiteral("tamam\n");
const QByteArray kapaniyorCevabi = QByteArrayLiteral("kapaniyor\n");

constexpr int baglanmaSuresiMs = 1000;
// The first copy may still be busy with its own start before it reads the request.
constexpr int cevapSuresiMs = 5000;
// A socket left by a crashed copy is removed and the name tried again; another copy may take it meanwhile.
constexpr int adDenemesi = 3;
// How often a copy that holds the lock is asked again while it starts.
constexpr int tutanBeklemeMs = 50;

// Local sockets live in the temporary folder, where a path is too long for some systems: the name
// only stands for the data folder.
QString soketAdi(const QString& klasor) {
    const QByteArray ozet =
        QCryptographicHash::hash(QDir(klasor).absolutePath().toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("tevrine-") + QString::fromLatin1(ozet.toHex().left(32));
}

QByteArray soketYolu(const QString& ad) { return QFile::encodeName(QDir(QDir::tempPath()).filePath(ad)); }

// Until it takes the folder's name, the socket listens under a name of its own.
QString geciciAd(const QString& ad) {
    return ad + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate64(), 36);
}

}  // namespace

TekKopya::TekKopya(const QString& veriKlasoru, QObject* ebeveyn)
    : QObject(ebeveyn),
      klasor_(veriKlasoru),
      kilit_(veriKlasoru + QStringLiteral("/kilit")),
      sunucu_(new QLocalServer(this)) {
    // The lock is held for the whole run; only a holder that is gone makes it stale.
    kilit_.setStaleLockTime(0);
    sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
    deneme_.setInterval(yenidenDenemeMs);
    connect(&deneme_, &QTimer::timeout, this, &TekKopya::yenidenDene);
    // Answered in the server's thread, which is the answering thread once this copy closes.
    connect(sunucu_, &QLocalServer::newConnection, sunucu_, [this] { istekleriCevapla(); });
}

TekKopya::~TekKopya() {
    if (kilit_.isLocked()) kilit_.unlock();
    // The name goes while the socket still listens, so no other copy's socket can stand there yet.
    if (!adYolu_.isEmpty()) ::unlink(adYolu_.constData());
    // The server goes with the thread, and with it the connections of copies waiting for this one.
    cevapci_.quit();
    cevapci_.wait();
}

bool TekKopya::oncekiKapandiMi() const {
    return !kapanan_ || kapanan_->state() == QLocalSocket::UnconnectedState;
}

void TekKopya::kapanmayaBasla() {
    deneme_.stop();
    kapaniyor_ = true;
    if (!sunucu_->isListening()) return;
    sunucu_->setParent(nullptr);
    sunucu_->moveToThread(&cevapci_);
    connect(&cevapci_, &QThread::finished, sunucu_, &QObject::deleteLater);
    cevapci_.start();
}

TekKopya::Durum TekKopya::baslat() {
    kapanan_.reset();
    QDir().mkpath(klasor_);
    if (!kilit_.tryLock(0)) {
        if (kilit_.error() == QLockFile::LockFailedError) {
            const Durum durum = tutanaSor();
            if (durum != Durum::ilk) return durum;
        } else {
            // The store reports what it cannot do with the folder.
            qCDebug(kopyaGunlugu).noquote() << QStringLiteral("Veri klasörü kilitlenemedi: ") + klasor_;
        }
    }
    // A copy that could not make the lock may be running and listening. It is the one that runs, so a
    // lock just taken here is given back.
    std::optional<Durum> cevabi = digerineSor();
    if (!cevabi) cevabi = dinle();
    if (cevabi) {
        if (kilit_.isLocked()) kilit_.unlock();
        return *cevabi;
    }
    if (!kilit_.isLocked()) deneme_.start();
    return Durum::ilk;
}

// A copy started beside this one may hold the lock but not listen yet; ilk when the lock came free
// meanwhile and this copy holds it now.
TekKopya::Durum TekKopya::tutanaSor() {
    const QDeadlineTimer sure(cevapSuresiMs);
    for (;;) {
        if (const std::optional<Durum> cevabi = digerineSor()) return *cevabi;
        if (kilit_.tryLock(0)) return Durum::ilk;
        if (tutanYok() && !klasoreYazilabilir()) {
            qCDebug(kopyaGunlugu).noquote()
                << QStringLiteral("Kalan kilit kaldırılamadı, klasöre yazılamıyor: ") + klasor_;
            return Durum::yazilamiyor;
        }
        if (sure.hasExpired()) return Durum::ulasilamadi;
        QThread::msleep(tutanBeklemeMs);
    }
}

bool TekKopya::tutanYok() const {
    qint64 kimlik = 0;
    QString makine;
    QString uygulama;
    // A lock being written has no holder to read yet.
    if (!kilit_.getLockInfo(&kimlik, &makine, &uygulama) || kimlik <= 0) return false;
    if (!makine.isEmpty() && makine != QSysInfo::machineHostName()) return false;
    return ::kill(pid_t(kimlik), 0) != 0 && errno == ESRCH;
}

bool TekKopya::klasoreYazilabilir() const {
    QTemporaryFile deneme(klasor_ + QStringLiteral("/.yazma-denemesi-XXXXXX"));
    return deneme.open();
}

// A lock held by another copy is one that started while this one could not listen: that copy runs
// too, and this one goes on trying until it has ended.
void TekKopya::yenidenDene() {
    QDir().mkpath(klasor_);
    if (!kilit_.tryLock(0)) return;
    deneme_.stop();
    qCDebug(kopyaGunlugu).noquote() << QStringLiteral("Veri klasörü kilitlendi: ") + klasor_;
    if (!sunucu_->isListening()) dinle();
}

std::optional<TekKopya::Durum> TekKopya::dinle() {
    const QString ad = soketAdi(klasor_);
    const QString gecici = geciciAd(ad);
    // Listening puts a socket in place by a rename, over whatever is there; so it listens under a name
    // no one else has, and a link gives it the folder's name only where none stands.
    if (!sunucu_->listen(gecici)) {
        qCDebug(kopyaGunlugu).noquote() << QStringLiteral("Yerel soket açılamadı: ") + sunucu_->errorString();
        return std::nullopt;
    }
    adiAlmadanOnce();
    const QByteArray geciciYol = soketYolu(gecici);
    const QByteArray yol = soketYolu(ad);
    for (int deneme = 0; deneme < adDenemesi; ++deneme) {
        if (::link(geciciYol.constData(), yol.constData()) == 0) {
            ::unlink(geciciYol.constData());
            adYolu_ = yol;
            return std::nullopt;
        }
        if (errno != EEXIST) break;
        // A socket that a copy answers on stays that copy's; only one that no copy answers on is the
        // leftover of a crash.
        if (const std::optional<Durum> cevabi = digerineSor()) {
            sunucu_->close();
            return cevabi;
        }
        QLocalServer::removeServer(ad);
    }
    qCDebug(kopyaGunlugu).noquote() << QStringLiteral("Yerel soket adını alamadı: ") + ad;
    sunucu_->close();
    return std::nullopt;
}

void TekKopya::istekleriCevapla() {
    while (QLocalSocket* soket = sunucu_->nextPendingConnection()) {
        connect(soket, &QLocalSocket::disconnected, soket, &QObject::deleteLater);
        connect(soket, &QLocalSocket::readyRead, soket, [this, soket] {
            if (!soket->canReadLine()) return;
            if (soket->readLine() != istek) {
                soket->disconnectFromServer();
            } else if (kapaniyor_) {
                // The connection stays open until this copy has gone.
                soket->write(kapaniyorCevabi);
            } else {
                emit oneGetirIstendi();
                soket->write(cevap);
                soket->disconnectFromServer();
            }
        });
    }
}

std::optional<TekKopya::Durum> TekKopya::digerineSor() {
    auto soket = std::make_unique<QLocalSocket>();
    soket->connectToServer(soketAdi(klasor_));
    if (!soket->waitForConnected(baglanmaSuresiMs)) {
        // No socket, or one that a crashed copy left behind.
        const QLocalSocket::LocalSocketError hata = soket->error();
        if (hata == QLocalSocket::ServerNotFoundError || hata == QLocalSocket::ConnectionRefusedError)
            return std::nullopt;
        return Durum::ulasilamadi;
    }
    soket->write(istek);
    if (!soket->waitForBytesWritten(baglanmaSuresiMs)) return Durum::ulasilamadi;
    while (!soket->canReadLine()) {
        if (!soket->waitForReadyRead(cevapSuresiMs)) return Durum::ulasilamadi;
    }
    const QByteArray cevabi = soket->readLine();
    if (cevabi == cevap) return Durum::oneGetirildi;
    if (cevabi != kapaniyorCevabi) return Durum::ulasilamadi;
    connect(soket.get(), &QLocalSocket::disconnected, this, &TekKopya::oncekiKapandi);
    kapanan_ = std::move(soket);
    return Durum::kapaniyor;
}

const QString zatenAcikMetni =
    QStringLiteral("Tevrine bu bilgisayarda zaten açık. Açık olan Tevrine penceresine geçin.");
const QString kapaniyorMetni = QStringLiteral(
    "Açık olan Tevrine kapanıyor, son değişiklikler kaydediliyor. Kapanınca Tevrine kendiliğinden açılacak.");

QString yazilamiyorMetni(const QString& veriKlasoru) {
    return QStringLiteral(
               "Tevrine açılamadı: veri klasörüne yazılamıyor: %1\n\nKlasörün yazma iznini ve "
               "diskin salt okunur bağlanmadığını denetleyip Tevrine'yi yeniden açın.")
        .arg(QDir::toNativeSeparators(veriKlasoru));
}

namespace {

// Until the copy that was closing has ended; false when the user gave up waiting.
bool kapanmasiniBekle(TekKopya& kopya) {
    if (kopya.oncekiKapandiMi()) return true;
    QMessageBox kutu(QMessageBox::Information, QStringLiteral("Tevrine"), kapaniyorMetni,
                     QMessageBox::Cancel);
    kutu.button(QMessageBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    QObject::connect(&kopya, &TekKopya::oncekiKapandi, &kutu, [&kutu] { kutu.done(QDialog::Accepted); });
    return kutu.exec() == QDialog::Accepted;
}

}  // namespace

std::unique_ptr<TekKopya> tekKopyaOl(QMainWindow& pencere, const QString& veriKlasoru) {
    auto kopya = std::make_unique<TekKopya>(veriKlasoru);
    for (bool bekle = true; bekle;) {
        switch (kopya->baslat()) {
            case TekKopya::Durum::ilk:
                bekle = false;
                break;
            case TekKopya::Durum::oneGetirildi:
                return nullptr;
            case TekKopya::Durum::ulasilamadi:
                QMessageBox::information(nullptr, QStringLiteral("Tevrine"), zatenAcikMetni);
                return nullptr;
            case TekKopya::Durum::yazilamiyor:
                QMessageBox::warning(nullptr, QStringLiteral("Tevrine"), yazilamiyorMetni(veriKlasoru));
                return nullptr;
            case TekKopya::Durum::kapaniyor:
                if (!kapanmasiniBekle(*kopya)) return nullptr;
                break;
        }
    }
    QObject::connect(kopya.get(), &TekKopya::oneGetirIstendi, &pencere, [&pencere] {
        pencere.setWindowState((pencere.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        pencere.show();
        pencere.raise();
        pencere.activateWindow();
    });
    return kopya;
}
