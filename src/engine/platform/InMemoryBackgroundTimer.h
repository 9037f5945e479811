#pragma once
// InMemoryBackgroundTimer: a background timer for tests and the headless tour: it only
// remembers its state, and answers with `nextResult` (Done unless a test sets another).

#include "engine/platform/IBackgroundTimer.h"

namespace tintora {

class InMemoryBackgroundTimer final : public IBackgroundTimer {
public:
    bool enabled = false;
    BackgroundTimerResult nextResult;
    int calls = 0;

    bool IsEnabled() override { return enabled; }
    BackgroundTimerResult SetEnabled(bool on) override {
        ++calls;
        if (nextResult.status == BackgroundTimerResult::Status::Done)
            enabled = on;
        return nextResult;
    }
};

} // namespace tintora
