/*
 * Checks the file-backed analytics log and remote settings against real files in a temporary
 * folder. The services take no context argument, yet the logged times follow the clock set on the
 * test's AppContext, and callbacks arrive when its frame loop is stepped. For that reason the
 * context is made before any service, and a test must step frames before it looks at an answer.
 * The results are then read back from disk or through the service's own getters.
 */
#include "engine/platform/LocalAnalyticsService.h"
#include "engine/core/AppContext.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameLoop.h"
#include "engine/platform/LocalRemoteSettingsService.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace tintora;

namespace {
// A file that can't be opened gives an empty list, so callers can't tell a missing log from an
// empty one. Each record ends in a newline, which makes split() yield an empty last piece; the
// isEmpty() check drops it and keeps the counts equal to the number of records.
std::vector<std::string> Lines(const std::string& path) {
    QFile f(QString::fromStdString(path));
    std::vector<std::string> out;
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (!line.isEmpty())
            out.push_back(line.toStdString());
    }
    return out;
}
} // namespace

TEST(LocalAnalyticsService, AppendsOneJsonObjectPerLine) {
    test::TempDir dir;
    AppContext ctx({.dataFolder = dir.Path(), .logToStderr = false});
    // With the clock held still, the time text is known to the millisecond: 250 ms must appear as
    // ".250" in each expected line.
    ctx.SetClock(std::make_shared<FixedClock>(QDateTime(QDate(2024, 5, 6), QTime(10, 0, 1, 250))));
    const std::string path = dir.File("analytics.jsonl");
    {
        // The inner scope destroys this service before a second one opens the same path. The fifth
        // expected line therefore shows that opening an existing log appends to it and doesn't
        // truncate it.
        LocalAnalyticsService service(path);
        service.LogEvent("open_game", {{"times", std::string("1")}});
        // The values cover text, a double and a 64-bit integer. Numbers must come out bare, inner
        // quotes escaped, and the keys in the order given here, because the whole line is compared
        // as text.
        service.LogEvent("ad_impression", {{"ad_platform", std::string("Admob")},
                                           {"value", 0.012345},
                                           {"count", std::int64_t{3}},
                                           {"quote", std::string("say \"hi\"")}});
        service.SetUserProperty("day", "D0");
        service.LogEvent("open_app", {});
    }
    LocalAnalyticsService reopened(path);
    reopened.LogEvent("af_inter_attempt", {});
    const std::string t = R"("time":"2024-05-06T10:00:01.250")";
    EXPECT_EQ(
        Lines(path),
        (std::vector<std::string>{
            "{" + t + R"(,"event":"open_game","params":{"times":"1"}})",
            "{" + t +
                R"(,"event":"ad_impression","params":{"ad_platform":"Admob","value":0.012345,"count":3,"quote":"say \"hi\""}})",
            "{" + t + R"(,"user_property":"day","value":"D0"})",
            "{" + t + R"(,"event":"open_app","params":{}})",
            "{" + t + R"(,"event":"af_inter_attempt","params":{}})",
        }));
}

TEST(LocalAnalyticsService, UsableOnlyWhenItsLogCanBeWritten) {
    test::TempDir dir;
    AppContext ctx({.logToStderr = false});
    std::vector<std::pair<bool, std::string>> answers;
    // The folder "sub" doesn't exist yet when the service is made, and the check must still answer
    // "Available".
    LocalAnalyticsService good(dir.File("sub/analytics.jsonl"));
    LocalAnalyticsService none("");
    good.CheckDependencies([&](bool ok, const std::string& s) { answers.emplace_back(ok, s); });
    none.CheckDependencies([&](bool ok, const std::string& s) { answers.emplace_back(ok, s); });
    EXPECT_TRUE(answers.empty()) << "answered in a later frame";
    // One frame delivers both answers in the order they were asked for, which the indexes below
    // rely on.
    ctx.Loop().StepFrames(1);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].first);
    EXPECT_EQ(answers[0].second, "Available");
    EXPECT_FALSE(answers[1].first);
    none.LogEvent("dropped", {}); // no crash, one warning
}

