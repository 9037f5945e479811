/*
 * Turns drags, flings and wheel turns into one number, `scrollPosition`, and places the content
 * from it. The capture's callbacks and the viewport's event filter convert input to units and call
 * the virtual handlers, which move the view through SetScrollPosition; that clamps the value and
 * calls Place. Build runs once, from Awake or the first Content() call, whichever comes first. The
 * fling is a tween keyed on this component, so a new drag, a wheel turn or destruction stops it by
 * that key.
 */
#include "screens/widgets/ScrollRect.h"

#include "engine/core/Tween.h"
#include "engine/ui/DragCapture.h"
#include "engine/ui/RectTransform.h"

#include <QEvent>
#include <QObject>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
// Hands the viewport's wheel and resize events to the component.
class ViewportFilter : public QObject {
public:
    // The viewport owns this filter, so it holds a reference to the component that is tested at
    // each event, not a bare pointer.
    ViewportFilter(QWidget& viewport, ScrollRect& rect)
        : QObject(&viewport), owner(rect.SelfRef<ScrollRect>()) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        auto* rect = owner.Get();
        if (!rect)
            return false;
        if (event->type() == QEvent::Wheel) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            const QPoint turn = wheel->angleDelta();
            // An ordinary wheel notch reports 120, which becomes 240 units; a finer step of 30
            // becomes 60.
            rect->OnScroll({{},
                            {turn.x() / 120.f * ScrollRect::WheelStepUnits,
                             turn.y() / 120.f * ScrollRect::WheelStepUnits}});
            return true;
        }
        // A new viewport height changes ScrollSize(), so the unchanged position is set again to
        // clamp it to the new range.
        if (event->type() == QEvent::Resize)
            rect->SetScrollPosition(rect->ScrollPosition());
        // Accepting the press here keeps Qt from passing it on to the parent widget.
        if (event->type() == QEvent::MouseButtonPress) {
            event->accept();
            return true;
        }
        return false;
    }

private:
    Ref<ScrollRect> owner;
};
} // namespace

void ScrollRect::Awake() {
    Build();
}

void ScrollRect::Build() {
    if (built)
        return;
    built = true;
    QWidget& viewport = Widget();
    viewport.setAttribute(Qt::WA_NoSystemBackground);
    content = new QWidget(&viewport); // owned by the viewport
    content->setObjectName(QStringLiteral("Content"));
    viewport.installEventFilter(new ViewportFilter(viewport, *this));
    const auto self = SelfRef<ScrollRect>();
    // The axis is fixed when the capture is made, so `vertical` has to be set before the first
    // Build; a later change does not alter it.
    capture = new DragCapture( // owned by the viewport
        viewport, vertical ? DragCapture::Axis::Vertical : DragCapture::Axis::Horizontal,
        {.begin =
             [self](QPointF p) {
                 if (auto s = self.Get()) {
                     s->lastPointer = s->ToUnits(p);
                     s->OnBeginDrag({s->lastPointer, {}});
                 }
             },
         .move =
             [self](QPointF p) {
                 if (auto s = self.Get()) {
                     const Vec2 now = s->ToUnits(p);
                     const Vec2 delta = now - s->lastPointer;
                     s->lastPointer = now;
                     s->OnDrag({now, delta});
                 }
             },
         .end =
             [self](QPointF, QPointF velocity) {
                 if (auto s = self.Get()) {
                     // ToUnits flips y and adds the viewport height, which is right for a point
                     // but not for a velocity. Subtracting the converted origin cancels the
                     // height: at 1 pixel per unit and height 800, -500 becomes 1300 - 800 = 500
                     // upwards.
                     const Vec2 v = s->ToUnits(velocity) - s->ToUnits({0.0, 0.0});
                     // Stored before the call because PointerDrag carries no velocity; OnEndDrag
                     // reads it from the member.
                     s->releaseVelocity = v;
                     s->OnEndDrag({s->lastPointer, {}});
                 }
             }});
    Place();
}

// Measures y from the viewport's bottom edge. A point 100 pixels below the top of an 800 pixel
// viewport, at 2 pixels per unit, gives (800 - 100) / 2 = 350.
Vec2 ScrollRect::ToUnits(QPointF pixels) const {
    const QWidget* w = content ? content->parentWidget() : nullptr;
    const Vec2 ppu = w ? RectTransform::PixelsPerUnit(w) : Vec2{1.f, 1.f};
    const float h = w ? static_cast<float>(w->height()) : 0.f;
    return {static_cast<float>(pixels.x()) / std::max(ppu.x, 1e-6f),
            (h - static_cast<float>(pixels.y())) / std::max(ppu.y, 1e-6f)};
}

QWidget& ScrollRect::Content() {
    Build();
    return *content;
}

void ScrollRect::SetContentHeight(float units) {
    contentHeight = std::max(0.f, units);
    // Clamps again after the height changed: at position 500 in an 800 unit viewport, content
    // shrunk to 1000 moves the position to 200.
    SetScrollPosition(scrollPosition);
}

float ScrollRect::ScrollSize() {
    const float viewport = RectTransform::SizeInUnits(&Widget()).y;
    return std::max(0.f, contentHeight - viewport);
}

void ScrollRect::SetScrollPosition(float units) {
    scrollPosition = std::clamp(units, 0.f, ScrollSize());
    Place();
}

void ScrollRect::Place() {
    if (!content)
        return;
    AnchoredRect r = AnchoredRect::Stretch();
    r.anchorMin = {0.f, 1.f};
    r.pivot = {0.5f, 1.f};
    r.sizeDelta = {0.f, contentHeight};
    // The content hangs from the viewport's top edge, so a positive offset moves it up and shows
    // what lies further down.
    r.anchoredPosition = {0.f, scrollPosition};
    RectTransform::Place(*content, r);
}

void ScrollRect::OnBeginDrag(const PointerDrag&) {
    Tweens::Kill(this);
}

void ScrollRect::OnDrag(const PointerDrag& drag) {
    // The finger moving up (y grows) drags the content up: the list scrolls down.
    if (vertical)
        SetScrollPosition(scrollPosition + drag.delta.y);
}

void ScrollRect::OnEndDrag(const PointerDrag&) {
    // A release slower than 200 units per second leaves the list where it is.
    if (!vertical || std::abs(releaseVelocity.y) < 200.f)
        return;
    // A release at 1000 units per second glides 350 units; the clamp makes the glide end at the
    // edge of the content.
    const float target = std::clamp(scrollPosition + releaseVelocity.y * 0.35f, 0.f, ScrollSize());
    const auto self = SelfRef<ScrollRect>();
    Tweens::To(this, scrollPosition, target, 0.6f,
               [self](float v) {
                   if (auto s = self.Get())
                       s->SetScrollPosition(v);
               })
        ->SetEase(Ease::OutQuad)
        .SetUpdate(true);
}

void ScrollRect::OnScroll(const PointerDrag& wheel) {
    Tweens::Kill(this);
    if (vertical)
        SetScrollPosition(scrollPosition - wheel.delta.y);
}

void ScrollRect::OnDestroy() {
    Tweens::Kill(this);
    BaseUI::OnDestroy();
}

} // namespace tintora
