#pragma once
// ShareChoicePopup ("ShareChoicePopup"): the desktop's share sheet, in the app's look — copy
// the picture, show it in its folder, or send it by e-mail. Init takes the chooser's
// callback (std::function<void(ShareTarget)>); it is answered exactly once: with the target
// tapped, or with ShareTarget::Unknown when the popup closes without a choice (close
// button, back key, or closed by anything else). A popup on the popup layer. Main thread
// only.

#include "engine/platform/IShareTargetChooser.h"
#include "framework/BaseMenu.h"

#include <QPointer>

class QAbstractButton;

namespace tintora {

class ShareChoicePopup : public BaseMenu {
public:
    static constexpr const char* Identifier = "ShareChoicePopup";
    static void RegisterTemplate();

    QPointer<QAbstractButton> buttonCopy;
    QPointer<QAbstractButton> buttonFolder;
    QPointer<QAbstractButton> buttonEmail;
    QPointer<QAbstractButton> buttonClose;

    void Awake() override;
    void Init(const UIParams& initParams) override;
    void HandleAndroidBack() override;
    void OnDisable() override;

    void Choose(ShareTarget target);

private:
    IShareTargetChooser::Callback onChosen;
};

} // namespace tintora
