/*
 * Keeps the gallery saver and the store-page opener in a slot of the current app context. The
 * getters fill an empty slot with an in-memory service on first use, and InstallDesktop puts the
 * desktop ones in place.
 */
#include "screens/saving/SavingServices.h"

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopGallerySaver.h"
#include "engine/platform/DesktopStorePageOpener.h"
#include "engine/platform/InMemoryGallerySaver.h"
#include "engine/platform/InMemoryStorePageOpener.h"
#include "screens/saving/SavedPopup.h"

namespace tintora {

SavingServices& SavingServices::Current() {
    return AppContext::Current().Slot<SavingServices>();
}

IGallerySaver& SavingServices::GallerySaver() {
    auto& s = Current();
    if (!s.gallerySaver) {
        Log::Warning("Screens: no gallery saver installed, using an in-memory one");
        // Stored in the slot, so the warning comes once and later calls reach the same saver.
        s.gallerySaver = std::make_shared<InMemoryGallerySaver>();
    }
    return *s.gallerySaver;
}

IStorePageOpener& SavingServices::StorePage() {
    auto& s = Current();
    if (!s.storePage) {
        Log::Warning("Screens: no store-page opener installed, using an in-memory one");
        s.storePage = std::make_shared<InMemoryStorePageOpener>();
    }
    return *s.storePage;
}

void SavingServices::InstallDesktop() {
    auto& s = Current();
    // Replaces whatever was there, including an in-memory fallback, so callers should fetch the
    // service at each use and not keep the reference.
    s.gallerySaver =
        std::make_shared<DesktopGallerySaver>(AppContext::Current().GalleryFolder(), SavedPopup::Album);
    s.storePage = std::make_shared<DesktopStorePageOpener>();
}

} // namespace tintora
