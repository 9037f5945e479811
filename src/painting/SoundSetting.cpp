#include "painting/SoundSetting.h"

#include "engine/core/AppContext.h"
#include "engine/core/Preferences.h"

namespace tintora {

bool SoundSetting::IsSoundOn() {
    return AppContext::Current().Prefs().GetInt(kKey, 1) == 1;
}

} // namespace tintora
