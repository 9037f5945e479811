#include "engine/core/Input.h"

#include <gtest/gtest.h>

using namespace tintora;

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
    in.QueueTouch(7, TouchPhase::Began, {10, 10});
    in.BeginFrame();
    ASSERT_EQ(in.TouchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);
    in.QueueTouch(7, TouchPhase::Moved, {13, 14});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, Vec2(3, 4));
    in.QueueTouch(7, TouchPhase::Ended, {13, 14});
    in.BeginFrame();
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    in.BeginFrame();
    EXPECT_EQ(in.TouchCount(), 0);
}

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
