/*
 * Exercises the scene helpers: the singleton bases, the colour and time helpers, child removal,
 * delayed calls and the mark that keeps an object across loads. The singleton tests create,
 * destroy and duplicate components and check at once which instance answers. Time is driven by
 * hand, through a fixed clock for dates and stepped frames for timers, so no test waits. Tests
 * that need objects, a clock or per-run state open their own AppContext first.
 */
#include "base/DontDestroy.h"
#include "base/GameHelper.h"
#include "base/ManualSceneSingleton.h"
#include "base/SceneSingleton.h"
#include "base/Singleton.h"
#include "base/Timer.h"
#include "base/UniqueSceneSingleton.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

using namespace tintora;

namespace {
struct Registry {
    int loads = 0;
};
// Each type passes itself to its base, so the three have separate instances.
struct Manager : SceneSingleton<Manager> {};
struct Pacer : ManualSceneSingleton<Pacer> {};
struct Network : UniqueSceneSingleton<Network> {};
struct Owner : Component {};
} // namespace

TEST(Singletons, SceneSingletonIsMadeOnDemandAndNamedAfterItsClass) {
    AppContext ctx;
    Manager& m = Manager::I();
    EXPECT_EQ(m.gameObject().GetName(), "[@Manager]");
    EXPECT_EQ(&Manager::I(), &m);
    EXPECT_TRUE(Manager::IsInstanceValid());
    // Destruction counts at once: the instance is already invalid on the next line, with no frame
    // stepped between.
    m.gameObject().Destroy();
    EXPECT_FALSE(Manager::IsInstanceValid());
    EXPECT_NE(&Manager::I(), &m); // a new one is made
}

TEST(Singletons, SceneSingletonFindsAnExistingActiveObject) {
    AppContext ctx;
    // The object's name differs from the generated "[@Manager]", so the lookup goes by component
    // and not by name.
    auto existing = GameObject::Create("Managers")->AddComponent<Manager>();
    EXPECT_EQ(&Manager::I(), existing.Get());
}

TEST(Singletons, ManualKeepsTheFirstAndUniqueDestroysDuplicates) {
    AppContext ctx;
    auto firstPacer = GameObject::Create("p1")->AddComponent<Pacer>();
    auto secondPacer = GameObject::Create("p2")->AddComponent<Pacer>();
    EXPECT_TRUE(secondPacer); // survives
    EXPECT_EQ(Pacer::I().Get(), firstPacer.Get());
    firstPacer->gameObject().Destroy();
    EXPECT_FALSE(Pacer::I()); // never made on demand

    auto firstNet = GameObject::Create("n1")->AddComponent<Network>();
    auto secondObject = GameObject::Create("n2");
    // The duplicate is destroyed while it is being added, so the handle that comes back is already
    // empty.
    auto secondNet = secondObject->AddComponent<Network>();
    EXPECT_FALSE(secondNet);
    EXPECT_FALSE(secondObject); // the whole object goes
    EXPECT_EQ(Network::ins().Get(), firstNet.Get());
    EXPECT_TRUE(Network::Exists());
}

TEST(Singletons, PlainSingletonLivesPerContext) {
    {
        // The inner scope ends this context and its Registry with it, so the 3 stored here must
        // not show up in the next one.
        AppContext ctx;
        Singleton<Registry>::I().loads = 3;
        EXPECT_EQ(Singleton<Registry>::instance().loads, 3);
    }
    AppContext fresh;
    EXPECT_EQ(Singleton<Registry>::I().loads, 0);
}

