/*
 * Objects are built in a hierarchy, stepped, switched and destroyed, and the callbacks or
 * transforms that result are compared with exact expectations. A recording component appends
 * tagged callback names to a vector owned by the test, so the order across calls and frames
 * becomes plain data. Where a log is used, it is declared before the context because destruction
 * runs in reverse order and callbacks may still write to it.
 */
#include "engine/core/Scene.h"
#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace tintora;

namespace {
struct Recorder : Component {
    Recorder() = default;
    Recorder(std::vector<std::string>* l, std::string t) : log(l), tag(std::move(t)) {}
    // Null means the component records nothing, which lets a test add one without a log.
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Note(const std::string& what) {
        if (log)
            log->push_back(tag + ":" + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

Ref<Recorder> AddRecorder(const Ref<GameObject>& o, std::vector<std::string>& log, const std::string& tag) {
    return o->AddComponent<Recorder>(&log, tag); // Awake runs inside AddComponent
}
} // namespace

TEST(Scene, ComponentLifecycleRunsInOrder) {
    std::vector<std::string> log;
    AppContext ctx;
    auto o = GameObject::Create("o");
    AddRecorder(o, log, "a");
    ctx.Loop().StepFrames(2);
    // Switching off and on again repeats OnDisable and OnEnable but neither Awake nor Start.
    // Destroying an active object gives OnDisable before OnDestroy, and both are logged without
    // another frame.
    o->SetActive(false);
    o->SetActive(true);
    o->Destroy();
    const std::vector<std::string> expected = {"a:Awake",    "a:OnEnable",  "a:Start",
                                               "a:Update",   "a:Update",    "a:OnDisable",
                                               "a:OnEnable", "a:OnDisable", "a:OnDestroy"};
    EXPECT_EQ(log, expected);
}

TEST(Scene, AwakeWaitsUntilTheObjectIsActiveInTheHierarchy) {
    std::vector<std::string> log; // outlives the context, whose teardown still logs
    AppContext ctx;
    auto parent = GameObject::Create("parent");
    parent->SetActive(false);
    auto child = GameObject::Create("child", parent);
    AddRecorder(child, log, "c");
    EXPECT_TRUE(log.empty());
    ctx.Loop().StepFrames(1);
    EXPECT_TRUE(log.empty());
    // Both callbacks run inside this call, before any frame. The next frame then gets as far as
    // Update.
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(log.back(), "c:Update");
}

TEST(Scene, DestroyingAParentDestroysChildrenAndTheirComponents) {
    AppContext ctx;
    auto parent = GameObject::Create("parent");
    auto child = GameObject::Create("child", parent);
    auto comp = child->AddComponent<Recorder>();
    parent->Destroy();
    // References turn false as soon as Destroy returns; no frame is stepped first.
    EXPECT_FALSE(child);
    EXPECT_FALSE(comp);
    EXPECT_TRUE(ctx.GetScene().Roots().empty());
    EXPECT_FALSE(ctx.GetScene().FindObjectOfType<Recorder>());
}

TEST(Scene, WorldTransformComposesUpTheHierarchy) {
    AppContext ctx;
    auto parent = GameObject::Create("parent");
    parent->transform().localPosition = {10.f, 0.f, 0.f};
    parent->transform().localRotationZ = 90.f;
    parent->transform().localScale = {2.f, 2.f, 1.f};
    auto child = GameObject::Create("child", parent);
    child->transform().localPosition = {1.f, 0.f, 0.f};
    // Scale comes first, then rotation, then translation: (1, 0) becomes (2, 0), then (0, 2), then
    // (10, 2).
    const Vec2 p = child->WorldPosition();
    EXPECT_NEAR(p.x, 10.f, 1e-5f);
    EXPECT_NEAR(p.y, 2.f, 1e-5f);
    // The inverse runs backwards: (10, 4) less the parent's position is (0, 4), turned back by 90
    // degrees it is (4, 0), and halved by the scale it is (2, 0).
    child->SetWorldPosition({10.f, 4.f});
    EXPECT_NEAR(child->transform().localPosition.x, 2.f, 1e-5f);
    EXPECT_NEAR(child->transform().localPosition.y, 0.f, 1e-5f);
}
