#pragma once
// Conversions between the engine's colours and Qt's, at the widget boundary.

#include "engine/gfx/Color.h"

#include <QColor>

namespace tintora {

inline QColor ToQColor(const Color& c) {
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

inline Color FromQColor(const QColor& c) {
    return {static_cast<float>(c.redF()), static_cast<float>(c.greenF()), static_cast<float>(c.blueF()),
            static_cast<float>(c.alphaF())};
}

} // namespace tintora
