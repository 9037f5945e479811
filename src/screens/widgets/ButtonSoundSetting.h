#pragma once
// ButtonSoundSetting: the sound switch, a SettingSwitch over GameManager's sound switch
// (stored as "IsSoundOn"). Main thread only.

#include "screens/widgets/SettingSwitch.h"

namespace tintora {

class ButtonSoundSetting : public SettingSwitch {
public:
    void BuildSoundSwitch(QWidget& parent, const AnchoredRect& placement) {
        BuildSettingSwitch(parent, placement);
    }

protected:
    bool IsOn() const override;
    void SetOn(bool on) override;
};

} // namespace tintora
