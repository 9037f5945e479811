#pragma once
// InMemoryAnalyticsService: the analytics service for tests. It keeps what it was given, in
// order, and answers the usability check as scripted (later frame), or throws.

#include "engine/platform/IAnalyticsService.h"

#include <string>
#include <vector>

namespace tintora {

class InMemoryAnalyticsService final : public IAnalyticsService {
public:
    struct Record {
        bool isUserProperty = false;
        std::string name;
        std::vector<AnalyticsParameter> parameters; // events
        std::string value;                          // user properties
    };

    // Scripted answer of CheckDependencies.
    bool available = true;
    std::string status = "Available";
    bool throwOnCheck = false;

    void CheckDependencies(DependencyAnswer answer) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetSessionTimeout(int seconds) override { sessionTimeoutSeconds = seconds; }
    void SetEnabled(bool on) override { enabled = on; }

    const std::vector<Record>& Records() const { return records; }
    // Names of the events logged, in order.
    std::vector<std::string> EventNames() const;
    int CountOf(const std::string& eventName) const;
    int SessionTimeout() const { return sessionTimeoutSeconds; }
    void Clear() { records.clear(); }

private:
    std::vector<Record> records;
    int sessionTimeoutSeconds = 0;
    bool enabled = true;
};

} // namespace tintora
