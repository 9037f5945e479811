#pragma once
// BrushAdjustments: the user's size and opacity of each brush, as factors of the brush's
// authored radius and opacity (1 = as authored, the default), kept in the preference store
// under "BrushSize.<type>" and "BrushOpacity.<type>" (the brush type's number), not in the
// saved record: they are how this device paints, not part of a painting. Values outside a
// control's range are clamped into it when read. Main thread only.

#include "base/BrushType.h"

namespace tintora {

class BrushAdjustments {
public:
    static constexpr float MinSize = 0.25f;
    static constexpr float MaxSize = 3.f;
    static constexpr float MinOpacity = 0.1f;
    static constexpr float MaxOpacity = 1.f;

    // The bucket fills a region whatever its radius: it has neither control. The eraser and
    // the smudge work at full strength: they have no opacity control.
    static bool HasSize(BrushType type);
    static bool HasOpacity(BrushType type);

    static float Size(BrushType type);
    static void SetSize(BrushType type, float factor);
    static float Opacity(BrushType type);
    static void SetOpacity(BrushType type, float factor);
};

} // namespace tintora
