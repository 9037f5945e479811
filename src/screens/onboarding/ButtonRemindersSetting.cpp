/*
 * Reads and switches the background reminders timer directly, keeping no copy of its state, and
 * turns a refused switch into a toast.
 */
#include "screens/onboarding/ButtonRemindersSetting.h"

#include "screens/shell/ScreenServices.h"
#include "screens/widgets/Toast.h"

namespace tintora {

bool ButtonRemindersSetting::IsOn() const {
    return ScreenServices::RemindersTimer().IsEnabled();
}

void ButtonRemindersSetting::SetOn(bool on) {
    const BackgroundTimerResult result = ScreenServices::RemindersTimer().SetEnabled(on);
    switch (result.status) {
    case BackgroundTimerResult::Status::Done:
        break;
    case BackgroundTimerResult::Status::NoUserSession:
        Toast::ShowTerm("Noti_NoUserSession");
        break;
    // The timer's own detail text is passed along to fill in the message.
    case BackgroundTimerResult::Status::Failed:
        Toast::ShowTerm("Noti_TimerFailed", QString::fromStdString(result.detail));
        break;
    }
}

} // namespace tintora
