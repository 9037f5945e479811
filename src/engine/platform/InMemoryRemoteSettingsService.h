#pragma once
// InMemoryRemoteSettingsService: remote settings whose "server" is a map in memory, for
// tests, with scripted failures: fetches that fail, fetches that throw, and a latency.
// It is also the base of the desktop service, which reads its server values from a file.

#include "engine/platform/IRemoteSettingsService.h"

#include <map>
#include <memory>
#include <string>

namespace tintora {

class InMemoryRemoteSettingsService : public IRemoteSettingsService {
public:
    InMemoryRemoteSettingsService();
    ~InMemoryRemoteSettingsService() override;

    // The server's values (text, as the service holds every value).
    void SetServerValues(std::map<std::string, std::string> values) { server = std::move(values); }
    // The next `count` fetches answer Failure (with `error`).
    void FailNextFetches(int count, std::string error = "fetch failed");
    // The next `count` fetch calls throw.
    void ThrowOnNextFetches(int count) { throwCount = count; }
    double fetchLatencySeconds = 0.0;

    int FetchCount() const { return fetchCount; }

    void SetDefaults(const std::map<std::string, std::string>& values) override { defaults = values; }
    void Fetch(double cacheExpirationSeconds, FetchAnswer answer) override;
    void Activate(ActivateAnswer answer) override;
    RemoteValue GetValue(const std::string& key) const override;

protected:
    // Reads the server's current values; false (with the reason) when they cannot be read.
    virtual bool ReadServer(std::map<std::string, std::string>& values, std::string& error);

private:
    std::map<std::string, std::string> server;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
    bool hasFetched = false;
    double fetchedAt = 0.0;
    int failCount = 0;
    std::string failError;
    int throwCount = 0;
    int fetchCount = 0;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace tintora
