/*
 * Checks that pause, focus and quit notifications are passed on only when the state changes, to
 * event subscribers and to components in the scene alike. Pausing or losing focus also lets go of
 * held input, which shows in the next frame.
 */
#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"

#include <Qt>

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tintora;

namespace {
struct Listener : Component {
    std::vector<std::string>* log = nullptr;
    explicit Listener(std::vector<std::string>* l) : log(l) {}
    void OnApplicationPause(bool p) override { log->push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { log->push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { log->push_back("quit"); }
};
} // namespace

// Six notifications leave four log entries, as the repeated pause and the repeated quit are
// dropped. OnPause fires for the pause and for the resume, so its count is 2.
TEST(AppLifecycle, NotificationsReachEventsAndComponentsOncePerChange) {
    AppContext ctx;
    std::vector<std::string> log;
    GameObject::Create("l")->AddComponent<Listener>(&log);
    int pauses = 0;
    ctx.Lifecycle().OnPause.Subscribe([&](bool) { ++pauses; });
    auto& life = ctx.Lifecycle();
    life.NotifyPause(true);
    life.NotifyPause(true); // no change, no notification
    life.NotifyFocus(false);
    life.NotifyPause(false);
    life.NotifyQuit();
    life.NotifyQuit();
    EXPECT_EQ(pauses, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "blur", "resume", "quit"}));
    EXPECT_TRUE(life.HasQuit());
}

TEST(AppLifecycle, HidingTheWindowOrLosingFocusLetsGoOfHeldInput) {
    AppContext ctx;
    Input& input = ctx.GetInput();
    auto& life = ctx.Lifecycle();
    for (auto lose :
         {+[](AppLifecycle& l) { l.NotifyPause(true); }, +[](AppLifecycle& l) { l.NotifyFocus(false); }}) {
        input.QueueKey(Qt::Key_Escape, true);
        input.QueueTouch(0, TouchPhase::Began, {1, 1});
        ctx.Loop().StepFrames(1);
        lose(life); // the releases go to another window
        ctx.Loop().StepFrames(1);
        EXPECT_FALSE(input.GetKey(Qt::Key_Escape));
        ASSERT_EQ(input.TouchCount(), 1);
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
        // Back to resumed and focused, or the next round's notification might be no change and be
        // dropped.
        life.NotifyPause(false);
        life.NotifyFocus(true);
        ctx.Loop().StepFrames(1);
        EXPECT_EQ(input.TouchCount(), 0);
    }
}
