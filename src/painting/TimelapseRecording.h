#pragma once
// TimelapseRecording: how a painting was made, change by change, from a blank page — what a
// time-lapse replays. Strokes are kept at the level of their input (the points the pointer
// took, one a frame), so a replay runs them through the same brush code as the user's
// pointer did; points are in 1/PointsPerPixel of a paint-layer pixel, the grid the recorder
// snaps live input to, so stored points are exact. The picture's layout (the transforms from
// the paint layer's object up to the scene) is kept too and restored by the replay: brushes
// work in world units and draw their per-stamp randomness from world positions, so only the
// same layout paints the same stamps bit for bit.
//
// Events, in the order they happened:
//   Session  a later session on the saved painting began (its undo history was forgotten and
//            the paint went through the saved file)
//   Brush    the brush of the strokes that follow: `index` into `brushes`
//   Layout   the picture's layout from here on: `index` into `layouts`
//   Gaps     the region build's gap closing: `x` gap width, `y` speck size (pixels)
//   Down     stroke `slot` starts at (x, y); Move: it moves to (x, y)
//   Lift     stroke `slot` ends with its pointer lifted; Cut: cut off (no finger-up)
//   Undo, Redo  one step of the undo history
// Plain data; main thread only.

#include "engine/core/Transform.h"
#include "engine/paint/DecalBrushSettings.h"

#include <cstdint>
#include <vector>

namespace tintora {

enum class TimelapseEventKind : std::uint8_t {
    Session = 0,
    Brush = 1,
    Gaps = 2,
    Down = 3,
    Move = 4,
    Lift = 5,
    Cut = 6,
    Undo = 7,
    Redo = 8,
    Layout = 9,
};

struct TimelapseEvent {
    TimelapseEventKind kind = TimelapseEventKind::Session;
    std::uint8_t slot = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::uint32_t index = 0;

    bool operator==(const TimelapseEvent&) const = default;
};

struct TimelapseRecording {
    static constexpr int PointsPerPixel = 16;
    // Strokes painting at once are told apart by slot, 0 .. MaxSlots - 1.
    static constexpr int MaxSlots = 16;

    // Size of the paint layer the points refer to.
    int width = 0;
    int height = 0;
    std::vector<DecalBrushSettings> brushes;
    // Local transforms of the paint layer's object and its parents, the layer's own first.
    std::vector<std::vector<TransformData>> layouts;
    std::vector<TimelapseEvent> events;

    bool Empty() const { return events.empty(); }
    // Index of `brush` in `brushes`, appended when new.
    std::uint32_t IndexOf(const DecalBrushSettings& brush);
    std::uint32_t IndexOf(const std::vector<TransformData>& layout);
};

} // namespace tintora
