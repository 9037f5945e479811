#pragma once
// SoundSetting: the app-wide sound switch (brush and button sounds) — the preference
// "IsSoundOn", an integer where 1 means on and anything else off; a missing key means on.
// The painting layer reads it for the brushes' sounds; the screens' sound toggles read and
// switch it. The stored value is the one switch: reading it each time keeps every reader in
// step with the last toggle. Main thread only.

namespace tintora {

struct SoundSetting {
    static constexpr const char* kKey = "IsSoundOn";
    static bool IsSoundOn();
    // Sets the switch and stores it as 1 or 0.
    static void SetIsSoundOn(bool value);
};

} // namespace tintora
