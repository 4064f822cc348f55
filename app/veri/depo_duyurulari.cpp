/*
 * Gathers file changes under a lock and hands them on in batches: `ekle` queues, `duyur` posts a
 * call of `bosalt` to the object's own thread, and `bosalt` emits what has gathered.
 */
#include "veri/depo_duyurulari.h"

#include <QMetaObject>
#include <QMutexLocker>
#include <QThread>

std::shared_ptr<DepoDuyurulari> DepoDuyurulari::yeni() {
    return std::shared_ptr<DepoDuyurulari>(new DepoDuyurulari, [](DepoDuyurulari* d) {
        if (d->thread() == QThread::currentThread())
            delete d;
        else
            d->deleteLater();
    });
}

void DepoDuyurulari::ekle(DosyaDegisimi degisim) {
    const QMutexLocker kilitli(&kilit_);
    bekleyenler_ << std::move(degisim);
}

void DepoDuyurulari::duyur() {
    {
        const QMutexLocker kilitli(&kilit_);
        // A call already posted will take the later changes too.
        if (bekleyenler_.isEmpty() || gonderildi_) return;
        gonderildi_ = true;
    }
    QMetaObject::invokeMethod(this, &DepoDuyurulari::bosalt, Qt::QueuedConnection);
}

void DepoDuyurulari::bosalt() {
    QList<DosyaDegisimi> degisimler;
    {
        const QMutexLocker kilitli(&kilit_);
        degisimler.swap(bekleyenler_);
        gonderildi_ = false;
    }
    // Emitted with the lock released: a slot calling `ekle` would otherwise deadlock on the
    // non-recursive mutex.
    if (!degisimler.isEmpty()) emit dosyalarDegisti(degisimler);
}
