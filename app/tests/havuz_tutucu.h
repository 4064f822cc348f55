#pragma once

#include <QSemaphore>

#include "veri/dosya_deposu.h"

// How many HavuzTutucu hold the store's thread now: its jobs are not waited for then.
inline int havuzuTutanlar = 0;

// Holds the store's thread until it is let go, as one very large file would.
class HavuzTutucu {
public:
    HavuzTutucu() {
        ++havuzuTutanlar;
        depoIsParcacigi().start([this] {
            kilit_.acquire();
            cikti_.release();
        });
    }
    ~HavuzTutucu() { birak(); }
    // Lets the thread go and waits until the holding task has left, so the locks outlive it.
    void birak() {
        if (!tutuyor_) return;
        tutuyor_ = false;
        --havuzuTutanlar;
        kilit_.release();
        cikti_.acquire();
    }

private:
    bool tutuyor_ = true;
    QSemaphore kilit_;
    QSemaphore cikti_;
};
