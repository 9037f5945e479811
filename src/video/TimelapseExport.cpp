/*
 * Runs an export on two threads: the calling one reads the recording and renders frames in order,
 * and a second one pops them from a FrameQueue and hands them to the Mp4Writer. The queue carries
 * the stop signals both ways, by Close when drawing ends and Fail when encoding breaks. The output
 * file is written only after the encoder thread has been joined and no failure is recorded.
 */
#include "video/TimelapseExport.h"

#include "engine/core/AppContext.h"
#include "painting/TimelapseFile.h"
#include "video/FrameQueue.h"
#include "video/Mp4Writer.h"
#include "video/TimelapseFrames.h"

#include <thread>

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
    // Frames are drawn here while a thread of its own encodes the ones before: the two take
    // about as long as each other, so side by side the export takes about half as long.
    FrameQueue queue;
    // Written by the encoder thread before queue.Fail(); a Push that returns false, or the join,
    // makes it visible here.
    std::string encodeError;
    std::thread encoder([&] {
        std::vector<std::uint8_t> frame;
        while (queue.Pop(frame)) {
            if (!writer.Write(frame.data(), frames.Width() * 4, &encodeError)) {
                queue.Fail();
                return;
            }
        }
    });
    const int total = frames.Schedule().totalFrames;
    Outcome stopped = Outcome::Done;
    for (int f = 0; f < total && stopped == Outcome::Done; ++f) {
        if (request.cancel && request.cancel->load()) {
            stopped = Outcome::Cancelled;
            why = "cancelled";
        } else if (const std::vector<std::uint8_t>& frame = frames.Render(f); frame.empty()) {
            stopped = Outcome::Failed;
            why = "the painting could not be replayed";
        } else if (!queue.Push(frame)) {
            stopped = Outcome::Failed;
            why = encodeError;
        } else if (request.progress) {
            // Reports frames queued, which may not be encoded yet: f = 224 of 450 gives 0.5.
            request.progress(static_cast<double>(f + 1) / total);
        }
    }
    // Needed on every way out of the loop: without it Pop could wait forever once no frame is
    // left, and a std::thread destroyed unjoined ends the program.
    queue.Close();
    encoder.join();
    if (stopped != Outcome::Done)
        return Ended(stopped, why);
    // The encoder can fail on frames still waiting after the last Push succeeded, which is certain
    // to show only after the join.
    if (queue.Failed())
        return Ended(Outcome::Failed, encodeError);
    if (!writer.Finish(request.output, &why))
        return Ended(Outcome::Failed, "the video was not saved: " + why);
    TimelapseExportResult done = Ended(Outcome::Done, {});
    done.frames = writer.FramesWritten();
    done.width = frames.Width();
    done.height = frames.Height();
    return done;
}

} // namespace tintora
