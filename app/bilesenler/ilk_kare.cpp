/*
 * Watches a widget through an event filter until its first paint event, then queues the callback
 * and removes itself. The watcher is the widget's child, so it dies with it.
 */
#include "bilesenler/ilk_kare.h"

#include <QEvent>

namespace {

class IlkKareBekcisi : public QObject {
public:
    IlkKareBekcisi(QWidget* w, std::function<void()> is) : QObject(w), is_(std::move(is)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* nesne, QEvent* olay) override {
        if (olay->type() != QEvent::Paint || !is_) return false;
        nesne->removeEventFilter(this);
        // Queued: the paint under way finishes first.
        QMetaObject::invokeMethod(nesne, std::move(is_), Qt::QueuedConnection);
        // A moved-from std::function has no specified content; clearing it makes the check above
        // dependable.
        is_ = nullptr;
        deleteLater();
        return false;
    }

private:
    std::function<void()> is_;
};

}  // namespace

void ilkKaredenSonra(QWidget* w, std::function<void()> is) { new IlkKareBekcisi(w, std::move(is)); }
