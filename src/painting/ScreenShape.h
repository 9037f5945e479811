#pragma once
// ScreenShape: the on-screen rectangle that the colouring surface fits the picture into.
// The painting layer cannot see widgets, so the screen that owns the widget (and view
// navigation, which zooms and pans it) keeps these corners up to date. Positions are screen
// pixels with the origin at the bottom left and y up. Main thread only.

#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <array>

namespace tintora {

class ScreenShape : public Object {
public:
    static Ref<ScreenShape> Create(Rect screenRect = {});

    // Corners in the order bottom-left, top-left, top-right, bottom-right.
    std::array<Vec3, 4> corners{};

    void SetRect(Rect screenRect);
    Rect GetRect() const;
};

} // namespace tintora
