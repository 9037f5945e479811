/*
 * Wraps showing and closing a screen in alpha tweens, with a blocking panel raised for their
 * length. Awake prepares the group and the panel that Init and Hide then use. Completion callbacks
 * hold a Ref and test it, as the screen may be gone by then.
 */
#include "framework/BaseFadeMenu.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"

namespace tintora {

void BaseFadeMenu::Awake() {
    BaseMenu::Awake();
    if (!canvasGroup)
        canvasGroup = &CanvasGroup::Of(Widget());
    if (!ignoreUI) {
        ignoreUI = new QWidget(&Widget()); // owned by the screen's widget
        ignoreUI->setObjectName(QStringLiteral("ignoreUI"));
        RectTransform::Place(*ignoreUI, AnchoredRect::Stretch());
        ignoreUI->hide();
    }
}

void BaseFadeMenu::ShowBlocker(bool on) {
    if (!ignoreUI)
        return;
    ignoreUI->setVisible(on);
    // Raised each time, since siblings added later would otherwise lie above it.
    if (on)
        ignoreUI->raise();
}

void BaseFadeMenu::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    ShowBlocker(true);
    if (!canvasGroup)
        return;
    // Set before the tween is made, because the tween starts from the current alpha.
    canvasGroup->SetAlpha(0.f);
    Ref<BaseFadeMenu> ref = SelfRef<BaseFadeMenu>();
    WidgetTweens::Alpha(*canvasGroup->Widget(), 1.f, FadeDuration)->OnComplete([ref] {
        if (ref)
            ref->ShowBlocker(false);
    });
}

void BaseFadeMenu::Hide() {
    ShowBlocker(true);
    Ref<BaseFadeMenu> ref = SelfRef<BaseFadeMenu>();
    if (!canvasGroup) {
        BaseMenu::Hide();
        return;
    }
    WidgetTweens::Alpha(*canvasGroup->Widget(), 0.f, FadeDuration)->OnComplete([ref] {
        if (!ref)
            return;
        ref->ShowBlocker(false);
        // The qualified call skips the virtual Hide, which would start another fade.
        ref->BaseMenu::Hide();
    });
}

} // namespace tintora
