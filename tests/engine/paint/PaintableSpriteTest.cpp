/*
 * Drives painting by pointer and touch from end to end: input is queued, frames are stepped, and
 * the resulting pixels, events and undo steps are checked. The sprite turns pointers into strokes,
 * stamps them with the active brush and keeps a history step open while strokes are under way. A
 * finger's stroke is held back for a few frames, so that a second finger can turn it into
 * navigation before anything shows. Queued input takes effect only when a frame runs, so the order
 * of queueing and stepping in each test is part of what it checks.
 */
#include "PaintTestSupport.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/gfx/Camera.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintEvents.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/StrokeOwner.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::painttest;

namespace {

// A 100 x 100 layer at the origin seen by a camera for which screen pixels are world units.
struct Rig {
    Ref<PaintableTexture> layer;
    Ref<PaintableSprite> sprite;
    Ref<DecalBrush> brush;

    Rig() {
        auto cameraObject = GameObject::Create("camera");
        cameraObject->transform().localPosition = {50, 50, 0};
        auto camera = cameraObject->AddComponent<Camera>();
        // Half the height of the view: 100 units over 100 pixels make one unit a pixel, and with
        // the camera at (50, 50) screen position (0, 0) is world (0, 0).
        camera->orthographicSize = 50.f;
        camera->SetViewSize(100, 100);
        layer = MakeLayer(100, 100);
        sprite = layer->gameObject().AddComponent<PaintableSprite>();
        sprite->camera = camera;
        brush = GameObject::Create("brush")->AddComponent<DecalBrush>();
        brush->radius = 3.f;
        brush->spacing = 0.5f;
        brush->color = Color::Red();
    }
};

// Stands for two-finger navigation: takes painting away while two fingers are down.
struct PinchGuard : Component {
    Ref<PaintableSprite> sprite;
    // Runs each frame and also turns the sprite back on as soon as the number of touches is
    // anything but two.
    void Update() override { sprite->SetEnabled(AppContext::Current().GetInput().TouchCount() != 2); }
};

void Frame() {
    AppContext::Current().Loop().StepFrames(1);
}
void Frames(int n) {
    AppContext::Current().Loop().StepFrames(n);
}
Input& In() {
    return AppContext::Current().GetInput();
}
} // namespace

TEST(PaintableSprite, AFastDragLeavesNoGap) {
    AppContext ctx;
    Rig rig;
    In().QueueMouseButton(Input::LeftButton, true, {10, 50});
    Frame();
    In().QueuePointerMove({90, 50}); // the whole way in one frame
    Frame();
    In().QueueMouseButton(Input::LeftButton, false, {90, 50});
    Frame();
    // The pointer jumped 80 pixels with a brush of radius 3, so the stretch between must have been
    // filled with stamps along the way.
    for (int x = 10; x <= 90; ++x)
        ASSERT_EQ(rig.layer->GetPixel32(x, 50), Red32) << x;
    // Ten pixels above the line, well beyond the brush radius.
    EXPECT_EQ(rig.layer->GetPixel32(50, 60), Color32(0, 0, 0, 0));
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), 1);
}

TEST(PaintableSprite, NoStrokesWhileDisabledOrWithoutAnActiveBrush) {
    AppContext ctx;
    Rig rig;
    auto tap = [] {
        In().QueueMouseButton(Input::LeftButton, true, {20, 20});
        Frame();
        In().QueueMouseButton(Input::LeftButton, false, {20, 20});
        Frame();
    };
    rig.sprite->SetEnabled(false);
    tap();
    rig.sprite->SetEnabled(true);
    rig.brush->gameObject().SetActive(false);
    tap();
    // One check for both taps above, since either would have left a step to undo.
    EXPECT_FALSE(PaintStateManager::Current().CanUndo());
    rig.brush->gameObject().SetActive(true);
    tap();
    EXPECT_EQ(rig.layer->GetPixel32(20, 20), Red32);
}

