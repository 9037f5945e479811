#include "screens/widgets/ButtonSoundSetting.h"

#include "screens/startup/GameManager.h"

namespace tintora {

bool ButtonSoundSetting::IsOn() const {
    return GameManager::IsSoundOn();
}

void ButtonSoundSetting::SetOn(bool on) {
    GameManager::SetIsSoundOn(on);
}

} // namespace tintora
