/*
 * Plays a painting's time-lapse and exports it as a video. Init sets up a playback for the
 * picture, and its onOpened callback supplies the length and starts the motion. One timer drives
 * everything: Tick advances the position and also polls a running export job. Position changes go
 * through Show, which moves the scrubber and requests the frame, and finished images come back
 * through onFrame. Stop drops the playback and the job, and runs both before a new picture and
 * when the menu is disabled.
 */
#include "screens/timelapse/TimelapseMenu.h"

#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "framework/SwitchMenu.h"
#include "framework/UITemplates.h"
#include "screens/saving/PictureShare.h"
#include "screens/saving/SavedPopup.h"
#include "screens/saving/SavingServices.h"
#include "screens/shell/ScreenServices.h"
#include "screens/timelapse/TimelapseControls.h"
#include "screens/timelapse/TimelapseView.h"
#include "screens/timelapse/VideoExportPanel.h"
#include "screens/widgets/Toast.h"
#include "screens/widgets/UiFactory.h"
#include "video/TimelapseSchedule.h"

#include <QDir>
#include <QFile>
#include <QTimer>

namespace tintora {

void TimelapseMenu::RegisterTemplate() {
    UITemplates::Register(std::string(UITemplates::DefaultFolder) + Identifier,
                          [](const Ref<GameObject>& object) -> Ref<BaseMenu> {
                              auto menu = object->AddComponent<TimelapseMenu>();
                              menu->_UILayer = eUILayer::Popup;
                              return menu;
                          });
}

void TimelapseMenu::Awake() {
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("TimelapseMenu"));
    view = UiFactory::Add<TimelapseView>(root, UiFactory::Inset(0.f, 420.f, 0.f, 200.f));
    controls = UiFactory::Add<TimelapseControls>(root, UiFactory::BottomBand(80.f, 380.f, 48.f));
    auto* close =
        UiFactory::Add<RoundButton>(root, AnchoredRect::Fixed({1.f, 1.f}, {120.f, 120.f}, {-110.f, -110.f}));
    close->setObjectName(QStringLiteral("TimelapseClose"));
    close->SetStyle(RoundButton::Style::Surface);
    close->SetIconName("close");
    buttonClose = close;
    exportPanel = UiFactory::Add<VideoExportPanel>(root, AnchoredRect::Fixed({0.5f, 0.5f}, {860.f, 380.f}));
    exportPanel->hide();
    // Their parts were placed while they were not placed themselves.
    RectTransform::ApplyChildren(*controls);
    RectTransform::ApplyChildren(*exportPanel);

    timer = new QTimer(&root);
    // Integer division gives whole milliseconds; a rate of 30, for example, would give 33.
    timer->setInterval(1000 / TimelapseSchedule::FramesPerSecond);
    QObject::connect(timer, &QTimer::timeout, &root, [this] { Tick(); });
    QObject::connect(close, &QAbstractButton::clicked, &root, [this] { Hide(); });
    controls->onPlayPause = [this] {
        if (!playing && position >= totalFrames - 1)
            Show(0); // from the end: play again from the blank page
        playing = !playing;
        controls->SetPlaying(playing);
    };
    // Scrubbing doesn't pause: if the time-lapse is playing, it goes on from the chosen frame.
    controls->onScrub = [this](int frame) { Show(frame); };
    controls->onSpeed = [this](int s) { speed = s; };
    controls->onSaveVideo = [this] { SaveVideo(); };
    exportPanel->onCancel = [this] {
        // The job and the panel stay until Tick sees the job finished and FinishSaving clears them
        // away.
        if (job)
            job->Cancel();
    };
}

void TimelapseMenu::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    const auto* param = ParamAt<std::shared_ptr<TextureConfigItem>>(initParams, 0);
    picture = param ? *param : nullptr;
    // Ends the previous picture's playback and export before source is replaced, and leaves the
    // menu idle if no picture was given.
    Stop();
    if (!picture)
        return;
    AppContext& app = AppContext::Current();
    source = {app.DataFolder(), app.GetResources().Roots(), picture->textureName};
    playback = std::make_unique<TimelapsePlayback>(source);
    // Until this runs totalFrames is 0, which makes Tick leave the position alone.
    playback->onOpened = [this](int total, int) {
        totalFrames = total;
        controls->SetLength(total);
        playing = true;
        controls->SetPlaying(true);
    };
    playback->onFrame = [this](int, const QImage& image) { view->SetFrame(image); };
    playback->onFailed = [this](const std::string& why) {
        Log::Error("Time-lapse of \"" + source.picture + "\" cannot play: " + why);
        Toast::ShowTerm("Timelapse_Failed");
        Hide();
    };
    position = 0;
    // Requested only after the callbacks are set, so that its results have somewhere to go.
    playback->Request(0);
    timer->start();
}

