#pragma once
// TimelapsePlayback: draws the frames of a painting's time-lapse on a worker thread, for the
// player. The worker builds an app context of its own, reads the recording beside the
// painting (only a usable one: TimelapseFile::Read) and renders the frame asked for last
// (TimelapseFrames; asks overtaken by a newer one are dropped). Results come back on the main
// thread through the callbacks, never after the playback is destroyed. Made and destroyed on
// the main thread; destroying it stops and joins the worker.

#include <QImage>
#include <QObject>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tintora {

struct TimelapsePlaybackSource {
    std::string dataFolder;
    std::vector<std::string> resourceRoots;
    std::string picture;
};

class TimelapsePlayback : public QObject {
public:
    // The schedule is known: `totalFrames` frames, the finished picture from `contentFrames` on.
    std::function<void(int totalFrames, int contentFrames)> onOpened;
    std::function<void(int frame, const QImage& image)> onFrame;
    std::function<void(const std::string& why)> onFailed;

    explicit TimelapsePlayback(TimelapsePlaybackSource source);
    ~TimelapsePlayback() override;

    void Request(int frame);

private:
    void Work();

    TimelapsePlaybackSource source;
    std::mutex mutex;
    std::condition_variable wake;
    int wanted = 0;
    bool pending = true;
    bool stopping = false;
    std::thread worker;
};

} // namespace tintora
