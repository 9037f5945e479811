/*
 * Events and user properties go into one record list in call order, so a test can check how they
 * interleave; the queries pick the events out again by the isUserProperty flag. While the service
 * is disabled both kinds are dropped, not held back for later.
 */
#include "engine/platform/InMemoryAnalyticsService.h"

#include "engine/platform/MainThreadQueue.h"

#include <stdexcept>

namespace tintora {

void InMemoryAnalyticsService::CheckDependencies(DependencyAnswer answer) {
    // Thrown before anything is posted, so the caller gets the exception and the answer is not
    // called.
    if (throwOnCheck)
        throw std::runtime_error("analytics service cannot be reached");
    // The scripted values are copied now; changing them before the queue runs does not alter this
    // answer.
    MainThreadQueue::Post([answer = std::move(answer), ok = available, text = status] {
        if (answer)
            answer(ok, text);
    });
}

void InMemoryAnalyticsService::LogEvent(const std::string& name,
                                        const std::vector<AnalyticsParameter>& parameters) {
    if (enabled)
        records.push_back({false, name, parameters, {}});
}

void InMemoryAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    if (enabled)
        records.push_back({true, name, {}, value});
}

std::vector<std::string> InMemoryAnalyticsService::EventNames() const {
    std::vector<std::string> out;
    for (const auto& r : records) {
        if (!r.isUserProperty)
            out.push_back(r.name);
    }
    return out;
}

int InMemoryAnalyticsService::CountOf(const std::string& eventName) const {
    int n = 0;
    for (const auto& r : records)
        n += (!r.isUserProperty && r.name == eventName) ? 1 : 0;
    return n;
}

} // namespace tintora
