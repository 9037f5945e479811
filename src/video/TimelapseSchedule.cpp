#include "video/TimelapseSchedule.h"

#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
constexpr double StrokePointsPerSecond = 240.0; // four times the 60 points a second they were painted at
constexpr double TapSeconds = 0.15;
constexpr double MaxTapShare = 1.0 / 3.0;

bool IsPoint(TimelapseEventKind k) {
    return k == TimelapseEventKind::Down || k == TimelapseEventKind::Move;
}

struct Stroke {
    std::size_t begin; // index of its Down
    std::size_t end;   // one past its Lift or Cut (or the recording's end)
    int points;
};

// Strokes by their Down, matched to their end by slot.
std::vector<Stroke> StrokesOf(const TimelapseRecording& rec) {
    std::vector<Stroke> strokes;
    std::vector<int> open(TimelapseRecording::MaxSlots, -1);
    for (std::size_t i = 0; i < rec.events.size(); ++i) {
        const TimelapseEvent& e = rec.events[i];
        if (e.kind == TimelapseEventKind::Down) {
            open[e.slot] = static_cast<int>(strokes.size());
            strokes.push_back({i, rec.events.size(), 1});
        } else if (e.kind == TimelapseEventKind::Move && open[e.slot] >= 0) {
            ++strokes[static_cast<std::size_t>(open[e.slot])].points;
        } else if ((e.kind == TimelapseEventKind::Lift || e.kind == TimelapseEventKind::Cut) &&
                   open[e.slot] >= 0) {
            strokes[static_cast<std::size_t>(open[e.slot])].end = i + 1;
            open[e.slot] = -1;
        }
    }
    return strokes;
}
} // namespace

TimelapseSchedule TimelapseSchedule::For(const TimelapseRecording& rec) {
    TimelapseSchedule s;
    const std::vector<Stroke> strokes = StrokesOf(rec);
    int taps = 0, points = 0;
    for (const Stroke& k : strokes) {
        if (k.points <= 2)
            ++taps;
        else
            points += k.points;
    }
    const double natural = points / StrokePointsPerSecond + taps * TapSeconds;
    const double seconds = std::clamp(natural, MinSeconds, MaxSeconds);
    s.contentFrames = static_cast<int>(std::lround(seconds * FramesPerSecond));
    const double tapFrames = taps == 0
                                 ? 0.0
                                 : std::min(TapSeconds * FramesPerSecond * seconds / std::max(natural, 1e-9),
                                            s.contentFrames * (points ? MaxTapShare : 1.0) / taps);
    const double pointFrames = points == 0 ? 0.0 : (s.contentFrames - tapFrames * taps) / points;

    // Which stroke each Down starts, to tell taps from drawn strokes.
    std::vector<int> strokeAt(rec.events.size(), -1);
    for (std::size_t i = 0; i < strokes.size(); ++i)
        strokeAt[strokes[i].begin] = static_cast<int>(i);
    std::size_t tapEnd = 0; // inside a tap: its events form one step ending here
    for (std::size_t i = 0; i < rec.events.size(); ++i) {
        const TimelapseEvent& e = rec.events[i];
        if (i < tapEnd)
            continue;
        if (strokeAt[i] >= 0 && strokes[static_cast<std::size_t>(strokeAt[i])].points <= 2) {
            const Stroke& k = strokes[static_cast<std::size_t>(strokeAt[i])];
            tapEnd = k.end;
            s.steps.push_back({.end = std::max(i + 1, tapEnd),
                               .frames = tapFrames,
                               .wipe = true,
                               .centreX = static_cast<double>(e.x),
                               .centreY = static_cast<double>(e.y)});
            continue;
        }
        if (IsPoint(e.kind))
            s.steps.push_back({.end = i + 1, .frames = pointFrames});
    }
    // Events after the last point or tap (a lift, an undo) show at the end of the content.
    if (s.steps.empty() || s.steps.back().end < rec.events.size())
        s.steps.push_back({.end = rec.events.size(), .frames = 0.0});

    double t = 0.0;
    for (const TimelapseStep& step : s.steps) {
        s.starts.push_back(t);
        t += step.frames;
    }
    s.totalFrames = s.contentFrames + static_cast<int>(std::lround(HoldSeconds * FramesPerSecond));
    return s;
}

TimelapseSchedule::Position TimelapseSchedule::At(int frame) const {
    // Frame f shows what is done by the end of its own time slot.
    const double t = static_cast<double>(frame) + 1.0;
    if (frame + 1 >= contentFrames)
        return {steps.size(), 0.0};
    const auto it = std::upper_bound(starts.begin(), starts.end(), t);
    std::size_t step = static_cast<std::size_t>(it - starts.begin());
    // The steps that start by t are done, but for possibly the last of them.
    if (step == 0)
        return {0, 0.0};
    const std::size_t last = step - 1;
    if (starts[last] + steps[last].frames <= t + 1e-9)
        return {step, 0.0};
    return {last, (t - starts[last]) / steps[last].frames};
}

} // namespace tintora
