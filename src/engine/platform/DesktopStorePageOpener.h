#pragma once
// DesktopStorePageOpener: a desktop has no store app to take "market:" addresses, so a
// "market://details?id=X" address opens the same page on the store's web site
// (https://play.google.com/store/apps/details?id=X) through the desktop's URL handler;
// any other address is handed over as it is. False when the address is not valid or the
// URL handler refused it. Main thread only.

#include "engine/platform/IStorePageOpener.h"

namespace tintora {

class DesktopStorePageOpener final : public IStorePageOpener {
public:
    bool Open(const std::string& url) override;

    // The address handed to the URL handler for `url`.
    static std::string DesktopAddress(const std::string& url);
};

} // namespace tintora
