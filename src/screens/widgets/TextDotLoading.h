#pragma once
// TextDotLoading: an animated ellipsis. While enabled it sets its label to ".", "..", "..."
// and "." again, one step every 0.5 seconds of game time, starting with "." the moment it is
// enabled (so disabling and enabling restarts it). `txt` is the label; when unset, the
// component's own widget is used if it is a label. Main thread only.

#include "framework/BaseUI.h"

#include <QPointer>

namespace tintora {

class TextLabel;

class TextDotLoading : public BaseUI {
public:
    static constexpr float StepSeconds = 0.5f;

    QPointer<TextLabel> txt;

    void OnEnable() override;

private:
    Routine Animate();
    TextLabel* Label();
};

} // namespace tintora
