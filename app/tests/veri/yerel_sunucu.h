#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <memory>

// A certificate for 127.0.0.1 that signs itself and is valid from 2000 to 2999. Only the tests
// trust it, and only while they ask to.
inline const QByteArray yerelSertifika = R"(-----BEGIN CERTIFICATE-----
MIIBoDCCAUWgAwIBAgIUKK7Ji/ZOHc9loHHQWRbt3qST+eswCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTAwMDEwMTAwMDAwMFoYDzI5OTkxMjMx
MDAwMDAwWjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQ4czMKHXl0BY1zoN6wZKu6khnLhPjmTqjgDhO5bRmXp2fBc1AlwLTu
ZG72XWE+NVnmHEO2+ViBAaglldehZmu0o3MwcTAaBgNVHREEEzARhwR/AAABggls
b2NhbGhvc3QwDwYDVR0TAQH/BAUwAwEB/zAOBgNVHQ8BAf8EBAMCAoQwEwYDVR0l
BAwwCgYIKwYBBQUHAwEwHQYDVR0OBBYEFOqxvCo1x4T3P/thFq/AXnQ1vNC1MAoG
CCqGSM49BAMCA0kAMEYCIQD6V1TRv7yjTftbXmoJ6bc0MrdYRVaRy/2EqB+CK8YS
IgIhAMH9Bi5dp8vmCl9xo3lmRsmiXfnn/PCqAIMxn2v5XguX
-----END CERTIFICATE-----
)";

inline const QByteArray yerelAnahtar = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgMVsiBuesMQ9MSgev
7WLLsduvrUyGop9euIVu24ftmPShRANCAAQ4czMKHXl0BY1zoN6wZKu6khnLhPjm
TqjgDhO5bRmXp2fBc1AlwLTuZG72XWE+NVnmHEO2+ViBAaglldehZmu0
-----END PRIVATE KEY-----
)";

// An HTTP or HTTPS server on 127.0.0.1 that answers every request with the same raw bytes, or stays
// silent when `yanit` is empty. It keeps the requests it got and counts the connections that the
// client closed.
class YerelSunucu {
public:
    enum class Tur { http, https };

    explicit YerelSunucu(Tur tur, QByteArray yanit = {}) : tur_(tur), yanit_(std::move(yanit)) {
        if (tur == Tur::https) {
            auto* tls = new QSslServer;
            QSslConfiguration ayar = QSslConfiguration::defaultConfiguration();
            ayar.setLocalCertificate(QSslCertificate(yerelSertifika));
            ayar.setPrivateKey(QSslKey(yerelAnahtar, QSsl::Ec));
            ayar.setPeerVerifyMode(QSslSocket::VerifyNone);
            tls->setSslConfiguration(ayar);
            sunucu_.reset(tls);
        } else {
            sunucu_ = std::make_unique<QTcpServer>();
        }
        QObject::connect(sunucu_.get(), &QTcpServer::pendingConnectionAvailable, sunucu_.get(), [this] {
            while (QTcpSocket* soket = sunucu_->nextPendingConnection()) karsila(soket);
        });
        sunucu_->listen(QHostAddress::LocalHost);
    }

    QUrl adres(const QString& yol = QStringLiteral("/surum")) const {
        QUrl url;
        url.setScheme(tur_ == Tur::https ? QStringLiteral("https") : QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(sunucu_->serverPort());
        url.setPath(yol);
        return url;
    }

    const QList<QByteArray>& istekler() const { return istekler_; }
    int kapananlar() const { return kapananlar_; }

private:
    void karsila(QTcpSocket* soket) {
        auto gelen = std::make_shared<QByteArray>();
        QObject::connect(soket, &QTcpSocket::disconnected, soket, [this, soket] {
            ++kapananlar_;
            soket->deleteLater();
        });
        QObject::connect(soket, &QTcpSocket::readyRead, soket, [this, soket, gelen] {
            gelen->append(soket->readAll());
            if (!gelen->contains("\r\n\r\n")) return;
            istekler_.append(*gelen);
            gelen->clear();
            if (!yanit_.isEmpty()) soket->write(yanit_);
        });
    }

    Tur tur_;
    QByteArray yanit_;
    QList<QByteArray> istekler_;
    int kapananlar_ = 0;
    std::unique_ptr<QTcpServer> sunucu_;  // last, so its sockets go before what they report to
};

// A raw HTTP/1.1 response that keeps its connection open.
inline QByteArray httpYaniti(int durum, const QByteArray& govde, const QByteArray& ekBasliklar = {}) {
    return "HTTP/1.1 " + QByteArray::number(durum) +
           " Durum\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(govde.size()) +
           "\r\n" + ekBasliklar + "\r\n" + govde;
}
