#pragma once
// SettingSwitch: a sliding toggle bound to one on/off setting. The track's picture is
// `spriteBgOn` when the setting is on and `spriteOff` when off (its colour is left alone);
// the knob slides as in BaseToggleButton. When enabled it shows the setting at once; a click
// flips the setting, slides to it and raises OnChanged with the new state. A subclass says
// what the setting is. Main thread only.

#include "engine/core/Event.h"
#include "screens/widgets/BaseToggleButton.h"

namespace tintora {

class SettingSwitch : public BaseToggleButton {
public:
    Ref<Sprite> spriteBgOn;
    Ref<Sprite> spriteOff;
    Event<bool> OnChanged;

    void SetStatus(bool on, bool isSmooth) override;
    void OnEnable() override;
    void Start() override;
    void OnClick();

    // The standard look: BuildSwitch with pill pictures in the theme's switch colours.
    void BuildSettingSwitch(QWidget& parent, const AnchoredRect& placement);

protected:
    virtual bool IsOn() const = 0;
    virtual void SetOn(bool on) = 0;
};

} // namespace tintora
