/*
 * Scales the held image afresh on each repaint, so a resize needs no cached copy to be renewed.
 */
#include "screens/widgets/FittedImage.h"

#include <QPainter>

namespace tintora {

void FittedImage::SetImage(const QImage& value) {
    image = value;
    update();
}

void FittedImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (image.isNull())
        return;
    // A 200 x 100 image in a 100 x 100 widget becomes 100 x 50, drawn from y 25.
    const QSize fitted = image.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(target, image);
}

} // namespace tintora
