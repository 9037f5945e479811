#pragma once
// BaseFadeMenu: a screen that fades in when shown and out when hidden (0.2 s each). While
// a fade runs, `ignoreUI` — a transparent panel over the whole screen — takes every touch,
// so nothing is pressed half-faded. The screen leaves its stack only when the fade-out
// ends. Main thread only.

#include "framework/BaseMenu.h"

#include <QPointer>
#include <QWidget>

namespace tintora {

class CanvasGroup;

class BaseFadeMenu : public BaseMenu {
public:
    static constexpr float FadeDuration = 0.2f;

    // The group whose alpha is animated (the screen's own widget unless set).
    QPointer<CanvasGroup> canvasGroup;
    // Blocks touches during a fade (made over the whole screen unless set).
    QPointer<QWidget> ignoreUI;

    void Awake() override;
    void Init(const UIParams& initParams) override;
    void Hide() override;

private:
    void ShowBlocker(bool on);
};

} // namespace tintora
