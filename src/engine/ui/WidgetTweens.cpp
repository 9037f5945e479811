/*
 * Starts tweens that animate a widget's placement, opacity or fill from the value it has at the
 * call. Placement tweens share one helper and are keyed by the widget's RectTransform, so position
 * and scale tweens stop together; opacity is keyed by the CanvasGroup and fill by the image.
 * Kill() looks up the same keys, so a new kind of tween with another key must be added there too.
 */
#include "engine/ui/WidgetTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"

#include <QPointer>

namespace tintora {

namespace {

// A tween of one value of a widget's placement, read and written through `get` and `set`.
template <class Value, class Get, class Set>
TweenHandle TweenPlacement(QWidget& widget, Value to, float duration, Get get, Set set) {
    auto& rt = RectTransform::Of(widget);
    QPointer<QWidget> guard(&widget);
    // The step holds a guarded pointer, not `rt`, because the tween can outlive the widget; the
    // transform is looked up again only once the guard has passed.
    return Tweens::To(&rt, get(rt), to, duration, [guard, set](Value v) {
        if (guard)
            set(RectTransform::Of(*guard), v);
    });
}

} // namespace

TweenHandle WidgetTweens::AnchorPos(QWidget& widget, Vec2 to, float duration) {
    return TweenPlacement(
        widget, to, duration, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); });
}

TweenHandle WidgetTweens::AnchorPosX(QWidget& widget, float to, float duration) {
    return TweenPlacement(
        widget, to, duration, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, float x) {
            // Reads y at each step instead of capturing it, so a tween of y running alongside is
            // not overwritten with an old value.
            r.SetAnchoredPosition({x, r.anchoredPosition().y});
        });
}

TweenHandle WidgetTweens::AnchorPosY(QWidget& widget, float to, float duration) {
    return TweenPlacement(
        widget, to, duration, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, float y) {
            r.SetAnchoredPosition({r.anchoredPosition().x, y});
        });
}

TweenHandle WidgetTweens::Scale(QWidget& widget, Vec2 to, float duration) {
    return TweenPlacement(
        widget, to, duration, [](RectTransform& r) { return r.scale(); },
        [](RectTransform& r, Vec2 v) { r.SetScale(v); });
}

TweenHandle WidgetTweens::Alpha(QWidget& widget, float to, float duration) {
    // Of is needed here since the group is the tween's key and supplies its starting alpha.
    auto& group = CanvasGroup::Of(widget);
    QPointer<QWidget> guard(&widget);
    return Tweens::To(&group, group.Alpha(), to, duration, [guard](float a) {
        if (guard)
            CanvasGroup::Of(*guard).SetAlpha(a);
    });
}

TweenHandle WidgetTweens::Fill(FillImage& image, float to, float duration) {
    QPointer<FillImage> guard(&image);
    return Tweens::To(&image, image.FillAmount(), to, duration, [guard](float f) {
        if (guard)
            guard->SetFillAmount(f);
    });
}

int WidgetTweens::Kill(QWidget& widget, bool complete) {
    int count = 0;
    // Find may give null, in which case there is no such target to stop; the counts of the targets
    // present are added up.
    if (auto* rt = RectTransform::Find(&widget))
        count += Tweens::Kill(rt, complete);
    if (auto* group = CanvasGroup::Find(&widget))
        count += Tweens::Kill(group, complete);
    if (auto* image = qobject_cast<FillImage*>(&widget))
        count += Tweens::Kill(image, complete);
    return count;
}

} // namespace tintora
