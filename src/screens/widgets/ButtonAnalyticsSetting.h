#pragma once
// ButtonAnalyticsSetting: the analytics switch, a SettingSwitch over the kept analytics
// setting (off stops every analytics write at once). Main thread only.

#include "screens/widgets/SettingSwitch.h"

namespace tintora {

class ButtonAnalyticsSetting : public SettingSwitch {
protected:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

} // namespace tintora
