/*
 * Steps a label through one, two and three dots from an endless coroutine started on enabling; the
 * label is looked up afresh at each step.
 */
#include "screens/widgets/TextDotLoading.h"

#include "engine/ui/TextLabel.h"

namespace tintora {

TextLabel* TextDotLoading::Label() {
    if (!txt && HasWidget())
        txt = qobject_cast<TextLabel*>(&Widget());
    return txt.data();
}

void TextDotLoading::OnEnable() {
    BaseUI::OnEnable();
    StartCoroutine(Animate());
}

Routine TextDotLoading::Animate() {
    // From 1 the step gives 2, from 2 it gives 3, and 3 % 3 + 1 is 1 again.
    for (int dots = 1;; dots = dots % 3 + 1) {
        if (TextLabel* label = Label())
            label->SetText(QString(dots, QChar('.')));
        co_await Wait::Seconds(StepSeconds);
    }
}

} // namespace tintora
