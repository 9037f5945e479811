/*
 * Reads and writes an on/off preference as an integer through the current application context; any
 * nonzero stored value counts as on.
 */
#include "painting/GapPreference.h"

#include "engine/core/AppContext.h"
#include "engine/core/Preferences.h"
#include "painting/GapSettings.h"

namespace tintora {

bool GapPreference::IsOn() {
    return AppContext::Current().Prefs().GetInt(GapSettings::PreferenceKey, 1) != 0;
}

void GapPreference::SetOn(bool on) {
    AppContext::Current().Prefs().SetInt(GapSettings::PreferenceKey, on ? 1 : 0);
}

} // namespace tintora
