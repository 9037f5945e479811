#include "engine/platform/LocalAnalyticsService.h"

#include "engine/core/AppContext.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"

#include <QDir>
#include <QFileInfo>

#include <nlohmann/json.hpp>

namespace tintora {

namespace {
std::string TimeText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
}
} // namespace

LocalAnalyticsService::LocalAnalyticsService(std::string path) : logPath(std::move(path)) {}

std::string LocalAnalyticsService::FormatEvent(const QDateTime& time, const std::string& name,
                                               const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json line;
    line["time"] = TimeText(time);
    line["event"] = name;
    line["params"] = std::move(params);
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string LocalAnalyticsService::FormatUserProperty(const QDateTime& time, const std::string& name,
                                                      const std::string& value) {
    nlohmann::ordered_json line;
    line["time"] = TimeText(time);
    line["user_property"] = name;
    line["value"] = value;
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool LocalAnalyticsService::EnsureOpen(std::string* error) {
    if (file.isOpen())
        return true;
    if (logPath.empty()) {
        if (error)
            *error = "no analytics log path";
        return false;
    }
    const QString path = QString::fromStdString(logPath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (error)
            *error = file.errorString().toStdString();
        return false;
    }
    return true;
}

void LocalAnalyticsService::Append(const std::string& line) {
    std::string error;
    if (!EnsureOpen(&error)) {
        if (!warned)
            Log::Warning("Analytics log unavailable (" + error + "); events are dropped");
        warned = true;
        return;
    }
    file.write(line.data(), static_cast<qint64>(line.size()));
    file.write("\n", 1);
    file.flush();
}

void LocalAnalyticsService::CheckDependencies(DependencyAnswer answer) {
    std::string error;
    const bool ok = EnsureOpen(&error);
    const std::string status = ok ? "Available" : "UnavailableOther: " + error;
    MainThreadQueue::Post([answer = std::move(answer), ok, status] {
        if (answer)
            answer(ok, status);
    });
}

void LocalAnalyticsService::LogEvent(const std::string& name,
                                     const std::vector<AnalyticsParameter>& parameters) {
    Append(FormatEvent(AppContext::Current().Clock().NowLocal(), name, parameters));
}

void LocalAnalyticsService::SetUserProperty(const std::string& name, const std::string& value) {
    Append(FormatUserProperty(AppContext::Current().Clock().NowLocal(), name, value));
}

} // namespace tintora