TEST(GameHelper, GetRGBColorKeepsHueAndClampsSaturationAndBrightness) {
    // In the third row, pure green at saturation 0.5 and brightness 0.8 has its largest channel at
    // 0.8 and the others at 0.8 * (1 - 0.5) = 0.4. In the first, saturation 2 is clamped to 1 and
    // brightness -1 to 0, which gives black. Alpha comes out as 1 even where the input has 0.3.
    struct Case {
        Color in;
        float s, v;
        Color expected;
    } cases[] = {
        {{1, 0, 0, 0.3f}, 2.f, -1.f, {0, 0, 0, 1}},
        {{1, 0, 0, 0.3f}, 1.f, 1.f, {1, 0, 0, 1}},
        {{0, 0.5f, 0, 1}, 0.5f, 0.8f, {0.4f, 0.8f, 0.4f, 1}},
        {{0.2f, 0.2f, 0.2f, 1}, 0.f, 0.5f, {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const auto& c : cases) {
        const Color out = GameHelper::GetRGBColor(c.in, c.s, c.v);
        EXPECT_NEAR(out.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(out.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(out.b, c.expected.b, 1e-5f);
        EXPECT_FLOAT_EQ(out.a, 1.f);
    }
    EXPECT_EQ(GameHelper::SetAlpha({0.1f, 0.2f, 0.3f, 1.f}, 0.5f), Color(0.1f, 0.2f, 0.3f, 0.5f));
}

TEST(GameHelper, UserLoginDayCountsPlayDaysByDayOfYear) {
    AppContext ctx;
    // The dates are days 363, 364 and 365 of 2026, and each later day seen moves the label on by
    // one. The new year restarts the day number at 1, which is below the stored 365, so the label
    // stays at D2.
    auto clock = std::make_shared<FixedClock>(QDateTime(QDate(2026, 12, 29), QTime(10, 0)));
    ctx.SetClock(clock);
    EXPECT_EQ(GameHelper::GetUserLoginDay(), "D0");
    EXPECT_EQ(GameHelper::GetUserLoginDay(), "D0"); // same day, same label
    clock->Set(QDateTime(QDate(2026, 12, 30), QTime(9, 0)));
    EXPECT_EQ(GameHelper::GetUserLoginDay(), "D1");
    clock->Set(QDateTime(QDate(2026, 12, 31), QTime(23, 0)));
    EXPECT_EQ(GameHelper::GetUserLoginDay(), "D2");
    clock->Set(QDateTime(QDate(2027, 1, 1), QTime(8, 0))); // day 1 < stored 365: stands still
    EXPECT_EQ(GameHelper::GetUserLoginDay(), "D2");
}

TEST(GameHelper, LocalSecondsAndDays) {
    AppContext ctx;
    QDateTime local(QDate(2026, 1, 2), QTime(3, 4, 5));
    ctx.SetClock(std::make_shared<FixedClock>(local));
    // The local wall-clock digits are read as if they were UTC. The expected value is therefore
    // the same in every time zone, and dividing by 86400 changes the day at local midnight.
    const qint64 expected = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC).toSecsSinceEpoch();
    EXPECT_EQ(GameHelper::CurrentTimeInSecond(), expected);
    EXPECT_EQ(GameHelper::GetDayNow(), expected / 86400);
}

TEST(GameHelper, DeleteAllChildRemovesEveryChildAtOnce) {
    AppContext ctx;
    auto parent = GameObject::Create("list");
    for (int i = 0; i < 5; ++i)
        GameObject::Create("row", parent);
    GameHelper::DeleteAllChild(*parent);
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST(Timer, CallRunsOnceAfterItsDelayAndIsLostWhenItsOwnerIsDisabled) {
    AppContext ctx;
    auto owner = GameObject::Create("o")->AddComponent<Owner>();
    int calls = 0;
    Timer::Schedule(*owner, 1.f, [&] { ++calls; });
    EXPECT_EQ(Timer::Behaviour().Get(), owner.Get());
    // A delay of one second is due on the 60th stepped frame: 59 frames are too few, and one more
    // fires it.
    ctx.Loop().StepFrames(59);
    EXPECT_EQ(calls, 0);
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(calls, 1);
    ctx.Loop().StepFrames(120);
    EXPECT_EQ(calls, 1);

    // Half a second would be due within 30 frames. 60 pass while the owner is disabled and 60 more
    // after it is enabled again, so the call is dropped, not paused.
    Timer::Schedule(*owner, 0.5f, [&] { ++calls; });
    owner->SetEnabled(false);
    ctx.Loop().StepFrames(60);
    owner->SetEnabled(true);
    ctx.Loop().StepFrames(60);
    EXPECT_EQ(calls, 1);
}

TEST(DontDestroy, MarksItsObject) {
    AppContext ctx;
    auto o = GameObject::Create("keep");
    o->AddComponent<DontDestroy>();
    EXPECT_TRUE(o->dontDestroyOnLoad);
}
