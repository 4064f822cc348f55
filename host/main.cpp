#include <QApplication>

#include "main_window.h"
#include "uygulama.h"

int main(int argc, char** argv) {
    QApplication uygulama(argc, argv);
    MainWindow pencere;
    tevrineyiBaslat(pencere);
    pencere.show();
    return uygulama.exec();
}
