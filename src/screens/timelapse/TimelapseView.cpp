/*
 * Keeps the latest frame and repaints the whole widget from it: background first, then the picture
 * centred on top.
 */
#include "screens/timelapse/TimelapseView.h"

#include "engine/ui/QtColor.h"
#include "engine/ui/Theme.h"

#include <QPainter>

namespace tintora {

TimelapseView::TimelapseView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TimelapseView"));
    // The flag promises Qt that every pixel is painted here, so the background fill must come
    // before the early return.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TimelapseView::SetFrame(const QImage& image) {
    frame = image;
    update();
}

void TimelapseView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(Theme::Default().background));
    if (frame.isNull())
        return;
    QSizeF size = frame.size();
    // A 1000x1000 frame in a 1080x1920 widget becomes 1080x1080, drawn 420 down from the top.
    size.scale(QSizeF(width(), height()), Qt::KeepAspectRatio);
    const QRectF target((width() - size.width()) / 2.0, (height() - size.height()) / 2.0, size.width(),
                        size.height());
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, frame);
}

} // namespace tintora
