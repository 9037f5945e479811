#include "video/TimelapseExport.h"

#include "engine/core/AppContext.h"
#include "painting/PaintingScene.h"
#include "painting/TimelapseFile.h"
#include "painting/TimelapseReplayer.h"
#include "video/Mp4Writer.h"
#include "video/TimelapseCanvas.h"
#include "video/TimelapseSchedule.h"

namespace tintora {

namespace {
using Outcome = TimelapseExportResult::Outcome;

TimelapseExportResult Ended(Outcome outcome, std::string message) {
    TimelapseExportResult r;
    r.outcome = outcome;
    r.message = std::move(message);
    return r;
}
} // namespace

TimelapseExportResult TimelapseExport::Run(const TimelapseExportRequest& request) {
    AppContext context(
        {.dataFolder = request.dataFolder, .resourceRoots = request.resourceRoots, .logToStderr = false});
    TimelapseRecording recording;
    const TimelapseStatus status = TimelapseFile::Read(request.picture, recording);
    if (status != TimelapseStatus::Usable)
        return Ended(Outcome::NoRecording,
                     "no time-lapse of \"" + request.picture + "\": " + TimelapseFile::Describe(status));

    PaintingScene scene = PaintingScene::Build({.defaultBrush = true});
    std::string why;
    if (!scene.OpenPicture(request.picture, &why))
        return Ended(Outcome::Failed, why);
    TimelapseReplayer replayer(scene, recording);
    if (!replayer.Ready(&why))
        return Ended(Outcome::Failed, why);

    const PaintableTexture& layer = *scene.paintableTexture;
    const Ref<Texture2D> outline = scene.coloringBook->OutlineTexture();
    TimelapseCanvas canvas(layer.Width(), layer.Height(), outline.Get());
    const TimelapseSchedule schedule = TimelapseSchedule::For(recording);
    Mp4Writer writer;
    if (!writer.Open(canvas.Width(), canvas.Height(), TimelapseSchedule::FramesPerSecond, &why))
        return Ended(Outcome::Failed, why);

    std::size_t applied = 0; // steps replayed
    auto replayThrough = [&](std::size_t steps) {
        for (; applied < steps && applied < schedule.steps.size(); ++applied) {
            while (replayer.Position() < schedule.steps[applied].end && replayer.Step()) {
            }
        }
    };
    const double grid = TimelapseRecording::PointsPerPixel;
    for (int f = 0; f < schedule.totalFrames; ++f) {
        if (request.cancel && request.cancel->load())
            return Ended(Outcome::Cancelled, "cancelled");
        const TimelapseSchedule::Position at = schedule.At(f);
        const std::vector<std::uint8_t>* frame = &canvas.Frame();
        if (at.step < schedule.steps.size() && at.progress > 0.0 && schedule.steps[at.step].wipe) {
            const TimelapseStep& wipe = schedule.steps[at.step];
            if (applied <= at.step) {
                replayThrough(at.step);
                canvas.Update(layer);
                canvas.HoldFrame();
                replayThrough(at.step + 1);
            }
            canvas.Update(layer);
            frame = &canvas.Wipe(at.progress, wipe.centreX / grid, wipe.centreY / grid);
        } else {
            replayThrough(at.step);
            canvas.Update(layer);
        }
        if (!writer.Write(frame->data(), canvas.Width() * 4, &why))
            return Ended(Outcome::Failed, why);
        if (request.progress)
            request.progress(static_cast<double>(f + 1) / schedule.totalFrames);
    }
    if (!writer.Finish(request.output, &why))
        return Ended(Outcome::Failed, "the video was not saved: " + why);
    TimelapseExportResult done = Ended(Outcome::Done, {});
    done.frames = writer.FramesWritten();
    done.width = canvas.Width();
    done.height = canvas.Height();
    return done;
}

} // namespace tintora
