#pragma once
// TimelapseRecorder: keeps, in memory, every change made to the open painting — each stroke
// (bucket taps are strokes too) with the brush that painted it and the points its pointer
// took, the gap closing of the regions it was clipped to, and each undo and redo — as a
// TimelapseRecording the painting session writes beside the painting at every save.
//
// It is the paint layer's StrokeTap: raw points are snapped to the recording's grid of
// 1/PointsPerPixel layer pixel before the stroke uses them (invisible on screen), so the
// stored points are exactly what was painted. A session either starts from a blank page
// (StartBlank), continues a recording whose painting it has loaded (Continue), or cannot be
// recorded because the page holds paint no recording explains (Stop): then Usable() is false
// and nothing of it should be written. A brush texture without a resource path also ends
// the recording's use, since a replay could not load it. Main thread only.

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/StrokeTap.h"
#include "painting/TimelapseRecording.h"

#include <map>

namespace tintora {

class ColoringBookMasker;

class TimelapseRecorder : public StrokeTap {
public:
    // The layer whose pixels the points refer to, and the masker whose gap settings clip.
    Ref<PaintableTexture> layer;
    Ref<ColoringBookMasker> masker;

    void StartBlank();
    void Continue(TimelapseRecording previous);
    void Stop();
    bool Usable() const { return usable; }
    const TimelapseRecording& Recording() const { return recording; }

    void RecordUndo();
    void RecordRedo();

    Vec2 Snap(Vec2 world) override;
    void Started(int fingerId, const std::vector<Vec2>& path, const DecalBrush& brush) override;
    void Moved(int fingerId, Vec2 world, const DecalBrush& brush) override;
    void Ended(int fingerId, bool lifted) override;

    // The world-to-grid mapping of `layer` (grid units: 1/PointsPerPixel pixel) and back.
    static Affine2D WorldToGrid(const PaintableTexture& layer);
    // Local transforms of the layer's object and its parents, its own first.
    static std::vector<TransformData> LayoutOf(const PaintableTexture& layer);

private:
    void Reset();
    void Add(TimelapseEventKind kind, int slot, Vec2 world = {});
    void NoteBrush(const DecalBrush& brush);
    void NoteGaps();
    void NoteLayout();

    TimelapseRecording recording;
    bool usable = false;
    std::map<int, int> strokeSlots; // finger id to the slot of its stroke in progress
    std::int64_t lastBrush = -1;
    std::int64_t lastLayout = -1;
    std::int32_t lastGap = -1;
    std::int32_t lastSpeck = -1;
};

} // namespace tintora
