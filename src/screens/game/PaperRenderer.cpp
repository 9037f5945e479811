/*
 * Fills the bounds in local units; the painter's transform, set beforehand, decides where they
 * land.
 */
#include "screens/game/PaperRenderer.h"

#include "engine/ui/QtColor.h"

#include <QPainter>

namespace tintora {

void PaperRenderer::Draw(QPainter& painter, float) {
    painter.fillRect(QRectF(bounds.x, bounds.y, bounds.width, bounds.height), ToQColor(color));
}

} // namespace tintora
