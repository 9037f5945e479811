#pragma once
// LocalAnalyticsService: the desktop's analytics service. Every event and user property is
// appended to a log file, one JSON object per line:
//   {"time":"2024-05-06T10:00:00.000","event":"open_game","params":{"times":"1"}}
//   {"time":"2024-05-06T10:00:00.000","user_property":"day","value":"D0"}
// Keys keep this order and parameters the order they were given; "time" is the local wall
// clock of the app context. A line reaches the log whole or not at all; a refused line is
// dropped and logged once until lines are written again.
//
// The log is kept small: a line that would take it past the rotation size first moves it to
// "<log>.1" (and an older "<log>.1" to "<log>.2", replacing the one before), so at most
// three files of about that size exist. A disabled service writes nothing at all, not even
// an empty log. The service is usable when its log can be opened for appending (a disabled
// one is usable and drops what it gets). Main thread only.

#include "engine/core/AppendFile.h"
#include "engine/platform/IAnalyticsService.h"

#include <QDateTime>

#include <cstdint>
#include <string>

namespace tintora {

class LocalAnalyticsService final : public IAnalyticsService {
public:
    static constexpr std::int64_t DefaultRotateBytes = std::int64_t{4} * 1024 * 1024;

    explicit LocalAnalyticsService(std::string logPath, std::int64_t rotateBytes = DefaultRotateBytes);

    void CheckDependencies(DependencyAnswer answer) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetSessionTimeout(int seconds) override { sessionTimeoutSeconds = seconds; }

    void SetEnabled(bool on) override;
    bool IsEnabled() const { return enabled; }
    int SessionTimeout() const { return sessionTimeoutSeconds; }
    const std::string& LogPath() const { return file.Path(); }

    static std::string FormatEvent(const QDateTime& time, const std::string& name,
                                   const std::vector<AnalyticsParameter>& parameters);
    static std::string FormatUserProperty(const QDateTime& time, const std::string& name,
                                          const std::string& value);

private:
    void Append(const std::string& line);
    void RotateIfFull(std::int64_t incoming);

    AppendFile file;
    std::int64_t rotateBytes;
    bool enabled = true;
    bool failing = false;
    int sessionTimeoutSeconds = 1800;
};

} // namespace tintora
