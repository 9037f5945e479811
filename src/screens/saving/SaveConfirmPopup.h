#pragma once
// SaveConfirmPopup ("SaveConfirmPopup"): the prompt shown when the user leaves the painting
// screen with its back button — save and leave, leave without saving, or stay. Leaving
// (Back) closes the prompt at once, slides the home screen in from the left and asks for
// the interstitial. Leaving without saving drops the session's unsaved strokes; the
// painting on disk stays as it was. The back key cancels, except while a menu switch runs.
// A fading popup on the popup layer. Main thread only.

#include "framework/BaseFadeMenu.h"

#include <QPointer>

class QAbstractButton;

namespace tintora {

class SaveConfirmPopup : public BaseFadeMenu {
public:
    static constexpr const char* Identifier = "SaveConfirmPopup";
    static void RegisterTemplate();

    QPointer<QAbstractButton> buttonSave;
    QPointer<QAbstractButton> buttonDiscard;
    QPointer<QAbstractButton> buttonCancel;

    void OnButtonSaveClick();
    void OnButtonDiscardClick();
    void OnButtonCancelClick();
    void Back();

    void Awake() override;
    void HandleAndroidBack() override;
};

} // namespace tintora
