#pragma once
// TimelapseExport: makes the time-lapse video of a painting. It builds an app context of its
// own on the calling thread (so it may run on a worker beside the app), opens the catalogue
// picture on a blank page, replays the recording saved beside the painting through the
// painting scene (TimelapseReplayer) along its TimelapseSchedule, draws each frame
// (TimelapseCanvas) and encodes it (Mp4Writer): H.264 in MP4, 30 frames a second, the
// picture's aspect with 1080 pixels on its longer side. The file appears only when it is
// complete; a cancelled or failed export leaves none.
//
// Only a recording that matches the painting beside it is used (TimelapseFile::Read).
// Progress is reported on the exporting thread; cancel is read there once a frame.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

namespace tintora {

struct TimelapseExportRequest {
    std::string dataFolder;
    // Resource roots searched before the built-in ones (tests' own catalogues).
    std::vector<std::string> resourceRoots;
    std::string picture;
    std::string output;
    // 0..1 as frames are encoded.
    std::function<void(double)> progress;
    const std::atomic<bool>* cancel = nullptr;
};

struct TimelapseExportResult {
    enum class Outcome { Done, NoRecording, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    // What went wrong, in words for a log or the command line.
    std::string message;
    int frames = 0;
    int width = 0;
    int height = 0;
};

struct TimelapseExport {
    static TimelapseExportResult Run(const TimelapseExportRequest& request);
};

} // namespace tintora
