#pragma once
// GameScreens: the one call start-up makes for the painting screen and the popups that end a
// painting session — registers the templates of "GameMenu", "SaveConfirmPopup",
// "SavedPopup", "RatePopup" and the palette editor "NewPalettePopup" and builds the painting stage (the
// painting scene must exist before the first picture is opened). Install the saving services first
// (SavingServices::InstallDesktop, or in-memory ones in tests). Main thread only.

namespace tintora {

struct GameScreens {
    static void Register();
};

} // namespace tintora
