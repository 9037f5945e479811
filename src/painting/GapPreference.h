#pragma once
// GapPreference: the "Close gaps in lines" setting, kept in the preference store under
// GapSettings::PreferenceKey (1 on, 0 off; on when never set). The masker reads it when it
// checks its region map; the Settings switch writes it. Main thread only.

namespace tintora {

class GapPreference {
public:
    static bool IsOn();
    static void SetOn(bool on);
};

} // namespace tintora
