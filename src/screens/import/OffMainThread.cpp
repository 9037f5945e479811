#include "screens/import/OffMainThread.h"

#include "engine/core/AppContext.h"
#include "engine/platform/MainThreadQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

namespace tintora {

void OffMainThread::Run(std::function<void()> work, std::function<void()> then) {
    QThreadPool::globalInstance()->start([work = std::move(work), then = std::move(then)]() mutable {
        work();
        // The queue is the main thread's: hop there first, then queue the follow-up for a frame.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [then = std::move(then)]() mutable { MainThreadQueue::Post(std::move(then)); },
            Qt::QueuedConnection);
    });
}

} // namespace tintora
