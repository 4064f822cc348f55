/*
 * Sets up the main window from the measures pencereOlcusu gives for the primary screen, then fills
 * the shared platformServisleri object, through which the Qt services are reached.
 */
#include "main_window.h"

#include <QGuiApplication>
#include <QScreen>

#include "pencere_olcusu.h"
#include "platform/platform.h"
#include "qt_servisleri.h"

MainWindow::MainWindow(QWidget* ebeveyn) : QMainWindow(ebeveyn) {
    std::optional<QRectF> alan;
    // Without a primary screen `alan` stays empty, and pencereOlcusu gets no area.
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) alan = QRectF(ekran->availableGeometry());
    const PencereOlcusu olcu = pencereOlcusu(alan);
    setGeometry(olcu.cerceve.toRect());
    setMinimumSize(olcu.enKucuk.toSize());
    setWindowTitle(olcu.baslik);
    RegisterGeneratedPlugins();
}

void RegisterGeneratedPlugins() {
    PlatformServisleri& servisler = platformServisleri();
    servisler.dosyaDiyaloglari = std::make_shared<QtDosyaDiyaloglari>();
    servisler.yazdirma = std::make_shared<QtYazdirmaServisi>();
    servisler.baglanti = std::make_shared<QtBaglantiServisi>();
}
