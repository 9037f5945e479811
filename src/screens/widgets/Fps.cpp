/*
 * Measures the frame rate in a coroutine and writes it to a label in Update. The two share only
 * `count`, so the text is set each frame but its number changes about ten times a second.
 */
#include "screens/widgets/Fps.h"

#include "engine/core/TimeState.h"
#include "engine/ui/TextLabel.h"

#include <cmath>

namespace tintora {

QString Fps::Text(float value) {
    return QStringLiteral("FPS: %1").arg(static_cast<long long>(std::nearbyint(static_cast<double>(value))));
}

void Fps::Start() {
    if (!HasWidget() || !qobject_cast<TextLabel*>(&Widget())) {
        auto* label = new TextLabel(); // handed to the component below
        label->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        SetWidget(label, true);
    }
    QWidget& w = Widget();
    // Moved to the window so that Update's geometry counts from the window's corner. Qt hides a
    // widget when its parent changes, so visibility is set afterwards.
    if (QWidget* top = w.window(); top && top != &w && w.parentWidget() != top)
        w.setParent(top);
    w.setAttribute(Qt::WA_TransparentForMouseEvents);
    w.setVisible(IsActiveAndEnabled());
    w.raise();
    StartCoroutine(Sample());
}

Routine Fps::Sample() {
    for (;;) {
        const float dt = Time::UnscaledDeltaTime();
        // A zero-length frame keeps the previous rate instead of dividing by zero; 0.02 s gives
        // 50.
        if (dt > 0.f)
            count = 1.f / dt;
        co_await Wait::Seconds(0.1);
    }
}

void Fps::Update() {
    if (!HasWidget())
        return;
    auto* label = qobject_cast<TextLabel*>(&Widget());
    if (!label)
        return;
    label->setGeometry(5, 200, 100, 25);
    label->SetText(Text(count));
}

} // namespace tintora
