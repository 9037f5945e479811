#pragma once
// LocalAnalyticsService: the desktop's analytics service. Every event and user property is
// appended to a log file, one JSON object per line, flushed at once:
//   {"time":"2024-05-06T10:00:00.000","event":"open_game","params":{"times":"1"}}
//   {"time":"2024-05-06T10:00:00.000","user_property":"day","value":"D0"}
// Keys keep this order and parameters the order they were given; "time" is the local wall
// clock of the app context. The service is usable when its file can be opened for
// appending; when it cannot, events are dropped with one warning. Main thread only.

#include "engine/platform/IAnalyticsService.h"

#include <QDateTime>
#include <QFile>

#include <string>

namespace tintora {

class LocalAnalyticsService final : public IAnalyticsService {
public:
    explicit LocalAnalyticsService(std::string logPath);

    void CheckDependencies(DependencyAnswer answer) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetSessionTimeout(int seconds) override { sessionTimeoutSeconds = seconds; }

    int SessionTimeout() const { return sessionTimeoutSeconds; }
    const std::string& LogPath() const { return logPath; }

    static std::string FormatEvent(const QDateTime& time, const std::string& name,
                                   const std::vector<AnalyticsParameter>& parameters);
    static std::string FormatUserProperty(const QDateTime& time, const std::string& name,
                                          const std::string& value);

private:
    bool EnsureOpen(std::string* error);
    void Append(const std::string& line);

    std::string logPath;
    QFile file;
    bool warned = false;
    int sessionTimeoutSeconds = 1800;
};

} // namespace tintora
