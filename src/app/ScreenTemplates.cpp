/*
 * Makes the app's screens and popups available as templates in one call, by two routes. Five types
 * are handed to UITemplates directly, each under a name written here; the others do the step in a
 * static function of their own class. It works on the current context, so one must exist before
 * the call.
 */
#include "app/ScreenTemplates.h"

#include "framework/UITemplates.h"
#include "screens/detail/DetailMenu.h"
#include "screens/home/HomeMenu.h"
#include "screens/import/ImportPopup.h"
#include "screens/saving/NoticePopup.h"
#include "screens/saving/ShareChoicePopup.h"
#include "screens/startup/StartLoadingMenu.h"
#include "screens/timelapse/TimelapseMenu.h"
#include "screens/works/DamagedPaintingNotice.h"
#include "screens/works/DeletePaintingPopup.h"
#include "screens/works/LoadingNewPaintPopup.h"
#include "screens/works/LoadingOldPaintPopup.h"

namespace tintora {

void ScreenTemplates::RegisterAll() {
    UITemplates::Register<StartLoadingMenu>("StartLoadingMenu");
    // TestDrop waits for a screen of this same name, so a rename has to be made in both places.
    UITemplates::Register<HomeMenu>("HomeMenu");
    UITemplates::Register<DetailMenu>("DetailMenu");
    UITemplates::Register<LoadingOldPaintPopup>("LoadingOldPaintPopup");
    UITemplates::Register<LoadingNewPaintPopup>("LoadingNewPaintPopup");
    DeletePaintingPopup::RegisterTemplate();
    ShareChoicePopup::RegisterTemplate();
    ImportPopup::RegisterTemplate();
    // Start-up tells the user when their record had to be rebuilt, the artwork store when a
    // painting could not be read.
    NoticePopup::RegisterTemplate();
    TimelapseMenu::RegisterTemplate();
    DamagedPaintingNotice::Follow();
}

} // namespace tintora
