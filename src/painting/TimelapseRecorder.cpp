/*
 * Turns live brush strokes into the event list of a recording. Started gives a finger a slot and
 * notes layout, gaps and brush before the first point; Moved and Ended look that slot up again.
 * State events are added only when they differ from the last noted one. When a stroke cannot be
 * recorded, Stop discards everything and the other calls do nothing until StartBlank or Continue.
 */
#include "painting/TimelapseRecorder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintStateManager.h"
#include "painting/ColoringBookMasker.h"

#include <cmath>

namespace tintora {

// Layer pixels times PointsPerPixel, so whole grid numbers are fractions of a pixel and points can
// be stored as integers.
Affine2D TimelapseRecorder::WorldToGrid(const PaintableTexture& layer) {
    const float q = static_cast<float>(TimelapseRecording::PointsPerPixel);
    return Affine2D::TRS({0.f, 0.f}, 0.f, {q, q}) * layer.WorldToPixel();
}

// Ordered from the layer itself up to the root; moving any ancestor therefore gives a different
// layout.
std::vector<TransformData> TimelapseRecorder::LayoutOf(const PaintableTexture& layer) {
    std::vector<TransformData> chain;
    for (const GameObject* o = &layer.gameObject(); o; o = o->Parent())
        chain.push_back(o->transform());
    return chain;
}

// No table index is -1, so the next stroke notes its brush and layout afresh. Leaves `usable` to
// the caller.
void TimelapseRecorder::Reset() {
    recording = {};
    strokeSlots.clear();
    lastBrush = -1;
    lastLayout = -1;
    lastGap = lastSpeck = -1;
}

void TimelapseRecorder::StartBlank() {
    Reset();
    usable = true;
}

void TimelapseRecorder::Continue(TimelapseRecording previous) {
    Reset();
    recording = std::move(previous);
    recording.events.push_back({.kind = TimelapseEventKind::Session});
    usable = true;
}

void TimelapseRecorder::Stop() {
    Reset();
    usable = false;
}

// Call before the undo is carried out: afterwards CanUndo may already be false and the last step
// would be missed.
void TimelapseRecorder::RecordUndo() {
    if (usable && PaintStateManager::Current().CanUndo())
        recording.events.push_back({.kind = TimelapseEventKind::Undo});
}

void TimelapseRecorder::RecordRedo() {
    if (usable && PaintStateManager::Current().CanRedo())
        recording.events.push_back({.kind = TimelapseEventKind::Redo});
}

// Moves a point to the nearest grid point, the one Add rounds to, so painting with the result
// matches what is recorded.
Vec2 TimelapseRecorder::Snap(Vec2 world) {
    if (!usable || !layer)
        return world;
    const Affine2D toGrid = WorldToGrid(*layer);
    const Vec2 g = toGrid.Map(world);
    return toGrid.Inverted().Map({std::round(g.x), std::round(g.y)});
}

void TimelapseRecorder::Add(TimelapseEventKind kind, int slot, Vec2 world) {
    TimelapseEvent e{.kind = kind, .slot = static_cast<std::uint8_t>(slot)};
    if (kind == TimelapseEventKind::Down || kind == TimelapseEventKind::Move) {
        const Vec2 g = WorldToGrid(*layer).Map(world);
        e.x = static_cast<std::int32_t>(std::lround(g.x));
        e.y = static_cast<std::int32_t>(std::lround(g.y));
    }
    recording.events.push_back(e);
}

void TimelapseRecorder::NoteBrush(const DecalBrush& brush) {
    const DecalBrushSettings now = brush.Settings();
    // A texture in use without a path cannot be named in the settings, so the stroke could not be
    // reproduced from them.
    if ((brush.tileTexture && now.tileTexture.empty()) || (brush.shape && now.shape.empty())) {
        Log::Warning("A brush texture without a resource path was used: this painting gets no time-lapse");
        Stop();
        return;
    }
    const std::uint32_t index = recording.IndexOf(now);
    if (static_cast<std::int64_t>(index) == lastBrush)
        return;
    lastBrush = index;
    recording.events.push_back({.kind = TimelapseEventKind::Brush, .index = index});
}

void TimelapseRecorder::NoteLayout() {
    const std::uint32_t index = recording.IndexOf(LayoutOf(*layer));
    if (static_cast<std::int64_t>(index) == lastLayout)
        return;
    lastLayout = index;
    recording.events.push_back({.kind = TimelapseEventKind::Layout, .index = index});
}

void TimelapseRecorder::NoteGaps() {
    // Without a masker the gaps count as off.
    const GapSettings gaps = masker ? masker->BuiltGaps() : GapSettings::Off();
    if (gaps.gapWidth == lastGap && gaps.speckPixels == lastSpeck)
        return;
    lastGap = gaps.gapWidth;
    lastSpeck = gaps.speckPixels;
    recording.events.push_back({.kind = TimelapseEventKind::Gaps, .x = lastGap, .y = lastSpeck});
}

void TimelapseRecorder::Started(int fingerId, const std::vector<Vec2>& path, const DecalBrush& brush) {
    if (!usable || !layer || path.empty())
        return;
    int slot = 0;
    // Finds the lowest free slot: with 0 and 2 taken, the new stroke gets 1.
    while (slot < TimelapseRecording::MaxSlots &&
           std::any_of(strokeSlots.begin(), strokeSlots.end(),
                       [slot](const auto& s) { return s.second == slot; }))
        ++slot;
    if (slot == TimelapseRecording::MaxSlots) {
        Stop();
        return;
    }
    recording.width = layer->Width();
    recording.height = layer->Height();
    // These events must precede the Down they apply to.
    NoteLayout();
    NoteGaps();
    NoteBrush(brush);
    // NoteBrush may have stopped the recording and cleared the slots; going on would add a stroke
    // to an empty recording.
    if (!usable)
        return;
    strokeSlots[fingerId] = slot;
    Add(TimelapseEventKind::Down, slot, path.front());
    for (std::size_t i = 1; i < path.size(); ++i)
        Add(TimelapseEventKind::Move, slot, path[i]);
}

void TimelapseRecorder::Moved(int fingerId, Vec2 world, const DecalBrush& brush) {
    const auto it = strokeSlots.find(fingerId);
    // A finger whose stroke was not recorded from its start has no slot and is ignored.
    if (!usable || it == strokeSlots.end())
        return;
    NoteBrush(brush); // a brush that turns with the stroke changes its angle between points
    // Checked again because a Stop inside NoteBrush empties the map and leaves `it` dangling.
    if (usable)
        Add(TimelapseEventKind::Move, it->second, world);
}

void TimelapseRecorder::Ended(int fingerId, bool lifted) {
    const auto it = strokeSlots.find(fingerId);
    if (!usable || it == strokeSlots.end())
        return;
    Add(lifted ? TimelapseEventKind::Lift : TimelapseEventKind::Cut, it->second);
    // Frees the slot for the next stroke, after the end event has used its number.
    strokeSlots.erase(it);
}

} // namespace tintora
