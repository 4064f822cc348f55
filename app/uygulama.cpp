#include "uygulama.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include "bilesenler/geri_al_tuslari.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/odak_halkasi.h"
#include "bilesenler/tanitim_katmani.h"
#include "cikti/yazi_tipleri.h"
#include "ekranlar/ana_ekran.h"
#include "tema.h"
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
    : QWidget(ebeveyn), depo_(std::move(depo)), gezgin_(new Gezgin(this)) {
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(gezgin_);
    new GeriAlKisayollari(this);
    odakHalkasiniKur();
    // The tour's layer lies above every page, dialog and notice of the navigator.
    new TanitimKatmani(gezgin_);
    gezgin_->sayfaAc(new AnaEkran(*depo_));
}

TevrineUygulamasi::~TevrineUygulamasi() {
    // The pages use the store until they are gone.
    delete gezgin_;
}

void tevrineyiBaslat(QMainWindow& pencere) {
    QCoreApplication::setApplicationName(QStringLiteral("tevrine"));
    turkceyiKur();
    yaziTipleriniKaydet();
    uygulamayiKur(pencere, std::make_unique<DosyaDeposu>(
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
}

void uygulamayiKur(QMainWindow& pencere, std::unique_ptr<DosyaDeposu> depo) {
    temaModu().ayarla(temaSecimiAyardan(depo->ayar(QStringLiteral("tema"))));
    new TemaIzleyici(&pencere);
    auto* kok = new TevrineUygulamasi(std::move(depo), &pencere);
    pencere.setCentralWidget(kok);
    QTimer::singleShot(0, kok, [kok = QPointer<TevrineUygulamasi>(kok)] {
        if (kok) acilisIsleri(kok->depo());
    });
}

void acilisIsleri(Yedekleyen& depo) {
    try {
        depo.gunlukYedekle();
    } catch (const std::exception& hata) {
        qCDebug(uygulamaGunlugu).noquote()
            << QStringLiteral("Günlük yedek alınamadı: ") + QString::fromUtf8(hata.what());
    }
    guncellemeDenetle();
}
