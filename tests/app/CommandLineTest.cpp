/*
 * Feeds argument lists to the command-line parser and checks either the fields it fills or its
 * refusal. A fresh CommandLine goes into each call, so nothing carries over from one case to the
 * next. Accepted lists must return true and set the expected fields; refused lists must return
 * false and also leave a message in the error string.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

using namespace tintora;

TEST(CommandLine, ParsesEveryOption) {
    CommandLine c;
    std::string error;
    // --regions takes several values and stops at the next option: a.png and b.svg are collected,
    // and --paint-debug is still read as a flag.
    ASSERT_TRUE(
        CommandLine::Parse({"--data-dir", "/d", "--gallery-dir", "/g", "--demo", "out", "--no-ads",
                            "--loading-seconds", "0.5", "--regions", "a.png", "b.svg", "--paint-debug"},
                           c, &error))
        << error;
    EXPECT_EQ(c.dataDir, "/d");
    EXPECT_EQ(c.galleryDir, "/g");
    EXPECT_EQ(c.demoDir.value_or(""), "out");
    EXPECT_TRUE(c.noAds);
    // The fallback of -1 differs from the expected 0.5, so an option that was dropped fails here
    // instead of passing.
    EXPECT_DOUBLE_EQ(c.loadingSeconds.value_or(-1), 0.5);
    EXPECT_EQ(c.regionFiles, (std::vector<std::string>{"a.png", "b.svg"}));
    EXPECT_TRUE(c.paintDebug);
    // Nothing follows --paint-debug in the list, so the flag is set while its picture name stays
    // empty.
    EXPECT_TRUE(c.paintDebugPicture.empty());
}

TEST(CommandLine, RefusesBadUsage) {
    // An option does not count as another's value (--demo followed by --no-ads), and some options
    // are refused without the one they belong to, such as --gap without --regions.
    const std::vector<std::vector<std::string>> bad = {
        {"--frobnicate"},
        {"--data-dir"},
        {"--demo", "--no-ads"},
        {"--loading-seconds", "x"},
        {"--loading-seconds", "-1"},
        {"--loading-seconds", "nan"},
        {"--regions"},
        {"--analytics"},
        {"--analytics", "no"},
        {"--gap", "3"},
        {"--regions", "--gap", "17", "a.png"},
        {"--regions", "--gap", "-1", "a.png"},
        {"--regions", "--map", "m.png", "a.png", "b.png"},
        {"--regions", "--gap", "3"},
        {"--import", "a.jpg"},
        {"--output", "o.png"},
        {"--import", "a.jpg", "--output", "o.png", "--kind", "sketch"},
        {"--import", "a.jpg", "--output", "o.png", "--detail", "29"},
        {"--import", "a.jpg", "--output", "o.png", "--detail", "601"},
        {"--kind", "photo"},
    };
    for (const auto& args : bad) {
        CommandLine c;
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(args, c, &error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(CommandLine, RegionOptionsBeforeTheFiles) {
    CommandLine c;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse({"--regions", "--gap", "0", "--map", "out.png", "a.png"}, c, &error))
        << error;
    // Zero is a real gap width, so the fallback of -1 tells a given 0 from no option.
    EXPECT_EQ(c.regionGap.value_or(-1), 0);
    EXPECT_EQ(c.regionMap, "out.png");
    EXPECT_EQ(c.regionFiles, (std::vector<std::string>{"a.png"}));
}

TEST(CommandLine, ImportTakesItsChoices) {
    CommandLine c;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse(
        {"--import", "a.jpg", "--kind", "photo", "--detail", "600", "--output", "o.png"}, c, &error))
        << error;
    EXPECT_EQ(c.importFile, "a.jpg");
    EXPECT_EQ(c.importKind.value_or(""), "photo");
    // 600 is the largest detail taken: 601 is among the refused lists.
    EXPECT_EQ(c.importDetail.value_or(0), 600);
    EXPECT_EQ(c.importOutput, "o.png");
}

TEST(CommandLine, AnalyticsIsOnOffOrLeftAlone) {
    // Three states are kept apart: an empty list must give nullopt, not false.
    for (const auto& [args, expected] : std::vector<std::pair<std::vector<std::string>, std::optional<bool>>>{
             {{"--analytics", "off"}, false}, {{"--analytics", "on"}, true}, {{}, std::nullopt}}) {
        CommandLine c;
        ASSERT_TRUE(CommandLine::Parse(args, c, nullptr));
        EXPECT_EQ(c.analytics, expected);
    }
}
