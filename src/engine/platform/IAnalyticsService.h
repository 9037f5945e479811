#pragma once
// IAnalyticsService: an analytics service takes named events with typed parameters and
// named user properties. Whether it is usable is asked once (CheckDependencies); the answer
// arrives later on the main thread. Asking may throw std::exception when the service cannot
// even be asked. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace tintora {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

class IAnalyticsService {
public:
    using DependencyAnswer = std::function<void(bool available, const std::string& status)>;

    virtual ~IAnalyticsService() = default;
    virtual void CheckDependencies(DependencyAnswer answer) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetSessionTimeout(int seconds) = 0;
    // A disabled service keeps and sends nothing of what it is given, until enabled again.
    virtual void SetEnabled(bool on) = 0;
};

} // namespace tintora
