#pragma once
// One run of the onboarding screens for tests: a fresh app context (optionally over a data
// folder kept between runs), the app's own translation table installed, in-memory
// analytics, this folder's screen templates and a phone-sized canvas at one pixel per
// layout unit. Frames are stepped by hand.

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Object.h"
#include "engine/platform/InMemoryAnalyticsService.h"
#include "engine/ui/Localization.h"
#include "engine/ui/OffscreenApplication.h"
#include "engine/ui/UICanvas.h"
#include "framework/UIManager.h"
#include "screens/onboarding/OnboardingScreens.h"
#include "screens/startup/TermLocalization.h"
#include "services/analytics/AnalyticsServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace tintora::test {

struct FlushDeferredDeletes {
    FlushDeferredDeletes() { OffscreenApplication::Ensure(); }
    ~FlushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

class OnboardingRig {
public:
    explicit OnboardingRig(const std::string& dataFolder = {})
        : ctx({.dataFolder = dataFolder, .logToStderr = false}) {
        AnalyticsServices::Current().analytics = analytics;
        table = TermLocalization::LoadFromResources(QLocale::c());
        Localization::Install(table);
        OnboardingScreens::RegisterTemplates();
        canvas.resize(1080, 1920);
        UIManager::UseCanvas(canvas);
    }

    template <class T> Ref<T> Show(const char* identifier, const UIParams& params = {}) {
        auto menu = RefCast<T>(UIManager::Show(identifier, params));
        Frames(1); // Start runs in the next frame
        return menu;
    }
    void Frames(int n) { ctx.Loop().StepFrames(n); }
    void Seconds(double s) { ctx.Loop().StepSeconds(s); }

    // Clicks a button the way a tap does: only when it is shown and interactable.
    static bool Tap(QAbstractButton* button) {
        if (!button || !button->isVisibleTo(button->window()) || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

    // The steps of the "tutorial_complete" events sent, in order.
    std::vector<std::string> Steps() const {
        std::vector<std::string> out;
        for (const auto& r : analytics->Records()) {
            if (r.isUserProperty || r.name != "tutorial_complete")
                continue;
            for (const auto& p : r.parameters) {
                if (p.name == "step")
                    out.push_back(std::get<std::string>(p.value));
            }
        }
        return out;
    }

    static std::string Text(const std::string& term) { return Localization::Translate(term); }

    FlushDeferredDeletes flush; // destroyed last
    AppContext ctx;
    std::shared_ptr<InMemoryAnalyticsService> analytics = std::make_shared<InMemoryAnalyticsService>();
    std::shared_ptr<TermLocalization> table;
    UICanvas canvas;
};

} // namespace tintora::test
