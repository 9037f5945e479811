#include "screens/game/GameScreens.h"

#include "colour/NewPalettePopup.h"
#include "screens/game/GameMenu.h"
#include "screens/game/PaintingStage.h"
#include "screens/saving/NoticePopup.h"
#include "screens/saving/RatePopup.h"
#include "screens/saving/SaveConfirmPopup.h"
#include "screens/saving/SavedPopup.h"

namespace tintora {

void GameScreens::Register() {
    GameMenu::RegisterTemplate();
    SaveConfirmPopup::RegisterTemplate();
    SavedPopup::RegisterTemplate();
    RatePopup::RegisterTemplate();
    NoticePopup::RegisterTemplate();
    // The colour page of the painting screen opens the palette editor.
    NewPalettePopup::RegisterTemplate();
    PaintingStage::Ensure();
}

} // namespace tintora
