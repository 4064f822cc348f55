#pragma once

class QWidget;

// Turns a request to end the process (SIGTERM when the desktop session ends, SIGHUP, SIGINT) into a
// request to close `pencere`, which saves first and may ask; the process ends once the window closes.
// Once per process.
void sonlandirmadaKapat(QWidget& pencere);
