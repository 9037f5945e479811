/*
 * Checks that clicking a notification, wired to the window through a subscription, brings a
 * minimised window back.
 */
#include "app/WindowToFront.h"
#include "engine/platform/InMemoryNotifier.h"
#include "support/QtTestApp.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace tintora;

TEST(WindowToFront, AClickedNotificationRestoresAMinimisedWindow) {
    test::EnsureQtApp();
    QWidget window;
    window.show();
    window.showMinimized();
    ASSERT_TRUE(window.isMinimized());
    // Declared after the window its handler refers to, so it is destroyed first.
    InMemoryNotifier notifier;
    notifier.OnActivated.Subscribe([&window] { WindowToFront::Bring(window); });
    notifier.Click();
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());
}
