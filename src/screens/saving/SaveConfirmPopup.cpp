/*
 * Asks what to do with the open painting before the user leaves it, and carries out the answer.
 * Saving and discarding both end in Back, which closes the prompt, switches to the home screen and
 * then asks for the ad; a failed save does not get that far and shows a notice instead. Cancelling
 * only closes the prompt.
 */
#include "screens/saving/SaveConfirmPopup.h"

#include "engine/ui/Card.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "framework/SwitchMenu.h"
#include "framework/UIManager.h"
#include "painting/LevelManager.h"
#include "screens/saving/PopupFrame.h"
#include "screens/saving/SaveFailureNotice.h"
#include "services/ads/AdsManager.h"

namespace tintora {

void SaveConfirmPopup::RegisterTemplate() {
    PopupFrame::Register<SaveConfirmPopup>(Identifier);
}

void SaveConfirmPopup::Awake() {
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("SaveConfirmPopup"));
    Card& card = PopupFrame::Build(root, {900.f, 880.f});
    PopupFrame::Badge(card, "save");
    PopupFrame::Title(card, QString(), 264.f).SetTerm("SaveConfirm_Title");
    PopupFrame::Body(card, QString(), 356.f, 120.f).SetTerm("SaveConfirm_Body");

    RoundButton& save = PopupFrame::WideButton(card, QString(), 216.f, 720.f, true);
    save.SetCaptionTerm("SaveConfirm_Save");
    save.setObjectName(QStringLiteral("Save"));
    buttonSave = &save;
    RoundButton& discard = PopupFrame::WideButton(card, QString(), 56.f, 720.f, false);
    discard.SetCaptionTerm("SaveConfirm_Discard");
    discard.setObjectName(QStringLiteral("Discard"));
    buttonDiscard = &discard;
    // The back key clicks this button, so both take the same path.
    buttonCancel = &PopupFrame::CloseButton(card);

    QObject::connect(buttonSave, &QAbstractButton::clicked, [this] { OnButtonSaveClick(); });
    QObject::connect(buttonDiscard, &QAbstractButton::clicked, [this] { OnButtonDiscardClick(); });
    QObject::connect(buttonCancel, &QAbstractButton::clicked, [this] { OnButtonCancelClick(); });
    BaseFadeMenu::Awake();
}

void SaveConfirmPopup::OnButtonSaveClick() {
    LevelManager& level = LevelManager::I();
    // With no picture in the session there is nothing to save, and the user simply leaves.
    if (level.textureConfigItem) {
        // A painting that was not saved stays open, so the user can free space and try again.
        if (const PaintingSaveError failure = level.SaveTexture(); failure != PaintingSaveError::None) {
            // The prompt goes first, so the notice appears over the painting screen and not over a
            // question already answered.
            UIManager::Hide(Identifier);
            SaveFailureNotice::Show(failure);
            return;
        }
    }
    Back();
}

void SaveConfirmPopup::OnButtonDiscardClick() {
    // Nothing is written here, so the file on disk keeps its last saved state.
    Back();
}

void SaveConfirmPopup::OnButtonCancelClick() {
    UIManager::Hide(Identifier);
}

void SaveConfirmPopup::Back() {
    UIManager::Hide(Identifier);
    SwitchMenu::Switch(SwitchMenu::PaintingMenu, "HomeMenu", true);
    if (auto ads = AdsManager::ins())
        ads->ShowInterWithSplash();
}

void SaveConfirmPopup::HandleAndroidBack() {
    // The pointer is null before Awake has built the card and after the button is destroyed.
    if (!SwitchMenu::IsSwitching() && buttonCancel)
        buttonCancel->click();
}

} // namespace tintora
