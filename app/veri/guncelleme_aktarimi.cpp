#include "veri/guncelleme_aktarimi.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <set>

namespace {

// A status and headers arrived, and the failure, if any, is only the server's refusal (404, 500...)
// whose body is still the answer.
bool sunucuYaniti(const QNetworkReply& yanit) {
    if (!yanit.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return false;
    const int hata = yanit.error();
    return hata == QNetworkReply::NoError ||
           (hata >= QNetworkReply::ContentAccessDenied && hata <= QNetworkReply::UnknownContentError) ||
           (hata >= QNetworkReply::InternalServerError && hata <= QNetworkReply::UnknownServerError);
}

QString saniyeMetni(std::chrono::milliseconds sure) {
    return QString::number(static_cast<double>(sure.count()) / 1000.0, 'g', 3);
}

class Getirici;

// The fetches that have not answered yet, so that quitting can end them.
std::set<Getirici*>& acikGetiriciler() {
    static std::set<Getirici*> acik;
    return acik;
}

bool kesildi = false;

void hepsiniKes();

void cikistaKes() {
    static QPointer<QCoreApplication> bagliUygulama;
    QCoreApplication* uygulama = QCoreApplication::instance();
    if (!uygulama || uygulama == bagliUygulama) return;
    QObject::connect(uygulama, &QCoreApplication::aboutToQuit, uygulama, &hepsiniKes);
    bagliUygulama = uygulama;
}

// One fetch with its own client; it deletes itself, with the client, once it has answered.
class Getirici : public QObject {
public:
    Getirici(const QUrl& adres, AktarimCevabi cevap, const AktarimSinirlari& sinirlar)
        : cevap_(std::move(cevap)), sinirlar_(sinirlar) {
        acikGetiriciler().insert(this);
        cikistaKes();
        QNetworkRequest istek(adres);
        istek.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                           QNetworkRequest::NoLessSafeRedirectPolicy);
        // The client belongs to this fetch alone and goes with it.
        yanit_ = (new QNetworkAccessManager(this))->get(istek);
        // The body is read into memory: stop taking bytes from the socket just past the bound.
        yanit_->setReadBufferSize(sinirlar_.enBuyukGovde + 1);
        sureTut(baglantiSuresi_, sinirlar_.baglanti,
                QStringLiteral("Sunucuya %1 saniyede bağlanılamadı.").arg(saniyeMetni(sinirlar_.baglanti)));
        sureTut(yanitSuresi_, sinirlar_.yanit,
                QStringLiteral("Sunucu %1 saniyede yanıt vermedi.").arg(saniyeMetni(sinirlar_.yanit)));
        baglantiSuresi_.start();
        connect(yanit_, &QNetworkReply::requestSent, this, [this] {
            baglantiSuresi_.stop();
            if (!basliklarGeldi_) yanitSuresi_.start();
        });
        // A followed redirect is a new request, with time limits of its own.
        connect(yanit_, &QNetworkReply::redirected, this, [this] {
            basliklarGeldi_ = false;
            yanitSuresi_.stop();
            baglantiSuresi_.start();
        });
        connect(yanit_, &QNetworkReply::metaDataChanged, this, &Getirici::basliklar);
        connect(yanit_, &QNetworkReply::readyRead, this, &Getirici::govdeDenetle);
        connect(yanit_, &QNetworkReply::finished, this, &Getirici::bitti);
    }

    ~Getirici() override { acikGetiriciler().erase(this); }

    // Ends the fetch with no answer: nobody is left to take one.
    void kes() {
        yanit_->disconnect(this);
        yanit_->abort();
        delete this;
    }

private:
    void sureTut(QTimer& sayac, std::chrono::milliseconds sure, const QString& hata) {
        sayac.setSingleShot(true);
        sayac.setInterval(sure);
        connect(&sayac, &QTimer::timeout, this, [this, hata] { bitir({hata, 0, {}}); });
    }

    void basliklar() {
        if (!yanit_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return;
        basliklarGeldi_ = true;
        baglantiSuresi_.stop();
        yanitSuresi_.stop();
        bool sayi = false;
        const qint64 uzunluk = yanit_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&sayi);
        if (sayi && uzunluk > sinirlar_.enBuyukGovde) cokBuyuk();
    }

    void govdeDenetle() {
        if (yanit_->bytesAvailable() > sinirlar_.enBuyukGovde) cokBuyuk();
    }

    void cokBuyuk() { bitir({QStringLiteral("Yanıt %1 baytı aşıyor.").arg(sinirlar_.enBuyukGovde), 0, {}}); }

    void bitti() {
        if (!sunucuYaniti(*yanit_)) {
            bitir({yanit_->errorString(), 0, {}});
            return;
        }
        QByteArray govde = yanit_->readAll();
        if (govde.size() > sinirlar_.enBuyukGovde) {
            cokBuyuk();
            return;
        }
        bitir({std::nullopt, yanit_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
               std::move(govde)});
    }

    void bitir(const AktarimSonucu& sonuc) {
        if (cevaplandi_) return;
        cevaplandi_ = true;
        acikGetiriciler().erase(this);
        baglantiSuresi_.stop();
        yanitSuresi_.stop();
        // Closed forcibly: nothing of this connection is kept or reused.
        yanit_->disconnect(this);
        yanit_->abort();
        deleteLater();
        AktarimCevabi cevap = std::move(cevap_);
        cevap(sonuc);
    }

    QNetworkReply* yanit_ = nullptr;
    AktarimCevabi cevap_;
    AktarimSinirlari sinirlar_;
    QTimer baglantiSuresi_;
    QTimer yanitSuresi_;
    bool basliklarGeldi_ = false;
    bool cevaplandi_ = false;
};

void hepsiniKes() {
    const std::set<Getirici*> acik = acikGetiriciler();
    for (Getirici* getirici : acik) getirici->kes();
    kesildi = kesildi || !acik.empty();
}

}  // namespace

bool cikistaAktarimKesildi() { return kesildi; }

void agdanGetir(const QUrl& adres, AktarimCevabi cevap, const AktarimSinirlari& sinirlar) {
    new Getirici(adres, std::move(cevap), sinirlar);
}

GuncellemeAktarimi& guncellemeAktarimi() {
    static GuncellemeAktarimi aktarim = [](const QUrl& adres, AktarimCevabi cevap) {
        agdanGetir(adres, std::move(cevap));
    };
    return aktarim;
}
