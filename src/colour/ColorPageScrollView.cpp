/*
 * Scrolls one tall content widget inside the view and decides for each drag whether it belongs to
 * this list or to the surrounding tab scroller. The capture's pixel callbacks are converted to
 * layout units and passed to OnBeginDrag, OnDrag and OnEndDrag, with isVertical holding the
 * decision between them. Drag, wheel, glide and resize meet in SetScrollPosition, which clamps the
 * position and moves the content. A running glide is killed before other input takes over, since
 * its next step would overwrite the new position.
 */
#include "colour/ColorPageScrollView.h"

#include "engine/core/AppContext.h"
#include "engine/core/Tween.h"
#include "engine/ui/DragCapture.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RectTransform.h"

#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
constexpr float kGlideSeconds = 0.5f;
// A release at 1000 units per second glides 180 units.
constexpr float kGlideFactor = 0.18f; // of the release velocity, in units
} // namespace

ColorPageScrollView::ColorPageScrollView(QWidget* parent) : QWidget(parent), content(new QWidget(this)) {
    content->setObjectName(QStringLiteral("Content"));
    // The nearest PageView wins; without one, sideways drags are ignored.
    for (QWidget* w = parent; w; w = w->parentWidget()) {
        if (auto* pages = qobject_cast<PageView*>(w)) {
            parentTabScroller = pages;
            break;
        }
    }
    drag = new DragCapture(
        *this, DragCapture::Axis::Vertical,
        {.begin =
             [this](QPointF p) {
                 // The direction is unknown at the press, so only the point is kept and
                 // OnBeginDrag waits for the first move.
                 pressPointer = ToUnits(p);
                 pendingBegin = true;
             },
         .move =
             [this](QPointF p) {
                 const Vec2 at = ToUnits(p);
                 if (pendingBegin) {
                     pendingBegin = false;
                     // Starting from the press point keeps the first movement: a press at (100,
                     // 500) and a move to (103, 520) give the delta (3, 20), a vertical drag, and
                     // OnDrag below then scrolls by the full 20.
                     OnBeginDrag(pressPointer, {at.x - pressPointer.x, at.y - pressPointer.y});
                 }
                 OnDrag(at);
             },
         .end =
             [this](QPointF d, QPointF v) {
                 const float ppu = RectTransform::PixelsPerUnit(this).y;
                 const float s = ppu > 0.f ? 1.f / ppu : 1.f;
                 // Set before OnEndDrag, which reads it for the glide. Pixels count y downwards,
                 // hence the minus signs here and below.
                 velocity = -static_cast<float>(v.y()) * s;
                 OnEndDrag({}, {static_cast<float>(d.x()) * s, -static_cast<float>(d.y()) * s});
             }});
    PlaceContent();
}

ColorPageScrollView::~ColorPageScrollView() {
    // Tweens are only touched while an application context exists; at shutdown it may be gone
    // before this widget.
    if (AppContext::HasCurrent())
        Tweens::Kill(this);
}

Vec2 ColorPageScrollView::ToUnits(QPointF pixels) const {
    const Vec2 ppu = RectTransform::PixelsPerUnit(this);
    const float sx = ppu.x > 0.f ? ppu.x : 1.f;
    const float sy = ppu.y > 0.f ? ppu.y : 1.f;
    // At 2 pixels per unit in a view 800 pixels high, pixel (100, 200) becomes (50, 300).
    return {static_cast<float>(pixels.x()) / sx, static_cast<float>(height() - pixels.y()) / sy};
}

float ColorPageScrollView::ParentUnitsX(Vec2 pointer) const {
    // The tab scroller drags in its own units; the list's x differs only by its offset.
    if (!parentTabScroller)
        return pointer.x;
    const Vec2 ppu = RectTransform::PixelsPerUnit(this);
    const QPointF local(static_cast<double>(pointer.x * (ppu.x > 0.f ? ppu.x : 1.f)), 0.0);
    // mapTo needs an ancestor as its target, which the constructor's search provides.
    const QPointF inParent = mapTo(parentTabScroller.data(), local);
    const float pp = RectTransform::PixelsPerUnit(parentTabScroller.data()).x;
    return static_cast<float>(inParent.x()) / (pp > 0.f ? pp : 1.f);
}