void TimelapseMenu::Show(int frame) {
    // With 100 frames a request for 250 becomes 99. The inner max keeps the upper bound at 0 when
    // no frames are known, as std::clamp needs bounds in order.
    position = std::clamp(frame, 0, std::max(0, totalFrames - 1));
    // This doesn't come back through onScrub, because SetPosition blocks the slider's signals.
    controls->SetPosition(position);
    if (playback)
        playback->Request(position);
}

void TimelapseMenu::Tick() {
    // Handled before the playing check, so an export keeps reporting and finishing while playback
    // is paused.
    if (job) {
        exportPanel->SetProgress(job->Progress());
        if (job->Finished())
            FinishSaving();
    }
    if (!playing || totalFrames == 0)
        return;
    // Lands exactly on the last frame whatever the speed. With 100 frames at 4x, position 96 would
    // step to 100, so frame 99 is shown and playback stops.
    if (position + speed >= totalFrames - 1) {
        Show(totalFrames - 1);
        playing = false;
        controls->SetPlaying(false);
        return;
    }
    Show(position + speed);
}

void TimelapseMenu::SaveVideo() {
    // One export at a time; the check also covers a call that arrives without a picture.
    if (job || !picture)
        return;
    const std::string folder = FileUtil::Join(AppContext::Current().DataFolder(), "Videos");
    QDir().mkpath(QString::fromStdString(folder));
    job = std::make_unique<TimelapseVideoJob>(source, FileUtil::Join(folder, picture->textureName + ".mp4"));
    exportPanel->SetProgress(0.0);
    exportPanel->show();
    exportPanel->raise();
    controls->SetSaving(true);
}

void TimelapseMenu::FinishSaving() {
    // The result and the path are copied out first, because the reset below destroys the job.
    const TimelapseExportResult result = job->Result();
    const std::string file = job->Output();
    job.reset();
    exportPanel->hide();
    controls->SetSaving(false);
    // The user asked for this, so no message is shown.
    if (result.outcome == TimelapseExportResult::Outcome::Cancelled)
        return;
    QByteArray bytes;
    std::string error = result.message;
    // The file is read only if the export is done. The error starts as the job's own message, and
    // a failed read can replace it.
    if (result.outcome != TimelapseExportResult::Outcome::Done || !FileUtil::ReadFile(file, bytes, &error)) {
        Log::Error("Time-lapse video of \"" + source.picture + "\" not saved: " + error);
        Toast::ShowTerm("Timelapse_Failed");
        return;
    }
    // The bytes are already in memory, so the working file can go before the gallery saver
    // receives them.
    QFile::remove(QString::fromStdString(file));
    // The handler captures nothing from the menu, so it still works if the menu has closed by the
    // time the saver answers.
    SavingServices::GallerySaver().SaveImage(
        bytes, SavedPopup::Album, source.picture + " time-lapse.mp4", [](const GallerySaveResult& saved) {
            if (!saved.saved) {
                Toast::ShowTerm("Timelapse_Failed");
                return;
            }
            Toast::ShowTerm("Timelapse_Saved");
            ScreenServices::ShareSheet().Share(
                {saved.detail, PictureShare::Subject, PictureShare::Text}, [](const ShareResult& r) {
                    Log::Info(std::string("Share result: ") + ShareResultName(r.kind));
                });
        });
}

void TimelapseMenu::Stop() {
    // The pointers are tested because Stop may run when these parts don't exist.
    if (timer)
        timer->stop();
    playback.reset();
    job.reset(); // cancels and leaves no file
    if (exportPanel)
        exportPanel->hide();
    if (controls)
        controls->SetSaving(false);
    playing = false;
    // Together with playing, this keeps Tick still until the next playback reports its length.
    totalFrames = 0;
}

void TimelapseMenu::OnDisable() {
    // Closing the menu by any route that disables it also ends a running export.
    Stop();
    BaseMenu::OnDisable();
}

void TimelapseMenu::HandleAndroidBack() {
    // The back key is ignored during a menu switch, so it can't hide this menu halfway through
    // one.
    if (!SwitchMenu::IsSwitching())
        Hide();
}

} // namespace tintora
