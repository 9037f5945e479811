#pragma once
// TimelapseMenu ("TimelapseMenu"): plays a painting's time-lapse from a blank page — frames
// drawn on a worker (TimelapsePlayback) and shown full screen (TimelapseView) — with play and
// pause, a scrubber and 1x / 2x / 4x (TimelapseControls). It starts playing at once; the
// finished picture holds for the schedule's last two seconds and the player stops there.
// "Save video" exports the video (TimelapseVideoJob) under a progress card with Cancel
// (VideoExportPanel), puts it in the gallery's album and offers it to the share sheet.
// Leaving stops the playback and any export. Init takes the picture (a TextureConfigItem).
// A BaseMenu on the popup layer. Main thread only.

#include "catalogue/TextureConfigItem.h"
#include "framework/BaseMenu.h"
#include "screens/timelapse/TimelapsePlayback.h"
#include "screens/timelapse/TimelapseVideoJob.h"

#include <QPointer>

#include <memory>

class QAbstractButton;
class QTimer;

namespace tintora {

class TimelapseControls;
class TimelapseView;
class VideoExportPanel;

class TimelapseMenu : public BaseMenu {
public:
    static constexpr const char* Identifier = "TimelapseMenu";
    static void RegisterTemplate();

    QPointer<TimelapseView> view;
    QPointer<TimelapseControls> controls;
    QPointer<VideoExportPanel> exportPanel;
    QPointer<QAbstractButton> buttonClose;

    void Awake() override;
    void Init(const UIParams& initParams) override;
    void OnDisable() override;
    void HandleAndroidBack() override;

    int Position() const { return position; }
    int TotalFrames() const { return totalFrames; }
    bool Playing() const { return playing; }
    bool Saving() const { return job != nullptr; }
    void SaveVideo();

private:
    void Tick();
    void Show(int frame);
    void Stop();
    void FinishSaving();

    std::shared_ptr<TextureConfigItem> picture;
    TimelapsePlaybackSource source;
    std::unique_ptr<TimelapsePlayback> playback;
    std::unique_ptr<TimelapseVideoJob> job;
    QPointer<QTimer> timer;
    int position = 0;
    int totalFrames = 0;
    int speed = 1;
    bool playing = false;
};

} // namespace tintora
