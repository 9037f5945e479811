#pragma once
// InMemoryAdNetwork: the local network for tests. Beside the settings of LocalAdNetwork it
// takes a script of load outcomes (consumed in request order; the fill rate decides once
// the script is empty) and records every load request. Nothing is drawn; a test closes,
// clicks or lets a shown ad grant its reward through the LocalAdNetwork calls.

#include "engine/platform/LocalAdNetwork.h"

#include <deque>
#include <vector>

namespace tintora {

class InMemoryAdNetwork : public LocalAdNetwork {
public:
    // A test network: no latency beyond the next frame, every load filled, fixed seed.
    explicit InMemoryAdNetwork(std::string name = "Test");

    // Outcomes for the next loads: true = filled, false = no fill.
    void ScriptLoads(std::initializer_list<bool> outcomes);
    // Load requests made so far, in order.
    const std::vector<AdEventInfo>& LoadRequests() const { return loads; }
    int LoadCount(AdFormat format) const;

    void Load(AdFormat format, const std::string& adUnitId) override;

protected:
    bool DecideFill(AdFormat format, const std::string& adUnitId) override;

private:
    std::deque<bool> script;
    std::vector<AdEventInfo> loads;
};

} // namespace tintora
