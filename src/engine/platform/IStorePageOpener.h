#pragma once
// IStorePageOpener: opens an app's page in an app store, given the store's address
// ("market://details?id=<package>"). Returns whether the platform accepted the address;
// there is no later report. Main thread only.

#include <string>

namespace tintora {

class IStorePageOpener {
public:
    virtual ~IStorePageOpener() = default;
    virtual bool Open(const std::string& url) = 0;
};

} // namespace tintora
