/*
 * Lets a scroll area sit inside another by sending sideways movement to the outer one and keeping
 * the rest. A drag is judged once, at its start, and the choice holds until it ends; wheel events
 * are judged one by one.
 */
#include "screens/widgets/CustomScrollRect.h"

#include "engine/core/GameObject.h"

#include <cmath>

namespace tintora {

Ref<ScrollRect> CustomScrollRect::FindAncestorScrollRect(const GameObject& object) {
    // The search starts at the parent, or this object would find its own ScrollRect.
    const GameObject* parent = object.Parent();
    return parent ? parent->GetComponentInParent<ScrollRect>() : Ref<ScrollRect>();
}

void CustomScrollRect::Start() {
    if (!parentScrollRect)
        parentScrollRect = FindAncestorScrollRect(gameObject());
}

void CustomScrollRect::OnBeginDrag(const PointerDrag& drag) {
    // A first delta of (12, 5) goes to the parent; (5, 12) and a tie such as (5, 5) stay here.
    routeToParent = std::abs(drag.delta.x) > std::abs(drag.delta.y) && parentScrollRect;
    if (routeToParent)
        parentScrollRect->OnBeginDrag(drag);
    else
        ScrollRect::OnBeginDrag(drag);
}

void CustomScrollRect::OnDrag(const PointerDrag& drag) {
    if (routeToParent && parentScrollRect)
        parentScrollRect->OnDrag(drag);
    else
        ScrollRect::OnDrag(drag);
}

void CustomScrollRect::OnEndDrag(const PointerDrag& drag) {
    if (routeToParent && parentScrollRect)
        parentScrollRect->OnEndDrag(drag);
    else
        ScrollRect::OnEndDrag(drag);
    // Cleared after the end is delivered, so that the end reaches the same rect as the start.
    routeToParent = false;
}

void CustomScrollRect::OnScroll(const PointerDrag& wheel) {
    if (std::abs(wheel.delta.x) > std::abs(wheel.delta.y) && parentScrollRect)
        parentScrollRect->OnScroll(wheel);
    else
        ScrollRect::OnScroll(wheel);
}

} // namespace tintora
