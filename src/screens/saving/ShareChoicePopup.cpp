/*
 * Shows three stacked choice buttons and a close button, and reports the outcome through one
 * stored callback. Init stores the callback. The choice buttons, the close button and the back key
 * all end in Choose, while OnDisable answers when the popup goes away by another route. Each path
 * empties onChosen before calling it, so one Init can't be answered twice.
 */
#include "screens/saving/ShareChoicePopup.h"

#include "engine/ui/Card.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "framework/SwitchMenu.h"
#include "screens/saving/PopupFrame.h"

namespace tintora {

void ShareChoicePopup::RegisterTemplate() {
    PopupFrame::Register<ShareChoicePopup>(Identifier);
}

void ShareChoicePopup::Awake() {
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("ShareChoicePopup"));
    Card& card = PopupFrame::Build(root, {900.f, 800.f});
    PopupFrame::Title(card, QString(), 72.f).SetTerm("Share_Title");
    struct Choice {
        const char* name;
        const char* icon;
        const char* term;
        float bottom;
        ShareTarget target;
        QPointer<QAbstractButton>* button;
    };
    // The bottoms step by 200 units, so the buttons stack from Email at 56 up to Copy at 456. The
    // last column says which member receives the button.
    const Choice choices[] = {{"Copy", "copy", "Share_Copy", 456.f, ShareTarget::Clipboard, &buttonCopy},
                              {"Folder", "folder", "Share_Folder", 256.f, ShareTarget::Folder, &buttonFolder},
                              {"Email", "mail", "Share_Email", 56.f, ShareTarget::Email, &buttonEmail}};
    for (const Choice& c : choices) {
        RoundButton& button = PopupFrame::WideButton(card, QString(), c.bottom, 720.f, false);
        button.SetIconName(c.icon);
        button.SetCaptionTerm(c.term);
        button.setObjectName(QString::fromLatin1(c.name));
        *c.button = &button;
        // Copied by value because the handler outlives both the loop and the local array that c
        // refers to.
        const ShareTarget target = c.target;
        QObject::connect(&button, &QAbstractButton::clicked, [this, target] { Choose(target); });
    }
    buttonClose = &PopupFrame::CloseButton(card);
    QObject::connect(buttonClose, &QAbstractButton::clicked, [this] { Choose(ShareTarget::Unknown); });
}

void ShareChoicePopup::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    // A popup reused while an earlier question was open answers that one first.
    if (onChosen)
        std::exchange(onChosen, nullptr)(ShareTarget::Unknown);
    const auto* callback = ParamAt<IShareTargetChooser::Callback>(initParams, 0);
    onChosen = callback ? *callback : IShareTargetChooser::Callback();
}

void ShareChoicePopup::Choose(ShareTarget target) {
    // Emptied before Hide, so that an OnDisable caused by hiding finds nothing to answer with
    // Unknown. The callback runs last and may therefore open this popup again with a new callback.
    auto callback = std::exchange(onChosen, nullptr);
    Hide();
    if (callback)
        callback(target);
}

void ShareChoicePopup::HandleAndroidBack() {
    if (!SwitchMenu::IsSwitching())
        Choose(ShareTarget::Unknown);
}

void ShareChoicePopup::OnDisable() {
    BaseMenu::OnDisable();
    if (onChosen)
        std::exchange(onChosen, nullptr)(ShareTarget::Unknown);
}

} // namespace tintora
