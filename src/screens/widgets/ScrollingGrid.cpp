/*
 * Joins a scroll view and a grid so that sizes flow both ways: the view's width decides the grid's
 * columns, and the height from the grid's OnLayout becomes the view's content height.
 */
#include "screens/widgets/ScrollingGrid.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Theme.h"
#include "framework/BaseUI.h"
#include "screens/widgets/CustomScrollRect.h"
#include "screens/widgets/GridLayoutGroup.h"

namespace tintora {

ScrollingGrid ScrollingGrid::Build(const std::string& name, const Ref<GameObject>& parent,
                                   QWidget& parentWidget, const AnchoredRect& placement, float cellAspect) {
    const Theme& t = Theme::Default();
    ScrollingGrid result;
    auto listObject = GameObject::Create(name, parent);
    listObject->SetActive(false);
    result.scroll = listObject->AddComponent<CustomScrollRect>();
    result.scroll->SetParentWidget(&parentWidget);
    RectTransform::Place(result.scroll->Widget(), placement);
    result.container = GameObject::Create("Container", listObject);
    auto containerUi = result.container->AddComponent<BaseUI>();
    // Content() builds the scrolled widget on demand, so this does not rely on Awake having run.
    result.grid = new GridLayoutGroup(&result.scroll->Content()); // the container's widget
    containerUi->SetWidget(result.grid, true);
    RectTransform::Place(*result.grid, AnchoredRect::Stretch());
    // A starting value, used until the grid has a width to fit its columns to.
    result.grid->columns = 2;
    result.grid->minCellWidth = MinCellWidth;
    result.grid->maxColumns = MaxColumns;
    result.grid->cellAspect = cellAspect;
    result.grid->spacing = t.spacing;
    result.grid->padding = t.margin - 8.f;
    const Ref<CustomScrollRect> view = result.scroll;
    // The new height also resizes the stretched grid, but its fit depends on width alone, so this
    // does not loop.
    result.grid->OnLayout.Subscribe([view](float height) {
        if (view)
            view->SetContentHeight(height);
    });
    return result;
}

} // namespace tintora
