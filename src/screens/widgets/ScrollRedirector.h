#pragma once
// ScrollRedirector: on an item inside a scroll view, decides per drag which scroll view
// takes it: a drag that starts mostly vertically (vertical movement larger than horizontal)
// goes to the item's own scroll view (`selfScrollRect`, the ScrollRect on its object), any
// other to the enclosing one (`parentScrollRect`, the nearest ScrollRect at or above its
// object, found at creation). The moves, the end and wheel turns of that drag follow the
// same choice. Each event writes a debug line ("Awake", "AAA" wheel, "BBB" drag start,
// "OnDrag1" / "OnDrag2" move to own / enclosing, "OnEndDrag"). Main thread only.

#include "engine/core/Component.h"
#include "screens/widgets/ScrollRect.h"

namespace tintora {

class ScrollRedirector : public Component {
public:
    Ref<ScrollRect> parentScrollRect;
    Ref<ScrollRect> selfScrollRect;
    bool isVertical = false;

    void Awake() override;
    void OnBeginDrag(const PointerDrag& drag);
    void OnDrag(const PointerDrag& drag);
    void OnEndDrag(const PointerDrag& drag);
    void OnScroll(const PointerDrag& wheel);

private:
    ScrollRect* Target() const;
};

} // namespace tintora
