/*
 * Realigns the page container after a resize, reading the page width only once onResize has had
 * the chance to change it.
 */
#include "colour/SnapPageView.h"

#include "engine/ui/RectTransform.h"

namespace tintora {

void SnapPageView::resizeEvent(QResizeEvent* event) {
    PageView::resizeEvent(event);
    if (onResize)
        onResize();
    // Page 2 at width 300 puts the container at x = -600. During a drag its position is left
    // alone.
    if (!IsDragging())
        RectTransform::Of(Container())
            .SetAnchoredPosition({-static_cast<float>(CurrentIndex()) * PageWidth(), 0.f});
}

} // namespace tintora
