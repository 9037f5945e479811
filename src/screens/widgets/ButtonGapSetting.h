#pragma once
// ButtonGapSetting: the "Close gaps in lines" switch, a SettingSwitch over GapPreference
// (the painting's region map follows it at its next check). Main thread only.

#include "screens/widgets/SettingSwitch.h"

namespace tintora {

class ButtonGapSetting : public SettingSwitch {
protected:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

} // namespace tintora
