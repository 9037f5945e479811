/*
 * Turns pointers into evenly spaced brush stamps on the layers of one object. LateUpdate gathers
 * the pointers, ends strokes that lost theirs and passes each point to Step, which Feed calls too.
 * A new stroke goes through Begin and, at once or after the hold, Start; from then on its points
 * pass through the smoother, and the resulting curve goes to StampTowards and Stamp. Whether a
 * stroke has its undo step tells a painting stroke from a held one. Finish has to run before End,
 * because End erases the stroke together with its smoother.
 */
#include "engine/paint/PaintableSprite.h"

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/paint/PaintEvents.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/paint/PaintableTexture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tintora {

namespace {
// A jump across the whole picture at a tiny spacing still ends in bounded work.
constexpr int MaxStampsPerMove = 4096;
// Segments up to this many screen pixels long are drawn as straight lines.
constexpr float StraightPixels = 4.f;

struct Pointer {
    int id;
    Vec2 screen;
    bool lifted;
};
} // namespace

Ref<StrokeOwner> PaintableSprite::OwnerOf(int fingerId) {
    auto& fingerOwner = owners[fingerId];
    if (!fingerOwner)
        fingerOwner = Ref<StrokeOwner>(std::make_shared<StrokeOwner>(fingerId));
    return fingerOwner;
}

Ref<DecalBrush> PaintableSprite::CurrentBrush() const {
    if (brush && brush->IsActiveAndEnabled())
        return brush;
    return DecalBrush::Active();
}

bool PaintableSprite::IsOverPicture(Vec2 world) const {
    // Layer bounds are in the object's local space, so the world point is brought there first.
    const Vec2 local = gameObject().LocalToWorld().Inverted().Map(world);
    for (const auto& layer : gameObject().GetComponents<PaintableTexture>()) {
        if (layer->LocalBounds().Contains(local))
            return true;
    }
    return false;
}

void PaintableSprite::LateUpdate() {
    Input& input = AppContext::Current().GetInput();
    std::vector<Pointer> pointers;
    for (const Touch& t : input.Touches())
        pointers.push_back(
            {t.fingerId, t.position, t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled});
    // The frame of the release counts too, so the mouse delivers one last point marked as lifted.
    // Without it the stroke would end in the loop below and miss its final position.
    if (input.TouchCount() == 0 &&
        (input.GetMouseButton(Input::LeftButton) || input.GetMouseButtonUp(Input::LeftButton)))
        pointers.push_back(
            {StrokeOwner::MouseId, input.MousePosition(), !input.GetMouseButton(Input::LeftButton)});

    const Ref<DecalBrush> active = CurrentBrush();
    Camera* cam = camera ? camera.Get() : AppContext::Current().GetScene().FindObjectOfType<Camera>().Get();
    strokeCamera = cam;

    // Strokes whose pointer is gone (touches replaced by the mouse or vice versa) end here.
    for (auto it = strokes.begin(); it != strokes.end();) {
        // The id is copied and the iterator moved on first, because End erases this entry; a
        // std::map keeps its other iterators valid.
        const int id = it->first;
        Stroke& stroke = it->second;
        ++it;
        if (id <= ReplayId)
            continue; // fed strokes have no pointer
        if (std::none_of(pointers.begin(), pointers.end(), [&](const Pointer& p) { return p.id == id; })) {
            // The smoother is begun only in Start, so a held stroke has no curve to finish.
            if (active && stroke.step)
                Finish(stroke, *active);
            End(id, true);
        }
    }

    if (!active || !cam) {
        // Each End erases the first entry, so the loop runs out. No Finish runs here: the curve's
        // undrawn last piece is dropped.
        while (!strokes.empty())
            End(strokes.begin()->first, false);
        return;
    }

    for (const Pointer& p : pointers) {
        Vec2 world = cam->ScreenToWorldPoint(p.screen);
        // Snapped before Step, so the held path, the smoother and the tap's Moved see the same
        // point.
        if (tap)
            world = tap->Snap(world);
        Step(p.id, world, p.lifted, *active);
    }
}

void PaintableSprite::Feed(int fingerId, Vec2 world, bool lifted) {
    // A fed stroke's curve is cut to the same screen pixels as a pointer's.
    strokeCamera = camera ? camera.Get() : AppContext::Current().GetScene().FindObjectOfType<Camera>().Get();
    if (const Ref<DecalBrush> active = CurrentBrush())
        Step(fingerId, world, lifted, *active);
}

void PaintableSprite::EndFed(int fingerId, bool lifted) {
    auto it = strokes.find(fingerId);
    if (it == strokes.end())
        return;
    // The brush is needed only to draw the rest of the curve; without one the stroke still ends.
    if (const Ref<DecalBrush> active = CurrentBrush(); active && it->second.step)
        Finish(it->second, *active);
    End(fingerId, lifted);
}

void PaintableSprite::Step(int fingerId, Vec2 world, bool lifted, DecalBrush& active) {
    auto it = strokes.find(fingerId);
    if (it == strokes.end()) {
        // The picture is tested only here, so a running stroke may leave it. A pointer pressed
        // outside starts its stroke on the first frame that finds it over the picture.
        if (!lifted && IsOverPicture(world))
            Begin(fingerId, world, active);
        return;
    }
    Stroke& stroke = it->second;
    if (!stroke.step) {
        stroke.heldPath.push_back(world);
        // Begin already stored the landing point, so with a hold of 5 the stroke starts at the
        // fourth point after it. A lift starts it at once.
        if (!lifted && static_cast<int>(stroke.heldPath.size()) < touchHoldFrames)
            return;
        // Start replays the held path, which already ends in this point, so MoveTo is not called
        // for it.
        Start(stroke, fingerId, active);
    } else {
        MoveTo(stroke, world, active);
        if (tap)
            tap->Moved(fingerId, world, active);
    }
    if (lifted) {
        Finish(stroke, active); // the curve's last segment, held back until the lift
        End(fingerId, true);
    }
}

void PaintableSprite::OnDisable() {
    while (!strokes.empty())
        End(strokes.begin()->first, false);
}

void PaintableSprite::Begin(int fingerId, Vec2 world, DecalBrush& active) {
    Stroke& stroke = strokes[fingerId];
    stroke.owner = OwnerOf(fingerId);
    stroke.lastStamp = world;
    stroke.heldPath = {world};
    // A hold of one frame is already met by the landing point.
    if (fingerId == StrokeOwner::MouseId || fingerId <= ReplayId || touchHoldFrames <= 1)
        Start(stroke, fingerId, active);
}

void PaintableSprite::Start(Stroke& stroke, int fingerId, DecalBrush& active) {
    // Opened before the first command, so that the first stamp falls into the stroke's step as
    // well.
    stroke.step.emplace();
    stroke.serial = ++lastSerial;
    const std::vector<Vec2> path = std::move(stroke.heldPath);
    stroke.heldPath.clear();
    if (tap)
        tap->Started(fingerId, path, active);
    stroke.lastStamp = path.front();
    PaintEvents& events = PaintEvents::Current();
    events.lastPaintingObject = stroke.owner;
    events.onBeginPainting.Raise(stroke.owner);
    Stamp(stroke, stroke.lastStamp, nullptr, active);
    // A slow stroke (events a few pixels apart, or closer than two stamps) is drawn straight
    // from event to event as it always was: the curve would move its stamps by a fraction of
    // a pixel. Longer segments follow the curve in pieces of two screen pixels, well within
    // the sag a stamp would notice.
    const float pixel = WorldPerPixel();
    // With stamps 3 units apart and 0.5 units per pixel, the values passed are max(3, 2) = 3 and
    // 1.
    stroke.smoother.Begin(stroke.lastStamp, std::max(active.StampDistance(), StraightPixels * pixel),
                          2.f * pixel);
    // Point 0 is the first stamp and has already begun the smoother.
    for (std::size_t i = 1; i < path.size(); ++i)
        MoveTo(stroke, path[i], active);
}

float PaintableSprite::WorldPerPixel() const {
    if (!strokeCamera)
        return 0.f;
    const Vec2 a = strokeCamera->ScreenToWorldPoint({0.f, 0.f}),
               b = strokeCamera->ScreenToWorldPoint({1.f, 0.f});
    return (b - a).Magnitude();
}

void PaintableSprite::MoveTo(Stroke& stroke, Vec2 world, DecalBrush& active) {
    // Emptied first, so points left from an earlier call cannot be stamped again.
    curve.clear();
    stroke.smoother.Add(world, curve);
    for (const Vec2& p : curve)
        StampTowards(stroke, p, active);
}

void PaintableSprite::Finish(Stroke& stroke, DecalBrush& active) {
    curve.clear();
    stroke.smoother.Finish(curve);
    for (const Vec2& p : curve)
        StampTowards(stroke, p, active);
}

void PaintableSprite::StampTowards(Stroke& stroke, Vec2 world, DecalBrush& active) {
    float step = active.StampDistance();
    // The negated comparison turns away NaN as well as zero and negative spacings, none of which
    // could serve as the divisor below.
    if (!(step > 0.f))
        return;
    const Vec2 from = stroke.lastStamp;
    const Vec2 delta = world - from;
    const float length = delta.Magnitude();
    // lastStamp stays where it is, so short moves add up until a full step is reached.
    if (length < step)
        return;
    // From x = 0 to x = 10 at spacing 4 the count is 2: stamps land at 4 and 8, and the next call
    // measures from 8.
    int count = static_cast<int>(length / step);
    // Past the cap the spacing is stretched so that the stamps still reach the target: 8192 units
    // at spacing 1 become 4096 stamps 2 units apart.
    if (count > MaxStampsPerMove) {
        count = MaxStampsPerMove;
        step = length / static_cast<float>(count);
    }
    const Vec2 dir = delta / length;
    for (int i = 1; i <= count; ++i) {
        const Vec2 previous = stroke.lastStamp;
        // Measured from the fixed start instead of the previous stamp, so rounding errors do not
        // add up.
        const Vec2 p = from + dir * (step * static_cast<float>(i));
        Stamp(stroke, p, &previous, active);
        stroke.lastStamp = p;
    }
}

void PaintableSprite::Stamp(const Stroke& stroke, Vec2 world, const Vec2* previous, DecalBrush& active) {
    PaintEvents& events = PaintEvents::Current();
    for (const auto& layer : gameObject().GetComponents<PaintableTexture>()) {
        // Each layer gets a fresh command: AddCommand takes it by non-const reference, and a
        // change made for one layer must not reach the next.
        DecalCommand command = active.CreateCommand(Vec3(world));
        command.strokeId = stroke.serial;
        if (previous) {
            command.hasPreviousPosition = true;
            command.previousPosition = Vec3(*previous);
        }
        events.lastPaintingObject = stroke.owner;
        layer->AddCommand(command);
    }
}

void PaintableSprite::End(int fingerId, bool lifted) {
    auto it = strokes.find(fingerId);
    if (it == strokes.end())
        return;
    // Both values are read before the erase destroys the stroke. The erase comes ahead of the
    // calls below, so code they run finds the stroke gone.
    const Ref<StrokeOwner> strokeOwner = it->second.owner;
    const bool strokeStarted = it->second.step.has_value();
    strokes.erase(it); // closes the stroke's step
    if (!strokeStarted)
        return; // held back: nothing was painted, nothing is told
    for (const auto& layer : gameObject().GetComponents<PaintableTexture>())
        layer->EndStroke();
    if (tap)
        tap->Ended(fingerId, lifted);
    if (lifted)
        PaintEvents::Current().onFingerUp.Raise(strokeOwner);
}

} // namespace tintora
