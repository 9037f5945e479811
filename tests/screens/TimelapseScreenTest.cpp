// The time-lapse in the app: the painted-picture popup offers it only for a painting whose
// recording matches, and the player plays it from a blank page to the finished picture,
// pauses, scrubs, changes speed, saves the video into the gallery and stops when left.

#include "ScreensFixture.h"

#include "catalogue/DrawingFolder.h"
#include "engine/core/FileUtil.h"
#include "engine/platform/InMemoryGallerySaver.h"
#include "engine/platform/InMemoryShareSheet.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/WidgetScreenshot.h"
#include "painting/BrushManager.h"
#include "painting/PaintingScene.h"
#include "painting/TimelapseRecorder.h"
#include "screens/saving/SavingServices.h"
#include "screens/shell/ScreenServices.h"
#include "screens/timelapse/TimelapseButton.h"
#include "screens/timelapse/TimelapseControls.h"
#include "screens/timelapse/TimelapseMenu.h"
#include "screens/timelapse/TimelapseView.h"
#include "screens/timelapse/VideoExportPanel.h"
#include "screens/works/LoadingOldPaintPopup.h"

#include <QSlider>

#include <cmath>

using namespace tintora;
using namespace tintora::test;

namespace {

// Takes one picture from painting to exported video through the app's own screens. PaintAndSave
// leaves a painting and its recording on disk, Popup opens the popup that decides from them
// whether to offer the time-lapse, and a click there opens the player. Painting therefore has to
// come before the popup, and a changed recording needs the popup opened again. The in-memory
// gallery and share sheet keep what the export hands over, so the tests can look at it.
constexpr const char* Name = "animals_0";

class TimelapseScreenTest : public ScreensTest {
protected:
    // The gallery and share sheet are declared further down but already exist here, since members
    // are initialised before the constructor's body runs.
    TimelapseScreenTest() {
        Catalogue();
        ScreenServices::Current().shareSheet = share;
        SavingServices::Current().gallerySaver = gallery;
        UIManager::UICanvas().resize(450, 800);
    }

    // Paints the picture through the painting scene, fills and strokes, and saves it.
    void PaintAndSave() {
        // ASSERT_ macros need a method that returns void, and they leave only this method, not the
        // test that called it.
        PaintingScene scene = PaintingScene::Build({.defaultBrush = true});
        Frames(1);
        std::string why;
        ASSERT_TRUE(scene.OpenPicture(Name, &why)) << why;
        Frames(1);
        PaintableSprite& sprite = *scene.paintableSprite;
        // The inverse of world-to-pixel, so that strokes can be written in picture coordinates and
        // still be fed to the sprite in world ones.
        const Affine2D toWorld = scene.paintableTexture->WorldToPixel().Inverted();
        const float w = static_cast<float>(scene.paintableTexture->Width());
        // Both u and v are fractions of the picture's width: on a picture 100 pixels wide, 0.5 and
        // 0.5 give pixel (50, 50). The sprite is fed the point that the recorder's Snap returns,
        // not the raw one.
        auto feed = [&](float u, float v, bool lifted) {
            sprite.Feed(StrokeOwner::MouseId,
                        scene.levelManager->timelapse->Snap(toWorld.Map({u * w, v * w})), lifted);
        };
        BrushManager& brushes = BrushManager::I();
        brushes.SetBrushActive(BrushType::Bucket);
        brushes.SetColor(Color(0.99f, 0.75f, 0.3f));
        // A press and a lift at the same point make one tap of the bucket.
        feed(0.5f, 0.5f, false);
        feed(0.5f, 0.5f, true);
        brushes.SetBrushActive(BrushType::Brush);
        // Eight wavy strokes of 41 points, each in its own hue. u runs from 0.1 to 0.9 and the
        // rows start from 0.15 to 0.78, so with a wave of 0.04 each way v stays between 0.11 and
        // 0.82. The last point, i == 40, lifts the brush and ends the stroke.
        for (int s = 0; s < 8; ++s) {
            brushes.SetColor(Color::HSVToRGB(s / 8.f, 0.7f, 0.9f));
            for (int i = 0; i <= 40; ++i)
                feed(0.1f + 0.02f * i, 0.15f + 0.09f * s + 0.04f * std::sin(i * 0.3f), i == 40);
        }
        // Saved while the level still holds the picture; clearing comes after.
        ASSERT_EQ(scene.levelManager->SaveTexture(), PaintingSaveError::None);
        scene.levelManager->ClearLevel();
    }

