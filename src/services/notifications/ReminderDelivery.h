#pragma once
// Delivery of due reminders on the desktop: while the app runs, a component checks the
// schedule every 30 seconds; when the app is closed, `tintora --deliver-reminders` (run by
// a user's timer) shows the due ones and exits. A reminder is shown once: it leaves the
// schedule when delivered. Without a desktop notification service the reminder is
// written to the standard output instead.

#include "engine/core/Component.h"

#include <string>

namespace tintora {

class ReminderDelivery : public Component {
public:
    void Update() override;
    // Shows every due reminder of the context's service; returns how many.
    static int DeliverDue();

private:
    double nextCheck = 0.0;
};

// The command-line mode: opens the schedule in `dataFolder`, delivers what is due, and
// returns the exit code (0, or 1 when the schedule cannot be read).
int RunDeliverReminders(const std::string& dataFolder);

// Where the schedule lives under the data folder.
std::string ReminderSchedulePath(const std::string& dataFolder);

} // namespace tintora
