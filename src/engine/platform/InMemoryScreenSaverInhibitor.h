/*
 * Keeps the latest request as a flag together with the application name given. Release clears just
 * the flag, so the name can still be read afterwards; the second argument of Inhibit is ignored.
 */
#pragma once
// InMemoryScreenSaverInhibitor: remembers the request, for tests.

#include "engine/platform/IScreenSaverInhibitor.h"

namespace tintora {

class InMemoryScreenSaverInhibitor final : public IScreenSaverInhibitor {
public:
    void Inhibit(const std::string& application, const std::string&) override {
        requested = true;
        applicationName = application;
    }
    void Release() override { requested = false; }
    bool IsRequested() const override { return requested; }
    const std::string& ApplicationName() const { return applicationName; }

private:
    bool requested = false;
    std::string applicationName;
};

} // namespace tintora
