/*
 * Polls until the home screen stands without a popup, then sends the window one drag-enter and one
 * drop for the file named in the environment, and logs whether the drop was accepted.
 */
#include "app/TestDrop.h"

#include "engine/core/Log.h"
#include "framework/UIManager.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>

namespace tintora {

void TestDrop::Arm(QWidget& window) {
    const QString file = qEnvironmentVariable("TINTORA_TEST_DROP");
    if (file.isEmpty())
        return;
    // The window owns the timer, so closing the window early ends the polling too.
    auto* timer = new QTimer(&window);
    timer->setInterval(200);
    QObject::connect(timer, &QTimer::timeout, &window, [timer, file, target = QPointer<QWidget>(&window)] {
        if (!target || !UIManager::IsSpecificUIShown("HomeMenu") || UIManager::IsPopupShown())
            return;
        // Stopped before the events go out, so the drop is delivered once even if handling it runs
        // an event loop.
        timer->stop();
        timer->deleteLater();
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        Log::Info("Test drop of " + file.toStdString() + (drop.isAccepted() ? " taken" : " refused"));
    });
    timer->start();
}

} // namespace tintora
