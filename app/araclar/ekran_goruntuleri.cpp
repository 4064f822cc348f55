// ekran_goruntuleri DIR [SCENE...]: draws every shared component and dialog offscreen, in the light
// and the dark theme, into DIR/<scene>-acik.png and DIR/<scene>-koyu.png; with scene names, only the
// scenes whose names begin with one of them. Each scene builds a window of its own; a later screen adds
// its scenes to the scene file of its area, beside this one.
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPointer>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "araclar/ana_ekran_sahneleri.h"
#include "araclar/bilesen_sahneleri.h"
#include "araclar/cikti_sahneleri.h"
#include "araclar/nobet_sahneleri.h"
#include "araclar/okul_sahneleri.h"
#include "araclar/program_sahneleri.h"
#include "araclar/sahne.h"
#include "araclar/tanitim_sahneleri.h"
#include "araclar/yedek_sahneleri.h"
#include "bilesenler/gezgin.h"
#include "bilesenler/tanitim.h"
#include "ekranlar/ana_ekran.h"
#include "ekranlar/cikti_penceresi.h"
#include "tema/stil_sayfasi.h"
#include "veri/dagitim.h"
#include "veri/guncelleme.h"

namespace {

const QList<Sahne>& sahneler() {
    static const QList<Sahne> liste = bilesen_sahneleri::sahneler() + yedek_sahneleri::sahneler() +
                                      ana_ekran_sahneleri::sahneler() + okul_sahneleri::sahneler() +
                                      tanitim_sahneleri::sahneler() + cikti_sahneleri::sahneler() +
                                      program_sahneleri::sahneler() + nobet_sahneleri::sahneler();
    return liste;
}

bool ciz(const Sahne& sahne, bool koyu, const QDir& klasor) {
    temaUygula(koyu);
    auto pencere = std::make_unique<Gezgin>();
    pencere->resize(sahne.boyut);
    pencere->show();
    sahne.kur(*pencere);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    // A home screen reads its school files off the UI thread.
    for (const QPointer<AnaEkran> ana : pencere->findChildren<AnaEkran*>())
        while (ana && ana->okulListesi().yukleniyor())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    if (sahne.beklemeMs > 0) {
        QEventLoop dongu;
        QTimer::singleShot(sahne.beklemeMs, &dongu, &QEventLoop::quit);
        dongu.exec();
    }
    const QString yol =
        klasor.filePath(sahne.ad + (koyu ? QStringLiteral("-koyu.png") : QStringLiteral("-acik.png")));
    const bool kaydedildi = pencere->grab().save(yol);
    static const CiktiUretici gercekUretici = ciktiUretici();
    ciktiUretici() = gercekUretici;
    dagitimlariDurdur();  // a run that the scene started ends with its window
    Tanitim::tur().bitir();
    guncellemeDurumu().ayarla(std::nullopt);
    return kaydedildi;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    QTextStream hata(stderr);
    if (argc < 2) {
        hata << "kullanım: ekran_goruntuleri KLASÖR [SAHNE...]\n";
        return 2;
    }
    QStringList secilenler;
    for (int i = 2; i < argc; ++i) secilenler << QString::fromLocal8Bit(argv[i]);
    const auto secili = [&secilenler](const Sahne& sahne) {
        return secilenler.isEmpty() || std::any_of(secilenler.begin(), secilenler.end(),
                                                   [&](const QString& s) { return sahne.ad.startsWith(s); });
    };
    const QDir klasor(QString::fromLocal8Bit(argv[1]));
    if (!klasor.mkpath(QStringLiteral("."))) {
        hata << "Klasör oluşturulamadı: " << klasor.path() << '\n';
        return 1;
    }
    int hatali = 0;
    for (const bool koyu : {false, true})
        for (const Sahne& sahne : sahneler())
            if (secili(sahne) && !ciz(sahne, koyu, klasor)) {
                hata << "Kaydedilemedi: " << sahne.ad << '\n';
                ++hatali;
            }
    return hatali == 0 ? 0 : 1;
}
