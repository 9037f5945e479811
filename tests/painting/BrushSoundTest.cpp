/*
 * Checks when brush sounds start, how loud they are and when they stop, by sending touches through
 * the input queue and reading in-memory players. The BrushManager's tools get those players from
 * the AudioLog's maker, so a test can look up the one that belongs to a brush. The last three
 * tests work without touches, on the stored sound switch, the reuse of players and the desktop
 * player without a device.
 */
#include "BrushTestStage.h"
#include "engine/core/Preferences.h"
#include "engine/platform/SoundEffectAudioSource.h"
#include "painting/BrushManager.h"
#include "painting/SoundSetting.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::brushtest;

namespace {

// Full volume of a brush sound; the expected volumes below are fractions of it.
constexpr float MaxVolume = 0.05f;

// Members are initialised in the order they are declared, so the in-memory maker is installed
// before the stage and its tools exist. With the two swapped, a player made during the stage's
// setup would be missing from the log.
struct SoundRig {
    AudioLog audio;
    BrushStage stage{64, 64};

    // Asking for the info creates the tool, and with it its player, if needed. The reference stays
    // good while the rig lives, as the log shares ownership of the player.
    InMemoryAudioSource& PlayerOf(BrushType type) {
        auto info = BrushManager::I().GetBrushInfo(type);
        for (auto& p : audio.players) {
            if (p == info->audioSource)
                return *p;
        }
        throw std::logic_error("no player");
    }

    // One event and one frame per call, so the distance between two calls is the finger's speed in
    // pixels per frame.
    static void Touch(TouchPhase phase, Vec2 at) {
        AppContext::Current().GetInput().QueueTouch(0, phase, at);
        AppContext::Current().Loop().StepFrames(1);
    }
};

} // namespace

TEST(BrushSound, ALoopingSoundFollowsTheFingersSpeedFadesWhenItStopsAndEndsOnRelease) {
    AppContext ctx;
    SoundRig rig;
    BrushInfo& brush = BrushStage::Use(BrushType::Brush);
    InMemoryAudioSource& player = rig.PlayerOf(BrushType::Brush);
    EXPECT_TRUE(player.Loop());
    EXPECT_EQ(player.Clip(), brush.brushConfig.sound);
    EXPECT_FALSE(player.IsPlaying());

    Vec2 at = BrushStage::Screen(10, 30);
    rig.Touch(TouchPhase::Began, at);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.PlayCount(), 1);
    EXPECT_FLOAT_EQ(player.LastStartTime(), brush.brushConfig.soundStartTime);

    // Volume grows with speed up to 100 pixels per frame: 50 gives half, 250 is capped at the
    // maximum, and 10 drops straight to a tenth.
    const struct {
        float pixelsPerFrame;
        float volume;
    } speeds[] = {{50.f, MaxVolume * 0.5f}, {100.f, MaxVolume}, {250.f, MaxVolume}, {10.f, MaxVolume * 0.1f}};
    for (const auto& s : speeds) {
        at.x += s.pixelsPerFrame;
        rig.Touch(TouchPhase::Moved, at);
        EXPECT_NEAR(player.Volume(), s.volume, 1e-6f) << s.pixelsPerFrame << " px per frame";
    }

    // The finger rests: the volume falls by 8 x frame time of what is left, every frame.
    float expected = player.Volume();
    // At 60 frames a second each frame keeps 52/60 of the volume. After 30 frames about 1.4% of
    // the starting 0.005 is left, roughly 0.00007 and well under the 0.001 limit below.
    for (int frame = 0; frame < 30; ++frame) {
        ctx.Loop().StepFrames(1);
        expected -= expected * (8.f / 60.f);
    }
    EXPECT_NEAR(player.Volume(), expected, 1e-6f);
    EXPECT_LT(player.Volume(), MaxVolume * 0.02f);
    EXPECT_TRUE(player.IsPlaying()) << "a resting finger keeps the loop, silently";

    rig.Touch(TouchPhase::Ended, at);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_FALSE(BrushManager::I().isMouseDown);
}

