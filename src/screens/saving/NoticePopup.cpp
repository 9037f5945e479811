#include "screens/saving/NoticePopup.h"

#include "engine/ui/Card.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "framework/SwitchMenu.h"
#include "screens/saving/PopupFrame.h"

#include <string>

namespace tintora {

void NoticePopup::RegisterTemplate() {
    PopupFrame::Register<NoticePopup>(Identifier);
}

void NoticePopup::Awake() {
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("NoticePopup"));
    Card& card = PopupFrame::Build(root, {900.f, 940.f});
    PopupFrame::Badge(card, "info");
    title = &PopupFrame::Title(card, QString(), 264.f);
    title->setObjectName(QStringLiteral("Title"));
    message = &PopupFrame::Body(card, QString(), 356.f, 200.f);
    message->setObjectName(QStringLiteral("Message"));
    hint = &PopupFrame::Body(card, QString(), 572.f, 160.f);
    hint->setObjectName(QStringLiteral("Hint"));
    RoundButton& ok = PopupFrame::WideButton(card, QString(), 56.f, 720.f, true);
    ok.SetCaptionTerm("Notice_Ok");
    ok.setObjectName(QStringLiteral("Ok"));
    buttonOk = &ok;
    QObject::connect(buttonOk, &QAbstractButton::clicked, [this] { Hide(); });
}

void NoticePopup::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    auto show = [](TextLabel& label, const std::string* term) {
        label.setVisible(term != nullptr);
        if (term)
            label.SetTerm(*term);
    };
    show(*title, ParamAt<std::string>(initParams, 0));
    show(*message, ParamAt<std::string>(initParams, 1));
    show(*hint, ParamAt<std::string>(initParams, 2));
}

void NoticePopup::HandleAndroidBack() {
    if (!SwitchMenu::IsSwitching())
        Hide();
}

} // namespace tintora
