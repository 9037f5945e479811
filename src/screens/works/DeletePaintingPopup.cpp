/*
 * Asks for confirmation before a painting is deleted, but deletes nothing itself: the caller hands
 * the action to Init. The buttons share onDelete as their state. Delete takes it out before
 * running it and Keep empties it, so after either answer no action is left for a later tap. The
 * close button and the back key take the same path as Keep.
 */
#include "screens/works/DeletePaintingPopup.h"

#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "framework/SwitchMenu.h"
#include "framework/UIManager.h"
#include "screens/saving/PopupFrame.h"
#include "screens/works/PictureSheet.h"

namespace tintora {

namespace {
// The title and body positions are derived from this, so they move with the picture: 420 + 104 =
// 524 and 420 + 196 = 616.
constexpr float kPicture = 420.f;
} // namespace

void DeletePaintingPopup::RegisterTemplate() {
    PopupFrame::Register<DeletePaintingPopup>(Identifier);
}

void DeletePaintingPopup::Awake() {
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("DeletePaintingPopup"));
    // The painting that would go, over its outline, as the painted-picture popup shows it.
    const PictureSheet frame = PictureSheet::Build(root, {900.f, 1180.f}, kPicture, 64.f);
    imgPreview = frame.AddPictureLayer();
    svgPreview = frame.AddPictureLayer();
    RectTransform::Of(*svgPreview).SetScale({0.95f, 0.95f});
    imgPainted = frame.AddPictureLayer();
    imgPainted->setObjectName(QStringLiteral("Painted"));
    QWidget& card = *frame.sheet;
    PopupFrame::Title(card, QString(), kPicture + 104.f).SetTerm("DeleteConfirm_Title");
    PopupFrame::Body(card, QString(), kPicture + 196.f, 120.f).SetTerm("DeleteConfirm_Body");

    RoundButton& remove = PopupFrame::WideButton(card, QString(), 216.f, 720.f, true);
    remove.SetCaptionTerm("Popup_Delete");
    remove.SetIconName("trash");
    remove.setObjectName(QStringLiteral("Delete"));
    buttonDelete = &remove;
    RoundButton& keep = PopupFrame::WideButton(card, QString(), 56.f, 720.f, false);
    keep.SetCaptionTerm("DeleteConfirm_Keep");
    keep.setObjectName(QStringLiteral("Keep"));
    buttonKeep = &keep;
    buttonClose = &PopupFrame::CloseButton(card);

    QObject::connect(buttonDelete, &QAbstractButton::clicked, [this] { OnButtonDeleteClick(); });
    QObject::connect(buttonKeep, &QAbstractButton::clicked, [this] { OnButtonKeepClick(); });
    QObject::connect(buttonClose, &QAbstractButton::clicked, [this] { OnButtonKeepClick(); });
    BaseFadeMenu::Awake();
}

void DeletePaintingPopup::Init(const UIParams& initParams) {
    BaseFadeMenu::Init(initParams);
    const auto* param = ParamAt<std::shared_ptr<TextureConfigItem>>(initParams, 0);
    // Null both for a missing parameter and for an empty pointer; the painted layer is then
    // cleared and does not keep the previous picture.
    const TextureConfigItem* picture = param ? param->get() : nullptr;
    PictureSheet::ShowOutline(picture, *imgPreview, *svgPreview);
    imgPainted->SetSprite(picture ? picture->drawedSprite : Ref<Sprite>());
    const auto* action = ParamAt<std::function<void()>>(initParams, 1);
    // Replaced on every Init, so an action meant for an earlier picture cannot run for this one.
    onDelete = action ? *action : std::function<void()>();
}

void DeletePaintingPopup::OnButtonDeleteClick() {
    // Taken first: a second tap while the prompt fades out deletes nothing more.
    auto action = std::move(onDelete);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; the test
    // below relies on that at a second tap.
    onDelete = nullptr;
    if (!action)
        return;
    UIManager::Hide(Identifier);
    action();
}

void DeletePaintingPopup::OnButtonKeepClick() {
    // Emptied before hiding, so a tap on Delete during the fade finds nothing to run.
    onDelete = nullptr;
    Hide();
}

void DeletePaintingPopup::HandleAndroidBack() {
    if (!SwitchMenu::IsSwitching())
        OnButtonKeepClick();
}

} // namespace tintora
