#pragma once
// ButtonSoundSetting: the sound switch drawn as a sliding toggle. The track's picture is
// `spriteBgOn` when sound is on and `spriteOff` when off (its colour is left alone); the
// knob slides as in BaseToggleButton. When enabled it shows the current switch at once; a
// click flips GameManager's sound switch (stored as "IsSoundOn"), slides to it and raises
// OnChanged with the new state.
// Main thread only.

#include "engine/core/Event.h"
#include "screens/widgets/BaseToggleButton.h"

namespace tintora {

class ButtonSoundSetting : public BaseToggleButton {
public:
    Ref<Sprite> spriteBgOn;
    Ref<Sprite> spriteOff;
    Event<bool> OnChanged;

    void SetStatus(bool on, bool isSmooth) override;
    void OnEnable() override;
    void Start() override;
    void OnClick();

    // The standard look: BuildSwitch with pill pictures in the theme's switch colours.
    void BuildSoundSwitch(QWidget& parent, const AnchoredRect& placement);
};

} // namespace tintora
