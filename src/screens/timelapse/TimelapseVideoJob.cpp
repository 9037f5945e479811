/*
 * Runs one export on its own thread and passes its state to the polling thread through atomics.
 */
#include "screens/timelapse/TimelapseVideoJob.h"

namespace tintora {

TimelapseVideoJob::TimelapseVideoJob(const TimelapsePlaybackSource& source, std::string out)
    : output(std::move(out)) {
    // The source is captured by value because the thread may outlive the caller's reference.
    worker = std::thread([this, source] {
        result = TimelapseExport::Run({.dataFolder = source.dataFolder,
                                       .resourceRoots = source.resourceRoots,
                                       .picture = source.picture,
                                       .output = output,
                                       .progress = [this](double p) { progress = p; },
                                       .cancel = &cancel});
        // Set after result is written, so a reader that sees true also sees the whole result.
        finished = true;
    });
}

TimelapseVideoJob::~TimelapseVideoJob() {
    cancel = true;
    worker.join();
}

} // namespace tintora
