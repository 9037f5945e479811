#pragma once
// One entry of the interstitial priority list: the network asked at position `priority`
// (0 first).

#include "services/ads/AdsMediation.h"

#include <cstdint>

namespace tintora {

struct AdsMediationPriority {
    AdsMediation adsMediation = AdsMediation::MAX;
    std::int32_t priority = 0;

    bool operator==(const AdsMediationPriority&) const = default;
};

} // namespace tintora
