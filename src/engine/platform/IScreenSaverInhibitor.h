#pragma once
// IScreenSaverInhibitor: keeps the display from sleeping while the app asks it to. Asking is
// best effort: where the desktop offers no way, the request is logged and nothing else
// happens. Main thread only.

#include <string>

namespace tintora {

class IScreenSaverInhibitor {
public:
    virtual ~IScreenSaverInhibitor() = default;
    // `applicationName` and `reason` are shown by the desktop in its list of inhibitors.
    virtual void Inhibit(const std::string& applicationName, const std::string& reason) = 0;
    virtual void Release() = 0;
    // Requested and not released (whether or not the desktop granted it).
    virtual bool IsRequested() const = 0;
};

} // namespace tintora
