/*
 * Runs slides between registered test screens by stepping the frame loop by hand, then reads
 * positions, stacking order and back-key counts. The expected numbers follow from a 0.3 s slide at
 * 60 frames a second: 18 frames in all, and after 9 of them the quadratic ease-in has covered 0.5
 * x 0.5 = 0.25 of the way. Whether a screen is open or cached is asked of UIManager, since a
 * finished slide hides the old screen and keeps it for reuse.
 */
#include "TestMenus.h"
#include "support/UiTestSupport.h"

#include "engine/core/Input.h"
#include "engine/gfx/Camera.h"
#include "engine/ui/RectTransform.h"
#include "framework/SwitchMenu.h"
#include "framework/UIManager.h"

#include <QWidget>

using namespace tintora;
using namespace tintora::test;

namespace {

class SwitchMenuTest : public UiTest {
protected:
    SwitchMenuTest() { RegisterTestMenus(); }
    static float X(const Ref<BaseMenu>& m) { return m->rectTransform().anchoredPosition().x; }
    // Qt draws sibling widgets in child order, so a lower index means further behind.
    static int StackIndex(const Ref<BaseMenu>& m) {
        return static_cast<int>(UIManager::LayerContainer(eUILayer::Menu).children().indexOf(&m->Widget()));
    }
};

} // namespace

TEST_F(SwitchMenuTest, SlidesBothScreensWithQuadraticEaseInAndHidesTheOldOne) {
    auto a = UIManager::Show("A");
    // The 42 reaches B's Init as its first parameter, and B keeps it in lastParams for the check
    // below.
    SwitchMenu::Switch("A", "B", false, {42});
    auto b = UIManager::IsSpecificUIShown("B");
    ASSERT_TRUE(b);
    EXPECT_TRUE(SwitchMenu::IsSwitching());
    EXPECT_EQ(*ParamAt<int>(As<RecordingMenu>(b).lastParams, 0), 42);
    EXPECT_FLOAT_EQ(X(b), 1080.f) << "the new screen starts a screen's width to the right";
    EXPECT_EQ(StackIndex(b), StackIndex(a) - 1) << "just behind the old one";

    ctx.Loop().StepFrames(9); // 0.15 s: the ease-in has covered a quarter
    EXPECT_NEAR(X(b), 1080.f * 0.75f, 0.5f);
    EXPECT_NEAR(X(a), -1080.f * 0.25f, 0.5f);
    EXPECT_TRUE(SwitchMenu::IsSwitching());
    EXPECT_TRUE(UIManager::IsSpecificUIShown("A"));

    ctx.Loop().StepFrames(9); // 0.3 s
    EXPECT_FLOAT_EQ(X(b), 0.f);
    EXPECT_FALSE(SwitchMenu::IsSwitching());
    EXPECT_FALSE(UIManager::IsSpecificUIShown("A")) << "hidden through its own Hide";
    EXPECT_EQ(UIManager::UICached("A").size(), 1u);

    // Back from the left: the old screen leaves to the right.
    SwitchMenu::Switch("B", "A", true);
    // A comes back out of the cache as the same instance, so its position must be reset to the
    // left edge: the first slide left it at -1080 only by coincidence of direction.
    auto a2 = UIManager::IsSpecificUIShown("A");
    EXPECT_EQ(a2, a);
    EXPECT_FLOAT_EQ(X(a2), -1080.f);
    ctx.Loop().StepFrames(9);
    EXPECT_NEAR(X(b), 1080.f * 0.25f, 0.5f);
    ctx.Loop().StepFrames(9);
    EXPECT_FLOAT_EQ(X(a2), 0.f);
    EXPECT_FALSE(UIManager::IsSpecificUIShown("B"));
}

TEST_F(SwitchMenuTest, BackKeyIsIgnoredDuringTheSlide) {
    auto a = UIManager::Show("A");
    SwitchMenu::Switch("A", "B", false);
    auto b = UIManager::IsSpecificUIShown("B");
    ctx.GetInput().QueueKey(Qt::Key_Escape, true);
    // A held key is due in frames 1 and 10, both inside the 18-frame slide, where the screens
    // ignore it. The release is queued after frame 17, ahead of the repeat due in frame 19.
    ctx.Loop().StepFrames(17);
    ctx.GetInput().QueueKey(Qt::Key_Escape, false);
    EXPECT_EQ(As<RecordingMenu>(b).backCount, 0);
    EXPECT_EQ(As<RecordingMenu>(a).backCount, 0);
    ctx.Loop().StepFrames(20);
    ctx.GetInput().QueueKey(Qt::Key_Escape, true);
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(As<RecordingMenu>(b).backCount, 1) << "after the slide the back key works again";
}

TEST_F(SwitchMenuTest, PaintingContainerSlidesWithTheGameMenu) {
    auto cameraObject = GameObject::Create("Main Camera");
    auto camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5.f;
    // An orthographic size of 5 is half the view's height, so 10 units span 1920 pixels and the
    // 1080-pixel width is 5.625 units.
    camera->SetViewSize(1080, 1920); // 192 pixels per world unit
    auto container = GameObject::Create("Container");
    SwitchMenu::SetPaintingContainer(container, camera);
    const float screenWidthInWorld = 1080.f / 192.f;

    UIManager::Show("A");
    SwitchMenu::Switch("A", "GameMenu", false);
    EXPECT_NEAR(container->transform().localPosition.x, screenWidthInWorld, 1e-4f);
    ctx.Loop().StepFrames(9);
    EXPECT_NEAR(container->transform().localPosition.x, screenWidthInWorld * 0.75f, 1e-3f);
    ctx.Loop().StepFrames(9);
    EXPECT_FLOAT_EQ(container->transform().localPosition.x, 0.f);

    // Leaving the painting screen to the left takes the picture along.
    SwitchMenu::Switch("GameMenu", "A", true);
    // GameMenu starts from rest and moves right; the container keeps pace from 0 to 5.625 units,
    // passing 1.40625 after 9 frames.
    EXPECT_FLOAT_EQ(UIManager::IsSpecificUIShown("GameMenu")->rectTransform().anchoredPosition().x, 0.f);
    ctx.Loop().StepFrames(9);
    EXPECT_NEAR(container->transform().localPosition.x, screenWidthInWorld * 0.25f, 1e-3f);
    ctx.Loop().StepFrames(9);
    EXPECT_NEAR(container->transform().localPosition.x, screenWidthInWorld, 1e-4f);
}

TEST_F(SwitchMenuTest, WithoutAContainerOnlyTheScreensMove) {
    UIManager::Show("A");
    // This test hands over no container, so the slide to the painting screen must finish on the
    // screens alone.
    SwitchMenu::Switch("A", "GameMenu", false);
    ctx.Loop().StepFrames(18);
    EXPECT_TRUE(UIManager::IsSpecificUIShown("GameMenu"));
    EXPECT_FALSE(SwitchMenu::IsSwitching());
}

TEST_F(SwitchMenuTest, MissingTargetLeavesTheOldScreenOpen) {
    UIManager::Show("A");
    // No template is registered under this name, so there is nothing to slide in and A must not be
    // hidden.
    SwitchMenu::Switch("A", "Missing", false);
    EXPECT_FALSE(SwitchMenu::IsSwitching());
    EXPECT_TRUE(UIManager::IsSpecificUIShown("A"));
}
