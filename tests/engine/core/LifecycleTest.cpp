#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/GameObject.h"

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
