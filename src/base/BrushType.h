#pragma once
// The painting tools, stored as their 32-bit number (saved record, brush list asset).

#include <cstdint>

namespace tintora {

enum class BrushType : std::int32_t {
    Eraser = 0,
    Bucket = 1,
    Brush = 2,
    Big_Brush = 3,
    Pencil = 4,
    Watercolor = 5,
    Airbrush = 6,
    Spray = 7,
    Pastel = 8,
    Splatter = 9,
    Marker = 10,
    Tech_Pen = 11,
    Ball_Pen = 12,
    Smudge = 13,
};

} // namespace tintora
