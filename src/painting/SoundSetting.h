#pragma once
// SoundSetting: the app-wide sound switch as the painting layer reads it — the preference
// "IsSoundOn", an integer where 1 means on and anything else off; a missing key means on.
// The switch itself is kept and written higher up (the sound toggles); reading the stored
// value each time keeps the brushes in step with it. Main thread only.

namespace tintora {

struct SoundSetting {
    static constexpr const char* kKey = "IsSoundOn";
    static bool IsSoundOn();
};

} // namespace tintora
