#pragma once
// PointerArea: a transparent widget that reports the left button's press, moves while it
// is held (also outside the widget: Qt keeps the grab) and release, in the widget's own
// layout units with y up from its bottom-left corner. The pickers' drag surfaces.
// Main thread only.

#include "engine/core/Math.h"

#include <QWidget>
#include <functional>

namespace tintora {

class PointerArea : public QWidget {
    Q_OBJECT
public:
    using Handler = std::function<void(Vec2 units)>;

    explicit PointerArea(QWidget* parent = nullptr);

    Handler onPress;
    Handler onMove;
    Handler onRelease;
    // After every resize.
    std::function<void()> onResize;

    // Widget pixels (y down) to this widget's layout units (y up).
    Vec2 ToUnits(QPointF pixels) const;
    bool IsHeld() const { return held; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool held = false;
};

} // namespace tintora
