#pragma once
// ScrollRect: a scroll view component. Its widget is a clipping viewport; Content() is the
// scrolled widget inside it, as wide as the viewport (vertical lists) and as high as
// SetContentHeight says. The user scrolls it with a drag (also one that starts on a child's
// button, see DragCapture), the wheel, or a fling that glides out on release.
//
// The drag and wheel steps arrive through the virtual OnBeginDrag / OnDrag / OnEndDrag /
// OnScroll, so derived components can hand them to an enclosing scroll view instead. All
// positions are layout units. Main thread only.

#include "framework/BaseUI.h"
#include "screens/widgets/PointerDrag.h"

#include <QPointer>

namespace tintora {

class DragCapture;

class ScrollRect : public BaseUI {
public:
    static constexpr float WheelStepUnits = 240.f;

    bool vertical = true;
    bool horizontal = false;

    // The scrolled widget (made with the viewport).
    QWidget& Content();
    void SetContentHeight(float units);
    float ContentHeight() const { return contentHeight; }
    // How far the content can scroll (0 when it fits).
    float ScrollSize();
    // Distance scrolled from the top, 0 .. ScrollSize().
    float ScrollPosition() const { return scrollPosition; }
    void SetScrollPosition(float units);

    virtual void OnBeginDrag(const PointerDrag& drag);
    virtual void OnDrag(const PointerDrag& drag);
    virtual void OnEndDrag(const PointerDrag& drag);
    // `delta`: the wheel's turn in units (y up: positive scrolls towards the top).
    virtual void OnScroll(const PointerDrag& wheel);

    // The velocity of the last drag, units per second (y up), used for the fling.
    Vec2 releaseVelocity;

    void Awake() override;

protected:
    void OnDestroy() override;

private:
    void Build();
    void Place();
    Vec2 ToUnits(QPointF pixels) const;

    QPointer<QWidget> content;
    QPointer<DragCapture> capture;
    Vec2 lastPointer;
    float contentHeight = 0.f;
    float scrollPosition = 0.f;
    bool built = false;
};

} // namespace tintora
