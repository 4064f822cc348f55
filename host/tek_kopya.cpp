#include "tek_kopya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMessageBox>

namespace {

Q_LOGGING_CATEGORY(kopyaGunlugu, "tevrine.kopya")

const QByteArray istek = QByteArrayLiteral("one-getir\n");
const QByteArray cevap = QByteArrayLiteral("tamam\n");

constexpr int baglanmaSuresiMs = 1000;
// The first copy may still be busy with its own start before it reads the request.
constexpr int cevapSuresiMs = 5000;

// Local sockets live in the temporary folder, where a path is too long for some systems: the name
// only stands for the data folder.
QString soketAdi(const QString& klasor) {
    const QByteArray ozet =
        QCryptographicHash::hash(QDir(klasor).absolutePath().toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("tevrine-") + QString::fromLatin1(ozet.toHex().left(32));
}

}  // namespace

TekKopya::TekKopya(const QString& veriKlasoru, QObject* ebeveyn)
    : QObject(ebeveyn), klasor_(veriKlasoru), kilit_(veriKlasoru + QStringLiteral("/kilit")) {
    // The lock is held for the whole run; only a holder that is gone makes it stale.
    kilit_.setStaleLockTime(0);
    sunucu_.setSocketOptions(QLocalServer::UserAccessOption);
    deneme_.setInterval(yenidenDenemeMs);
    connect(&deneme_, &QTimer::timeout, this, &TekKopya::yenidenDene);
    connect(&sunucu_, &QLocalServer::newConnection, this, &TekKopya::istekleriCevapla);
}

TekKopya::Durum TekKopya::baslat() {
    QDir().mkpath(klasor_);
    if (!kilit_.tryLock(0)) {
        if (kilit_.error() == QLockFile::LockFailedError) return digerineSor().value_or(Durum::ulasilamadi);
        // The store reports what it cannot do with the folder.
        qCDebug(kopyaGunlugu).noquote() << QStringLiteral("Veri klasörü kilitlenemedi: ") + klasor_;
    }
    // A copy that could not make the lock may be running and listening. It is the one that runs, so a
    // lock just taken here is given back.
    std::optional<Durum> cevabi = digerineSor();
    if (!cevabi) {
        sorduktanSonra();
        cevabi = dinle();
    }
    if (cevabi) {
        if (kilit_.isLocked()) kilit_.unlock();
        return *cevabi;
    }
    if (!kilit_.isLocked()) deneme_.start();
    return Durum::ilk;
}

// A lock held by another copy is one that started while this one could not listen: that copy runs
// too, and this one goes on trying until it has ended.
void TekKopya::yenidenDene() {
    QDir().mkpath(klasor_);
    if (!kilit_.tryLock(0)) return;
    deneme_.stop();
    qCDebug(kopyaGunlugu).noquote() << QStringLiteral("Veri klasörü kilitlendi: ") + klasor_;
    if (!sunucu_.isListening()) dinle();
}

std::optional<TekKopya::Durum> TekKopya::dinle() {
    const QString ad = soketAdi(klasor_);
    // Listening puts the socket in place by a rename, over whatever is there: a socket that a copy
    // answers on stays that copy's; only one that no copy answers on is the leftover of a crash.
    if (QFileInfo::exists(QDir(QDir::tempPath()).filePath(ad))) {
        if (const std::optional<Durum> cevabi = digerineSor()) return cevabi;
        QLocalServer::removeServer(ad);
    }
    if (!sunucu_.listen(ad))
        qCDebug(kopyaGunlugu).noquote() << QStringLiteral("Yerel soket açılamadı: ") + sunucu_.errorString();
    return std::nullopt;
}

void TekKopya::istekleriCevapla() {
    while (QLocalSocket* soket = sunucu_.nextPendingConnection()) {
        connect(soket, &QLocalSocket::disconnected, soket, &QObject::deleteLater);
        connect(soket, &QLocalSocket::readyRead, this, [this, soket] {
            if (!soket->canReadLine()) return;
            if (soket->readLine() == istek) {
                emit oneGetirIstendi();
                soket->write(cevap);
            }
            soket->disconnectFromServer();
        });
    }
}

std::optional<TekKopya::Durum> TekKopya::digerineSor() const {
    QLocalSocket soket;
    soket.connectToServer(soketAdi(klasor_));
    if (!soket.waitForConnected(baglanmaSuresiMs)) {
        // No socket, or one that a crashed copy left behind.
        const QLocalSocket::LocalSocketError hata = soket.error();
        if (hata == QLocalSocket::ServerNotFoundError || hata == QLocalSocket::ConnectionRefusedError)
            return std::nullopt;
        return Durum::ulasilamadi;
    }
    soket.write(istek);
    if (!soket.waitForBytesWritten(baglanmaSuresiMs)) return Durum::ulasilamadi;
    while (!soket.canReadLine()) {
        if (!soket.waitForReadyRead(cevapSuresiMs)) return Durum::ulasilamadi;
    }
    return soket.readLine() == cevap ? Durum::oneGetirildi : Durum::ulasilamadi;
}

const QString zatenAcikMetni =
    QStringLiteral("Tevrine bu bilgisayarda zaten açık. Açık olan Tevrine penceresine geçin.");

std::unique_ptr<TekKopya> tekKopyaOl(QMainWindow& pencere, const QString& veriKlasoru) {
    auto kopya = std::make_unique<TekKopya>(veriKlasoru);
    switch (kopya->baslat()) {
        case TekKopya::Durum::ilk:
            break;
        case TekKopya::Durum::oneGetirildi:
            return nullptr;
        case TekKopya::Durum::ulasilamadi:
            QMessageBox::information(nullptr, QStringLiteral("Tevrine"), zatenAcikMetni);
            return nullptr;
    }
    QObject::connect(kopya.get(), &TekKopya::oneGetirIstendi, &pencere, [&pencere] {
        pencere.setWindowState((pencere.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        pencere.show();
        pencere.raise();
        pencere.activateWindow();
    });
    return kopya;
}
