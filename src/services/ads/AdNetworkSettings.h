#pragma once
// AdNetworkSettings: the ad unit identifiers and SDK keys of the two adapters, and the
// behaviour of the desktop's local networks standing in for them (fill rate, latencies,
// revenue). Identifiers are settings, never built into the code: the bundled defaults are
// the configuration asset "Configs/AdNetworkSettings", and a JSON file of the same shape
// named by TINTORA_AD_SETTINGS (or passed to Load) overrides the keys it holds.

#include "engine/platform/LocalAdNetwork.h"

#include <string>

namespace tintora {

struct AdNetworkSettings {
    struct Admob {
        std::string appId;
        std::string interstitial;
        std::string banner;
        std::string rewarded;
        std::string appOpen;
        std::string nativeOverlay;
        template <class V> void Fields(V& v) {
            v("appId", appId);
            v("interstitial", interstitial);
            v("banner", banner);
            v("rewarded", rewarded);
            v("appOpen", appOpen);
            v("nativeOverlay", nativeOverlay);
        }
    };
    struct Max {
        std::string sdkKey;
        std::string interstitial;
        std::string rewarded;
        std::string banner;
        std::string mrec;
        std::string appOpen;
        template <class V> void Fields(V& v) {
            v("sdkKey", sdkKey);
            v("interstitial", interstitial);
            v("rewarded", rewarded);
            v("banner", banner);
            v("mrec", mrec);
            v("appOpen", appOpen);
        }
    };

    Admob admob;
    Max max;
    LocalAdNetworkSettings admobNetwork;
    LocalAdNetworkSettings maxNetwork;

    template <class V> void Fields(V& v) {
        v("admob", admob);
        v("max", max);
        v("admobNetwork", admobNetwork);
        v("maxNetwork", maxNetwork);
    }

    // The bundled asset, then the override file (`overridePath`, else TINTORA_AD_SETTINGS).
    // A missing or malformed file is logged and leaves the values before it in place.
    static AdNetworkSettings Load(const std::string& overridePath = {});
    // Applies the keys of one JSON text; false (with the reason) when it is not an object.
    bool ApplyJson(const std::string& text, std::string* error = nullptr);
};

} // namespace tintora
