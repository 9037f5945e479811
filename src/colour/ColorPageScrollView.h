#pragma once
// ColorPageScrollView: the vertical list of one colour-page tab, nested in the page's tab
// scroller (a snapping PageView, `parentTabScroller`, found among the ancestors at
// creation). A drag is handed over at its start: when its first movement is more vertical
// than horizontal (|dx| < |dy|) it scrolls this list to its end; otherwise its start, moves
// and end go to the tab scroller, which changes the tab. The pointer drives it through a
// vertical DragCapture (sideways drags are the tab scroller's own capture), the wheel
// scrolls it, and a quick release glides on for a moment. Layout units, y up.
// Main thread only.

#include "engine/core/Math.h"
#include "engine/ui/PageView.h"

#include <QPointer>
#include <QWidget>

namespace tintora {

class DragCapture;

class ColorPageScrollView : public QWidget {
    Q_OBJECT
public:
    static constexpr float WheelStepUnits = 240.f;

    explicit ColorPageScrollView(QWidget* parent);
    ~ColorPageScrollView() override;

    QPointer<PageView> parentTabScroller;
    // The current drag belongs to this list.
    bool isVertical = false;

    // The scrolled widget, as wide as the view.
    QWidget& Content() const { return *content; }
    void SetContentHeight(float units);
    float ContentHeight() const { return contentHeight; }
    float ScrollSize() const;
    // Distance scrolled from the top, clamped to 0 .. ScrollSize().
    float ScrollPosition() const { return scrollPosition; }
    void SetScrollPosition(float units);

    // The drag, in this view's layout units; `lastDelta` is the pointer's latest movement.
    void OnBeginDrag(Vec2 pointer, Vec2 lastDelta);
    void OnDrag(Vec2 pointer);
    void OnEndDrag(Vec2 pointer, Vec2 lastDelta);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void ListBeginDrag(Vec2 pointer);
    void PlaceContent();
    Vec2 ToUnits(QPointF pixels) const;
    float ParentUnitsX(Vec2 pointer) const;

    QWidget* content;  // a child of this widget
    DragCapture* drag; // a child of this widget
    float contentHeight = 0.f;
    float scrollPosition = 0.f;
    float lastPointerY = 0.f;
    bool dragging = false;
    bool pendingBegin = false;
    Vec2 pressPointer;
    float velocity = 0.f; // units per second, y up
};

} // namespace tintora
