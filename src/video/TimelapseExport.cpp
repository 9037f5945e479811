#include "video/TimelapseExport.h"

#include "engine/core/AppContext.h"
#include "painting/TimelapseFile.h"
#include "video/Mp4Writer.h"
#include "video/TimelapseFrames.h"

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

    TimelapseFrames frames(std::move(recording));
    std::string why;
    if (!frames.Open(request.picture, &why))
        return Ended(Outcome::Failed, why);
    Mp4Writer writer;
    if (!writer.Open(frames.Width(), frames.Height(), TimelapseSchedule::FramesPerSecond, &why))
        return Ended(Outcome::Failed, why);
    const int total = frames.Schedule().totalFrames;
    for (int f = 0; f < total; ++f) {
        if (request.cancel && request.cancel->load())
            return Ended(Outcome::Cancelled, "cancelled");
        const std::vector<std::uint8_t>& frame = frames.Render(f);
        if (frame.empty())
            return Ended(Outcome::Failed, "the painting could not be replayed");
        if (!writer.Write(frame.data(), frames.Width() * 4, &why))
            return Ended(Outcome::Failed, why);
        if (request.progress)
            request.progress(static_cast<double>(f + 1) / total);
    }
    if (!writer.Finish(request.output, &why))
        return Ended(Outcome::Failed, "the video was not saved: " + why);
    TimelapseExportResult done = Ended(Outcome::Done, {});
    done.frames = writer.FramesWritten();
    done.width = frames.Width();
    done.height = frames.Height();
    return done;
}

} // namespace tintora
