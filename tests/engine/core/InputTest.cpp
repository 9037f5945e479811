/*
 * Checks how queued input events become the state a frame reads. Events wait in a queue until
 * BeginFrame applies them; down and up marks, key presses and wheel steps then last for that one
 * frame. A release that follows its press within the same frame is held over to the next, so
 * neither is lost. The last test sends Qt events through the bridge, which converts them and fills
 * the same queue.
 */
#include "engine/core/Input.h"
#include "engine/platform/QtInputBridge.h"

#include <QMouseEvent>
#include <QPointingDevice>
#include <QWheelEvent>
#include <Qt>

#include <gtest/gtest.h>

using namespace tintora;

// Frame 1 shows the button going down and held, frame 2 shows it going up, and frame 3 shows
// nothing. The held-over release is why one BeginFrame is not enough to see the whole click.
TEST(Input, PressAndReleaseInOneFrameAreBothSeen) {
    Input in;
    in.QueueMouseButton(Input::LeftButton, true, {5, 5});
    in.QueueMouseButton(Input::LeftButton, false, {5, 5});
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    in.BeginFrame();
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    EXPECT_FALSE(in.GetMouseButton(0));
    in.BeginFrame();
    EXPECT_FALSE(in.GetMouseButtonUp(0));
}

TEST(Input, TouchPhasesFollowTheFinger) {
    Input in;
    // The finger's id is 7, yet it is read back as touch 0: GetTouch takes a position in the
    // current list, not an id.
    in.QueueTouch(7, TouchPhase::Began, {10, 10});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    // With no new event for the finger, a frame turns Began into Stationary.
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.QueueTouch(7, TouchPhase::Moved, {13, 14});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the movement since the last position: (13, 14) - (10, 10) = (3, 4).
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(3, 4));
    in.QueueTouch(7, TouchPhase::Ended, {13, 14});
    in.BeginFrame();
    // An ended touch stays in the list for one frame so that its end can be read; the next
    // BeginFrame drops it.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

// Touches follow the same rule as buttons: the end waits a frame, so the list holds one touch that
// first reads Began and then Ended.
TEST(Input, ATapInsideOneFrameBeginsThenEnds) {
    Input in;
    in.QueueTouch(1, TouchPhase::Began, {1, 1});
    in.QueueTouch(1, TouchPhase::Ended, {1, 1});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(Input, EveryKeyPressCountsOnceWithTheModifiersOfItsOwnEvent) {
    Input in;
    // Ctrl+Z twice within one frame, Ctrl let go in the same frame.
    in.QueueKey(Qt::Key_Control, true, NoModifier, 37);
    in.QueueKey(Qt::Key_Z, true, ControlModifier, 52);
    in.QueueKey(Qt::Key_Z, false, ControlModifier, 52);
    in.QueueKey(Qt::Key_Z, true, ControlModifier, 52);
    in.QueueKey(Qt::Key_Z, false, ControlModifier, 52);
    in.QueueKey(Qt::Key_Control, false, ControlModifier, 37);
    in.BeginFrame();
    // Entry 0 is Ctrl, entries 1 and 2 are the two presses of Z; releases add no entry. GetKeyDown
    // can only say that Z went down, so code that must act once per press has to read this list.
    ASSERT_EQ(in.KeyPresses().size(), 3u);
    EXPECT_EQ(in.KeyPresses()[1].key, Qt::Key_Z);
    // The modifiers are stored with each press. Reading the state of Ctrl at the end of the queue
    // could miss it, as its release is queued in the same frame.
    EXPECT_TRUE(in.KeyPresses()[1].Has(ControlModifier));
    EXPECT_FALSE(in.KeyPresses()[2].Has(ShiftModifier));
    EXPECT_TRUE(in.GetKeyDown(Qt::Key_Z));
    in.BeginFrame();
    EXPECT_TRUE(in.KeyPresses().empty());
    // Z's release was held over from the frame before, so the up mark shows only now.
    EXPECT_TRUE(in.GetKeyUp(Qt::Key_Z));
    EXPECT_FALSE(in.GetKey(Qt::Key_Z));
    EXPECT_FALSE(in.GetKey(Qt::Key_Control));
}

TEST(Input, AReleaseMatchesItsPressByTheNativeKey) {
    Input in;
    // '+' goes down as Plus (Shift held) and comes up as Equal (Shift let go first).
    for (int round = 0; round < 2; ++round) {
        // Press and release share the native key 21 although their key codes differ. Matching by
        // key code would leave Plus held for good; the second round shows that it can be pressed
        // anew.
        in.QueueKey(Qt::Key_Plus, true, ShiftModifier, 21);
        in.BeginFrame();
        EXPECT_TRUE(in.GetKeyDown(Qt::Key_Plus)) << round;
        in.QueueKey(Qt::Key_Equal, false, NoModifier, 21);
        in.BeginFrame();
        // The up mark is given to the key that was recorded at the press, not to the code the
        // release came with.
        EXPECT_TRUE(in.GetKeyUp(Qt::Key_Plus)) << round;
        EXPECT_FALSE(in.GetKey(Qt::Key_Plus)) << round;
        EXPECT_FALSE(in.GetKeyUp(Qt::Key_Equal)) << "nothing held as Equal";
    }
    // Without a native key, the key code is all there is to match.
    in.QueueKey(Qt::Key_A, true);
    in.BeginFrame();
    in.QueueKey(Qt::Key_A, false);
    in.BeginFrame();
    EXPECT_FALSE(in.GetKey(Qt::Key_A));
}

TEST(Input, ReleaseAllLetsGoOfKeysButtonsAndTouchesInOrderWithTheQueue) {
    Input in;
    in.QueueKey(Qt::Key_Escape, true, NoModifier, 9);
    in.QueueMouseButton(Input::LeftButton, true, {1, 1});
    in.QueueTouch(3, TouchPhase::Began, {5, 5});
    in.BeginFrame();
    // Touch 4 and Space are still queued when ReleaseAll is called, while Escape, the button and
    // touch 3 are already held. The release has to cover both groups.
    in.QueueTouch(4, TouchPhase::Began, {6, 6});
    in.QueueKey(Qt::Key_Space, true, NoModifier, 65);
    in.ReleaseAll();
    in.BeginFrame();
    // Held from before: released at once; pressed just before the release: seen down for
    // this frame, as a press and release inside one frame are.
    EXPECT_FALSE(in.GetKey(Qt::Key_Escape));
    EXPECT_TRUE(in.GetKeyUp(Qt::Key_Escape));
    EXPECT_TRUE(in.GetKeyDown(Qt::Key_Space));
    EXPECT_FALSE(in.GetMouseButton(Input::LeftButton));
    EXPECT_TRUE(in.GetMouseButtonUp(Input::LeftButton));
    // Touch 3 began in an earlier frame and is canceled now. Touch 4 began in this one, so it
    // shows Began first and its cancel waits a frame.
    ASSERT_EQ(in.TouchCount(), 2);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_FALSE(in.GetKey(Qt::Key_Space));
    // Touch 3 has left the list, so touch 4 has moved up to index 0.
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Canceled);
    // The lost release of Escape arrives later: nothing is held, nothing happens.
    in.QueueKey(Qt::Key_Escape, false, NoModifier, 9);
    in.BeginFrame();
    EXPECT_FALSE(in.GetKeyUp(Qt::Key_Escape));
    EXPECT_EQ(in.TouchCount(), 0);
}

