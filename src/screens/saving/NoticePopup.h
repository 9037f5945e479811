#pragma once
// NoticePopup ("NoticePopup"): tells the user something went wrong with their data, in their
// language, and what it means for them: a title, a message and an optional hint, each a
// localisation term given when shown (title term, message term[, hint term], all
// std::string). The hint follows the message in the same text, a blank line between, so a
// long message pushes it down rather than running into it. An optional fourth parameter, a
// QString, is a detail shown as it is on a line of its own under the body, shrunk to fit (a
// file name: one long word that cannot wrap). One button, "OK", closes it, as
// does the back key (except while a menu switch runs). Shown again with other terms it shows
// those; a language change retranslates it. A BaseMenu on the popup layer. Main thread only.

#include "engine/ui/TermBinding.h"
#include "framework/BaseMenu.h"

#include <QPointer>
#include <QString>

class QAbstractButton;

namespace tintora {

class TextLabel;

class NoticePopup : public BaseMenu {
public:
    static constexpr const char* Identifier = "NoticePopup";
    static void RegisterTemplate();

    QPointer<TextLabel> title;
    // The message, then the hint.
    QPointer<TextLabel> body;
    // The detail, hidden without one.
    QPointer<TextLabel> detail;
    QPointer<QAbstractButton> buttonOk;

    void Init(const UIParams& initParams) override;
    void HandleAndroidBack() override;
    void Awake() override;

private:
    void ShowBody();

    TermBinding messageTerm;
    TermBinding hintTerm;
    QString message;
    QString hint;
};

} // namespace tintora
