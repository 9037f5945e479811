#include "screens/import/OffMainThread.h"

#include "engine/core/AppContext.h"
#include "engine/platform/MainThreadQueue.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

namespace tintora {

void OffMainThread::Run(std::function<void()> work, std::function<void()> then) {
    // The follow-up belongs to the context that asked; one ended meanwhile (the app quit, a
    // test finished) drops it.
    AppContext* asker = &AppContext::Current();
    QThreadPool::globalInstance()->start([asker, work = std::move(work), then = std::move(then)]() mutable {
        work();
        // The queue is the main thread's: hop there first, then queue the follow-up for a frame.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [asker, then = std::move(then)]() mutable {
                if (AppContext::HasCurrent() && &AppContext::Current() == asker)
                    MainThreadQueue::Post(std::move(then));
            },
            Qt::QueuedConnection);
    });
}

} // namespace tintora
