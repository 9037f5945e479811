#pragma once
// TimelapseVideoJob: one "Save video" — the time-lapse exported to `output` on a thread of its
// own (TimelapseExport), its progress and its end read from the main thread by polling. The
// file exists only once the export is Done; Cancel (or destroying the job) stops it and leaves
// none. Made, polled and destroyed on the main thread.

#include "screens/timelapse/TimelapsePlayback.h"
#include "video/TimelapseExport.h"

#include <atomic>
#include <thread>

namespace tintora {

class TimelapseVideoJob {
public:
    TimelapseVideoJob(const TimelapsePlaybackSource& source, std::string output);
    ~TimelapseVideoJob();
    TimelapseVideoJob(const TimelapseVideoJob&) = delete;
    TimelapseVideoJob& operator=(const TimelapseVideoJob&) = delete;

    double Progress() const { return progress.load(); }
    bool Finished() const { return finished.load(); }
    // Valid once Finished().
    const TimelapseExportResult& Result() const { return result; }
    const std::string& Output() const { return output; }
    void Cancel() { cancel = true; }

private:
    std::string output;
    std::atomic<double> progress{0.0};
    std::atomic<bool> cancel{false};
    std::atomic<bool> finished{false};
    TimelapseExportResult result;
    std::thread worker;
};

} // namespace tintora
