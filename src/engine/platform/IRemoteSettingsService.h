#pragma once
// IRemoteSettingsService: remote settings in two steps, as such services work: Fetch brings
// the server's values (the answer arrives later on the main thread), Activate makes the
// fetched values the ones GetValue reads (answered later too). Defaults registered with
// SetDefaults answer keys the active values lack. Fetch throws std::exception when a fetch
// cannot even be started. Main thread only.

#include "engine/platform/RemoteValue.h"

#include <functional>
#include <map>
#include <string>

namespace tintora {

enum class RemoteFetchStatus { Success, Failure, Cancelled };

class IRemoteSettingsService {
public:
    using FetchAnswer = std::function<void(RemoteFetchStatus status, const std::string& error)>;
    using ActivateAnswer = std::function<void(bool changed)>;

    virtual ~IRemoteSettingsService() = default;
    virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
    // Values fetched less than `cacheExpirationSeconds` ago are answered again without asking
    // the server; 0 always asks.
    virtual void Fetch(double cacheExpirationSeconds, FetchAnswer answer) = 0;
    virtual void Activate(ActivateAnswer answer) = 0;
    virtual RemoteValue GetValue(const std::string& key) const = 0;
};

} // namespace tintora
