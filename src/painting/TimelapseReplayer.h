#pragma once
// TimelapseReplayer: re-runs a time-lapse recording, event by event, through the painting
// scene's own brush, masker and undo history, on a page that starts blank. Strokes are fed to
// the picture's PaintableSprite exactly as its pointer fed them (PaintableSprite::Feed), with
// the scene's plain brush (PaintingSceneOptions::defaultBrush) set to each recorded brush;
// the picture's objects take the recorded layout, so brushes working in world units paint
// the same stamps; a later session's start sends the paint through a PNG round trip and forgets the undo
// history, as saving and opening the painting again did. So the last event leaves the
// painting the recording was saved with.
//
// The scene must have the recording's picture open (PaintingScene::OpenPicture) on a blank
// page with a layer of the recording's size; the replayer does not step frames. Main thread
// of its app context.

#include "painting/PaintingScene.h"
#include "painting/TimelapseRecording.h"

#include <cstddef>
#include <string>

namespace tintora {

class TimelapseReplayer {
public:
    TimelapseReplayer(PaintingScene& scene, const TimelapseRecording& recording);

    // False, with the reason, when the scene cannot replay the recording.
    bool Ready(std::string* why = nullptr) const;
    bool Done() const { return next >= recording.events.size(); }
    // Index of the next event.
    std::size_t Position() const { return next; }
    // Applies the next event; false once done.
    bool Step();
    void RunToEnd();

    // The point of a Down or Move event in world units of this scene.
    Vec2 WorldOf(const TimelapseEvent& event) const;

private:
    void StartSession();
    void ApplyLayout(const std::vector<TransformData>& layout);

    PaintingScene& scene;
    const TimelapseRecording& recording;
    std::size_t next = 0;
};

} // namespace tintora
