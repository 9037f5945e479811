#pragma once
// CustomScrollRect: a scroll view nested in another one. A drag that starts mostly
// sideways (horizontal movement larger than vertical) goes, start to end, to the enclosing
// scroll view when there is one; any other drag scrolls this view. The choice is made at the
// drag's start and reset at its end. A mostly sideways wheel turn goes to the enclosing view.
// The enclosing view is `parentScrollRect`, or, when unset at start, the first ancestor
// object (not this one) with a ScrollRect. Main thread only.

#include "screens/widgets/ScrollRect.h"

namespace tintora {

class CustomScrollRect : public ScrollRect {
public:
    Ref<ScrollRect> parentScrollRect;
    bool routeToParent = false;

    void Start() override;
    void OnBeginDrag(const PointerDrag& drag) override;
    void OnDrag(const PointerDrag& drag) override;
    void OnEndDrag(const PointerDrag& drag) override;
    void OnScroll(const PointerDrag& wheel) override;

    // The first ScrollRect on an ancestor of `object` (the object itself excluded).
    static Ref<ScrollRect> FindAncestorScrollRect(const GameObject& object);
};

} // namespace tintora
