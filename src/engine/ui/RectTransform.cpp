/*
 * Keeps a widget's pixel geometry in step with a placement given in layout units. The setters
 * change the placement and call Apply, which resolves it against the parent's size, rounds it to
 * pixels and goes down to the children when their space has changed. Size and scale are worked out
 * by climbing the parents, normally up to a UICanvas. An event filter covers what Apply cannot see
 * coming: a new parent, or the resize of an unplaced one.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/AppContext.h"
#include "engine/core/Tween.h"
#include "engine/ui/PassThroughPanel.h"
#include "engine/ui/UICanvas.h"

#include <QEvent>
#include <cmath>

namespace tintora {

namespace {
int RoundPx(float v) {
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
    return static_cast<int>(std::lround(v));
}
} // namespace

RectTransform::RectTransform(QWidget& owner) : QObject(&owner), widget(&owner) {
    setObjectName(QStringLiteral("RectTransform"));
    // Watches the widget itself for a change of parent.
    owner.installEventFilter(this);
    WatchParent();
}

RectTransform::~RectTransform() {
    // Tweens of this placement must not outlive it.
    if (AppContext::HasCurrent())
        AppContext::Current().Tweens().Kill(this);
}

RectTransform& RectTransform::Of(QWidget& w) {
    if (auto* rt = Find(&w))
        return *rt;
    auto* rt = new RectTransform(w); // owned by `w` as its QObject child
    rt->Apply();
    // Qt leaves a child made under a parent already on screen hidden until shown; a placed
    // widget appears with its parent unless someone hid it on purpose.
    if (!w.isWindow() && !w.testAttribute(Qt::WA_WState_ExplicitShowHide))
        w.show();
    return *rt;
}

RectTransform* RectTransform::Find(const QWidget* w) {
    if (!w)
        return nullptr;
    // Direct children only, or the transform of a nested widget could be taken for this one's.
    return w->findChild<RectTransform*>(QString(), Qt::FindDirectChildrenOnly);
}

RectTransform& RectTransform::Place(QWidget& w, const AnchoredRect& value) {
    auto& rt = Of(w);
    rt.SetPlacement(value);
    return rt;
}

// Gives the scale for content inside the widget, so the widget's own scale is included. Under a
// canvas at factor 2, a placed widget scaled by 0.5 yields 2 * 0.5 = 1 pixel per unit; without a
// canvas the climb ends at 1.
Vec2 RectTransform::PixelsPerUnit(const QWidget* w) {
    if (!w)
        return {1.f, 1.f};
    if (auto* canvas = qobject_cast<const UICanvas*>(w)) {
        const float s = canvas->ScaleFactor();
        return {s, s};
    }
    const Vec2 parent = PixelsPerUnit(w->parentWidget());
    if (auto* rt = Find(w))
        return {parent.x * rt->placement.scale.x, parent.y * rt->placement.scale.y};
    return parent;
}

Vec2 RectTransform::SizeInUnits(const QWidget* w) {
    if (!w)
        return {};
    if (auto* canvas = qobject_cast<const UICanvas*>(w))
        return canvas->SizeInUnits();
    // A placed widget answers from its placement, not its pixels, so rounding errors do not add up
    // from level to level.
    if (auto* rt = Find(w); rt && w->parentWidget())
        return rt->Size();
    const Vec2 ppu = PixelsPerUnit(w);
    // With a scale of zero the size is reported as 0 instead of dividing by it.
    return {ppu.x > 0.f ? w->width() / ppu.x : 0.f, ppu.y > 0.f ? w->height() / ppu.y : 0.f};
}

// Reaches direct children only, as each Apply goes further down by itself. Placed widgets below an
// unplaced child follow that child's resize through WatchParent.
void RectTransform::ApplyChildren(QWidget& w) {
    for (QObject* child : w.children()) {
        auto* cw = qobject_cast<QWidget*>(child);
        if (!cw || cw->isWindow())
            continue;
        if (auto* rt = Find(cw))
            rt->Apply();
    }
}

void RectTransform::SetPlacement(const AnchoredRect& value) {
    placement = value;
    Apply();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    placement.anchoredPosition = value;
    Apply();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    placement.sizeDelta = value;
    Apply();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    placement.anchorMin = min;
    placement.anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(Vec2 value) {
    placement.pivot = value;
    Apply();
}

void RectTransform::SetScale(Vec2 value) {
    placement.scale = value;
    Apply();
}

void RectTransform::SetOffsetMin(Vec2 value) {
    placement.SetOffsetMin(value);
    Apply();
}

void RectTransform::SetOffsetMax(Vec2 value) {
    placement.SetOffsetMax(value);
    Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    placement.SetSizeWithCurrentAnchors(axis, size, SizeInUnits(widget->parentWidget()));
    Apply();
}

Vec2 RectTransform::Size() const {
    return RectInParent().size();
}

Rect RectTransform::RectInParent() const {
    return placement.Resolve(SizeInUnits(widget->parentWidget()));
}

void RectTransform::Apply() {
    QWidget* parent = widget->parentWidget();
    // A window has no parent space to be placed in, and a widget without a parent keeps its
    // geometry until it gets one.
    if (!parent || widget->isWindow())
        return;
    const Vec2 ppu = PixelsPerUnit(parent);
    const Vec2 parentSize = SizeInUnits(parent);
    const Rect v = placement.ResolveVisible(parentSize);
    // Edges are rounded, not the width, so two widgets sharing an edge in units also share it in
    // pixels.
    const int left = RoundPx(v.x * ppu.x);
    const int right = RoundPx(v.xMax() * ppu.x);
    // Layout y grows upwards from the parent's bottom, Qt's downwards from its top. In a parent
    // 100 high at 2 pixels per unit, a rect from 10 to 30 gets top (100 - 30) * 2 = 140 and bottom
    // (100 - 10) * 2 = 180.
    const int top = RoundPx((parentSize.y - v.yMax()) * ppu.y);
    const int bottom = RoundPx((parentSize.y - v.y) * ppu.y);
    const QRect geometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
    if (geometry != widget->geometry()) {
        widget->setGeometry(geometry);
        // A widget that is not on screen gets no move events; tell a pass-through parent.
        if (auto* panel = qobject_cast<PassThroughPanel*>(parent))
            panel->UpdateInputArea();
    }

    const Vec2 ownSize = placement.Resolve(parentSize).size();
    const Vec2 ownPpu{ppu.x * placement.scale.x, ppu.y * placement.scale.y};
    // Children depend only on this size and scale, so a plain move, such as each step of a sliding
    // container, ends here without touching the subtree.
    if (ownSize == appliedSize && ownPpu == appliedPpu)
        return;
    // Remembered before going down, so another Apply with the same values during the descent stops
    // at the check above.
    appliedSize = ownSize;
    appliedPpu = ownPpu;
    ApplyChildren(*widget);
    widget->update();
}

// Called at construction and after every change of parent; it drops the filter on the old parent
// before choosing whether the new one needs watching.
void RectTransform::WatchParent() {
    if (watchedParent)
        watchedParent->removeEventFilter(this);
    watchedParent = nullptr;
    QWidget* parent = widget->parentWidget();
    // A placed parent or a canvas re-applies its children itself; only an unplaced parent
    // (sized by a Qt layout or by a scroller) has to be watched for resizes.
    if (!parent || Find(parent) || qobject_cast<UICanvas*>(parent))
        return;
    watchedParent = parent;
    parent->installEventFilter(this);
}

bool RectTransform::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget && event->type() == QEvent::ParentChange) {
        WatchParent();
        // Forgets the remembered size, so that Apply does not stop at its comparison and the
        // children are laid out again under the new parent.
        appliedSize = {-1.f, -1.f};
        Apply();
    } else if (watched == watchedParent && event->type() == QEvent::Resize) {
        Apply();
    }
    // Returning false lets the event go on to the widget that was watched.
    return false;
}

} // namespace tintora
