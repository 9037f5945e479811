#pragma once
// IRemoteSettingsReceiver: what the remote settings are handed to once they are active.
// FirebaseManager knows nothing of what the values mean; each receiver reads the keys it
// owns and applies them. A receiver that cannot use the settings (a value of the wrong type,
// nothing to apply them to) throws std::exception with the reason: the manager logs it and
// fetches again later. Values a receiver refuses but can live without (the previous value
// stays) are logged by the receiver and do not throw. Main thread only.

#include "engine/platform/IRemoteSettingsService.h"

namespace tintora {

class IRemoteSettingsReceiver {
public:
    virtual ~IRemoteSettingsReceiver() = default;
    virtual void ApplyRemoteSettings(const IRemoteSettingsService& remote) = 0;
};

} // namespace tintora
