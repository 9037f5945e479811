/*
 * Turns events and user properties into single lines of JSON and appends them to a log file that
 * is rotated by size. LogEvent and SetUserProperty take the time from the app context, build the
 * line with the static formatters and pass it to Append, which checks the enabled flag, rotates
 * when needed and then writes. CheckDependencies tries to open the same file and posts its answer
 * through the main thread queue.
 */
#include "engine/platform/LocalAnalyticsService.h"

#include "engine/core/AppContext.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/platform/MainThreadQueue.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tintora {

namespace {
std::string TimeText(const QDateTime& time) {
    return time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
}
} // namespace

LocalAnalyticsService::LocalAnalyticsService(std::string path, std::int64_t rotateAt)
    : file(std::move(path)), rotateBytes(rotateAt) {}

std::string LocalAnalyticsService::FormatEvent(const QDateTime& time, const std::string& name,
                                               const std::vector<AnalyticsParameter>& parameters) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // Each value is stored under the type it holds in the variant, so a number is not turned into
    // text. A name given twice keeps its first position and takes the last value.
    for (const auto& p : parameters)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json line;
    line["time"] = TimeText(time);
    line["event"] = name;
    line["params"] = std::move(params);
    // The indent of -1 keeps the object on one line, and line breaks inside strings are escaped.
    // Invalid UTF-8 is replaced, because the default handler would throw here.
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

void LocalAnalyticsService::SetEnabled(bool on) {
    enabled = on;
    if (!on)
        file.Close();
}

void LocalAnalyticsService::RotateIfFull(std::int64_t incoming) {
    const std::int64_t size = file.Size();
    // An empty log is not rotated, so a record larger than the limit still gets written. With a
    // limit of 100 and a size of 90, a record of 10 bytes stays in this file and one of 11 rotates
    // it first.
    if (size == 0 || size + incoming <= rotateBytes)
        return;
    // Closed before the rename, since an open handle can go on pointing at the renamed file.
    file.Close();
    const std::string& path = file.Path();
    // The older copy has to move to ".2" first, or the second rename would overwrite it.
    const std::string first = path + ".1";
    // rename(2) replaces the target, so the oldest copy goes without a separate delete.
    if (FileUtil::Exists(first) && std::rename(first.c_str(), (path + ".2").c_str()) != 0)
        Log::Warning("Analytics log: cannot move " + first + " aside: " + std::strerror(errno));
    if (std::rename(path.c_str(), first.c_str()) != 0)
        Log::Warning("Analytics log: cannot rotate " + path + ": " + std::strerror(errno));
}

void LocalAnalyticsService::Append(const std::string& line) {
    if (!enabled)
        return;
    // The line break is part of the record, so it counts towards the rotation size and goes out in
    // the same write.
    const std::string record = line + "\n";
    RotateIfFull(static_cast<std::int64_t>(record.size()));
    std::string error;
    const bool written = file.Append(record, &error);
    if (!written && !failing)
        Log::Warning("Analytics log " + file.Path() + " not written (" + error + "); events are dropped");
    // Holds the outcome of the latest write: fail, fail, success, fail gives two warnings.
    failing = !written;
}

void LocalAnalyticsService::CheckDependencies(DependencyAnswer answer) {
    std::string error;
    const bool ok = !enabled || file.Open(&error);
    const std::string status = ok ? "Available" : "UnavailableOther: " + error;
    // The result is worked out now and only delivered later. The task captures no pointer to the
    // service, so it can run after the service is gone.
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
