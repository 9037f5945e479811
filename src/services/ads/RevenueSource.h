#pragma once
// RevenueSource: what the adapters add to a revenue report about where it came from. A report
// of a test network (the local networks of the desktop build) says so in "network_type", so
// its value of 0 is never mistaken for revenue. Main thread only.

#include "engine/platform/IAdNetwork.h"
#include "engine/platform/IAnalyticsService.h"

#include <vector>

namespace tintora {

struct RevenueSource {
    // `parameters` with the test mark appended when `info` came from a test network.
    static std::vector<AnalyticsParameter> Mark(const AdRevenueInfo& info,
                                                std::vector<AnalyticsParameter> parameters);
};

} // namespace tintora
