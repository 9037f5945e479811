#pragma once
// PaintableSprite: the component on a picture's object that turns the pointer into strokes.
//
// Each frame, in LateUpdate — after every Update, so that a component that disables it
// during Update (two-finger navigation) stops it before it paints in that frame — it reads
// the mouse's left button (when no finger is down) and every touch. A
// pointer that is down over the picture (the local bounds of the object's layers) while
// the component is enabled and a brush is active starts a stroke; the stroke follows the
// pointer wherever it goes until the pointer is lifted. Along the way it stamps the active
// DecalBrush every StampDistance() world units along a smooth curve through the frames'
// pointer positions (StrokeSmoother: a fast circle of a few events is drawn round, not as
// a polygon, and no gap is left), adding one command per stamp to every PaintableTexture
// of the object. The curve between two positions needs the next one, so the stamps lag the
// pointer by one frame; the lift draws the rest, up to where the pointer was lifted.
//
// Each finger id (and the mouse) has one StrokeOwner for the component's life. A stroke
// raises PaintEvents::onBeginPainting with its owner before its first stamp, sets
// lastPaintingObject before each command, and, when the pointer is lifted, raises
// onFingerUp. All strokes that overlap in time form one undo step (PaintStateManager): each
// stroke holds a PaintStep from its first stamp until it ends, however it ends.
//
// A finger's stroke holds its first stamp back for TouchHoldFrames frames (the mouse's does
// not): a second finger landing a frame or two after the first starts a two-finger gesture,
// which disables this component, and the held stroke is then dropped without a dab, an
// undo step or any event. A stroke that outlives the hold, or a tap lifted inside it, paints
// the whole path its finger took, from where it landed.
//
// Disabled (or without an active brush) it starts no stroke, and disabling it ends the
// strokes in progress without a finger-up. A finger still down when it is enabled again
// starts a new stroke.
//
// A StrokeTap, when set, sees each raw input point (and may snap it) and every stroke that
// paints. Feed drives a stroke without the input system, through the same steps a pointer
// takes: a replay of recorded points paints what the pointer painted. Fed strokes use ids
// at or below ReplayId, are never held and are ended only by Feed or EndFed, not by a frame
// without that pointer. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/gfx/Camera.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintStep.h"
#include "engine/paint/StrokeOwner.h"
#include "engine/paint/StrokeSmoother.h"
#include "engine/paint/StrokeTap.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tintora {

class PaintableSprite : public Component {
public:
    // Maps the screen to the world; the scene's first active camera when unset.
    Ref<Camera> camera;
    // Paints with this brush when set and active; otherwise with DecalBrush::Active().
    Ref<DecalBrush> brush;

    // Ids of fed strokes: ReplayId, ReplayId - 1, ...
    static constexpr int ReplayId = -2;

    // Sees every stroke's input; none by default.
    std::shared_ptr<StrokeTap> tap;

    // Frames a finger's first stamp waits for a second finger (about 80 ms at 60 Hz).
    int touchHoldFrames = 5;

    // Strokes in progress, held ones included.
    int StrokeCount() const { return static_cast<int>(strokes.size()); }
    // The owner object of a finger id (StrokeOwner::MouseId for the mouse), made on demand.
    Ref<StrokeOwner> OwnerOf(int fingerId);

    // One step of the pointer `fingerId` at `world` (world units), as LateUpdate takes it for a
    // pointer that is down or was just lifted: starts a stroke over the picture, moves it, and
    // ends it when `lifted`. Does nothing without an active brush.
    void Feed(int fingerId, Vec2 world, bool lifted);
    // Ends the stroke of `fingerId` without a point: with finger-up when `lifted`.
    // Ends a fed stroke as a lifted or vanished pointer ends one: its curve drawn to the end.
    void EndFed(int fingerId, bool lifted);

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Stroke {
        Ref<StrokeOwner> owner;
        Vec2 lastStamp;
        // While held: where the finger has been, one point a frame, oldest first.
        std::vector<Vec2> heldPath;
        StrokeSmoother smoother;
        // Tells this stroke's stamps from others' (DecalCommand::strokeId).
        std::uint64_t serial = 0;
        // The stroke's undo step, open from its first stamp until the stroke leaves `strokes`
        // (empty while the stroke is held back).
        std::optional<PaintStep> step;
    };
    Ref<DecalBrush> CurrentBrush() const;
    bool IsOverPicture(Vec2 world) const;
    void Step(int fingerId, Vec2 world, bool lifted, DecalBrush& brush);
    void Begin(int fingerId, Vec2 world, DecalBrush& brush);
    void Start(Stroke& stroke, int fingerId, DecalBrush& brush);
    // The next pointer position of a started stroke: stamps the curve up to the one before.
    void MoveTo(Stroke& stroke, Vec2 world, DecalBrush& brush);
    // Stamps the curve's last piece, up to the last position.
    void Finish(Stroke& stroke, DecalBrush& brush);
    // Stamps along the straight line from the last stamp towards `world`.
    void StampTowards(Stroke& stroke, Vec2 world, DecalBrush& brush);
    // World units of one screen pixel, for the curve's resolution.
    float WorldPerPixel() const;
    void Stamp(const Stroke& stroke, Vec2 world, const Vec2* previous, DecalBrush& brush);
    void End(int fingerId, bool lifted);

    std::map<int, Ref<StrokeOwner>> owners;
    std::map<int, Stroke> strokes;
    Camera* strokeCamera = nullptr;
    std::uint64_t lastSerial = 0;
    // Scratch path of the curve, reused between frames.
    std::vector<Vec2> curve;
};

} // namespace tintora
