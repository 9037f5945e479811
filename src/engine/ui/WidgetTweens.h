#pragma once
// Tweens of widget properties on the engine's Tweens: anchored position, scale, alpha and
// fill amount. Each starts from the current value, is keyed by the object it animates (the
// widget's RectTransform, CanvasGroup or the FillImage itself), so Kill() on the widget
// stops them, and does nothing once its widget is gone. Configure the returned handle
// as any tween (SetEase, OnComplete, SetUpdate). Main thread only.

#include "engine/core/Math.h"
#include "engine/core/Tween.h"

class QWidget;

namespace tintora {

class FillImage;

struct WidgetTweens {
    static TweenHandle AnchorPos(QWidget& widget, Vec2 to, float duration);
    static TweenHandle AnchorPosX(QWidget& widget, float to, float duration);
    static TweenHandle AnchorPosY(QWidget& widget, float to, float duration);
    static TweenHandle Scale(QWidget& widget, Vec2 to, float duration);
    static TweenHandle Scale(QWidget& widget, float to, float duration) {
        return Scale(widget, {to, to}, duration);
    }
    static TweenHandle Alpha(QWidget& widget, float to, float duration);
    static TweenHandle Fill(FillImage& image, float to, float duration);
    // Stops every tween of the widget's placement, alpha and fill; with complete=true each
    // first jumps to its end and calls back.
    static int Kill(QWidget& widget, bool complete = false);
};

} // namespace tintora
