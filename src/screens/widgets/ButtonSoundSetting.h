#pragma once
// ButtonSoundSetting: the sound switch drawn as a sliding toggle. The track's picture is
// `spriteBgOn` when sound is on and `spriteOff` when off (its colour is left alone); the
// knob slides as in BaseToggleButton. When enabled it shows the current switch at once; a
// click flips GameManager's sound switch (stored as "IsSoundOn") and slides to it.
// Main thread only.

#include "screens/widgets/BaseToggleButton.h"

namespace tintora {

class ButtonSoundSetting : public BaseToggleButton {
public:
    Ref<Sprite> spriteBgOn;
    Ref<Sprite> spriteOff;

    void SetStatus(bool on, bool isSmooth) override;
    void OnEnable() override;
    void Start() override;
    void OnClick();

    // The standard look: BuildSwitch with accent and grey pill pictures.
    void BuildSoundSwitch(QWidget& parent, const AnchoredRect& placement);
};

} // namespace tintora
