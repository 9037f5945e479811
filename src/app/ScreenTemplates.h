#pragma once
// ScreenTemplates: registers the templates of the start-up, home, grid and works screens
// ("UI/StartLoadingMenu", "UI/HomeMenu", "UI/DetailMenu", "UI/LoadingOldPaintPopup",
// "UI/LoadingNewPaintPopup", "UI/DeletePaintingPopup") and of the desktop's share sheet
// ("UI/ShareChoicePopup") in the current context, for the menu manager to make them by
// name. Main thread only.

namespace tintora {

struct ScreenTemplates {
    static void RegisterAll();
};

} // namespace tintora
