/*
 * Plays a recording into the scene one event at a time: the constructor puts the plain brush on
 * the sprite, and Step takes the event at `next` and applies it. Brush, Layout and Gaps events
 * leave state behind that the following strokes are painted with, so events must run in order from
 * the first. The scene and the recording are held by reference and must outlive the replayer.
 */
#include "painting/TimelapseReplayer.h"

#include "engine/core/GameObject.h"
#include "engine/paint/PaintStateManager.h"
#include "painting/TimelapseRecorder.h"

namespace tintora {

TimelapseReplayer::TimelapseReplayer(PaintingScene& s, const TimelapseRecording& r) : scene(s), recording(r) {
    // A scene that is not ready is left untouched. Step does not ask again, so the caller must
    // check Ready before replaying.
    if (!Ready())
        return;
    scene.paintableSprite->brush = scene.defaultBrush;
    scene.paintableSprite->SetEnabled(true);
    scene.masker->CheckMask();
}

bool TimelapseReplayer::Ready(std::string* why) const {
    auto fail = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!scene.paintableTexture || !scene.paintableSprite || !scene.defaultBrush || !scene.masker)
        return fail("the painting scene has no layer, brush or masker");
    // Without events there are no points to map, so the layer size does not matter.
    if (recording.Empty())
        return true;
    if (scene.paintableTexture->Width() != recording.width ||
        scene.paintableTexture->Height() != recording.height)
        return fail("the picture's paint layer is not the size the recording was made on");
    return true;
}

Vec2 TimelapseReplayer::WorldOf(const TimelapseEvent& e) const {
    // Inverts the mapping the recorder uses. It is worked out anew for each point because a Layout
    // event may have moved the layer since the last one.
    const Affine2D toWorld = TimelapseRecorder::WorldToGrid(*scene.paintableTexture).Inverted();
    return toWorld.Map({static_cast<float>(e.x), static_cast<float>(e.y)});
}

void TimelapseReplayer::ApplyLayout(const std::vector<TransformData>& layout) {
    GameObject* o = &scene.paintableTexture->gameObject();
    // Climbs from the layer's object to its parents, matching the order of the list, and stops at
    // whichever ends first.
    for (std::size_t i = 0; o && i < layout.size(); ++i, o = o->Parent())
        o->transform() = layout[i];
}

void TimelapseReplayer::StartSession() {
    PaintableTexture& layer = *scene.paintableTexture;
    PaintStateManager::Current().ClearStates();
    if (Ref<Texture2D> copy = layer.GetReadableCopy()) {
        layer.LoadFromData(copy->EncodeToPNG(), true);
        copy->Destroy();
    }
}

bool TimelapseReplayer::Step() {
    if (Done())
        return false;
    const TimelapseEvent& e = recording.events[next++];
    PaintableSprite& sprite = *scene.paintableSprite;
    // Ids count down from ReplayId, so strokes painting at once stay apart: slot 0 is ReplayId,
    // slot 3 is ReplayId - 3.
    const int finger = PaintableSprite::ReplayId - e.slot;
    switch (e.kind) {
    case TimelapseEventKind::Session:
        StartSession();
        break;
    case TimelapseEventKind::Brush:
        scene.defaultBrush->ApplySettings(recording.brushes[e.index]);
        break;
    case TimelapseEventKind::Layout:
        ApplyLayout(recording.layouts[e.index]);
        break;
    case TimelapseEventKind::Gaps:
        scene.masker->SetCloseGaps(e.x > 0);
        scene.masker->SetGapWidth(e.x);
        // Runs after both settings, so that the check meets the new pair and not a mix of old and
        // new.
        scene.masker->CheckMask();
        break;
    case TimelapseEventKind::Down:
    case TimelapseEventKind::Move:
        sprite.Feed(finger, WorldOf(e), false);
        break;
    case TimelapseEventKind::Lift:
    case TimelapseEventKind::Cut:
        sprite.EndFed(finger, e.kind == TimelapseEventKind::Lift);
        break;
    case TimelapseEventKind::Undo:
        PaintStateManager::Current().UndoAll();
        break;
    case TimelapseEventKind::Redo:
        PaintStateManager::Current().RedoAll();
        break;
    }
    return true;
}

void TimelapseReplayer::RunToEnd() {
    while (Step()) {
    }
}

} // namespace tintora
