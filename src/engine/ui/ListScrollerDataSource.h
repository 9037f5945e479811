#pragma once
// What a ListScroller asks its data source: how many cells, how tall each one is (layout
// units), and the cell for a data index (from ListScroller::GetCellView, bound to it).

namespace tintora {

class ListScroller;
class ListCellView;

class ListScrollerDataSource {
public:
    virtual ~ListScrollerDataSource() = default;
    virtual int GetNumberOfCells(ListScroller& scroller) = 0;
    virtual float GetCellViewSize(ListScroller& scroller, int dataIndex) = 0;
    virtual ListCellView* GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) = 0;
};

} // namespace tintora
