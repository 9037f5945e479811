/*
 * Polls the undo state each frame until there is a step to undo, then enables the button; Reset,
 * run at Start and before each load, disables it again.
 */
#include "painting/PaintedChecker.h"

#include "engine/paint/PaintStateManager.h"
#include "painting/LevelManager.h"

namespace tintora {

void PaintedChecker::Start() {
    Reset();
    preLoadToken = LevelManager::OnPreLoad().Subscribe([this] { Reset(); });
    subscribed = true;
}

void PaintedChecker::OnDestroy() {
    // The handler captures this, so it must not outlive the component.
    if (subscribed)
        LevelManager::OnPreLoad().Unsubscribe(preLoadToken);
    subscribed = false;
}

void PaintedChecker::Reset() {
    if (button)
        button->SetInteractable(false);
    if (activeObject)
        activeObject->SetActive(false);
}

void PaintedChecker::Update() {
    // The button's own flag is the latch: once it is on, undoing everything changes nothing here.
    if (!button || button->Interactable() || !PaintStateManager::Current().CanUndo())
        return;
    button->SetInteractable(true);
    if (activeObject)
        activeObject->SetActive(true);
}

} // namespace tintora
