#include "screens/works/DeletePaintingPopup.h"

#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/SwitchMenu.h"
#include "framework/UIManager.h"
#include "screens/saving/PopupFrame.h"

namespace tintora {

namespace {
constexpr float kThumbnail = 240.f;
} // namespace

void DeletePaintingPopup::RegisterTemplate() {
    PopupFrame::Register<DeletePaintingPopup>(Identifier);
}

void DeletePaintingPopup::Awake() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("DeletePaintingPopup"));
    Card& card = PopupFrame::Build(root, {900.f, 980.f});
    // The painting that would go, small, on white paper. Owned by the card.
    auto* paper = new FillImage(&card);
    paper->SetColor(Color::White());
    paper->SetCornerRadius(t.cardRadius / 2.f);
    RectTransform::Place(*paper, AnchoredRect::Fixed({0.5f, 1.f}, {kThumbnail, kThumbnail}, {0.f, -72.f}));
    imgPainted = new FillImage(paper);
    imgPainted->setObjectName(QStringLiteral("Painted"));
    imgPainted->SetPreserveAspect(true);
    RectTransform::Place(*imgPainted, AnchoredRect::Stretch());
    PopupFrame::Title(card, QString(), 348.f).SetTerm("DeleteConfirm_Title");
    PopupFrame::Body(card, QString(), 440.f, 120.f).SetTerm("DeleteConfirm_Body");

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
    const auto* picture = ParamAt<std::shared_ptr<TextureConfigItem>>(initParams, 0);
    imgPainted->SetSprite(picture && *picture ? (*picture)->drawedSprite : Ref<Sprite>());
    const auto* action = ParamAt<std::function<void()>>(initParams, 1);
    onDelete = action ? *action : std::function<void()>();
}

void DeletePaintingPopup::OnButtonDeleteClick() {
    // Taken first: a second tap while the prompt fades out deletes nothing more.
    auto action = std::move(onDelete);
    onDelete = nullptr;
    if (!action)
        return;
    UIManager::Hide(Identifier);
    action();
}

void DeletePaintingPopup::OnButtonKeepClick() {
    onDelete = nullptr;
    Hide();
}

void DeletePaintingPopup::HandleAndroidBack() {
    if (!SwitchMenu::IsSwitching())
        OnButtonKeepClick();
}

} // namespace tintora
