// The desktop notifier and the screen saver inhibitor against stand-ins of the desktop's
// services on a private session bus: what they send, and what they make of the answers.

#include "StandInNotifications.h"
#include "StandInScreenSaver.h"
#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/DesktopScreenSaverInhibitor.h"
#include "support/BusStandIn.h"
#include "support/PrivateSessionBus.h"

#include <gtest/gtest.h>

using namespace tintora;
using test::BusStandIn;
using test::PrivateSessionBus;

namespace {
// GTEST_SKIP returns from the function it stands in, so this belongs directly in a test body,
// ahead of anything that uses the bus. In a helper it would leave only the helper.
#define NEED_PRIVATE_BUS()                                                                                   \
    if (!PrivateSessionBus::Get().Running())                                                                 \
    GTEST_SKIP() << PrivateSessionBus::Get().Reason()

using Notifications = BusStandIn<test::StandInNotifications>;
using ScreenSaver = BusStandIn<test::StandInScreenSaver>;

std::unique_ptr<Notifications> NotificationService() {
    return std::make_unique<Notifications>("org.freedesktop.Notifications", "/org/freedesktop/Notifications");
}

// Builds the signal as the service would send it. The arguments must keep this order and these
// types, an unsigned id and then a string, because they determine the signature the receiver sees.
QDBusMessage ActionInvoked(uint id, const QString& key) {
    QDBusMessage signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                     "org.freedesktop.Notifications", "ActionInvoked");
    signal << id << key;
    return signal;
}

LocalNotification Reminder() {
    LocalNotification n;
    n.title = "Tintora - Come Back My Friend!";
    n.text = "Your picture is waiting for its colours.";
    return n;
}
} // namespace

TEST(DesktopNotifier, ShowsWithTheNamesTheAppHandsIn) {
    NEED_PRIVATE_BUS();
    AppContext ctx({.logToStderr = false});
    auto service = NotificationService();
    ASSERT_TRUE(service->Registered());
    DesktopNotifier notifier(
        {.applicationName = "Tintora", .icon = "tintora", .desktopEntry = "org.example.tintora"});
    ASSERT_TRUE(DesktopNotifier::Available());
    ASSERT_TRUE(notifier.Show(Reminder()));
    // The first reminder sets no icon and gets the application's. This one names its own, which
    // has to take precedence.
    LocalNotification ownIcon = Reminder();
    ownIcon.largeIcon = "/usr/share/tintora/reminder.png";
    ASSERT_TRUE(notifier.Show(ownIcon));

    const auto calls = service->Service().Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].appName, "Tintora");
    EXPECT_EQ(calls[0].icon, "tintora");
    EXPECT_EQ(calls[0].summary, "Tintora - Come Back My Friend!");
    EXPECT_EQ(calls[0].body, "Your picture is waiting for its colours.");
    // value(0) gives an empty string when the list is empty, so a missing action fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(calls[0].actions.value(0), "default") << "a click on the notification comes back";
    EXPECT_EQ(calls[0].hints.value("desktop-entry").toString(), "org.example.tintora");
    EXPECT_EQ(calls[0].hints.value("urgency").toInt(), 1);
    EXPECT_EQ(calls[1].icon, "/usr/share/tintora/reminder.png");
}

TEST(DesktopNotifier, AClickOnOneOfItsNotificationsIsRaisedOnce) {
    NEED_PRIVATE_BUS();
    AppContext ctx({.logToStderr = false});
    auto service = NotificationService();
    ASSERT_TRUE(service->Registered());
    DesktopNotifier notifier({.applicationName = "Tintora"});
    int activations = 0;
    notifier.OnActivated.Subscribe([&] { ++activations; });
    ASSERT_TRUE(notifier.Show(Reminder())); // id 1

    // The two signals to be ignored go out before the valid one. Messages from one sender keep
    // their order, so once the activation is seen, these have already been delivered and would
    // have been counted.
    service->Emit(ActionInvoked(7, "default")); // another program's notification
    service->Emit(ActionInvoked(1, "snooze"));  // not the click on the notification
    service->Emit(ActionInvoked(1, "default"));
    EXPECT_TRUE(PrivateSessionBus::WaitUntil([&] { return activations > 0; }));
    service->Emit(ActionInvoked(1, "default")); // the same one again
    // The condition never holds, so this waits the full 200 ms and gives a wrongly raised second
    // activation time to show up.
    PrivateSessionBus::WaitUntil([] { return false; }, 200);
    EXPECT_EQ(activations, 1);
}

