/*
 * Takes due reminders out of the schedule and shows the newest of each kind. Update does this at
 * intervals while the app runs; RunDeliverReminders does it once in a context of its own and turns
 * the outcome into an exit code. Both go through DeliverDue, which uses whatever service and
 * notifier the context holds, so the command-line mode installs its own first.
 */
#include "services/notifications/ReminderDelivery.h"

#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"
#include "engine/platform/INotifier.h"
#include "engine/platform/PersistentNotificationService.h"
#include "services/notifications/NotificationServices.h"
#include "services/notifications/NotificationSupport.h"

#include <iostream>
#include <map>

namespace tintora {

namespace {
// Reminders scheduled before they carried a kind are told apart by their text.
const std::string& KindOf(const LocalNotification& n) {
    return n.tag.empty() ? n.text : n.tag;
}
} // namespace

std::string ReminderSchedulePath(const std::string& dataFolder) {
    return FileUtil::Join(dataFolder, "Notifications/schedule.json");
}

int ReminderDelivery::DeliverDue() {
    // The map below points into this list, so the list must stay unchanged until the function
    // returns.
    const auto due = NotificationServices::Service().TakeDue(NotificationSupport::Now());
    std::map<std::string, const LocalNotification*> newest;
    for (const auto& n : due) // soonest first: a later one of a kind replaces the earlier
        newest[KindOf(n)] = &n;
    int shown = 0;
    for (const auto& n : due) {
        // Compares addresses, so two reminders with equal texts still count as different. With
        // midday Monday, evening Monday and midday Tuesday due, the first is dropped and the
        // result is 2.
        if (newest[KindOf(n)] != &n) {
            Log::Info("Reminder dropped, a newer one of its kind is due: " + n.text);
            continue;
        }
        // The console line stands in when the notifier reports false, and the reminder still
        // counts as shown.
        if (!NotificationServices::Notifier().Show(n))
            std::cout << n.title << ": " << n.text << "\n";
        Log::Info("Reminder delivered: " + n.text);
        ++shown;
    }
    return shown;
}

void ReminderDelivery::Update() {
    const double now = Time::UnscaledTime();
    if (now < nextCheck) {
        AppContext::Current().Demand().WakeAt(nextCheck);
        return;
    }
    // Starts from 0, so the first update checks at once. Counting from now, not from the missed
    // time, makes a long pause cost one check instead of several.
    nextCheck = now + 30.0;
    DeliverDue();
}

int RunDeliverReminders(AppContextOptions options, std::shared_ptr<INotifier> notifier) {
    options.logToStderr = false;
    // Copied first, because options is moved from on the next line.
    const std::string dataFolder = options.dataFolder;
    AppContext context(std::move(options));
    auto schedule = std::make_shared<PersistentNotificationService>(ReminderSchedulePath(dataFolder));
    // Stops before anything is taken, so a schedule that did not load is not delivered from.
    if (!schedule->LoadError().empty()) {
        std::cerr << "tintora: no reminders delivered: " << schedule->LoadError() << "\n";
        return 1;
    }
    NotificationServices::Install(schedule);
    NotificationServices::InstallNotifier(std::move(notifier));
    const int count = ReminderDelivery::DeliverDue();
    std::cout << count << (count == 1 ? " reminder" : " reminders") << " delivered\n";
    // Asked only after delivery, since taking the due reminders is what changes the schedule. The
    // local shared pointer keeps the concrete type at hand for this.
    if (!schedule->WriteError().empty()) {
        std::cerr << "tintora: " << schedule->WriteError() << "; the delivered reminders may come again\n";
        return 1;
    }
    return 0;
}

} // namespace tintora
