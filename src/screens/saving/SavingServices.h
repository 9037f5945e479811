#pragma once
// SavingServices: the platform services the save and rating popups call — the gallery saver
// and the store-page opener — for the current app context. The app installs the desktop
// ones (InstallDesktop); tests install in-memory ones. Until something is installed, the
// first use makes an in-memory one (and logs it), so a popup never runs without a service
// behind it. The share sheet is the screens' shared one (ScreenServices). Main thread only.

#include "engine/platform/IGallerySaver.h"
#include "engine/platform/IStorePageOpener.h"

#include <memory>

namespace tintora {

struct SavingServices {
    std::shared_ptr<IGallerySaver> gallerySaver;
    std::shared_ptr<IStorePageOpener> storePage;

    static SavingServices& Current();
    static IGallerySaver& GallerySaver();
    static IStorePageOpener& StorePage();
    // The gallery in AppContext::GalleryFolder() and the desktop's URL handler.
    static void InstallDesktop();
};

} // namespace tintora
