/*
 * A local ad network with predictable answers: it sets a fill rate of 1, no delays and a fixed
 * seed, lets scripted outcomes override the fill decision, and records each load request before
 * the base class handles it.
 */
#include "engine/platform/InMemoryAdNetwork.h"

#include <algorithm>

namespace tintora {

namespace {
LocalAdNetworkSettings TestSettings(std::string name) {
    LocalAdNetworkSettings s;
    s.name = std::move(name);
    s.fillRate = 1.0;
    s.loadLatencySeconds = 0.0;
    s.initLatencySeconds = 0.0;
    s.randomSeed = 1;
    return s;
}
} // namespace

InMemoryAdNetwork::InMemoryAdNetwork(std::string name) : LocalAdNetwork(TestSettings(std::move(name))) {}

void InMemoryAdNetwork::ScriptLoads(std::initializer_list<bool> outcomes) {
    script.insert(script.end(), outcomes.begin(), outcomes.end());
}

int InMemoryAdNetwork::LoadCount(AdFormat format) const {
    return static_cast<int>(
        std::count_if(loads.begin(), loads.end(), [&](const auto& l) { return l.format == format; }));
}

void InMemoryAdNetwork::Load(AdFormat format, const std::string& adUnitId) {
    loads.push_back({format, adUnitId, {}});
    LocalAdNetwork::Load(format, adUnitId);
}

// Outcomes are used in order, whatever the format or unit: after ScriptLoads({false, true}) the
// first decision is no fill, the second fills, and later ones fall to the base class.
bool InMemoryAdNetwork::DecideFill(AdFormat format, const std::string& adUnitId) {
    if (script.empty())
        return LocalAdNetwork::DecideFill(format, adUnitId);
    const bool filled = script.front();
    script.pop_front();
    return filled;
}

} // namespace tintora
