/*
 * Turns a scroll position into a set of placed cells. ReloadData measures the rows into two
 * parallel arrays, offsets and sizes; drag, wheel, fling and resize then go through
 * SetScrollPosition, which clamps the value, lets UpdateVisibleCells recycle and request cells,
 * and raises OnScrolled last. Positions are in layout units growing downwards, and PlaceCell turns
 * them into pixels.
 */
#include "engine/ui/ListScroller.h"

#include "engine/core/AppContext.h"
#include "engine/core/Tween.h"
#include "engine/ui/DragCapture.h"
#include "engine/ui/RectTransform.h"

#include <QMouseEvent>
#include <QPointer>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace tintora {

ListScroller::ListScroller(QWidget* parent) : QWidget(parent), content(new QWidget(this)) {
    content->setObjectName(QStringLiteral("Content"));
    RectTransform::Place(*content, AnchoredRect::Stretch());
    drag = new DragCapture(
        *this, DragCapture::Axis::Vertical,
        {.begin =
             [this](QPointF p) {
                 // A glide still running would keep writing the scroll position against the
                 // finger.
                 Tweens::Kill(this);
                 // The drag is measured from its start, not step by step, so no rounding builds
                 // up: with the scroll at 300 and the press at 500 units, a pointer at 420 gives
                 // 300 - (420 - 500) = 380.
                 dragStartScroll = scrollPosition;
                 dragStartY = static_cast<float>(p.y()) * UnitsPerPixel();
             },
         .move =
             [this](QPointF p) {
                 // Pixels grow downwards, like the scroll position.
                 SetScrollPosition(dragStartScroll -
                                   (static_cast<float>(p.y()) * UnitsPerPixel() - dragStartY));
             },
         .end = [this](QPointF, QPointF v) { Fling(-static_cast<float>(v.y()) * UnitsPerPixel()); }});
}

ListScroller::~ListScroller() {
    if (AppContext::HasCurrent())
        Tweens::Kill(this);
}

float ListScroller::UnitsPerPixel() const {
    const float ppu = RectTransform::PixelsPerUnit(this).y;
    // A scale of zero would divide by zero; one unit per pixel stands in for it.
    return ppu > 0.f ? 1.f / ppu : 1.f;
}

// Stores the pointer only. The cells and sizes already held stay as they are until ReloadData.
void ListScroller::SetDataSource(ListScrollerDataSource* source) {
    dataSource = source;
}

ListCellView* ListScroller::GetCellView(const std::string& identifier,
                                        const std::function<ListCellView*(QWidget*)>& make) {
    // Finds the matching cell that was recycled longest ago, since recycled cells are appended at
    // the end.
    auto it = std::find_if(recycled.begin(), recycled.end(),
                           [&](ListCellView* c) { return c->cellIdentifier == identifier; });
    if (it != recycled.end()) {
        ListCellView* cell = *it;
        recycled.erase(it);
        // The activation callback runs while dataIndex still names the cell's previous row;
        // UpdateVisibleCells writes the new one after the data source has returned.
        cell->SetCellActive(true);
        return cell;
    }
    ListCellView* cell = make(content);
    if (!cell)
        return nullptr;
    if (cell->parentWidget() != content)
        cell->setParent(content);
    cell->cellIdentifier = identifier;
    // Needed because a child added to a parent already on screen stays hidden, and
    // SetCellActive(true) would do nothing: cellActive starts out true.
    cell->show();
    ++created;
    return cell;
}

float ListScroller::ViewportSize() const {
    return RectTransform::SizeInUnits(this).y;
}

float ListScroller::ContentSize() const {
    if (sizes.empty())
        return paddingTop + paddingBottom;
    // No spacing follows the last cell: with padding 10 and 10, spacing 5 and two cells of 100,
    // the offsets are 10 and 115 and the content is 115 + 100 + 10 = 225.
    return offsets.back() + sizes.back() + paddingBottom;
}

float ListScroller::ScrollSize() const {
    return std::max(0.f, ContentSize() - ViewportSize());
}

void ListScroller::ReloadData(float scrollPositionFactor) {
    // Every active cell goes back to the recycled ones first, because its row may now hold other
    // data or another size.
    for (ListCellView* cell : active) {
        cell->SetCellActive(false);
        recycled.push_back(cell);
    }
    active.clear();
    offsets.clear();
    sizes.clear();
    const int count = dataSource ? std::max(0, dataSource->GetNumberOfCells(*this)) : 0;
    float y = paddingTop;
    for (int i = 0; i < count; ++i) {
        const float size = std::max(0.f, dataSource->GetCellViewSize(*this, i));
        offsets.push_back(y);
        sizes.push_back(size);
        y += size + spacing;
    }
    scrollPosition = -1.f; // forces the update below
    SetScrollPosition(ScrollSize() * std::clamp(scrollPositionFactor, 0.f, 1.f));
}

