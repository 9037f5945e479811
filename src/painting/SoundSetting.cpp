/*
 * Maps the stored integer to a bool and back through the current app context's preferences.
 */
#include "painting/SoundSetting.h"

#include "engine/core/AppContext.h"
#include "engine/core/Preferences.h"

namespace tintora {

bool SoundSetting::IsSoundOn() {
    return AppContext::Current().Prefs().GetInt(kKey, 1) == 1;
}

void SoundSetting::SetIsSoundOn(bool value) {
    AppContext::Current().Prefs().SetInt(kKey, value ? 1 : 0);
}

} // namespace tintora