TEST(PaintableSprite, APressOutsideThePictureStartsNoStroke) {
    AppContext ctx;
    Rig rig;
    // The layer now starts at x = 200 while the view ends at 100, so the press at (20, 20) meets
    // no picture.
    rig.layer->gameObject().transform().localPosition = {200, 0, 0}; // off screen
    In().QueueMouseButton(Input::LeftButton, true, {20, 20});
    Frame();
    EXPECT_EQ(rig.sprite->StrokeCount(), 0);
}

TEST(PaintableSprite, EachFingerHasItsOwnOwnerAndEvents) {
    AppContext ctx;
    Rig rig;
    auto& events = PaintEvents::Current();
    std::vector<Ref<Object>> began, lifted;
    events.onBeginPainting.Subscribe([&](const Ref<Object>& o) { began.push_back(o); });
    events.onFingerUp.Subscribe([&](const Ref<Object>& o) { lifted.push_back(o); });
    // While a command is added, the last painting object is the finger painting it.
    int mismatches = 0, commands = 0;
    rig.layer->OnAddCommand.Subscribe([&](PaintCommand& c) {
        ++commands;
        auto owner = RefCast<StrokeOwner>(events.lastPaintingObject);
        // Finger 0 stays at x = 20 and finger 1 at x = 80, so the side of a stamp tells which
        // finger must own it.
        const bool left = static_cast<DecalCommand&>(c).position.x < 50;
        // A missing owner counts as a mismatch too, and is tested first so that FingerId is not
        // called without one.
        mismatches += !owner || owner->FingerId() != (left ? 0 : 1);
    });

    In().QueueTouch(0, TouchPhase::Began, {20, 20});
    In().QueueTouch(1, TouchPhase::Began, {80, 20});
    Frame();
    In().QueueTouch(0, TouchPhase::Moved, {20, 40});
    In().QueueTouch(1, TouchPhase::Moved, {80, 40});
    // Uses the sprite's own hold length, so the test does not depend on a particular number of
    // frames.
    Frames(rig.sprite->touchHoldFrames); // both strokes past their hold
    In().QueueTouch(0, TouchPhase::Ended, {20, 40});
    Frame();
    In().QueueTouch(1, TouchPhase::Ended, {80, 40});
    Frame();

    ASSERT_EQ(began.size(), 2u);
    EXPECT_NE(began[0], began[1]);
    ASSERT_EQ(lifted.size(), 2u);
    EXPECT_EQ(lifted[0], rig.sprite->OwnerOf(0));
    EXPECT_EQ(lifted[1], rig.sprite->OwnerOf(1));
    // Makes sure enough stamps were seen for zero mismatches to mean something.
    EXPECT_GT(commands, 4);
    EXPECT_EQ(mismatches, 0);
    // Finger 1 is still painting when finger 0 lifts, so the step stays open until the last stroke
    // ends.
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), 1) << "overlapping strokes are one gesture";

    // The same finger keeps its owner for its next stroke.
    In().QueueTouch(0, TouchPhase::Began, {30, 70});
    Frames(rig.sprite->touchHoldFrames);
    ASSERT_EQ(began.size(), 3u);
    // Owners are kept by finger, not made anew for each stroke, so code that stores something by
    // owner finds it again.
    EXPECT_EQ(began[2], began[0]);
}

TEST(PaintableSprite, DisablingEndsTheStrokeWithoutFingerUpAndAHeldFingerResumesWhenEnabled) {
    AppContext ctx;
    Rig rig;
    int ups = 0, begins = 0;
    PaintEvents::Current().onFingerUp.Subscribe([&](const Ref<Object>&) { ++ups; });
    PaintEvents::Current().onBeginPainting.Subscribe([&](const Ref<Object>&) { ++begins; });
    In().QueueTouch(0, TouchPhase::Began, {20, 20});
    Frames(rig.sprite->touchHoldFrames);
    ASSERT_EQ(begins, 1);
    rig.sprite->SetEnabled(false);
    // Checked without running a frame: disabling ends the stroke and closes its step at once. No
    // finger-up event is raised, because the finger is still on the screen.
    EXPECT_EQ(rig.sprite->StrokeCount(), 0);
    EXPECT_EQ(ups, 0);
    EXPECT_FALSE(PaintStateManager::Current().InStep());
    In().QueueTouch(0, TouchPhase::Moved, {20, 60});
    Frame();
    EXPECT_EQ(rig.layer->GetPixel32(20, 60), Color32(0, 0, 0, 0));
    rig.sprite->SetEnabled(true);
    In().QueueTouch(0, TouchPhase::Moved, {20, 70});
    // The resumed finger goes through a full hold again before its second stroke begins.
    Frames(rig.sprite->touchHoldFrames);
    EXPECT_EQ(begins, 2);
    EXPECT_EQ(rig.layer->GetPixel32(20, 70), Red32);
}

