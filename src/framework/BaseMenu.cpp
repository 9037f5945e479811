/*
 * Supplies empty defaults for showing and the back key, and closes through UIManager.
 */
#include "framework/BaseMenu.h"

#include "framework/UIManager.h"

namespace tintora {

void BaseMenu::Init(const UIParams&) {}

void BaseMenu::Hide() {
    UIManager::HideSelf(*this, false);
}

void BaseMenu::HandleAndroidBack() {}

} // namespace tintora
