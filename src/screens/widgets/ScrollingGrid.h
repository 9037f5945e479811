#pragma once
// ScrollingGrid: the scrolling grid the home panels share — a CustomScrollRect object
// "<name>" holding a child object "Container" whose widget is the GridLayoutGroup; the
// scroll view's content follows the grid's height. As many columns as cells of
// `MinCellWidth` fit (two on a phone, three or four on a portrait tablet, up to
// `MaxColumns` in landscape), each cell `cellAspect` times as high as it is wide. Entries go under the
// container object, their widgets into the grid. Main thread only.

#include "engine/core/GameObject.h"
#include "engine/ui/AnchoredRect.h"

#include <QPointer>
#include <string>

class QWidget;

namespace tintora {

class CustomScrollRect;
class GridLayoutGroup;

struct ScrollingGrid {
    static constexpr float MinCellWidth = 420.f;
    static constexpr int MaxColumns = 6;

    Ref<CustomScrollRect> scroll;
    Ref<GameObject> container;
    QPointer<GridLayoutGroup> grid;

    // Built inactive under `parent` (its widget placed inside `parentWidget`); activate the
    // scroll view's object when its other components are added.
    static ScrollingGrid Build(const std::string& name, const Ref<GameObject>& parent, QWidget& parentWidget,
                               const AnchoredRect& placement, float cellAspect);
};

} // namespace tintora