TEST(DesktopNotifier, WithoutAServiceNothingIsShown) {
    NEED_PRIVATE_BUS();
    AppContext ctx({.logToStderr = false});
    DesktopNotifier notifier({.applicationName = "Tintora"});
    EXPECT_FALSE(DesktopNotifier::Available());
    EXPECT_FALSE(notifier.Show(Reminder()));
}

TEST(DesktopScreenSaverInhibitor, InhibitsAndGivesItsCookieBack) {
    NEED_PRIVATE_BUS();
    AppContext ctx({.logToStderr = false});
    ScreenSaver service("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver");
    ASSERT_TRUE(service.Registered());
    {
        DesktopScreenSaverInhibitor inhibitor;
        inhibitor.Inhibit("Tintora", "Colouring in progress");
        inhibitor.Inhibit("Tintora", "again"); // already asked: no second inhibitor
        EXPECT_TRUE(inhibitor.IsRequested());
        // IsRequested is true as soon as Inhibit is called, while the exchange with the service
        // takes time. This fixed wait lets a mistaken second request arrive too, and lets the
        // cookie come back before Release.
        PrivateSessionBus::WaitUntil([] { return false; }, 300);
        EXPECT_EQ(service.Service().Inhibitors(), std::vector<QString>{"Tintora: Colouring in progress"});
        inhibitor.Release();
        EXPECT_FALSE(inhibitor.IsRequested());
        EXPECT_TRUE(PrivateSessionBus::WaitUntil([&] { return !service.Service().Released().empty(); }));
        EXPECT_EQ(service.Service().Released(), std::vector<uint>{41});

        // Let go before the answer came: the cookie is given back as soon as it arrives.
        inhibitor.Inhibit("Tintora", "Colouring in progress");
        // No waiting between the two calls: Release runs before the test has let any answer be
        // processed, so the inhibitor does not know its cookie yet.
        inhibitor.Release();
        EXPECT_TRUE(PrivateSessionBus::WaitUntil([&] { return service.Service().Released().size() == 2; }));
        EXPECT_EQ(service.Service().Released().back(), 42u);

        inhibitor.Inhibit("Tintora", "Colouring in progress");
        // The service must have received the third request first; the further 100 ms let its
        // answer travel back. The destructor then has a cookie in hand, unlike the round before,
        // where Release came first.
        PrivateSessionBus::WaitUntil([&] { return service.Service().Inhibitors().size() == 3; });
        PrivateSessionBus::WaitUntil([] { return false; }, 100);
    } // destroyed while inhibiting
    // The service is declared outside the block, so it is still there to receive what the
    // destructor sends.
    EXPECT_TRUE(PrivateSessionBus::WaitUntil([&] { return service.Service().Released().size() == 3; }));
    EXPECT_EQ(service.Service().Released().back(), 43u);
}

TEST(DesktopScreenSaverInhibitor, ARefusalIsLoggedAndNothingIsGivenBack) {
    NEED_PRIVATE_BUS();
    AppContext ctx({.logToStderr = false});
    std::vector<std::string> warnings;
    ctx.Log().OnMessage.Subscribe([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Warning)
            warnings.push_back(text);
    });
    ScreenSaver service("org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver");
    ASSERT_TRUE(service.Registered());
    // Set before Inhibit, so the only request made is the one turned down.
    service.Service().refuse = true;
    DesktopScreenSaverInhibitor inhibitor;
    inhibitor.Inhibit("Tintora", "Colouring in progress");
    // The refusal comes back as an answer over the bus, not as a result of Inhibit, so the warning
    // has to be waited for.
    EXPECT_TRUE(PrivateSessionBus::WaitUntil([&] { return !warnings.empty(); }));
    ASSERT_EQ(warnings.size(), 1u);
    // The service's own error text must be in the warning, so that the log tells why the request
    // failed.
    EXPECT_NE(warnings[0].find("not allowed here"), std::string::npos) << warnings[0];
    inhibitor.Release();
    // A refused request yields no cookie. The wait gives a mistaken release time to reach the
    // service before the list is checked.
    PrivateSessionBus::WaitUntil([] { return false; }, 200);
    EXPECT_TRUE(service.Service().Released().empty());
}
