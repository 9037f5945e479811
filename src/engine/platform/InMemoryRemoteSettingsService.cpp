/*
 * Values pass through three stages: Fetch copies the server's values to `fetched`, Activate copies
 * those to `active`, and GetValue reads `active` before the defaults. A fetch alone therefore
 * changes nothing a reader sees. Answers are posted with a token that drops them once the service
 * is gone.
 */
#include "engine/platform/InMemoryRemoteSettingsService.h"

#include "engine/core/TimeState.h"
#include "engine/platform/MainThreadQueue.h"

#include <stdexcept>

namespace tintora {

InMemoryRemoteSettingsService::InMemoryRemoteSettingsService() = default;

InMemoryRemoteSettingsService::~InMemoryRemoteSettingsService() {
    *alive = false;
}

void InMemoryRemoteSettingsService::FailNextFetches(int count, std::string error) {
    failCount = count;
    failError = std::move(error);
}

bool InMemoryRemoteSettingsService::ReadServer(std::map<std::string, std::string>& values, std::string&) {
    values = server;
    return true;
}

void InMemoryRemoteSettingsService::Fetch(double cacheExpirationSeconds, FetchAnswer answer) {
    // A throwing call is not counted in fetchCount and uses up no scripted failure.
    if (throwCount > 0) {
        --throwCount;
        throw std::runtime_error("remote settings fetch could not be started");
    }
    ++fetchCount;
    RemoteFetchStatus status = RemoteFetchStatus::Success;
    std::string error;
    const double now = Time::UnscaledTime();
    // With an expiration of 60 and a fetch at 100, a call at 150 succeeds without reading the
    // server, and one at 160 reads again. Zero or less turns the cache off.
    const bool cached = hasFetched && cacheExpirationSeconds > 0 && now - fetchedAt < cacheExpirationSeconds;
    // Scripted failures come before the cache, so they show even while it is fresh.
    if (failCount > 0) {
        --failCount;
        status = RemoteFetchStatus::Failure;
        error = failError;
    } else if (!cached) {
        std::map<std::string, std::string> values;
        // Read into a local map, so a failed read leaves the earlier fetched values and their time
        // untouched.
        if (ReadServer(values, error)) {
            fetched = std::move(values);
            hasFetched = true;
            fetchedAt = now;
        } else {
            status = RemoteFetchStatus::Failure;
        }
    }
    std::weak_ptr<bool> token = alive;
    MainThreadQueue::Post(
        [token, answer = std::move(answer), status, error] {
            if (auto live = token.lock(); live && *live && answer)
                answer(status, error);
        },
        fetchLatencySeconds);
}

void InMemoryRemoteSettingsService::Activate(ActivateAnswer answer) {
    // Compared before the copy below, which would make both maps equal.
    const bool changed = hasFetched && fetched != active;
    if (hasFetched)
        active = fetched;
    std::weak_ptr<bool> token = alive;
    MainThreadQueue::Post([token, answer = std::move(answer), changed] {
        if (auto live = token.lock(); live && *live && answer)
            answer(changed);
    });
}

RemoteValue InMemoryRemoteSettingsService::GetValue(const std::string& key) const {
    if (auto it = active.find(key); it != active.end())
        return {it->second, RemoteValue::Source::Remote};
    // A key missing from the activated values falls back to its default, even after a successful
    // fetch.
    if (auto it = defaults.find(key); it != defaults.end())
        return {it->second, RemoteValue::Source::Default};
    return {};
}

} // namespace tintora
