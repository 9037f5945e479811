#pragma once
// PageView: a row of equally wide pages, one shown at a time, that the user drags sideways
// and that snaps to a page on release. Page k is centred at x = width * (k + 0.5) inside a
// container `width` * pageCount wide; showing page k puts the container at x = -k * width.
//
// Dragging moves the container with the finger without limits. On release it snaps, over
// 0.3 s with a quadratic ease-out, to the page SnapTarget chooses: from the page nearest
// the container, it moves on by one when the container stands more than 20 % of a page
// away from that page or the release was a flick (the last step moved more than 10 % of a
// page); the direction is the side the container stands on. OnPageReached is raised when a
// jump or a snap has reached its page. Positions are layout units. Main thread only.

#include "engine/core/Event.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace tintora {

class DragCapture;

class PageView : public QWidget {
    Q_OBJECT
public:
    static constexpr float SnapSeconds = 0.3f;
    static constexpr float FlickFraction = 0.1f;
    static constexpr float MoveOnFraction = 0.2f;

    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    // Page width in layout units; 0 (the default) uses the view's own width.
    void SetPageWidth(float units);
    float PageWidth() const;

    // Appends a page (the view's container becomes its parent); returns its index.
    int AddPage(QWidget* page);
    // Forgets every page and hides it; the pages stay children of the container, so a pool
    // can hand them out again.
    void ClearPages();
    int PageCount() const { return static_cast<int>(pages.size()); }
    QWidget* Page(int index) const;
    QWidget& Container() const { return *container; }

    int CurrentIndex() const { return currentIndex; }
    // Shows page `index` (clamped) at once.
    void JumpToIndex(int index);
    // The container's anchored x.
    float ContainerX() const;

    // The drag, in layout units of the view (also driven by the pointer).
    void BeginDrag(float pointerX);
    void DragTo(float pointerX);
    // `lastStepDeltaX`: the pointer's movement in its last step.
    void EndDrag(float lastStepDeltaX);
    bool IsDragging() const { return dragging; }

    // The page a release snaps to (see the class comment).
    static int SnapTarget(float containerX, float width, float lastStepDeltaX, int pageCount);

    Event<int> OnPageReached;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void Relayout();
    float UnitsPerPixel() const;

    QWidget* container; // a child of this widget
    std::vector<QPointer<QWidget>> pages;
    DragCapture* drag; // a child of this widget
    float pageWidth = 0.f;
    int currentIndex = 0;
    bool dragging = false;
    float lastPointerX = 0.f;
};

} // namespace tintora