TEST(LocalRemoteSettingsService, ReadsTheFileAtEachFetchAndKeepsActiveValuesOnFailure) {
    test::TempDir dir;
    AppContext ctx({.logToStderr = false});
    const std::string path = dir.File("remote.json");
    ASSERT_TRUE(
        FileUtil::WriteFileAtomically(path, R"({"TIME_ADS_CAPPING_INTER": 40, "isUseMediationTurn": true,
        "name": "text", "nested": {"a": 1}})"));
    LocalRemoteSettingsService service(path);
    std::vector<RemoteFetchStatus> answers;
    // Fetching and activating are separate steps: Activate() is called from the callback, and just
    // on success, so a failed fetch leaves the active values alone. The frames are stepped inside
    // the lambda so that the answer has been recorded when it returns.
    auto fetchAndActivate = [&] {
        service.Fetch(0, [&](RemoteFetchStatus s, const std::string&) {
            answers.push_back(s);
            if (s == RemoteFetchStatus::Success)
                service.Activate(nullptr);
        });
        ctx.Loop().StepFrames(3);
    };
    // Before the first fetch the key has no fetched value, so its source is Static.
    EXPECT_EQ(service.GetValue("TIME_ADS_CAPPING_INTER").GetSource(), RemoteValue::Source::Static);
    fetchAndActivate();
    EXPECT_EQ(service.GetValue("TIME_ADS_CAPPING_INTER").AsInt64(), 40);
    EXPECT_EQ(service.GetValue("isUseMediationTurn").AsBool(), true);
    EXPECT_EQ(service.GetValue("name").Text(), "text");
    // Text that isn't a number gives nullopt, whereas a missing key gives 0, so callers can tell
    // the two apart.
    EXPECT_EQ(service.GetValue("name").AsInt64(), std::nullopt);
    // A nested object comes back as compact JSON text: the space after the colon in the file is
    // gone.
    EXPECT_EQ(service.GetValue("nested").Text(), R"({"a":1})");
    EXPECT_EQ(service.GetValue("missing").AsInt64(), 0) << "a key the service lacks reads as the static 0";

    // Two ways to fail follow: a file that doesn't parse, then no file at all. Both must report
    // Failure, and the 40 from the first fetch must still be readable after them.
    ASSERT_TRUE(FileUtil::WriteFileAtomically(path, "{ not json"));
    fetchAndActivate();
    QFile::remove(QString::fromStdString(path));
    fetchAndActivate();
    EXPECT_EQ(answers, (std::vector<RemoteFetchStatus>{RemoteFetchStatus::Success, RemoteFetchStatus::Failure,
                                                       RemoteFetchStatus::Failure}));
    EXPECT_EQ(service.GetValue("TIME_ADS_CAPPING_INTER").AsInt64(), 40);
}

TEST(LocalAnalyticsService, ALogPastItsSizeMovesAsideKeepingTwoOldFiles) {
    test::TempDir dir;
    AppContext ctx({.logToStderr = false});
    ctx.SetClock(std::make_shared<FixedClock>(QDateTime(QDate(2024, 5, 6), QTime(10, 0))));
    const std::string path = dir.File("analytics.jsonl");
    // The service's own formatter gives the length of a record, and the newline is added by hand.
    // The clock stands still, so all ten records have this same length and the limit falls exactly
    // on a record's end.
    const std::string line = LocalAnalyticsService::FormatEvent(ctx.Clock().NowLocal(), "e", {}) + "\n";
    // Room for exactly three lines per file.
    LocalAnalyticsService service(path, static_cast<std::int64_t>(3 * line.size()));
    for (int i = 0; i < 10; ++i)
        service.LogEvent("e", {});
    // Ten records at three per file: the live file fills three times and the tenth record starts a
    // new one. What remains is 1 + 3 + 3 = 7 records, so three were dropped instead of going to a
    // ".3" file.
    EXPECT_EQ(Lines(path).size(), 1u);
    EXPECT_EQ(Lines(path + ".1").size(), 3u);
    EXPECT_EQ(Lines(path + ".2").size(), 3u);
    EXPECT_FALSE(FileUtil::Exists(path + ".3"));
    EXPECT_EQ(LocalAnalyticsService::DefaultRotateBytes, 4 * 1024 * 1024);
}

TEST(LocalAnalyticsService, SwitchedOffItWritesNothingAndResumesWhenOn) {
    test::TempDir dir;
    AppContext ctx({.logToStderr = false});
    const std::string path = dir.File("sub/analytics.jsonl");
    LocalAnalyticsService service(path);
    service.SetEnabled(false);
    // Takes the value of ok, so it turns true only if the callback ran and also said the service
    // is usable.
    bool answered = false;
    service.CheckDependencies([&](bool ok, const std::string&) { answered = ok; });
    ctx.Loop().StepFrames(1);
    EXPECT_TRUE(answered) << "a switched-off service takes events and drops them";
    service.LogEvent("open_game", {{"times", std::string("1")}});
    service.SetUserProperty("day", "D0");
    EXPECT_FALSE(FileUtil::Exists(dir.File("sub"))) << "not even the folder is made";
    service.SetEnabled(true);
    service.LogEvent("open_app", {});
    // One record, not three: calls made while the service was off are dropped, not held back until
    // it is on again.
    ASSERT_EQ(Lines(path).size(), 1u);
    EXPECT_NE(Lines(path)[0].find("open_app"), std::string::npos);
}
