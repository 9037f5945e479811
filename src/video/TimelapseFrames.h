#pragma once
// TimelapseFrames: the frames of a painting's time-lapse, one at a time — the recording
// replayed through a painting scene of this thread's app context (TimelapseReplayer) along
// its TimelapseSchedule and drawn by a TimelapseCanvas. Frames are rendered forwards from
// where the last one stood; an earlier frame starts the replay over from a blank page. Both
// the video export and the player in the app draw their frames with it. The thread of its
// app context.

#include "painting/PaintingScene.h"
#include "painting/TimelapseRecording.h"
#include "video/TimelapseCanvas.h"
#include "video/TimelapseSchedule.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tintora {

class TimelapseReplayer;

class TimelapseFrames {
public:
    explicit TimelapseFrames(TimelapseRecording recording);
    ~TimelapseFrames();

    // Builds the scene and opens catalogue picture `picture` on a blank page; false, with
    // the reason, when it cannot be replayed.
    bool Open(const std::string& picture, std::string* why);

    const TimelapseSchedule& Schedule() const { return schedule; }
    int Width() const { return canvas ? canvas->Width() : 0; }
    int Height() const { return canvas ? canvas->Height() : 0; }
    // Frame `frame` (0 .. Schedule().totalFrames - 1): RGBA8, top row first.
    const std::vector<std::uint8_t>& Render(int frame);

private:
    bool Restart(std::string* why);
    void ReplayThrough(std::size_t steps);

    TimelapseRecording recording;
    TimelapseSchedule schedule;
    std::string picture;
    std::optional<PaintingScene> scene;
    std::unique_ptr<TimelapseReplayer> replayer;
    std::unique_ptr<TimelapseCanvas> canvas;
    std::size_t applied = 0; // steps replayed
    int last = -1;           // frame rendered last
};

} // namespace tintora
