#pragma once
// ListCellView: one cell of a ListScroller. The scroller hands cells out, shows them while
// they are in view and recycles them when they scroll out; `onActiveChanged` follows each
// change (a screen ties its cell component's active state to it). Main thread only.

#include <QWidget>
#include <functional>
#include <string>

namespace tintora {

class ListCellView : public QWidget {
    Q_OBJECT
public:
    explicit ListCellView(QWidget* parent = nullptr) : QWidget(parent) {}

    // Cells of one identifier are interchangeable: a recycled one is reused for any row.
    std::string cellIdentifier;
    int dataIndex = -1;
    int cellIndex = -1;
    std::function<void(bool active)> onActiveChanged;

    bool IsCellActive() const { return cellActive; }
    void SetCellActive(bool active) {
        if (cellActive == active)
            return;
        cellActive = active;
        setVisible(active);
        if (onActiveChanged)
            onActiveChanged(active);
    }
    // Redraws the cell from its data; RefreshActiveCellViews calls it.
    virtual void RefreshCellView() {}

private:
    bool cellActive = true;
};

} // namespace tintora
