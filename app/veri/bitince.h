#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <utility>

// Hands the future's result to `is` on `baglam`'s thread once the future has finished, or never when
// `baglam` is gone by then; at once when it has finished already, as a continuation would. QFuture::then
// with a context object does not handle a context that dies first in this Qt: a debug build stops on it
// and a release build leaves the continuation behind.
template <typename T, typename Is>
void bitince(QFuture<T> gelecek, QObject* baglam, Is is) {
    if (gelecek.isFinished()) {
        is(gelecek.result());
        return;
    }
    auto* izleyici = new QFutureWatcher<T>(baglam);
    QObject::connect(izleyici, &QFutureWatcherBase::finished, baglam,
                     [izleyici, is = std::move(is)]() mutable {
                         izleyici->deleteLater();
                         is(izleyici->result());
                     });
    izleyici->setFuture(std::move(gelecek));
}
