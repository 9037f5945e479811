#pragma once
// ListScroller: a vertical list that keeps only the cells in view. Cells are stacked from
// the top (padding, then each cell's size and the spacing, in layout units) and span the
// scroller's width. When the list scrolls, cells that leave the view are recycled and the
// cells coming into view are asked from the data source, which takes them from
// GetCellView: a recycled cell of the identifier when there is one, else a new one.
//
// Scrolling: a vertical drag (also one that starts on a cell's button), the mouse wheel,
// a fling that glides out on release, or SetScrollPosition. The data source is not owned
// and must outlive the scroller or be cleared with SetDataSource(nullptr). Main thread.

#include "engine/core/Event.h"
#include "engine/ui/ListCellView.h"
#include "engine/ui/ListScrollerDataSource.h"

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace tintora {

class DragCapture;

class ListScroller : public QWidget {
    Q_OBJECT
public:
    static constexpr float WheelStepUnits = 240.f;
    static constexpr float FlingSeconds = 0.6f;

    explicit ListScroller(QWidget* parent = nullptr);
    ~ListScroller() override;

    void SetDataSource(ListScrollerDataSource* source);

    // A recycled cell of `identifier`, activated, or a new one from `make` (its parent is
    // the scroller's content).
    ListCellView* GetCellView(const std::string& identifier,
                              const std::function<ListCellView*(QWidget*)>& make);

    // Asks the data source again and scrolls to `scrollPositionFactor` (0 top, 1 bottom).
    void ReloadData(float scrollPositionFactor = 0.f);
    // Calls RefreshCellView of every cell in view.
    void RefreshActiveCellViews();

    float spacing = 0.f;
    float paddingTop = 0.f;
    float paddingBottom = 0.f;

    // Distance scrolled from the top, in layout units (0 .. ScrollSize()).
    float ScrollPosition() const { return scrollPosition; }
    void SetScrollPosition(float units);
    // How far the list can scroll.
    float ScrollSize() const;
    float ContentSize() const;
    float ViewportSize() const;

    std::vector<ListCellView*> ActiveCells() const;
    int RecycledCount() const { return static_cast<int>(recycled.size()); }
    int CreatedCount() const { return created; }

    Event<float> OnScrolled;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void UpdateVisibleCells();
    void PlaceCell(ListCellView& cell);
    void Fling(float velocityUnits);
    float UnitsPerPixel() const;

    ListScrollerDataSource* dataSource = nullptr; // not owned
    QWidget* content;                             // a child of this widget
    DragCapture* drag;                            // a child of this widget
    std::vector<float> offsets;                   // top of each cell, from the top of the content
    std::vector<float> sizes;
    std::vector<ListCellView*> active;   // children of `content`
    std::vector<ListCellView*> recycled; // children of `content`, hidden
    int created = 0;
    float scrollPosition = 0.f;
    float dragStartScroll = 0.f;
    float dragStartY = 0.f;
};

} // namespace tintora
