/*
 * Checks which reminders are scheduled, when they fire and what is delivered once they are due. A
 * fixed clock sets the time, so nothing falls due until a test moves it or builds a later fixture.
 * The manager fills the installed service with a midday and an evening reminder for today and the
 * next 14 days, and adds a short-term one while the app is away. ReminderDelivery then takes the
 * due ones out of that service and hands them to the notifier, so both must be installed before it
 * is called.
 */
#include "services/notifications/NotificationManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameLoop.h"
#include "engine/platform/InMemoryNotificationService.h"
#include "engine/platform/InMemoryNotifier.h"
#include "engine/platform/PersistentNotificationService.h"
#include "services/notifications/NotificationServices.h"
#include "services/notifications/NotificationSupport.h"
#include "services/notifications/ReminderDelivery.h"
#include "support/TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tintora;

namespace {
struct Fixture {
    // The service has its initialiser at the member, so it already exists when this body installs
    // it. A test that wants another service must install it after the fixture is built, since this
    // call would replace it.
    explicit Fixture(const QDateTime& start) : clock(std::make_shared<FixedClock>(start)) {
        ctx.SetClock(clock);
        NotificationServices::Install(service);
    }
    // Starts the manager the way the scene does: created, then started on the next frame.
    NotificationManager& StartManager() {
        NotificationManager& m = NotificationManager::I();
        ctx.Loop().StepFrames(1);
        return m;
    }
    // The short-term reminder is recognised by its text, the third default one, which keeps the
    // daily reminders out of the result.
    std::vector<LocalNotification> Short() const {
        std::vector<LocalNotification> out;
        for (const auto& n : service->Pending())
            if (n.text == NotificationManager::DefaultTexts()[2])
                out.push_back(n);
        return out;
    }
    // Declared first, so it is built before the clock and service members and destroyed after
    // them.
    AppContext ctx;
    std::shared_ptr<FixedClock> clock;
    std::shared_ptr<InMemoryNotificationService> service = std::make_shared<InMemoryNotificationService>();
};

QDateTime At(int y, int mo, int d, int h, int mi, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}
} // namespace

TEST(NotificationManager, DailyRemindersDependOnTheStartTime) {
    struct Case {
        QDateTime start;
        size_t expected;
    } cases[] = {
        {At(2026, 6, 10, 11, 59), 30},   // both of today's still ahead
        {At(2026, 6, 10, 12, 0, 0), 30}, // exactly noon still counts
        {At(2026, 6, 10, 12, 0, 1), 29},
        {At(2026, 6, 10, 20, 1), 28},
    };
    for (const auto& c : cases) {
        Fixture f(c.start);
        f.StartManager();
        EXPECT_EQ(f.service->Pending().size(), c.expected) << c.start.toString().toStdString();
    }
}

TEST(NotificationManager, RemindersCrossTheYearEndAndUseTheFixedChannelAndLook) {
    Fixture f(At(2026, 12, 31, 21, 0));
    f.StartManager();
    const auto pending = f.service->Pending();
    // Both of today's are over at 21:00, so 14 days with two each remain, from the first to the
    // fourteenth of January.
    ASSERT_EQ(pending.size(), 28u);
    EXPECT_EQ(pending.front().fireTime, NaiveLocal(QDate(2027, 1, 1), QTime(12, 0)));
    EXPECT_EQ(pending.back().fireTime, NaiveLocal(QDate(2027, 1, 14), QTime(20, 0)));
    const auto& n = pending.front();
    EXPECT_EQ(n.channelId, "Tintora");
    EXPECT_EQ(n.title, "Tintora - Come Back My Friend!");
    EXPECT_EQ(n.tag, "midday");
    EXPECT_EQ(pending.back().tag, "evening");
    EXPECT_EQ(n.smallIcon, "") << "no icon of that name is shipped";
    EXPECT_EQ(n.largeIcon, "");
    EXPECT_FLOAT_EQ(n.colorB, 1.f);
    EXPECT_TRUE(n.bigTextStyle);
    const auto& channel = f.service->Channels().at("Tintora");
    EXPECT_EQ(channel.name, "someID");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 4);
    EXPECT_EQ(channel.lockScreenVisibility, 1);
}

