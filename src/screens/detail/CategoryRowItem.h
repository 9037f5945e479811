#pragma once
// CategoryRowItem: one row of the category grid, a cell of the grid's virtualising list:
// `items` are its picture cells from left to right, as many as the grid has columns (made
// when a wider grid first asks for them, hidden when a narrower one needs fewer). Its widget
// is the list cell the scroller recycles; the row's object is active exactly while the scroller shows the
// cell, so its picture cells join and leave the artwork store's queue with it. Main thread only.

#include "catalogue/TextureConfigItem.h"
#include "engine/ui/ListCellView.h"
#include "framework/BaseUI.h"
#include "screens/detail/LevelItem.h"

#include <QPointer>
#include <memory>
#include <vector>

namespace tintora {

class CategoryRowItem : public BaseUI {
public:
    // The columns of a new row, before the grid says how many it has.
    static constexpr int CellsPerRow = 2;

    std::vector<Ref<LevelItem>> items;

    // A new row object under `parent` with its list cell made inside `scrollerContent`.
    static Ref<CategoryRowItem> Create(const Ref<GameObject>& parent, QWidget& scrollerContent);

    // Binds row `i` of `data` in a grid of `columns` columns: cell j shows picture
    // i * columns + j, or none past the end.
    void SetData(const std::vector<std::shared_ptr<TextureConfigItem>>& data, int i,
                 int columns = CellsPerRow);

    ListCellView* Cell() const { return cell; }

private:
    // Makes or hides cells so that `columns` show, each placed in its column.
    void SetColumns(int columns);

    QPointer<ListCellView> cell;
    QPointer<QWidget> inner;
    int shownColumns = 0;
};

} // namespace tintora
