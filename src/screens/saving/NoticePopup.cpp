/*
 * Shows a notice whose text is assembled from separately translated parts. Awake builds the
 * widgets empty, and Init fills them from its parameters at each show; the bindings write into
 * `message` and `hint`, and ShowBody joins the two into one label. Awake must have run before
 * Init, which uses the labels unchecked.
 */
#include "screens/saving/NoticePopup.h"

#include "engine/ui/Card.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Theme.h"
#include "framework/SwitchMenu.h"
#include "screens/saving/PopupFrame.h"

#include <string>

namespace tintora {

namespace {
constexpr float kBodyHeight = 480.f;
constexpr float kDetailHeight = 64.f;
} // namespace

void NoticePopup::RegisterTemplate() {
    PopupFrame::Register<NoticePopup>(Identifier);
}

void NoticePopup::Awake() {
    QWidget& root = Widget();
    root.setObjectName(QStringLiteral("NoticePopup"));
    Card& card = PopupFrame::Build(root, {900.f, 1060.f});
    PopupFrame::Badge(card, "info");
    title = &PopupFrame::Title(card, QString(), 264.f);
    title->setObjectName(QStringLiteral("Title"));
    body = &PopupFrame::Body(card, QString(), 356.f, kBodyHeight);
    body->setObjectName(QStringLiteral("Body"));
    // Sits at 772, the last 64 units of the body's room; Init shortens the body to end there when
    // a detail is given.
    detail = &PopupFrame::Body(card, QString(), 356.f + kBodyHeight - kDetailHeight, kDetailHeight);
    detail->setObjectName(QStringLiteral("Detail"));
    detail->SetWordWrap(false);
    detail->SetMinFontSize(Theme::Default().captionSize * 0.6f);
    detail->hide();
    RoundButton& ok = PopupFrame::WideButton(card, QString(), 56.f, 720.f, true);
    ok.SetCaptionTerm("Notice_Ok");
    ok.setObjectName(QStringLiteral("Ok"));
    buttonOk = &ok;
    QObject::connect(buttonOk, &QAbstractButton::clicked, [this] { Hide(); });
}

void NoticePopup::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    const std::string* titleTerm = ParamAt<std::string>(initParams, 0);
    title->SetTerm(titleTerm ? *titleTerm : std::string());
    // Each part keeps its own translation; the body shows them together.
    auto bind = [this](TermBinding& binding, QString& shown, const std::string* term) {
        // Clears the text of an earlier show, so a part left out this time does not linger.
        shown.clear();
        if (!term) {
            binding.Unbind();
            return;
        }
        // `shown` refers to a member, `message` or `hint`, so the callback can still write to it
        // after Init has returned.
        binding.Bind(*term, [this, &shown](const QString& text) {
            shown = text;
            ShowBody();
        });
    };
    bind(messageTerm, message, ParamAt<std::string>(initParams, 1));
    bind(hintTerm, hint, ParamAt<std::string>(initParams, 2));
    const QString* detailText = ParamAt<QString>(initParams, 3);
    detail->SetText(detailText ? *detailText : QString());
    // Presence decides, not content: an empty string still shows the line and shortens the body.
    detail->setVisible(detailText != nullptr);
    // The detail takes the bottom of the body's room.
    RectTransform::Place(
        *body, AnchoredRect::TopBand(356.f, detailText ? kBodyHeight - kDetailHeight : kBodyHeight, 80.f));
    // Needed when a part is missing, as unbinding clears its string without refreshing the label.
    ShowBody();
}

void NoticePopup::ShowBody() {
    if (body)
        body->SetText(hint.isEmpty() ? message : message + QStringLiteral("\n\n") + hint);
}

void NoticePopup::HandleAndroidBack() {
    if (!SwitchMenu::IsSwitching())
        Hide();
}

} // namespace tintora
