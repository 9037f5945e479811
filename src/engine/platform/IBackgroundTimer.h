#pragma once
// IBackgroundTimer: a timer of the desktop's own that runs a command while the application
// is closed (on the desktop, a systemd user timer). Turning it on is the user's choice; the
// caller never turns it on by itself. Main thread only.

#include <string>

namespace tintora {

struct BackgroundTimerResult {
    enum class Status {
        Done,          // the timer is now as asked
        NoUserSession, // the desktop has no service manager of the user's to ask
        Failed,        // the service manager refused; `detail` says why
    };
    Status status = Status::Done;
    std::string detail;
};

class IBackgroundTimer {
public:
    virtual ~IBackgroundTimer() = default;
    virtual bool IsEnabled() = 0;
    // Enables and starts, or stops and disables, the timer.
    virtual BackgroundTimerResult SetEnabled(bool on) = 0;
};

} // namespace tintora
