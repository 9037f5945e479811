#pragma once
// NoticePopup ("NoticePopup"): tells the user something went wrong with their data, in their
// language, and what it means for them: a title, a message and an optional hint, each a
// localisation term given when shown (title term, message term[, hint term], all
// std::string). One button, "OK", closes it, as does the back key (except while a menu switch
// runs). Shown again with other terms it shows those. A BaseMenu on the popup layer.
// Main thread only.

#include "framework/BaseMenu.h"

#include <QPointer>

class QAbstractButton;

namespace tintora {

class TextLabel;

class NoticePopup : public BaseMenu {
public:
    static constexpr const char* Identifier = "NoticePopup";
    static void RegisterTemplate();

    QPointer<TextLabel> title;
    QPointer<TextLabel> message;
    QPointer<TextLabel> hint;
    QPointer<QAbstractButton> buttonOk;

    void Init(const UIParams& initParams) override;
    void HandleAndroidBack() override;
    void Awake() override;
};

} // namespace tintora