TEST(NotificationManager, EveryStartRebuildsTheScheduleFromScratch) {
    Fixture f(At(2026, 6, 10, 8, 0));
    f.StartManager();
    // A second setup has to clear the first, or there would be 60.
    NotificationManager::I().Init();
    EXPECT_EQ(f.service->Pending().size(), 30u);
}

TEST(NotificationManager, ShortReminderLivesOnlyWhileTheAppIsAway) {
    Fixture f(At(2026, 6, 10, 21, 0));
    f.StartManager();
    auto& life = f.ctx.Lifecycle();
    life.NotifyPause(true);
    ASSERT_EQ(f.Short().size(), 1u);
    life.NotifyPause(false);
    EXPECT_TRUE(f.Short().empty());
    // -1 stands for no short-term reminder; an old id kept here would point at one that is already
    // cancelled.
    EXPECT_EQ(NotificationManager::I().shortNotiId, -1);

    f.clock->AddSeconds(600);
    life.NotifyPause(true);
    life.NotifyPause(false);
    f.clock->AddSeconds(60);
    life.NotifyPause(true);
    auto shorts = f.Short();
    ASSERT_EQ(shorts.size(), 1u);
    // The clock has not moved since the pause, so this is two hours after the latest pause and not
    // after an earlier one.
    EXPECT_EQ(shorts[0].fireTime, NotificationSupport::Now().addSecs(7200));

    f.clock->AddSeconds(30);
    life.NotifyQuit(); // replaces the reminder of the pause
    shorts = f.Short();
    ASSERT_EQ(shorts.size(), 1u);
    // Timed from the quit, 30 seconds later than the one it replaces.
    EXPECT_EQ(shorts[0].fireTime, NotificationSupport::Now().addSecs(7200));
}

TEST(ReminderDelivery, ScheduleSurvivesARestartAndEachReminderIsDeliveredOnce) {
    test::TempDir dir;
    const std::string path = ReminderSchedulePath(dir.Path());
    {
        Fixture f(At(2026, 6, 10, 11, 0));
        NotificationServices::Install(std::make_shared<PersistentNotificationService>(path));
        f.StartManager();
    }
    // The manager is not started in this second run: a start would rebuild the schedule and lose
    // the two reminders that are due.
    Fixture later(At(2026, 6, 10, 20, 30)); // midday and evening of the first day are due
    NotificationServices::Install(std::make_shared<PersistentNotificationService>(path));
    auto notifier = std::make_shared<InMemoryNotifier>();
    NotificationServices::InstallNotifier(notifier);
    EXPECT_EQ(NotificationServices::Service().Pending().size(), 30u);
    EXPECT_EQ(ReminderDelivery::DeliverDue(), 2);
    EXPECT_EQ(ReminderDelivery::DeliverDue(), 0);
    EXPECT_EQ(notifier->Shown().size(), 2u);
    // Read afresh from the file, so the delivery must have saved the removal: 30 - 2 = 28.
    PersistentNotificationService reopened(path);
    EXPECT_EQ(reopened.Pending().size(), 28u);
}

TEST(ReminderDelivery, ADamagedScheduleIsSetAsideAndStartsEmpty) {
    test::TempDir dir;
    const std::string path = ReminderSchedulePath(dir.Path());
    QDir().mkpath(QString::fromStdString(dir.Path() + "/Notifications"));
    // The closing brace is missing. The one entry looks whole, but nothing is taken from a file
    // that does not parse.
    ASSERT_TRUE(FileUtil::WriteFileAtomically(path, "{\"nextId\": 3, \"pending\": [{\"id\": 1}]"));
    AppContext ctx({.dataFolder = dir.Path(), .logToStderr = false});
    PersistentNotificationService service(path);
    EXPECT_TRUE(service.Pending().empty());
    EXPECT_EQ(QDir(QString::fromStdString(dir.Path() + "/Notifications"))
                  .entryList({"schedule.json.broken-*"})
                  .size(),
              1);
}

