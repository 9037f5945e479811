#pragma once
// TimelapseSchedule: when each change of a recording shows in a time-lapse, in frames of
// 1/FramesPerSecond s. The recording becomes steps, each ending at an event and lasting a
// number of frames (fractions allowed): a point of a stroke is one step, so strokes are
// drawn along their points; a tap (a stroke of at most two points: a bucket fill, a dot) is
// one step shown as a quick wipe from where it landed; brush, layout, undo and redo events
// ride along with the step that follows them. The content lasts MinSeconds to MaxSeconds
// whatever the painting — strokes at about four times the speed they were painted when that
// fits, taps sharing at most a third of it — and the finished picture then holds for
// HoldSeconds. Plain data; any thread.

#include "painting/TimelapseRecording.h"

#include <cstddef>
#include <vector>

namespace tintora {

struct TimelapseStep {
    // Events [previous step's end, end) belong to this step.
    std::size_t end = 0;
    double frames = 0.0;
    bool wipe = false;
    // Where a wipe starts, in recording grid units (1/PointsPerPixel layer pixel).
    double centreX = 0.0;
    double centreY = 0.0;
};

struct TimelapseSchedule {
    static constexpr int FramesPerSecond = 30;
    static constexpr double MinSeconds = 10.0;
    static constexpr double MaxSeconds = 30.0;
    static constexpr double HoldSeconds = 2.0;

    std::vector<TimelapseStep> steps;
    // Frames of the content (before the hold) and in all.
    int contentFrames = 0;
    int totalFrames = 0;

    static TimelapseSchedule For(const TimelapseRecording& recording);

    // What frame `frame` (0-based) shows: the steps before `step` in full, and `progress`
    // (0..1) of step `step` (step == steps.size() once all is shown).
    struct Position {
        std::size_t step = 0;
        double progress = 0.0;
    };
    Position At(int frame) const;
    // First frame of step `step`.
    double StartOf(std::size_t step) const { return step < starts.size() ? starts[step] : contentFrames; }

private:
    std::vector<double> starts;
};

} // namespace tintora
