#pragma once
// AdsRemoteSettings: applies the remote settings to the ad system — the capping times of the
// rewarded and interstitial ads (AdsSDK), the rotation switch, the networks of the app-open
// ad and the banner, the interstitial priority list, and the timed interstitial's cycle and
// countdown (AdsTimeManager). Values that would break pacing (a capping time not above 0, a
// cycle shorter than its 20-second countdown) are refused: the previous value stays and the
// refusal is logged. A value of the wrong type, or no AdsSDK to apply to, throws (see
// IRemoteSettingsReceiver). AdsSystem hands one to FirebaseManager. Main thread only.

#include "services/analytics/IRemoteSettingsReceiver.h"

namespace tintora {

class AdsRemoteSettings : public IRemoteSettingsReceiver {
public:
    // How long before the timed interstitial its countdown starts.
    static constexpr float CountdownSeconds = 20.f;

    void ApplyRemoteSettings(const IRemoteSettingsService& remote) override;
};

} // namespace tintora