void ColorPageScrollView::SetContentHeight(float units) {
    contentHeight = std::max(0.f, units);
    // Clamps again, as the list may have become shorter: in a view of 800 units, position 1200
    // drops to 400 when the content shrinks from 2000 to 1200.
    SetScrollPosition(scrollPosition);
}

float ColorPageScrollView::ScrollSize() const {
    return std::max(0.f, contentHeight - RectTransform::SizeInUnits(this).y);
}

void ColorPageScrollView::SetScrollPosition(float units) {
    scrollPosition = std::clamp(units, 0.f, ScrollSize());
    PlaceContent();
}

void ColorPageScrollView::PlaceContent() {
    AnchoredRect box;
    box.anchorMin = {0.f, 1.f};
    box.anchorMax = {1.f, 1.f};
    box.pivot = {0.5f, 1.f};
    box.sizeDelta = {0.f, contentHeight};
    // The content hangs from the view's top edge, so a positive y lifts it and hides that many
    // units above the edge.
    box.anchoredPosition = {0.f, scrollPosition};
    RectTransform::Place(*content, box);
}

void ColorPageScrollView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    SetScrollPosition(scrollPosition);
}

void ColorPageScrollView::wheelEvent(QWheelEvent* event) {
    Tweens::Kill(this);
    // Qt reports 120 for one notch of a common wheel; turning it away from the user is positive
    // and moves 240 units towards the top.
    const float steps = static_cast<float>(event->angleDelta().y()) / 120.f;
    SetScrollPosition(scrollPosition - steps * WheelStepUnits);
    event->accept();
}

void ColorPageScrollView::mousePressEvent(QMouseEvent* event) {
    // Taken so that the following moves come here; the drag itself is the capture's.
    Tweens::Kill(this);
    event->accept();
}

void ColorPageScrollView::ListBeginDrag(Vec2 pointer) {
    Tweens::Kill(this);
    dragging = true;
    lastPointerY = pointer.y;
}

void ColorPageScrollView::OnBeginDrag(Vec2 pointer, Vec2 lastDelta) {
    ListBeginDrag(pointer);
    // A tie counts as sideways: (5, 5) goes to the tab scroller.
    isVertical = std::abs(lastDelta.x) < std::abs(lastDelta.y);
    if (isVertical) {
        ListBeginDrag(pointer);
        return;
    }
    dragging = false;
    if (parentTabScroller)
        parentTabScroller->BeginDrag(ParentUnitsX(pointer));
}

void ColorPageScrollView::OnDrag(Vec2 pointer) {
    if (!isVertical) {
        if (parentTabScroller)
            parentTabScroller->DragTo(ParentUnitsX(pointer));
        return;
    }
    if (!dragging)
        return;
    // Content follows the finger: moving up scrolls down the list.
    SetScrollPosition(scrollPosition + (pointer.y - lastPointerY));
    lastPointerY = pointer.y;
}

void ColorPageScrollView::OnEndDrag(Vec2, Vec2 lastDelta) {
    if (!isVertical) {
        if (parentTabScroller)
            parentTabScroller->EndDrag(lastDelta.x);
        return;
    }
    dragging = false;
    isVertical = false;
    const float glide = velocity * kGlideFactor;
    // Cleared so that a later end without a new velocity does not glide again.
    velocity = 0.f;
    if (std::abs(glide) < 1.f)
        return;
    const float from = scrollPosition;
    // The target may lie outside the list, as each step is clamped: from 50 with a glide of -180
    // the tween runs to -130, but the list stops at 0.
    Tweens::To(this, from, from + glide, kGlideSeconds,
               [guard = QPointer<ColorPageScrollView>(this)](float v) {
                   if (guard)
                       guard->SetScrollPosition(v);
               })
        ->SetEase(Ease::OutQuad);
}

} // namespace tintora
