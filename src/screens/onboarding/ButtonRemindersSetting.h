#pragma once
// ButtonRemindersSetting: the "Reminders while closed" switch, a SettingSwitch over the
// desktop timer that shows due reminders while the app is closed. The switch shows the
// timer's real state; when the desktop cannot switch it (no user session, a refusal) a
// toast says why and the switch stays where the timer is. Main thread only.

#include "screens/widgets/SettingSwitch.h"

namespace tintora {

class ButtonRemindersSetting : public SettingSwitch {
protected:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

} // namespace tintora
