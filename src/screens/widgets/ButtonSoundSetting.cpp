/*
 * Forwards the switch's state to and from SoundSetting, keeping no copy.
 */
#include "screens/widgets/ButtonSoundSetting.h"

#include "painting/SoundSetting.h"

namespace tintora {

bool ButtonSoundSetting::IsOn() const {
    return SoundSetting::IsSoundOn();
}

void ButtonSoundSetting::SetOn(bool on) {
    SoundSetting::SetIsSoundOn(on);
}

} // namespace tintora