TEST(BrushSound, APlayOnceSoundPlaysAtFullVolumeAndIsNotCutOff) {
    AppContext ctx;
    SoundRig rig;
    BrushStage::Use(BrushType::Splatter);
    InMemoryAudioSource& player = rig.PlayerOf(BrushType::Splatter);
    EXPECT_FALSE(player.Loop());

    rig.Touch(TouchPhase::Began, BrushStage::Screen(10, 10));
    // A move of one pixel would bring a looping sound down to a hundredth of the maximum, so full
    // volume shows that speed is ignored.
    rig.Touch(TouchPhase::Moved, BrushStage::Screen(11, 10));
    EXPECT_FLOAT_EQ(player.Volume(), MaxVolume) << "a play-once sound does not follow the finger";
    rig.Touch(TouchPhase::Ended, BrushStage::Screen(11, 10));
    EXPECT_TRUE(player.IsPlaying()) << "it plays to its end";
    EXPECT_EQ(player.PlayCount(), 1);
}

TEST(BrushSound, NothingPlaysOutsideThePictureWithSoundOffOrWithNoPictureOpen) {
    const struct {
        const char* what;
        int storedSoundSetting; // -1: key missing
        bool onPicture;
        bool pictureOpen;
        bool plays;
    } cases[] = {
        {"press on the picture, key missing", -1, true, true, true},
        {"press outside the picture", -1, false, true, false},
        {"sound off", 0, true, true, false},
        {"any value but 1 is off", 2, true, true, false},
        {"sound on", 1, true, true, true},
        {"no picture open", 1, true, false, false},
    };
    for (const auto& c : cases) {
        AppContext ctx;
        SoundRig rig;
        if (c.storedSoundSetting >= 0)
            ctx.Prefs().SetInt("IsSoundOn", c.storedSoundSetting);
        // Must follow the rig, because the stage's constructor sets this flag to true.
        LevelManager::IsPlaying() = c.pictureOpen;
        BrushStage::Use(BrushType::Pencil);
        InMemoryAudioSource& player = rig.PlayerOf(BrushType::Pencil);

        // The stage has a 32-pixel margin, so (4, 4) lies outside the picture, and so does (84, 4)
        // after the move.
        const Vec2 at = c.onPicture ? BrushStage::Screen(32, 32) : Vec2{4.f, 4.f};
        rig.Touch(TouchPhase::Began, at);
        rig.Touch(TouchPhase::Moved, at + Vec2{80.f, 0.f});
        EXPECT_EQ(player.IsPlaying(), c.plays) << c.what;
        EXPECT_EQ(player.PlayCount(), c.plays ? 1 : 0) << c.what;
        // The press is tracked whether or not sound is on; only the place of the press and an open
        // picture decide it.
        EXPECT_EQ(BrushManager::I().isMouseDown, c.onPicture && c.pictureOpen) << c.what;
        rig.Touch(TouchPhase::Ended, at);
    }
}

TEST(BrushSound, TheSwitchStoresOneOrZeroAndEveryReaderSeesTheLastToggle) {
    AppContext ctx;
    SoundSetting::SetIsSoundOn(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(ctx.Prefs().GetInt(SoundSetting::kKey, -1), 0);
    EXPECT_FALSE(SoundSetting::IsSoundOn());
    SoundSetting::SetIsSoundOn(true);
    EXPECT_EQ(ctx.Prefs().GetInt(SoundSetting::kKey, -1), 1);
    EXPECT_TRUE(SoundSetting::IsSoundOn());
}

TEST(BrushSound, GetAudioSourceHandsOutAnIdlePlayerOrMakesOne) {
    AppContext ctx;
    AudioLog audio;
    BrushInfo info;
    auto first = info.GetAudioSource();
    EXPECT_EQ(info.GetAudioSource(), first) << "an idle player is reused";
    first->Play();
    auto second = info.GetAudioSource();
    EXPECT_NE(second, first);
    EXPECT_EQ(info.audioSources.size(), 2u);
    first->Stop();
    // Both players are idle now, and the one made first is handed out.
    EXPECT_EQ(info.GetAudioSource(), first);
}

TEST(BrushSound, TheDesktopPlayerWithoutAnAudioSystemIsSilentAndKeepsItsState) {
    AppContext ctx; // no Qt application: the player never opens the audio system
    SoundEffectAudioSource player;
    EXPECT_FALSE(player.HasDevice());
    player.SetClip("Sounds/Brushes/Brush");
    player.SetVolume(1.5f);
    EXPECT_FLOAT_EQ(player.Volume(), 1.f);
    player.SetLoop(true);
    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // Without a device nothing would ever report the end of a clip, so only a looping sound counts
    // as playing.
    player.SetLoop(false);
    player.Play();
    EXPECT_FALSE(player.IsPlaying()) << "a play-once clip counts as finished at once";
}
