#include "app/AppIdentity.h"
#include "app/AppIcon.h"
#include "engine/core/AppContext.h"
#include "support/QtTestApp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

using namespace tintora;

// Reminders name the app's desktop entry (so a click starts the app when it is closed) and
// carry the app's own icon as a file, which a build run from its tree has too.
TEST(AppIdentity, NotificationsCarryTheIconFileAndTheDesktopEntry) {
    const DesktopNotifierSettings settings = AppIdentity::Notifier();
    EXPECT_EQ(settings.desktopEntry, AppIdentity::Id);
    EXPECT_EQ(settings.applicationName, "Tintora");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(settings.icon)).isFile()) << settings.icon;
}

TEST(AppIdentity, TheRemindersTimerIsTheInstanceOfTheAbsoluteDataFolder) {
    EXPECT_EQ(AppIdentity::RemindersTimer("/home/u/.local/share/Tintora/Tintora"),
              "tintora-reminders@home-u-.local-share-Tintora-Tintora.timer");
    const std::string relative = AppIdentity::RemindersTimer("data");
    EXPECT_EQ(relative, SystemdUserTimer::InstanceFor(
                            "tintora-reminders@", QDir::current().filePath("data").toStdString(), ".timer"));
}

TEST(AppIcon, TheWindowIconHasEverySizeFromTheSmallestToTheLargest) {
    test::EnsureQtApp();
    AppContext context;
    const QIcon icon = AppIcon::Load();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(512, 512)));
    EXPECT_EQ(icon.pixmap(48, 48).size(), QSize(48, 48));
}
