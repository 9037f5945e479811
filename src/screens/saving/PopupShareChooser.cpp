/*
 * Hands the caller's callback to a popup, or answers it here so the caller is not left waiting.
 */
#include "screens/saving/PopupShareChooser.h"

#include "framework/UIManager.h"
#include "screens/saving/ShareChoicePopup.h"

namespace tintora {

void PopupShareChooser::Choose(Callback onChosen) {
    if (!UIManager::Show(ShareChoicePopup::Identifier, {onChosen}) && onChosen)
        onChosen(ShareTarget::Unknown);
}

} // namespace tintora
