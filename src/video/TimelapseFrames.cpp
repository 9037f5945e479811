/*
 * Maps a frame number to a picture by replaying the recording just far enough and letting the
 * canvas catch up. Open must succeed before Render gives frames. The count of applied steps ties
 * replayer and canvas together: Restart sets it to 0, ReplayThrough raises it, and Render uses it
 * to tell whether a wipe has begun.
 */
#include "video/TimelapseFrames.h"

#include "painting/TimelapseReplayer.h"

namespace tintora {

// schedule is built from the recording member because r has been moved from; this relies on
// recording being declared before schedule.
TimelapseFrames::TimelapseFrames(TimelapseRecording r)
    : recording(std::move(r)), schedule(TimelapseSchedule::For(recording)) {}

// Defined here, where TimelapseReplayer is a complete type, as its unique_ptr needs.
TimelapseFrames::~TimelapseFrames() = default;

bool TimelapseFrames::Open(const std::string& name, std::string* why) {
    picture = name;
    return Restart(why);
}

bool TimelapseFrames::Restart(std::string* why) {
    replayer.reset();
    if (!scene) {
        scene = PaintingScene::Build({.defaultBrush = true});
        if (!scene->OpenPicture(picture, why))
            return false;
    } else {
        // Opening the picture again wipes the page and its undo history, as a new session would.
        scene->levelManager->LoadLevel();
        scene->paintableSprite->SetEnabled(true);
    }
    replayer = std::make_unique<TimelapseReplayer>(*scene, recording);
    if (!replayer->Ready(why))
        return false;
    const PaintableTexture& layer = *scene->paintableTexture;
    if (!canvas)
        canvas = std::make_unique<TimelapseCanvas>(layer.Width(), layer.Height(),
                                                   scene->coloringBook->OutlineTexture().Get());
    // The canvas outlives a restart, so it must forget the layer version it saw and redraw
    // everything.
    canvas->Reset();
    applied = 0;
    last = -1;
    return true;
}

void TimelapseFrames::ReplayThrough(std::size_t steps) {
    for (; applied < steps && applied < schedule.steps.size(); ++applied) {
        while (replayer->Position() < schedule.steps[applied].end && replayer->Step()) {
        }
        // Step by step: the layer's dirty rectangle is one box, and two strokes far apart in
        // one frame would make it most of the picture.
        canvas->Update(*scene->paintableTexture);
    }
}

const std::vector<std::uint8_t>& TimelapseFrames::Render(int frame) {
    static const std::vector<std::uint8_t> none;
    if (!canvas || !replayer)
        return none;
    if (frame < last && !Restart(nullptr))
        return none;
    last = frame;
    const PaintableTexture& layer = *scene->paintableTexture;
    const TimelapseSchedule::Position at = schedule.At(frame);
    if (at.step < schedule.steps.size() && at.progress > 0.0 && schedule.steps[at.step].wipe) {
        const TimelapseStep& wipe = schedule.steps[at.step];
        // True on the first frame rendered of a wipe. For step 7 it replays what is left of steps
        // 0 to 6, holds that picture, then replays step 7, leaving applied at 8, so later frames
        // of the wipe only grow the disc.
        if (applied <= at.step) {
            ReplayThrough(at.step);
            canvas->Update(layer);
            canvas->HoldFrame();
            ReplayThrough(at.step + 1);
        }
        canvas->Update(layer);
        const double grid = TimelapseRecording::PointsPerPixel;
        return canvas->Wipe(at.progress, wipe.centreX / grid, wipe.centreY / grid);
    }
    ReplayThrough(at.step);
    canvas->Update(layer);
    return canvas->Frame();
}

} // namespace tintora