TEST(PaintableSprite, AComponentThatDisablesItDuringUpdateStopsItBeforeItPaintsThatFrame) {
    AppContext ctx;
    Rig rig;
    // Created after the sprite, so it also updates after it.
    GameObject::Create("navigation")->AddComponent<PinchGuard>()->sprite = rig.sprite;
    In().QueueTouch(0, TouchPhase::Began, {20, 20});
    In().QueueTouch(1, TouchPhase::Began, {80, 20});
    // The sprite updates before the guard, so a stamp laid down during its own update would
    // already be on the layer when the guard disables it. Painting therefore has to wait until the
    // updates are done.
    Frame();
    In().QueueTouch(0, TouchPhase::Moved, {30, 30});
    In().QueueTouch(1, TouchPhase::Moved, {70, 30});
    Frame();
    // The version of a layer that has not been painted since it was made.
    EXPECT_EQ(rig.layer->Version(), 1u);
    EXPECT_FALSE(PaintStateManager::Current().CanUndo());
}

TEST(PaintableSprite, ASecondFingerJoiningWithinTheHoldLeavesNoDotAndNoUndoStep) {
    // The frame (after the first finger's) in which the second lands, and whether the first
    // finger's stroke had started by then.
    struct Case {
        int secondFingerFrame;
        bool painted;
    };
    // The number is how many frames run with one finger alone. After four, the fifth frame already
    // sees two fingers and the held stroke is dropped; after five, the stroke has started and its
    // paint stays.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{4, false}, Case{5, true}, Case{8, true}}) {
        AppContext ctx;
        Rig rig;
        GameObject::Create("navigation")->AddComponent<PinchGuard>()->sprite = rig.sprite;
        int begins = 0, ups = 0;
        PaintEvents::Current().onBeginPainting.Subscribe([&](const Ref<Object>&) { ++begins; });
        PaintEvents::Current().onFingerUp.Subscribe([&](const Ref<Object>&) { ++ups; });
        In().QueueTouch(0, TouchPhase::Began, {20, 20});
        for (int f = 0; f < c.secondFingerFrame; ++f) {
            Frame();
            // Queued after the frame, so it arrives in the next one. The finger creeps by 2 pixels
            // a frame, as a real finger does while the other comes down.
            In().QueueTouch(0, TouchPhase::Moved, {20.f + 2.f * static_cast<float>(f), 20});
        }
        In().QueueTouch(1, TouchPhase::Began, {80, 20});
        Frame();
        In().QueueTouch(0, TouchPhase::Moved, {30, 50});
        In().QueueTouch(1, TouchPhase::Moved, {70, 50});
        Frame();
        // Both fingers lift in the same frame. If one stayed down, the guard would enable the
        // sprite again and that finger would start a new stroke.
        In().QueueTouch(0, TouchPhase::Ended, {30, 50});
        In().QueueTouch(1, TouchPhase::Ended, {70, 50});
        Frames(2);
        SCOPED_TRACE(c.secondFingerFrame);
        // Compares two truths: the landing point is red exactly when the stroke had begun before
        // the second finger came.
        EXPECT_EQ(rig.layer->GetPixel32(20, 20) == Red32, c.painted);
        EXPECT_EQ(PaintStateManager::Current().CanUndo(), c.painted);
        EXPECT_EQ(begins, c.painted ? 1 : 0);
        EXPECT_EQ(ups, 0) << "a stroke ended by navigation lifts no finger";
        EXPECT_FALSE(PaintStateManager::Current().InStep());
    }
}

