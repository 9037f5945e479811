/*
 * Slides a container of side-by-side pages beneath the view. Relayout sizes the container and
 * places the pages, and a negative container x brings a later page into view. A drag runs through
 * BeginDrag, DragTo and EndDrag, whether the pointer or a caller drives it; EndDrag asks
 * SnapTarget for a page and tweens there, while JumpToIndex moves at once. During a snap,
 * currentIndex still holds the earlier page.
 */
#include "engine/ui/PageView.h"

#include "engine/core/AppContext.h"
#include "engine/core/Tween.h"
#include "engine/ui/DragCapture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetTweens.h"

#include <QMouseEvent>
#include <algorithm>
#include <cmath>

namespace tintora {

PageView::PageView(QWidget* parent) : QWidget(parent), container(new QWidget(this)) {
    container->setObjectName(QStringLiteral("Pages"));
    AnchoredRect box;
    box.anchorMin = {0.f, 0.f};
    box.anchorMax = {0.f, 1.f};
    // With anchor and pivot both at the left edge, the container's anchored x is the offset of its
    // left side, and 0 shows the first page.
    box.pivot = {0.f, 0.5f};
    box.sizeDelta = {0.f, 0.f};
    RectTransform::Place(*container, box);
    drag = new DragCapture(
        *this, DragCapture::Axis::Horizontal,
        {.begin = [this](QPointF p) { BeginDrag(static_cast<float>(p.x()) * UnitsPerPixel()); },
         .move = [this](QPointF p) { DragTo(static_cast<float>(p.x()) * UnitsPerPixel()); },
         .end = [this](QPointF d, QPointF) { EndDrag(static_cast<float>(d.x()) * UnitsPerPixel()); }});
}

PageView::~PageView() {
    // The snap tween belongs to the container, and it can only be killed while a context exists.
    if (AppContext::HasCurrent())
        WidgetTweens::Kill(*container);
}

float PageView::UnitsPerPixel() const {
    const float ppu = RectTransform::PixelsPerUnit(this).x;
    return ppu > 0.f ? 1.f / ppu : 1.f;
}

void PageView::SetPageWidth(float units) {
    pageWidth = units;
    Relayout();
}

float PageView::PageWidth() const {
    return pageWidth > 0.f ? pageWidth : RectTransform::SizeInUnits(this).x;
}

int PageView::AddPage(QWidget* page) {
    if (page->parentWidget() != container)
        page->setParent(container);
    page->show();
    // Held as a QPointer, so a page deleted elsewhere turns null but keeps its slot, and the other
    // indices do not shift.
    pages.emplace_back(page);
    Relayout();
    return PageCount() - 1;
}

void PageView::ClearPages() {
    for (auto& page : pages) {
        if (page)
            page->hide();
    }
    pages.clear();
    Relayout();
}

QWidget* PageView::Page(int index) const {
    return index >= 0 && index < PageCount() ? pages[static_cast<size_t>(index)].data() : nullptr;
}

void PageView::Relayout() {
    const float w = PageWidth();
    auto& box = RectTransform::Of(*container);
    box.SetSizeDelta({w * static_cast<float>(pages.size()), 0.f});
    for (size_t k = 0; k < pages.size(); ++k) {
        if (!pages[k])
            continue;
        AnchoredRect slot;
        slot.anchorMin = {0.f, 0.f};
        slot.anchorMax = {0.f, 1.f};
        slot.pivot = {0.5f, 0.5f};
        slot.sizeDelta = {w, 0.f};
        slot.anchoredPosition = {w * (0.5f + static_cast<float>(k)), 0.f};
        RectTransform::Place(*pages[k], slot);
    }
}

void PageView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A fixed page width does not depend on the view, so only the automatic width needs a new
    // layout.
    if (pageWidth <= 0.f)
        Relayout();
}

void PageView::mousePressEvent(QMouseEvent* event) {
    // Taken so that the following moves come here; the drag itself is the capture's.
    event->accept();
}

float PageView::ContainerX() const {
    return RectTransform::Of(*container).anchoredPosition().x;
}

void PageView::JumpToIndex(int index) {
    // The inner max keeps the clamp's range valid without pages; index 0 is reported then.
    index = std::clamp(index, 0, std::max(0, PageCount() - 1));
    RectTransform::Of(*container).SetAnchoredPosition({-static_cast<float>(index) * PageWidth(), 0.f});
    // Raised before currentIndex is written: a handler gets the new page as its argument, while
    // CurrentIndex() still returns the previous one.
    OnPageReached.Raise(index);
    currentIndex = index;
}

void PageView::BeginDrag(float pointerX) {
    dragging = true;
    lastPointerX = pointerX;
    // A snap still running would pull the container away from the finger.
    WidgetTweens::Kill(*container);
}

void PageView::DragTo(float pointerX) {
    // Moves count only between BeginDrag and EndDrag.
    if (!dragging)
        return;
    auto& box = RectTransform::Of(*container);
    box.SetAnchoredPosition({box.anchoredPosition().x + (pointerX - lastPointerX), box.anchoredPosition().y});
    lastPointerX = pointerX;
}

int PageView::SnapTarget(float pos, float width, float lastStepDeltaX, int pageCount) {
    if (width <= 0.f || pageCount <= 0)
        return 0;
    const bool flick = std::abs(lastStepDeltaX) > FlickFraction * width;
    // Container positions are negative for later pages, hence the abs. With width 400 and pos
    // -500, -1.25 rounds to page 1.
    int n = std::abs(static_cast<int>(std::nearbyint(pos / width))); // halves to even
    const float e = -static_cast<float>(n) * width;
    // Continuing that example, page 1 rests at -400 and the container is 100 away, more than 80,
    // so it moves on to page 2. At -460 the distance is 60 and only a flick would move it on.
    if (std::abs(std::fmod(pos - e, width)) > MoveOnFraction * width || flick)
        n = pos < e ? n + 1 : n - 1;
    // Holds the ends: a pull beyond the last page asks for one more and comes back to the last.
    return std::clamp(n, 0, pageCount - 1);
}

void PageView::EndDrag(float lastStepDeltaX) {
    if (!dragging)
        return;
    dragging = false;
    const float w = PageWidth();
    const int n = SnapTarget(ContainerX(), w, lastStepDeltaX, PageCount());
    WidgetTweens::AnchorPosX(*container, -static_cast<float>(n) * w, SnapSeconds)
        ->SetEase(Ease::OutQuad)
        .OnComplete([guard = QPointer<PageView>(this), n] {
            // The view may be gone by the time the tween completes.
            if (!guard)
                return;
            guard->OnPageReached.Raise(n);
            guard->currentIndex = n;
        });
}

} // namespace tintora
