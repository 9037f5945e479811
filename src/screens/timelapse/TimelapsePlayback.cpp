/*
 * Runs one worker thread that opens the recording once, then repeats a cycle: sleep until a frame
 * is asked for, render it, post the image. Request and the destructor talk to the worker only
 * through wanted, pending and stopping, which the mutex guards. Results are posted with
 * invokeMethod and run on the thread this object lives in. A failure ends the worker, so requests
 * made after it have no effect.
 */
#include "screens/timelapse/TimelapsePlayback.h"

#include "engine/core/AppContext.h"
#include "painting/TimelapseFile.h"
#include "video/TimelapseFrames.h"

#include <QMetaObject>

#include <algorithm>
#include <cstring>

namespace tintora {

TimelapsePlayback::TimelapsePlayback(TimelapsePlaybackSource s) : source(std::move(s)) {
    // The thread can enter Work at once, so the mutex, the condition variable and the flags must
    // be built before it; worker is therefore the last member declared.
    worker = std::thread([this] { Work(); });
}

TimelapsePlayback::~TimelapsePlayback() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    // The worker uses this object's members, so it must end before they are destroyed. Calls it
    // has posted but not yet run are dropped with the QObject.
    worker.join();
}

void TimelapsePlayback::Request(int frame) {
    {
        std::lock_guard lock(mutex);
        wanted = frame;
        pending = true;
    }
    wake.notify_all();
}

void TimelapsePlayback::Work() {
    AppContext context(
        {.dataFolder = source.dataFolder, .resourceRoots = source.resourceRoots, .logToStderr = false});
    auto fail = [this](const std::string& why) {
        QMetaObject::invokeMethod(this, [this, why] {
            if (onFailed)
                onFailed(why);
        });
    };
    TimelapseRecording recording;
    const TimelapseStatus status = TimelapseFile::Read(source.picture, recording);
    if (status != TimelapseStatus::Usable)
        return fail(TimelapseFile::Describe(status));
    TimelapseFrames frames(std::move(recording));
    std::string why;
    if (!frames.Open(source.picture, &why))
        return fail(why);
    const int total = frames.Schedule().totalFrames;
    const int content = frames.Schedule().contentFrames;
    QMetaObject::invokeMethod(this, [this, total, content] {
        if (onOpened)
            onOpened(total, content);
    });
    while (true) {
        int frame = 0;
        {
            std::unique_lock lock(mutex);
            // pending starts out true with wanted at 0, so the first pass draws frame 0 without a
            // Request.
            wake.wait(lock, [this] { return stopping || pending; });
            if (stopping)
                return;
            // With 300 frames, a request for 500 draws 299, and onFrame gets 299 rather than the
            // number asked for.
            frame = std::clamp(wanted, 0, total - 1);
            pending = false;
        }
        const std::vector<std::uint8_t>& pixels = frames.Render(frame);
        if (pixels.empty())
            return fail("the painting could not be replayed");
        QImage image(frames.Width(), frames.Height(), QImage::Format_RGBA8888);
        // Copying gives the image its own pixels, so the posted call does not depend on the buffer
        // Render returned by reference.
        for (int y = 0; y < image.height(); ++y)
            std::memcpy(image.scanLine(y), pixels.data() + static_cast<std::size_t>(y) * frames.Width() * 4,
                        static_cast<std::size_t>(frames.Width()) * 4);
        QMetaObject::invokeMethod(this, [this, frame, image] {
            if (onFrame)
                onFrame(frame, image);
        });
    }
}

} // namespace tintora
