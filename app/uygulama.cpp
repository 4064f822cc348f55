#include "uygulama.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QMessageBox>
#include <QSessionManager>
#include <QShortcut>
#include <QStandardPaths>
#include <QTranslator>
#include <QVBoxLayout>

#include "bilesenler/bildirim.h"
#include "bilesenler/geri_al_tuslari.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/ilk_kare.h"
#include "bilesenler/klavye.h"
#include "bilesenler/odak_halkasi.h"
#include "bilesenler/tanitim_katmani.h"
#include "bilesenler/zaman_olcegi.h"
#include "cikti/yazi_tipleri.h"
#include "ekranlar/ana_ekran.h"
#include "kapanis_bekcisi.h"
#include "tema.h"
#include "veri/dosya_deposu.h"
#include "veri/guncelleme.h"
#include "veri/hata.h"
#include "veri/tek_kopya.h"

namespace {

Q_LOGGING_CATEGORY(uygulamaGunlugu, "tevrine.uygulama")

void turkceyiKur() {
    const QLocale turkce(QLocale::Turkish, QLocale::Turkey);
    QLocale::setDefault(turkce);
    auto* ceviri = new QTranslator(qApp);
    if (ceviri->load(turkce, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(ceviri);
    else
        qCDebug(uygulamaGunlugu) << "Qt'nin Türkçe çevirisi bulunamadı.";
}

// The shipped fonts, so that the program looks the same where they are not installed.
void yaziTipleriniKaydet() {
    try {
        YaziTipleri::yukle();
    } catch (const VeriHatasi& hata) {
        qCDebug(uygulamaGunlugu).noquote() << hata.mesaj();
    }
}

}  // namespace

TevrineUygulamasi::TevrineUygulamasi(std::unique_ptr<DosyaDeposu> depo, QWidget* ebeveyn)
    : QWidget(ebeveyn), depo_(std::move(depo)), gezgin_(new Gezgin(this)), anaEkran_(nullptr) {
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(gezgin_);
    new GeriAlKisayollari(this);
    odakHalkasiniKur();
    enterTusunuKur();
    // The tour's layer lies above every page, dialog and notice of the navigator.
    new TanitimKatmani(gezgin_);
    anaEkran_ = new AnaEkran(*depo_);
    gezgin_->sayfaAc(anaEkran_);
}

void TevrineUygulamasi::kapanisiBekle(QWidget& pencere) {
    auto* bekci = new KapanisBekcisi(&pencere, anaEkran_->acikOkullar(), anaEkran_);
    // Ctrl+Q closes the window as its close button does, through the guard.
    auto* cik = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &pencere);
    cik->setContext(Qt::WindowShortcut);
    connect(cik, &QShortcut::activated, &pencere, [&pencere] { pencere.close(); });
    // Logging out asks first; the session waits while the question is shown.
    connect(
        qApp, &QGuiApplication::commitDataRequest, bekci,
        [bekci](QSessionManager& oturum) {
            if (!bekci->kapanabilir([&oturum] { return oturum.allowsInteraction(); })) oturum.cancel();
        },
        Qt::DirectConnection);
}

TevrineUygulamasi::~TevrineUygulamasi() {
    // The pages use the store until they are gone.
    delete gezgin_;
}

const QString zatenAcikMetni =
    QStringLiteral("Tevrine bu bilgisayarda zaten açık. Açık olan Tevrine penceresine geçin.");

std::unique_ptr<TekKopya> tevrineyiBaslat(QMainWindow& pencere) {
    QCoreApplication::setApplicationName(QStringLiteral("tevrine"));
    turkceyiKur();
    const QString veriKlasoru = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    std::unique_ptr<TekKopya> kopya = tekKopyaOl(pencere, veriKlasoru);
    if (!kopya) return nullptr;
    yaziTipleriniKaydet();
    uygulamayiKur(pencere, std::make_unique<DosyaDeposu>(veriKlasoru));
    return kopya;
}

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

void uygulamayiKur(QMainWindow& pencere, std::unique_ptr<DosyaDeposu> depo) {
    temaModu().ayarla(temaSecimiAyardan(depo->ayar(QStringLiteral("tema"))));
    new TemaIzleyici(&pencere, olcekli);
    auto* kok = new TevrineUygulamasi(std::move(depo), &pencere);
    pencere.setCentralWidget(kok);
    kok->kapanisiBekle(pencere);
    ilkKaredenSonra(kok, [kok] {
        acilisIsleri(kok->depo(), kok,
                     [kok](const QString& mesaj) { kok->anaEkran()->gunlukYedekAlinamadi(mesaj); });
    });
}

void acilisIsleri(DosyaDeposu& depo, QObject* baglam,
                  const std::function<void(const QString& mesaj)>& yedekAlinamadi) {
    const auto alinamadi = [yedekAlinamadi](const std::exception& hata) {
        // A user who is not told keeps working without any backup.
        const QString mesaj = QStringLiteral("Günlük yedek alınamadı: ") + hataMetni(hata);
        qCDebug(uygulamaGunlugu).noquote() << mesaj;
        yedekAlinamadi(mesaj);
    };
    // On the store's thread, after the school list's read, so the cards do not wait for it; the update
    // check follows the backup, which an update may need.
    try {
        depo.arkada<bool>([](DosyaDeposu& d) { return d.gunlukYedekle().has_value(); })
            .then(baglam, [alinamadi](DepoSonucu<bool> sonuc) {
                try {
                    std::move(sonuc).al();
                } catch (const std::exception& hata) {
                    alinamadi(hata);
                }
                guncellemeDenetle();
            });
    } catch (const std::exception& hata) {
        alinamadi(hata);
        guncellemeDenetle();
    }
}
