#pragma once
// Delivery of due reminders on the desktop: while the app runs, a component checks the
// schedule every 30 seconds; when the app is closed, `tintora --deliver-reminders` (run by
// a user's timer) shows the due ones and exits. A reminder is shown once: it leaves the
// schedule when delivered. After a long absence many reminders are due at once; of each
// kind only the newest is shown and the older ones leave the schedule unshown. Without a
// desktop notification service the reminder is written to the standard output instead.

#include "engine/core/AppContext.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace tintora {

class INotifier;

class ReminderDelivery : public Component {
public:
    void Update() override;
    // Shows the newest due reminder of each kind through the context's notifier and drops
    // the other due ones; returns how many were shown.
    static int DeliverDue();

private:
    double nextCheck = 0.0;
};

// The command-line mode: makes an app context from `options` (logging to its file only),
// opens the schedule in its data folder, delivers what is due through
// `notifier`, and returns the exit code: 0, or 1 (with the reason on the standard error)
// when the schedule is damaged or unreadable, or what was delivered could not be struck
// from it.
int RunDeliverReminders(AppContextOptions options, std::shared_ptr<INotifier> notifier);

// Where the schedule lives under the data folder.
std::string ReminderSchedulePath(const std::string& dataFolder);

} // namespace tintora
