#pragma once
// DetailMenu: the picture grid of one category ("DetailMenu", Menu layer): a header with
// the back button and the category's name (a second parameter, a std::string query, titles
// a grid of search results with the query instead), and a virtualising list of rows of
// square picture cells, as many to a row as fit the width (two on a phone, more on a tablet
// or in landscape; only rows in view exist, rows scrolled out are recycled). It is the list's data
// source. Every Init shows its category from the top. While open it is on the ad timer's
// ignore list. Back and the back key slide the home screen in from the left (the key is
// ignored while a slide runs), then the loading-overlay interstitial is tried.
// Main thread only.

#include "catalogue/TextureCategory.h"
#include "engine/ui/ListScrollerDataSource.h"
#include "engine/ui/TermBinding.h"
#include "framework/BaseMenu.h"
#include "screens/detail/CategoryRowItem.h"

#include <QAbstractButton>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tintora {

class ListScroller;
class TextLabel;

class DetailMenu : public BaseMenu, public ListScrollerDataSource {
public:
    static constexpr float HeaderHeight = 230.f;

    QPointer<TextLabel> textTitle;
    QPointer<QAbstractButton> buttonClose;
    QPointer<ListScroller> scroller;
    std::function<Ref<CategoryRowItem>(const Ref<GameObject>& parent, QWidget& content)>
        categoryRowItemPrefab = &CategoryRowItem::Create;
    int height = 400; // of a row, in layout units
    int columns = CategoryRowItem::CellsPerRow;
    std::shared_ptr<TextureCategory> category;

    // The category's pictures (the category's own list), empty without a category.
    const std::vector<std::shared_ptr<TextureConfigItem>>& data() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Init(const UIParams& initParams) override;
    void Hide() override;
    void HandleAndroidBack() override;
    void OnClose();

    // ListScrollerDataSource
    int GetNumberOfCells(ListScroller& scroller) override;
    float GetCellViewSize(ListScroller& scroller, int dataIndex) override;
    ListCellView* GetCellView(ListScroller& scroller, int dataIndex, int cellIndex) override;

    // The rows made so far (recycled ones included).
    const std::map<ListCellView*, Ref<CategoryRowItem>>& Rows() const { return rows; }

private:
    // Columns and row height for a list `width` units wide; reloads the list when they change.
    void FitColumns(float width);
    void ShowTitle(const std::string* query);

    std::map<ListCellView*, Ref<CategoryRowItem>> rows;
    QPointer<QWidget> body;
    TermBinding queryTitle;
    float placedBanner = -1.f;
};

} // namespace tintora
