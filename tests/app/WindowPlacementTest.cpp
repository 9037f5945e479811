// The window's size, position and maximised state kept between runs: a round trip through
// the file, broken files ignored, and a saved place fitted to the screens there are now.

#include "app/WindowPlacement.h"
#include "engine/core/FileUtil.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

TEST(WindowPlacement, RoundTripsThroughItsFile) {
    TempDir folder;
    const std::string path = WindowPlacement::PathIn(folder.Path());
    EXPECT_FALSE(WindowPlacement::Load(path)) << "nothing saved yet";
    // The second place has a negative x, as on a screen left of the main one, and is maximised.
    // Both go to the same path, so the second save must also replace the first.
    for (const WindowPlacement& p :
         {WindowPlacement{{120, 80, 1200, 750}, false}, WindowPlacement{{-1800, 40, 900, 1200}, true}}) {
        ASSERT_TRUE(p.Save(path));
        const auto back = WindowPlacement::Load(path);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, p);
    }
}

TEST(WindowPlacement, ABrokenFileIsIgnored) {
    TempDir folder;
    const std::string path = WindowPlacement::PathIn(folder.Path());
    // Covers text that is no whole JSON object, a width of the wrong type, sizes of zero or below,
    // a width too large for an int, and missing fields.
    for (const char* content :
         {"", "{\"x\": 10, \"y\": 10, \"width\": 900", "[1, 2, 3, 4]",
          "{\"x\": 0, \"y\": 0, \"width\": \"wide\", \"height\": 800}",
          "{\"x\": 0, \"y\": 0, \"width\": 0, \"height\": 800}",
          "{\"x\": 0, \"y\": 0, \"width\": 450, \"height\": -800}",
          "{\"x\": 0, \"y\": 0, \"width\": 1e12, \"height\": 800}", "{\"y\": 0, \"width\": 450}"}) {
        SCOPED_TRACE(content);
        ASSERT_TRUE(FileUtil::WriteFileAtomically(path, QByteArray(content)));
        std::string why;
        EXPECT_FALSE(WindowPlacement::Load(path, &why));
        // A refused file must also give its reason, whichever way it is broken.
        EXPECT_FALSE(why.empty());
    }
}

TEST(WindowPlacement, ASavedPlaceIsFittedToTheScreensThereAreNow) {
    // Two screens side by side: the second starts at x 1920, where the first ends, and is 56
    // pixels shorter.
    const std::vector<QRect> screens{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    const QSize minimum(270, 480);
    const QPoint fallback(50, 50);
    // A place that is off the screens moves to the fallback point but keeps its size: y -900 with
    // height 800 ends at -100, above both. A height of 1600 is cut to the second screen's 1024,
    // and 100 by 100 grows to the minimum.
    const struct {
        const char* what;
        QRect saved;
        QRect expected;
    } cases[] = {
        {"on the first screen", {100, 100, 1200, 750}, {100, 100, 1200, 750}},
        {"on the second screen", {2000, 50, 900, 900}, {2000, 50, 900, 900}},
        {"taller than its screen", {2000, 0, 900, 1600}, {2000, 0, 900, 1024}},
        {"on a screen unplugged since", {5000, 100, 800, 600}, {50, 50, 800, 600}},
        {"title bar above every screen", {100, -900, 600, 800}, {50, 50, 600, 800}},
        {"smaller than the window may be", {100, 100, 100, 100}, {100, 100, 270, 480}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((WindowPlacement{c.saved, false}.Fitted(screens, minimum, fallback)), c.expected);
    }
}
