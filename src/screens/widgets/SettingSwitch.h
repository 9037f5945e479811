#pragma once
// SettingSwitch: a sliding toggle bound to one on/off setting. The track's picture is
// `spriteBgOn` when the setting is on and `spriteOff` when off (its colour is left alone);
// the knob slides as in BaseToggleButton. When enabled it shows the setting at once; a click
// flips the setting and slides to it. A subclass says what the setting is. Main thread only.

#include "screens/widgets/BaseToggleButton.h"

namespace tintora {

class SettingSwitch : public BaseToggleButton {
public:
    Ref<Sprite> spriteBgOn;
    Ref<Sprite> spriteOff;

    void SetStatus(bool on, bool isSmooth) override;
    void OnEnable() override;
    void Start() override;
    void OnClick();

    // The standard look: BuildSwitch with accent and grey pill pictures.
    void BuildSettingSwitch(QWidget& parent, const AnchoredRect& placement);

protected:
    virtual bool IsOn() const = 0;
    virtual void SetOn(bool on) = 0;
};

} // namespace tintora
