#include "veri/tek_kopya.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <QLoggingCategory>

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
}

TekKopya::Durum TekKopya::baslat() {
    QDir().mkpath(klasor_);
    if (kilit_.tryLock(0)) {
        dinle();
        return Durum::ilk;
    }
    if (kilit_.error() != QLockFile::LockFailedError) {
        // No lock can be had here now; the store reports what it cannot do with the folder.
        qCDebug(kopyaGunlugu).noquote() << QStringLiteral("Veri klasörü kilitlenemedi: ") + klasor_;
        deneme_.start();
        return Durum::ilk;
    }
    return digerineSor();
}

// A copy started meanwhile that holds the lock keeps it: it is the one that runs, so this one goes on
// trying until that copy has ended.
void TekKopya::yenidenDene() {
    QDir().mkpath(klasor_);
    if (!kilit_.tryLock(0)) return;
    deneme_.stop();
    qCDebug(kopyaGunlugu).noquote() << QStringLiteral("Veri klasörü kilitlendi: ") + klasor_;
    dinle();
}

void TekKopya::dinle() {
    const QString ad = soketAdi(klasor_);
    // We hold the lock, so a socket of that name is the leftover of a copy that crashed.
    if (!sunucu_.listen(ad) && QLocalServer::removeServer(ad)) sunucu_.listen(ad);
    if (!sunucu_.isListening()) {
        qCDebug(kopyaGunlugu).noquote() << QStringLiteral("Yerel soket açılamadı: ") + sunucu_.errorString();
        return;
    }
    connect(&sunucu_, &QLocalServer::newConnection, this, [this] {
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
    });
}

TekKopya::Durum TekKopya::digerineSor() const {
    QLocalSocket soket;
    soket.connectToServer(soketAdi(klasor_));
    if (!soket.waitForConnected(baglanmaSuresiMs)) return Durum::ulasilamadi;
    soket.write(istek);
    if (!soket.waitForBytesWritten(baglanmaSuresiMs)) return Durum::ulasilamadi;
    while (!soket.canReadLine()) {
        if (!soket.waitForReadyRead(cevapSuresiMs)) return Durum::ulasilamadi;
    }
    return soket.readLine() == cevap ? Durum::oneGetirildi : Durum::ulasilamadi;
}