void ListScroller::RefreshActiveCellViews() {
    for (ListCellView* cell : active)
        cell->RefreshCellView();
}

void ListScroller::SetScrollPosition(float units) {
    // The range follows the current content and viewport, so a list shorter than the view always
    // stays at 0.
    const float clamped = std::clamp(units, 0.f, ScrollSize());
    if (clamped == scrollPosition)
        return;
    scrollPosition = clamped;
    UpdateVisibleCells();
    OnScrolled.Raise(scrollPosition);
}

void ListScroller::UpdateVisibleCells() {
    const float top = scrollPosition;
    const float bottom = scrollPosition + ViewportSize();
    auto inView = [&](int i) {
        const float y = offsets[static_cast<size_t>(i)];
        // Both comparisons are strict: a cell that only touches an edge of the view is out of it.
        return y < bottom && y + sizes[static_cast<size_t>(i)] > top;
    };
    // Out of view first, so the cells coming in can reuse them.
    for (auto it = active.begin(); it != active.end();) {
        ListCellView* cell = *it;
        if (cell->dataIndex < 0 || cell->dataIndex >= static_cast<int>(offsets.size()) ||
            !inView(cell->dataIndex)) {
            cell->SetCellActive(false);
            recycled.push_back(cell);
            it = active.erase(it);
        } else {
            PlaceCell(*cell);
            ++it;
        }
    }
    if (!dataSource || offsets.empty())
        return;
    // The first cell whose bottom is below the view's top.
    auto first = std::upper_bound(offsets.begin(), offsets.end(), top) - offsets.begin();
    // upper_bound gives the first cell starting below the top, so the one before it may still
    // reach into view. With offsets 0, 100, 200 and top 150 it gives 2, and the loop starts at 1.
    int i = std::max(0, static_cast<int>(first) - 1);
    for (; i < static_cast<int>(offsets.size()) && offsets[static_cast<size_t>(i)] < bottom; ++i) {
        if (!inView(i))
            continue;
        const bool shown =
            std::any_of(active.begin(), active.end(), [i](ListCellView* c) { return c->dataIndex == i; });
        if (shown)
            continue;
        ListCellView* cell = dataSource->GetCellView(*this, i, i);
        // A row without a cell stays empty and is asked for again at the next update.
        if (!cell)
            continue;
        cell->dataIndex = i;
        cell->cellIndex = i;
        // Appended in order of arrival, so after scrolling back up the active cells are not sorted
        // by row.
        active.push_back(cell);
        PlaceCell(*cell);
    }
}

void ListScroller::PlaceCell(ListCellView& cell) {
    const float ppu = RectTransform::PixelsPerUnit(this).y;
    const auto i = static_cast<size_t>(cell.dataIndex);
    // Rounds both edges instead of the height, so neighbours meet exactly. At 1.5 pixels per unit,
    // two cells of 33 units cover 0 to 50 and 50 to 99.
    const int y0 = static_cast<int>(std::lround((offsets[i] - scrollPosition) * ppu));
    const int y1 = static_cast<int>(std::lround((offsets[i] + sizes[i] - scrollPosition) * ppu));
    cell.setGeometry(0, y0, width(), y1 - y0);
}

std::vector<ListCellView*> ListScroller::ActiveCells() const {
    return active;
}

void ListScroller::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const float keep = scrollPosition;
    // The position may be unchanged while the view's width or height is not; -1 never equals a
    // clamped value, so the cells are placed again.
    scrollPosition = -1.f;
    SetScrollPosition(keep);
}

void ListScroller::wheelEvent(QWheelEvent* event) {
    Tweens::Kill(this);
    // Qt reports 120 for one notch of a usual wheel, which moves 240 units; a positive delta
    // scrolls towards the top.
    SetScrollPosition(scrollPosition - event->angleDelta().y() / 120.f * WheelStepUnits);
    event->accept();
}

void ListScroller::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void ListScroller::Fling(float velocityUnits) {
    // A glide of about a third of a second's worth of the release speed, easing out.
    if (std::abs(velocityUnits) < 200.f)
        return;
    // Clamped here so that the easing ends at the list's edge. From 400 at 1000 units per second
    // the glide aims at 750, if the list is that long.
    const float target = std::clamp(scrollPosition + velocityUnits * 0.35f, 0.f, ScrollSize());
    QPointer<ListScroller> guard(this);
    Tweens::To(this, scrollPosition, target, FlingSeconds,
               [guard](float v) {
                   if (guard)
                       guard->SetScrollPosition(v);
               })
        ->SetEase(Ease::OutQuad)
        .SetUpdate(true);
}

} // namespace tintora
