#pragma once
// INotifier: shows a notification to the user now (the scheduled ones come from an
// ILocalNotificationService when they are due) and says when the user clicks one it showed.
// Main thread only.

#include "engine/core/Event.h"
#include "engine/platform/ILocalNotificationService.h"

namespace tintora {

class INotifier {
public:
    virtual ~INotifier() = default;
    // True when the notification was shown; false when there is nowhere to show it (the
    // caller decides what to do instead).
    virtual bool Show(const LocalNotification& notification) = 0;

    // Raised on the main thread when the user clicks a notification this notifier showed.
    Event<> OnActivated;
};

} // namespace tintora
