#pragma once
// Shared fixture of the UI tests: a QApplication for the process (offscreen), a fresh app
// context per test, and widgets deleted later by the code under test flushed once the
// context is gone.

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/ui/OffscreenApplication.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/WidgetScreenshot.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QString>
#include <gtest/gtest.h>

namespace tintora::test {

struct DeferredDeleteFlush {
    DeferredDeleteFlush() { OffscreenApplication::Ensure(); }
    ~DeferredDeleteFlush() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// A phone-shaped canvas on the offscreen screen: 540 x 960 pixels, half a pixel per unit.
struct ShownCanvas : UICanvas {
    ShownCanvas() {
        resize(540, 960);
        show(); // a hidden window gets its resize events only when shown
    }
};

class UiTest : public ::testing::Test {
protected:
    // Where a test keeps its screenshots (under the system temp folder).
    static QString ShotPath(const QString& name) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return QDir::tempPath() + "/tintora-ui-tests/" + info->test_suite_name() + "." + info->name() + "-" +
               name + ".png";
    }

    DeferredDeleteFlush flush; // destroyed last
    AppContext ctx{AppContextOptions{.logToStderr = false}};
};

} // namespace tintora::test
