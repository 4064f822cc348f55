#include "sonlandirma.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

namespace {

int isaretCifti[2] = {-1, -1};

// Only an async-signal-safe write here; the rest runs in the event loop.
void isaretGeldi(int) {
    const char bayt = 1;
    [[maybe_unused]] const ssize_t yazilan = ::write(isaretCifti[0], &bayt, 1);
}

}  // namespace

void sonlandirmadaKapat(QWidget& pencere) {
    if (isaretCifti[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, isaretCifti) != 0)
        return;
    auto* bildirici = new QSocketNotifier(isaretCifti[1], QSocketNotifier::Read, &pencere);
    // The connection ends with the window, so the window is always there when it fires.
    QObject::connect(bildirici, &QSocketNotifier::activated, &pencere, [&pencere] {
        char bayt;
        [[maybe_unused]] const ssize_t okunan = ::read(isaretCifti[1], &bayt, 1);
        pencere.close();
    });
    struct sigaction eylem {};
    eylem.sa_handler = isaretGeldi;
    sigemptyset(&eylem.sa_mask);
    eylem.sa_flags = SA_RESTART;
    for (const int isaret : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(isaret, &eylem, nullptr);
}
