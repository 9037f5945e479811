/*
 * Steps the frame loop by hand to check the order and timing of queued tasks and of the in-memory
 * ad network's events. Time passes in frames of 1/60 s, so no test waits in real time. A network
 * is initialised, loads an ad and shows it, and its answers arrive only in frames stepped
 * afterwards. Most checks compare the recorded events, as text, with the expected sequence.
 */
#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/FrameLoop.h"
#include "engine/platform/InMemoryAdNetwork.h"
#include "engine/platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tintora;

namespace {

// Every callback of a network as one line, in arrival order.
struct Recorder {
    // A line is the event's name, a space and its message. Without a message the space remains, so
    // the expected text is "opened " and not "opened".
    std::vector<std::string> lines;
    // The handlers keep a pointer to this object. It must stay where it was built while the
    // network raises events; a copy would receive nothing.
    explicit Recorder(IAdNetwork& n) {
        // Makes one handler for each event name. The inner lambda holds its own copy of the name's
        // pointer, which stays valid because the names are string literals.
        auto add = [this](const char* what) {
            return
                [this, what](const AdEventInfo& i) { lines.push_back(std::string(what) + " " + i.message); };
        };
        n.OnLoaded.Subscribe(add("loaded"));
        n.OnLoadFailed.Subscribe(add("loadFailed"));
        n.OnOpened.Subscribe(add("opened"));
        n.OnImpression.Subscribe(add("impression"));
        n.OnClosed.Subscribe(add("closed"));
        n.OnShowFailed.Subscribe(add("showFailed"));
        n.OnClicked.Subscribe(add("clicked"));
        n.OnPaid.Subscribe([this](const AdRevenueInfo& p) {
            lines.push_back("paid " + std::to_string(p.valueMicros) +
                            (p.testNetwork ? " by a test network" : ""));
        });
        n.OnRewarded.Subscribe([this](const AdRewardInfo& r) { lines.push_back("rewarded " + r.type); });
    }
};

// The frame lets the network finish starting. A load requested before this answers with "Network
// not initialized".
void Initialise(AppContext& ctx, IAdNetwork& network) {
    network.Initialize(nullptr);
    ctx.Loop().StepFrames(1);
}

} // namespace

TEST(MainThreadQueue, RunsInALaterFrameAfterItsDelay) {
    AppContext ctx({.logToStderr = false});
    std::vector<long long> ran;
    MainThreadQueue::Post([&] { ran.push_back(1); });
    MainThreadQueue::Post([&] { ran.push_back(2); }, 0.5);
    EXPECT_TRUE(ran.empty()) << "never inside the posting call";
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(ran, std::vector<long long>{1});
    ctx.Loop().StepFrames(28); // 29 frames = 0.483 s
    EXPECT_EQ(ran.size(), 1u);
    // 31 frames are 0.517 s, clearly past the delay. Frame 30 falls on 0.5 s itself, where
    // rounding could decide either way.
    ctx.Loop().StepFrames(2);
    EXPECT_EQ(ran, (std::vector<long long>{1, 2}));
}

TEST(MainThreadQueue, ATaskPostedByATaskWaitsForTheNextFrame) {
    AppContext ctx({.logToStderr = false});
    int inner = 0;
    // The first frame runs only the outer task. What it posts waits for the next one, so a task
    // that keeps posting itself cannot hold up a frame forever.
    MainThreadQueue::Post([&] { MainThreadQueue::Post([&] { ++inner; }); });
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(inner, 0);
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(inner, 1);
}

TEST(LocalAdNetwork, LoadAnswersAfterItsLatencyAndShowOpensThenClosesOnUserClose) {
    AppContext ctx({.logToStderr = false});
    InMemoryAdNetwork network;
    network.Settings().loadLatencySeconds = 1.0;
    Recorder rec(network);
    Initialise(ctx, network);

    network.Load(AdFormat::Interstitial, "unit");
    // A latency of 1 s is 60 frames: after 59 (0.983 s) there must be no answer, and after two
    // more (1.017 s) there must be one.
    ctx.Loop().StepFrames(59);
    EXPECT_TRUE(rec.lines.empty());
    EXPECT_FALSE(network.IsReady(AdFormat::Interstitial, "unit"));
    ctx.Loop().StepFrames(2);
    ASSERT_EQ(rec.lines.size(), 1u);
    EXPECT_TRUE(network.IsReady(AdFormat::Interstitial, "unit"));
    EXPECT_FALSE(network.IsReady(AdFormat::Interstitial, "other")) << "ads are per unit";

    EXPECT_TRUE(network.Show(AdFormat::Interstitial, "unit"));
    EXPECT_FALSE(network.IsReady(AdFormat::Interstitial, "unit")) << "a show uses the ad up";
    // This refused show only returns false. It raises no event, so the sequence below has no
    // "showFailed".
    EXPECT_FALSE(network.Show(AdFormat::Interstitial, "unit"));
    // Lets the opening events arrive first, so the click and the close are recorded after them.
    ctx.Loop().StepFrames(1);
    network.ClickShownAd();
    network.CloseShownAd();
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"loaded Test test ad for unit", "opened ", "impression ",
                                                   "paid 0 by a test network", "clicked ", "closed "}));
    EXPECT_FALSE(network.ShownAd());
}

