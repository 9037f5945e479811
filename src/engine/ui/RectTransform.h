#pragma once
// RectTransform: anchored placement of one QWidget on the layout canvas. It is a QObject
// child of its widget (one per widget, made by Of()), holds the widget's AnchoredRect in
// the parent's layout units (y up) and turns it into the widget's pixel geometry.
//
// Pixels per unit: a UICanvas sets the scale of its children; every RectTransform on the
// way down multiplies it by its own scale, so a scaled panel scales everything inside it.
// A widget without a RectTransform (a Qt layout's child, a scroller cell) keeps the scale
// of its nearest placed ancestor, and its size in units is its pixel size over that scale.
//
// Geometry is re-applied when the placement changes, when the placed parent re-applies,
// and when an unplaced parent is resized. Main thread only.

#include "engine/core/Math.h"
#include "engine/ui/AnchoredRect.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tintora {

class RectTransform : public QObject {
    Q_OBJECT
public:
    // The placement of `widget`, made on first use stretched over its parent; the widget is
    // then shown with its parent (unless it was hidden on purpose).
    static RectTransform& Of(QWidget& widget);
    // The placement of `widget`, or nullptr when it has none.
    static RectTransform* Find(const QWidget* widget);
    // Places `widget` at once (makes its RectTransform when needed).
    static RectTransform& Place(QWidget& widget, const AnchoredRect& placement);

    // Pixels per layout unit inside `widget` (its own content, after its scale).
    static Vec2 PixelsPerUnit(const QWidget* widget);
    // Size of `widget`'s own space in layout units (unscaled).
    static Vec2 SizeInUnits(const QWidget* widget);
    // Re-applies every placed descendant of `widget` (down to the first placed level).
    static void ApplyChildren(QWidget& widget);

    ~RectTransform() override;

    QWidget* Widget() const { return widget; }
    const AnchoredRect& Placement() const { return placement; }
    void SetPlacement(const AnchoredRect& value);

    Vec2 anchoredPosition() const { return placement.anchoredPosition; }
    void SetAnchoredPosition(Vec2 value);
    Vec2 sizeDelta() const { return placement.sizeDelta; }
    void SetSizeDelta(Vec2 value);
    Vec2 anchorMin() const { return placement.anchorMin; }
    Vec2 anchorMax() const { return placement.anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 pivot() const { return placement.pivot; }
    void SetPivot(Vec2 value);
    Vec2 scale() const { return placement.scale; }
    void SetScale(Vec2 value);
    Vec2 offsetMin() const { return placement.OffsetMin(); }
    Vec2 offsetMax() const { return placement.OffsetMax(); }
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Sets the width (axis 0) or height (axis 1) in the parent's units, keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Own size in layout units (unscaled).
    Vec2 Size() const;
    // The unscaled rectangle in the parent's units (y up from the parent's bottom-left).
    Rect RectInParent() const;

    // Recomputes the widget's geometry now (and its placed children when its size or scale
    // changed).
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit RectTransform(QWidget& widget);
    void WatchParent();

    QWidget* widget; // the owner (this is its QObject child)
    QPointer<QWidget> watchedParent;
    AnchoredRect placement = AnchoredRect::Stretch();
    Vec2 appliedSize{-1.f, -1.f};
    Vec2 appliedPpu{-1.f, -1.f};
};

} // namespace tintora
