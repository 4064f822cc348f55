#include "uygulama.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMainWindow>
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
#include "tema/tema_modu.h"
#include "veri/bitince.h"
#include "veri/dosya_deposu.h"
#include "veri/guncelleme.h"
#include "veri/hata.h"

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

QString tevrineyiHazirla() {
    QCoreApplication::setApplicationName(QStringLiteral("tevrine"));
    turkceyiKur();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void tevrineyiKur(QMainWindow& pencere, const QString& veriKlasoru) {
    yaziTipleriniKaydet();
    uygulamayiKur(pencere, std::make_unique<DosyaDeposu>(veriKlasoru));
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
        bitince(depo.arkada<bool>([](DosyaDeposu& d) { return d.gunlukYedekle().has_value(); },
                                  DepoIsi::kesilebilir),
                baglam, [alinamadi](DepoSonucu<bool> sonuc) {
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
