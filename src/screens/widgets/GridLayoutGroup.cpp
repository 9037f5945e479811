/*
 * Derives each cell's place from the child order and gathers many changes into one pass through a
 * posted event. Child changes, and resizes that alter the fit, end in RequestLayout; the
 * LayoutRequest event then runs Relayout, which raises OnLayout with the height. `requested` marks
 * an event that is still waiting. FitToWidth may rewrite `columns` and `cellHeight`, which
 * placement and HeightFor read afterwards.
 */
#include "screens/widgets/GridLayoutGroup.h"

#include "engine/ui/LayoutShape.h"
#include "engine/ui/RectTransform.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <cmath>

namespace tintora {

GridLayoutGroup::GridLayoutGroup(QWidget* parent) : QWidget(parent) {}

void GridLayoutGroup::SetLayoutEnabled(bool value) {
    layoutEnabled = value;
    if (value)
        RequestLayout();
}

float GridLayoutGroup::HeightFor(int count) const {
    const int cols = std::max(1, columns);
    // Rounds up: 5 cells in 2 columns make (5 + 1) / 2 = 3 rows. With 400 high cells, spacing 24
    // and no padding that is 1200 + 48 = 1248.
    const int rows = (count + cols - 1) / cols;
    if (rows == 0)
        return 2.f * padding;
    return 2.f * padding + static_cast<float>(rows) * cellHeight + static_cast<float>(rows - 1) * spacing;
}

bool GridLayoutGroup::FitToWidth() {
    if (minCellWidth <= 0.f)
        return false;
    const float width = RectTransform::SizeInUnits(this).x;
    if (width <= 0.f)
        return false;
    const int cols = LayoutShape::Columns(width, minCellWidth, spacing, padding, maxColumns);
    const float cellWidth =
        (width - 2.f * padding - static_cast<float>(cols - 1) * spacing) / static_cast<float>(cols);
    const float height = std::round(cellWidth * cellAspect + cellExtraHeight);
    // Height changes under one unit are ignored and the old values kept, so tiny width changes do
    // not cause a new pass.
    if (cols == columns && std::abs(height - cellHeight) < 1.f)
        return false;
    columns = cols;
    cellHeight = height;
    return true;
}

float GridLayoutGroup::Relayout() {
    requested = false;
    FitToWidth();
    const int cols = std::max(1, columns);
    int index = 0;
    for (QObject* child : children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // A hidden child takes no index, so the ones after it close the gap.
        if (!w || w->isHidden())
            continue;
        const int col = index % cols;
        const int row = index / cols;
        AnchoredRect r;
        r.anchorMin = {static_cast<float>(col) / static_cast<float>(cols), 1.f};
        r.anchorMax = {static_cast<float>(col + 1) / static_cast<float>(cols), 1.f};
        r.pivot = {0.5f, 1.f};
        // Half a spacing inside each column edge, the padding at the outer edges.
        const float left = col == 0 ? padding : spacing * 0.5f;
        const float right = col == cols - 1 ? padding : spacing * 0.5f;
        // The size is relative to the column's anchored span, hence negative. With 2 columns,
        // spacing 24 and no padding, column 0 has left 0 and right 12: it is 12 narrower and its
        // centre moves by -6.
        r.sizeDelta = {-(left + right), cellHeight};
        r.anchoredPosition = {(left - right) * 0.5f,
                              -(padding + static_cast<float>(row) * (cellHeight + spacing))};
        RectTransform::Place(*w, r);
        ++index;
    }
    const float height = HeightFor(index);
    OnLayout.Raise(height);
    return height;
}

void GridLayoutGroup::RequestLayout() {
    if (requested || !layoutEnabled)
        return;
    requested = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
}

bool GridLayoutGroup::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::LayoutRequest:
        if (layoutEnabled)
            Relayout();
        // Cleared even when layout was switched off after posting; left true, it would make
        // RequestLayout return early once layout is enabled again.
        requested = false;
        return true;
    case QEvent::ChildAdded:
        // Show and hide events go to the child, not to the grid, so the grid must filter them.
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            w->installEventFilter(this);
        RequestLayout();
        break;
    case QEvent::ChildRemoved:
        RequestLayout();
        break;
    case QEvent::Resize:
        // Fixed columns follow the width through their anchors; only a changed fit needs a new
        // pass.
        if (FitToWidth())
            RequestLayout();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

bool GridLayoutGroup::eventFilter(QObject* watched, QEvent* event) {
    // The parent test ignores a former child that still carries this filter.
    if ((event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) &&
        watched->parent() == this)
        RequestLayout();
    return false;
}

} // namespace tintora
