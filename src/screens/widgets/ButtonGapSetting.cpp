/*
 * Reads and writes the switch state through GapPreference, holding none itself.
 */
#include "screens/widgets/ButtonGapSetting.h"

#include "painting/GapPreference.h"

namespace tintora {

bool ButtonGapSetting::IsOn() const {
    return GapPreference::IsOn();
}

void ButtonGapSetting::SetOn(bool on) {
    GapPreference::SetOn(on);
}

} // namespace tintora
