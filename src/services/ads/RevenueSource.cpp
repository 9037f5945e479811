/*
 * Adds one entry to a copy of the report's parameters for a test network, and otherwise returns
 * them unchanged.
 */
#include "services/ads/RevenueSource.h"

namespace tintora {

std::vector<AnalyticsParameter> RevenueSource::Mark(const AdRevenueInfo& info,
                                                    std::vector<AnalyticsParameter> parameters) {
    if (info.testNetwork)
        parameters.push_back({"network_type", std::string("test")});
    return parameters;
}

} // namespace tintora
