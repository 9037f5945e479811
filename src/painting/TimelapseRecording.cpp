/*
 * Gives brush settings and layouts an index in the recording's tables by linear search, appending
 * what is not found. Entries are not removed or moved here, so an index already stored in an event
 * keeps its meaning.
 */
#include "painting/TimelapseRecording.h"

#include <algorithm>

namespace tintora {

std::uint32_t TimelapseRecording::IndexOf(const DecalBrushSettings& brush) {
    const auto it = std::find(brushes.begin(), brushes.end(), brush);
    if (it != brushes.end())
        return static_cast<std::uint32_t>(it - brushes.begin());
    brushes.push_back(brush);
    return static_cast<std::uint32_t>(brushes.size() - 1);
}

namespace {
// Exact float comparison: a layout that differs in the last bit may paint other stamps, so it
// needs an entry of its own.
bool Same(const TransformData& a, const TransformData& b) {
    return a.localPosition.x == b.localPosition.x && a.localPosition.y == b.localPosition.y &&
           a.localPosition.z == b.localPosition.z && a.localRotationZ == b.localRotationZ &&
           a.localScale.x == b.localScale.x && a.localScale.y == b.localScale.y &&
           a.localScale.z == b.localScale.z;
}
} // namespace

std::uint32_t TimelapseRecording::IndexOf(const std::vector<TransformData>& layout) {
    const auto it = std::find_if(layouts.begin(), layouts.end(), [&](const std::vector<TransformData>& l) {
        // With both ends given, lists of different length are unequal, so a short parent chain
        // does not match the start of a longer one.
        return std::equal(l.begin(), l.end(), layout.begin(), layout.end(), Same);
    });
    if (it != layouts.end())
        return static_cast<std::uint32_t>(it - layouts.begin());
    layouts.push_back(layout);
    return static_cast<std::uint32_t>(layouts.size() - 1);
}

} // namespace tintora