TEST(PaintableSprite, AFingerPaintsAfterItsHoldFromWhereItLandedAndATapStillPaints) {
    AppContext ctx;
    Rig rig;
    int begins = 0, ups = 0;
    PaintEvents::Current().onBeginPainting.Subscribe([&](const Ref<Object>&) { ++begins; });
    PaintEvents::Current().onFingerUp.Subscribe([&](const Ref<Object>&) { ++ups; });

    // A quick tap, lifted inside the hold.
    In().QueueTouch(0, TouchPhase::Began, {20, 80});
    // Queued in the same frame as the landing, so the touch ends long before the hold does. It
    // still has to give one dot, one step and one pair of events.
    In().QueueTouch(0, TouchPhase::Ended, {20, 80});
    Frames(2);
    EXPECT_EQ(rig.layer->GetPixel32(20, 80), Red32);
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), 1);
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ups, 1);

    // A drag that moves during the hold: nothing shows until it ends, then the whole path.
    In().QueueTouch(0, TouchPhase::Began, {10, 50});
    Frame();
    // Three frames on top of the one above make four held frames. The move to 60 arrives in the
    // fifth, when the stroke begins.
    for (int x = 20; x <= 40; x += 10) {
        In().QueueTouch(0, TouchPhase::Moved, {static_cast<float>(x), 50});
        Frame();
        EXPECT_EQ(rig.layer->GetPixel32(10, 50), Color32(0, 0, 0, 0)) << "held at " << x;
    }
    // The curve lags the finger by one event: the path shows up to the event before.
    In().QueueTouch(0, TouchPhase::Moved, {60, 50});
    Frame();
    for (int x = 10; x <= 40; ++x)
        ASSERT_EQ(rig.layer->GetPixel32(x, 50), Red32) << x;
    EXPECT_EQ(rig.layer->GetPixel32(55, 50), Color32(0, 0, 0, 0));
    In().QueueTouch(0, TouchPhase::Ended, {60, 50});
    Frames(2);
    // Lifting the finger draws the stretch that lagged behind, so the path now reaches 60.
    for (int x = 10; x <= 60; ++x)
        ASSERT_EQ(rig.layer->GetPixel32(x, 50), Red32) << x;
    // The tap and the drag, one step each.
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), 2);
    EXPECT_EQ(ups, 2);
}

// The picture going away under a finger ends the stroke with its step: nothing is left open
// for the next picture's first stroke to join.
TEST(PaintableSprite, DestroyingThePictureMidStrokeClosesTheStrokesStep) {
    AppContext ctx;
    auto& history = PaintStateManager::Current();
    {
        Rig rig;
        In().QueueTouch(0, TouchPhase::Began, {20, 20});
        Frames(rig.sprite->touchHoldFrames);
        In().QueueTouch(0, TouchPhase::Moved, {20, 40});
        Frame();
        // Guards the test itself: without an open step here, the check after the picture is gone
        // would prove nothing.
        ASSERT_TRUE(history.InStep());
        // The finger is still down, so the stroke cannot end by a lift and has to be closed by the
        // picture going away.
        rig.layer->gameObject().Destroy();
        Frame();
    }
    EXPECT_FALSE(history.InStep());
    Rig next;
    // Finger 0 is still down from the old picture. It lifts in the new picture's first frame, so
    // finger 1 alone makes a stroke there.
    In().QueueTouch(0, TouchPhase::Ended, {20, 40});
    Frame();
    In().QueueTouch(1, TouchPhase::Began, {60, 60});
    Frames(next.sprite->touchHoldFrames);
    In().QueueTouch(1, TouchPhase::Ended, {60, 60});
    Frame();
    EXPECT_FALSE(history.InStep());
    // The destroyed picture's stroke must add nothing to this count, neither as a step left behind
    // nor as part of the new one.
    EXPECT_EQ(history.UndoCount(), 1) << "the new picture's stroke is a step of its own";
    history.UndoAll();
    EXPECT_EQ(next.layer->GetPixel32(60, 60), Color32(0, 0, 0, 0));
}
