#pragma once

#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <memory>

#include "veri/dosya_surumu.h"

// A school file that a job of the store replaced, made or deleted, and who wrote it: the edit state of
// that number (OkulDurumu::kopyaNo), or 0 for anything else (a restore, an import, a journal finished,
// a new, copied or deleted school).
struct DosyaDegisimi {
    QString kok;
    DosyaSurumu surum;
    quint64 yazan = 0;
    bool operator==(const DosyaDegisimi&) const = default;
};

// The one place where every copy of a school in memory hears what the store did to its file. The store's
// thread adds each change as it makes it; once the job ends they reach the main thread in one queued call,
// in the order they were made and before the job's own result. Whoever acts on a job's result there may
// take them at once (bosalt), so that no copy is written before it has heard.
class DepoDuyurulari : public QObject {
    Q_OBJECT
public:
    // Deleted on the thread it was made on, whichever thread lets it go last.
    static std::shared_ptr<DepoDuyurulari> yeni();

    // Any thread.
    void ekle(DosyaDegisimi degisim);
    // Any thread: the changes added so far go to the main thread.
    void duyur();
    // Main thread: emits the changes not yet heard, if any.
    void bosalt();

signals:
    void dosyalarDegisti(const QList<DosyaDegisimi>& degisimler);

private:
    DepoDuyurulari() = default;

    QMutex kilit_;
    QList<DosyaDegisimi> bekleyenler_;
    bool gonderildi_ = false;
};