TEST(LocalAdNetwork, FailuresComeFromTheSettingsAndTheScript) {
    AppContext ctx({.logToStderr = false});
    InMemoryAdNetwork network;
    Recorder rec(network);
    // Requested before Initialise on purpose, to get the first failure of the sequence.
    network.Load(AdFormat::Interstitial, "u");
    ctx.Loop().StepFrames(1);
    Initialise(ctx, network);
    network.Settings().fillRate = 0.0;
    network.Load(AdFormat::Interstitial, "u");
    ctx.Loop().StepFrames(1);
    network.Settings().fillRate = 1.0;
    // With the fill rate back at 1, only the scripted answer can make this load fail. It is used
    // up by that one load, and the last load below succeeds again.
    network.ScriptLoads({false});
    network.Load(AdFormat::Interstitial, "u");
    ctx.Loop().StepFrames(1);
    network.Settings().networkAccess = false;
    network.Load(AdFormat::Interstitial, "u");
    ctx.Loop().StepFrames(1);
    network.Settings().networkAccess = true;
    network.Settings().failShow = true;
    network.Load(AdFormat::Interstitial, "u");
    ctx.Loop().StepFrames(1);
    // True means only that the show was accepted. The failure follows as an event in the next
    // frame.
    EXPECT_TRUE(network.Show(AdFormat::Interstitial, "u"));
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(rec.lines,
              (std::vector<std::string>{"loadFailed Network not initialized", "loadFailed No fill",
                                        "loadFailed No fill", "loadFailed No network connection",
                                        "loaded Test test ad for u", "showFailed Failed to show the ad"}));
    // Every request counts, including the four that failed.
    EXPECT_EQ(network.LoadCount(AdFormat::Interstitial), 5);
}

TEST(LocalAdNetwork, RewardOnlyAfterTheAdWasOpenForItsCloseDelay) {
    for (const bool watchToTheEnd : {false, true}) {
        AppContext ctx({.logToStderr = false});
        InMemoryAdNetwork network;
        network.Settings().closeDelaySeconds = 2.0;
        Recorder rec(network);
        Initialise(ctx, network);
        network.Load(AdFormat::Rewarded, "r");
        ctx.Loop().StepFrames(1);
        ASSERT_TRUE(network.Show(AdFormat::Rewarded, "r"));
        // The ad must be open for 2 s to earn the reward: 2.1 s is enough and 1 s is not.
        ctx.Loop().StepSeconds(watchToTheEnd ? 2.1 : 1.0);
        network.CloseShownAd();
        // In the early case 3 s have passed since the show by the end, more than the delay. Time
        // after closing must not earn the reward.
        ctx.Loop().StepSeconds(2.0);
        const bool rewarded = std::count(rec.lines.begin(), rec.lines.end(), "rewarded reward") == 1;
        EXPECT_EQ(rewarded, watchToTheEnd);
    }
}

TEST(LocalAdNetwork, AFullScreenAdSendsTheAppToTheBackgroundWhileOpen) {
    AppContext ctx({.logToStderr = false});
    InMemoryAdNetwork network;
    network.Settings().pauseAppWhileShowing = true;
    std::vector<std::string> order;
    ctx.Lifecycle().OnPause.Subscribe([&](bool p) { order.push_back(p ? "pause" : "resume"); });
    network.OnClosed.Subscribe([&](const AdEventInfo&) { order.push_back("closed"); });
    Initialise(ctx, network);
    network.Load(AdFormat::AppOpen, "a");
    ctx.Loop().StepFrames(1);
    network.Show(AdFormat::AppOpen, "a");
    ctx.Loop().StepFrames(1);
    EXPECT_TRUE(ctx.Lifecycle().IsPaused());
    network.CloseShownAd();
    ctx.Loop().StepFrames(1);
    // The app resumes before the close is reported, so a handler of OnClosed finds it in the
    // foreground again.
    EXPECT_EQ(order, (std::vector<std::string>{"pause", "resume", "closed"}));
}

TEST(LocalAdNetwork, ABannerShownBeforeItLoadedAppearsOnLoadWithOneImpression) {
    AppContext ctx({.logToStderr = false});
    InMemoryAdNetwork network;
    Recorder rec(network);
    Initialise(ctx, network);
    network.Load(AdFormat::Banner, "b");
    // No frame has run since the load, so there is no banner yet. The request is remembered and
    // fulfilled when the load answers.
    network.Show(AdFormat::Banner, "b");
    EXPECT_FALSE(network.IsInlineVisible(AdFormat::Banner, "b"));
    ctx.Loop().StepFrames(2);
    EXPECT_TRUE(network.IsInlineVisible(AdFormat::Banner, "b"));
    // Showing a banner that is already visible must not count as another impression.
    network.Show(AdFormat::Banner, "b");
    ctx.Loop().StepFrames(2);
    EXPECT_EQ(std::count(rec.lines.begin(), rec.lines.end(), "impression "), 1);
    network.Hide(AdFormat::Banner, "b");
    EXPECT_FALSE(network.IsInlineVisible(AdFormat::Banner, "b"));
}

TEST(LocalAdNetwork, CallbacksOfADestroyedNetworkAreDropped) {
    AppContext ctx({.logToStderr = false});
    int calls = 0;
    {
        InMemoryAdNetwork network;
        // The network is destroyed before any frame runs, with its answer still pending. The
        // counter lives outside the block, so a late callback would be seen.
        network.Initialize([&] { ++calls; });
    }
    ctx.Loop().StepFrames(2);
    EXPECT_EQ(calls, 0);
}