// The bridge hands a wheel turn over with where it happened and the modifiers it carried
// (Shift + wheel turns the picture), in notches, one step per event; a double click's
// second press is marked.
TEST(Input, WheelStepsAndDoubleClicksKeepWhatTheirQtEventsCarried) {
    Input in;
    QtInputBridge bridge(in);
    // The height is needed to turn Qt's downward y into the engine's upward y: 100 - 20 = 80 for
    // the first event and 100 - 40 = 60 for the second.
    bridge.SetViewHeight(100);
    // Events made without a device would make Qt a process-wide default one, kept until exit.
    const QPointingDevice mouse(QStringLiteral("test mouse"), 1, QInputDevice::DeviceType::Mouse,
                                QPointingDevice::PointerType::Generic, QInputDevice::Capability::Position, 1,
                                3);
    // Qt counts 120 units to a wheel notch, so this turn is one notch and the next is -30 / 120 =
    // -0.25.
    QWheelEvent notch({10.0, 20.0}, {10.0, 20.0}, {}, {0, 120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, &mouse);
    QWheelEvent fine({30.0, 40.0}, {30.0, 40.0}, {}, {0, -30}, Qt::NoButton, Qt::ShiftModifier,
                     Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, &mouse);
    ASSERT_TRUE(bridge.Handle(&notch));
    ASSERT_TRUE(bridge.Handle(&fine));
    // Both turns fall into one frame. They stay separate steps, each with its own position and
    // modifiers, while the frame's scroll delta is their sum: 1 - 0.25 = 0.75.
    in.BeginFrame();
    ASSERT_EQ(in.WheelSteps().size(), 2u);
    EXPECT_EQ(in.WheelSteps()[0].delta, Vec2(0.f, 1.f));
    EXPECT_EQ(in.WheelSteps()[0].position, Vec2(10.f, 80.f)) << "y up";
    EXPECT_FALSE(in.WheelSteps()[0].Has(ShiftModifier));
    EXPECT_EQ(in.WheelSteps()[1].delta, Vec2(0.f, -0.25f));
    EXPECT_TRUE(in.WheelSteps()[1].Has(ShiftModifier));
    EXPECT_EQ(in.MouseScrollDelta(), Vec2(0.f, 0.75f));
    EXPECT_EQ(in.MousePosition(), Vec2(30.f, 60.f)) << "the pointer is where the wheel last turned";
    in.BeginFrame();
    EXPECT_TRUE(in.WheelSteps().empty());

    const QPointF at(5.0, 5.0);
    // Qt sends a double click as press, release, double click, release: the third event replaces
    // the second press. Each gets its own frame, so the mark must show in the third frame and be
    // gone in the fourth.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        // Qt's second button argument is the set still held after the event, hence none for a
        // release.
        QMouseEvent e(type, at, at, at, Qt::MiddleButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MiddleButton, Qt::NoModifier,
                      &mouse);
        ASSERT_TRUE(bridge.Handle(&e));
        in.BeginFrame();
        EXPECT_EQ(in.GetMouseButtonDoubleClick(Input::MiddleButton), type == QEvent::MouseButtonDblClick);
    }
}
