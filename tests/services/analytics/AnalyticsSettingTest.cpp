/*
 * Plays two runs of the app as two AppContext scopes over one temporary folder, so that what the
 * second sees of the switch can only come from what the first stored there.
 */
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Preferences.h"
#include "services/analytics/AnalyticsServices.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace tintora;

// The switch is kept across runs and, while off, no run writes the analytics log.
TEST(AnalyticsSetting, OffIsKeptAndStopsEveryWriteUntilTurnedOn) {
    test::TempDir dir;
    const std::string log = dir.File("analytics.jsonl");
    {
        AppContext ctx({.dataFolder = dir.Path(), .logToStderr = false});
        EXPECT_TRUE(AnalyticsServices::IsEnabled()) << "on when never set";
        AnalyticsServices::InstallDesktop();
        // Switched off after the install, so the service already in place has to obey as well.
        AnalyticsServices::SetEnabled(false);
        AnalyticsServices::Current().Analytics().LogEvent("open_game", {});
        EXPECT_FALSE(FileUtil::Exists(log));
    }
    {
        AppContext ctx({.dataFolder = dir.Path(), .logToStderr = false});
        // The fallback of -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(ctx.Prefs().GetInt(AnalyticsServices::EnabledKey, -1), 0);
        AnalyticsServices::InstallDesktop();
        AnalyticsServices::Current().Analytics().LogEvent("open_game", {});
        EXPECT_FALSE(FileUtil::Exists(log)) << "off from the start of the next run";
        AnalyticsServices::SetEnabled(true);
        AnalyticsServices::Current().Analytics().LogEvent("open_app", {});
        EXPECT_TRUE(FileUtil::Exists(log));
    }
}