// Each change used to rewrite the file: a start wrote it 60 times and more.
TEST(NotificationManager, AStartOrAPauseWritesTheScheduleOnce) {
    test::TempDir dir;
    Fixture f(At(2026, 6, 10, 8, 0));
    auto schedule = std::make_shared<PersistentNotificationService>(ReminderSchedulePath(dir.Path()));
    NotificationServices::Install(schedule);
    f.StartManager();
    // The start adds 30 reminders in one write. The pause adds the short-term one and the return
    // removes it, one write each, so the file ends with 30 again.
    EXPECT_EQ(schedule->Pending().size(), 30u);
    EXPECT_EQ(schedule->Writes(), 1);
    f.ctx.Lifecycle().NotifyPause(true);
    EXPECT_EQ(schedule->Writes(), 2);
    f.ctx.Lifecycle().NotifyPause(false);
    EXPECT_EQ(schedule->Writes(), 3);
    EXPECT_EQ(PersistentNotificationService(schedule->FilePath()).Pending().size(), 30u)
        << "the file is whole";
}

// Away for a week with the app closed: fourteen daily reminders and a short-term one are
// due; one of each kind is worth showing.
TEST(ReminderDelivery, AfterALongAbsenceOnlyTheNewestOfEachKindIsShown) {
    Fixture f(At(2026, 6, 10, 8, 0));
    auto notifier = std::make_shared<InMemoryNotifier>();
    NotificationServices::InstallNotifier(notifier);
    f.StartManager();
    f.ctx.Lifecycle().NotifyQuit();
    // It is now eight in the morning on the 17th. Due are 14 daily reminders from the 10th to the
    // 16th and the short-term one set for two hours after the quit, 15 in all.
    f.clock->AddSeconds(7 * 24 * 3600);
    // The result counts the reminders shown, not the 12 that were dropped.
    EXPECT_EQ(ReminderDelivery::DeliverDue(), 3);
    ASSERT_EQ(notifier->Shown().size(), 3u);
    std::map<std::string, QDateTime> shown;
    for (const auto& n : notifier->Shown())
        shown[n.tag] = n.fireTime;
    EXPECT_EQ(shown["midday"], NaiveLocal(QDate(2026, 6, 16), QTime(12, 0)));
    EXPECT_EQ(shown["evening"], NaiveLocal(QDate(2026, 6, 16), QTime(20, 0)));
    EXPECT_EQ(shown["short-term"], NaiveLocal(QDate(2026, 6, 10), QTime(10, 0)));
    // 30 daily and one short-term were scheduled, and all 15 due ones are gone, which leaves 16.
    EXPECT_EQ(f.service->Pending().size(), 31u - 15u) << "the dropped ones left the schedule too";
    EXPECT_EQ(ReminderDelivery::DeliverDue(), 0);
}

TEST(ReminderDelivery, TheCommandOnADamagedScheduleSaysWhyAndFails) {
    test::TempDir dir;
    const std::string path = ReminderSchedulePath(dir.Path());
    ASSERT_TRUE(FileUtil::WriteFileAtomically(path, "{\"nextId\": 3, \"pend"));
    auto notifier = std::make_shared<InMemoryNotifier>();
    // Capturing starts before the command and is ended before the checks, so the text holds only
    // what the command printed.
    testing::internal::CaptureStderr();
    const int code = RunDeliverReminders({.dataFolder = dir.Path()}, notifier);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_NE(said.find("invalid schedule " + path), std::string::npos) << said;
    const QStringList aside =
        QDir(QString::fromStdString(dir.Path() + "/Notifications")).entryList({"schedule.json.broken-*"});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_NE(said.find(aside[0].toStdString()), std::string::npos) << "names where the file was kept";
    // The damaged file was moved and not copied, so the next run finds no schedule and succeeds.
    EXPECT_FALSE(FileUtil::Exists(path));
    EXPECT_TRUE(notifier->Shown().empty());
    EXPECT_EQ(RunDeliverReminders({.dataFolder = dir.Path()}, notifier), 0) << "no schedule is nothing due";
}