    Ref<LoadingOldPaintPopup> Popup() {
        // Given the exact std::function type, because a bare lambda would be passed on as a type
        // of its own.
        std::function<void()> open = [] {};
        auto popup = RefCast<LoadingOldPaintPopup>(
            UIManager::Show("LoadingOldPaintPopup", {Catalogue()->FindTexture(Name), open}));
        Seconds(0.5);
        return popup;
    }

    // Writes pictures only when the environment variable names a folder; an ordinary run leaves
    // none behind.
    void Shot(const std::string& name) {
        if (const char* dir = std::getenv("TINTORA_TIMELAPSE_SHOTS")) {
            EXPECT_TRUE(
                WidgetScreenshot::Save(UIManager::UICanvas(), QString(dir) + "/" + name.c_str() + ".png"));
        }
    }

    std::shared_ptr<InMemoryShareSheet> share = std::make_shared<InMemoryShareSheet>();
    std::shared_ptr<InMemoryGallerySaver> gallery = std::make_shared<InMemoryGallerySaver>();
};

TEST_F(TimelapseScreenTest, ThePopupOffersATimelapseOnlyForAMatchingRecording) {
    {
        auto blank = Popup();
        EXPECT_FALSE(blank->buttonTimelapse->isVisibleTo(&blank->Widget())) << "no painting yet";
        blank->Hide();
    }
    PaintAndSave();
    const std::string painting = DrawingFolder::FileFor(Name),
                      recording = DrawingFolder::TimelapseFileFor(Name);
    QByteArray paintingBytes, recordingBytes;
    // Both files are read before anything is spoiled: the recording to derive the bad ones from,
    // the painting to compare with afterwards.
    ASSERT_TRUE(FileUtil::ReadFile(painting, paintingBytes));
    ASSERT_TRUE(FileUtil::ReadFile(recording, recordingBytes));
    auto popup = Popup();
    EXPECT_TRUE(popup->buttonTimelapse->isVisibleTo(&popup->Widget()));
    EXPECT_TRUE(popup->buttonReplay->isVisibleTo(&popup->Widget())) << "Replay stays as it is";
    Shot("timelapse-popup");
    popup->Hide();

    struct Spoil {
        const char* name;
        QByteArray bytes; // empty: the file is removed
    };
    // Changing one byte of the copy detaches it, so recordingBytes stays whole. The length is
    // unchanged too, so the popup cannot refuse this one for its size.
    QByteArray otherVersion = recordingBytes;
    otherVersion[4] = 42;
    for (const Spoil& s : {Spoil{"missing", {}}, Spoil{"cut", recordingBytes.left(30)},
                           Spoil{"another version", otherVersion}}) {
        SCOPED_TRACE(s.name);
        // Each case sets the recording's whole content, so it does not depend on the case before:
        // the cut one writes the file again after the first has removed it.
        if (s.bytes.isEmpty())
            QFile::remove(QString::fromStdString(recording));
        else
            ASSERT_TRUE(FileUtil::WriteFileAtomically(recording, s.bytes));
        auto shown = Popup();
        EXPECT_FALSE(shown->buttonTimelapse->isVisibleTo(&popup->Widget()));
        QByteArray after;
        ASSERT_TRUE(FileUtil::ReadFile(painting, after));
        EXPECT_EQ(after, paintingBytes) << "painting intact";
        shown->Hide();
    }
}

TEST_F(TimelapseScreenTest, ThePlayerPlaysFromBlankToThePictureAndSavesTheVideo) {
    PaintAndSave();
    auto popup = Popup();
    ASSERT_TRUE(popup->buttonTimelapse->isVisibleTo(&popup->Widget()));
    popup->buttonTimelapse->click();
    Seconds(0.3);
    auto player = RefCast<TimelapseMenu>(UIManager::IsSpecificUIShown(TimelapseMenu::Identifier));
    ASSERT_TRUE(player);
    // Opening the player does not mean it is ready: the length and the first frame are waited for
    // before either is used.
    ASSERT_TRUE(FramesUntil([&] { return player->TotalFrames() > 0 && !player->view->Frame().isNull(); }));
    EXPECT_TRUE(player->Playing()) << "it starts at once";
    const int total = player->TotalFrames();
    // Between 360 and 960 frames, so the middle used below lies far from both ends.
    EXPECT_GE(total, 12 * 30);
    EXPECT_LE(total, 32 * 30);
    Shot("timelapse-start");

    // Scrubbed to the middle and paused there, it stays.
    player->controls->buttonPlay->click();
    EXPECT_FALSE(player->Playing());
    player->controls->scrubber->setValue(total / 2);
    ASSERT_TRUE(FramesUntil([&] { return player->Position() == total / 2; }));
    // Real time passes here and waiting events are handled, so playback that was still running
    // would have moved the position.
    QThread::msleep(300);
    QCoreApplication::processEvents();
    Frames(3);
    EXPECT_EQ(player->Position(), total / 2);
    // At a canvas width of 450 the controls share one narrow screen; none may be squeezed to
    // nothing.
    for (QWidget* part :
         std::initializer_list<QWidget*>{player->controls->buttonPlay, player->controls->scrubber,
                                         player->controls->buttonSpeed, player->controls->buttonSave})
        EXPECT_GT(part->width(), 20) << part->objectName().toStdString();
    Shot("timelapse-middle");
    const QImage middle = player->view->Frame();

    // 4x to the end: it stops on the finished picture.
    player->controls->buttonSpeed->click();
    player->controls->buttonSpeed->click();
    EXPECT_EQ(player->controls->Speed(), 4);
    player->controls->buttonPlay->click();
    ASSERT_TRUE(FramesUntil([&] { return !player->Playing(); }));
    // Frames count from 0, so the last of 400 would be 399.
    EXPECT_EQ(player->Position(), total - 1);
    QThread::msleep(300);
    QCoreApplication::processEvents();
    Shot("timelapse-end");
    // Guards against a view that moves its position without drawing a new frame.
    EXPECT_NE(player->view->Frame(), middle);

    player->SaveVideo();
    EXPECT_TRUE(player->exportPanel->isVisibleTo(&player->Widget()));
    ASSERT_TRUE(FramesUntil([&] { return !player->Saving(); }));
    // The sharing is waited for separately, as it may come after the saving has ended.
    ASSERT_TRUE(FramesUntil([&] { return !share->Shared().empty(); }));
    ASSERT_EQ(gallery->Saved().size(), 1u);
    EXPECT_EQ(gallery->Saved()[0].fileName, std::string(Name) + " time-lapse.mp4");
    // An MP4 file opens with a box whose first four bytes are its size and whose next four are its
    // type, hence the offset of 4.
    EXPECT_EQ(gallery->Saved()[0].bytes.mid(4, 4), QByteArray("ftyp")) << "an MP4";
    EXPECT_FALSE(player->exportPanel->isVisibleTo(&player->Widget()));

    // Leaving stops it: a save started and left leaves nothing behind.
    player->SaveVideo();
    // The player's Ref outlives the closed screen, so its Saving() can still be asked below.
    player->buttonClose->click();
    Seconds(0.5);
    EXPECT_FALSE(UIManager::IsSpecificUIShown(TimelapseMenu::Identifier));
    EXPECT_FALSE(player->Saving());
    // Still the one video from before: the abandoned save never reached the gallery, and no part
    // of it stays in the Videos folder.
    EXPECT_EQ(gallery->Saved().size(), 1u);
    EXPECT_TRUE(QDir(QString::fromStdString(data.Path() + "/Videos")).entryList(QDir::Files).isEmpty());
}

} // namespace
