/*
 * Picks one of two scroll views when a drag starts and hands the later steps to the same one
 * through Target(). The choice stays in `isVertical` after the drag ends, so a later wheel turn
 * goes where the last drag went, or to the enclosing view before the first drag.
 */
#include "screens/widgets/ScrollRedirector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace tintora {

void ScrollRedirector::Awake() {
    Log::Debug("Awake");
    parentScrollRect = gameObject().GetComponentInParent<ScrollRect>();
    selfScrollRect = gameObject().GetComponent<ScrollRect>();
}

ScrollRect* ScrollRedirector::Target() const {
    return isVertical ? selfScrollRect.Get() : parentScrollRect.Get();
}

void ScrollRedirector::OnBeginDrag(const PointerDrag& drag) {
    Log::Debug("BBB");
    // The comparison is strict, so a tie such as (3, 3), or no movement, picks the enclosing view.
    isVertical = std::abs(drag.delta.y) > std::abs(drag.delta.x);
    if (ScrollRect* target = Target())
        target->OnBeginDrag(drag);
}

void ScrollRedirector::OnDrag(const PointerDrag& drag) {
    Log::Debug(isVertical ? "OnDrag1" : "OnDrag2");
    if (ScrollRect* target = Target())
        target->OnDrag(drag);
}

void ScrollRedirector::OnEndDrag(const PointerDrag& drag) {
    Log::Debug("OnEndDrag");
    if (ScrollRect* target = Target())
        target->OnEndDrag(drag);
}

void ScrollRedirector::OnScroll(const PointerDrag& wheel) {
    Log::Debug("AAA");
    if (ScrollRect* target = Target())
        target->OnScroll(wheel);
}

} // namespace tintora
