#pragma once
// FitViewButton: the painting screen's small round button that fits the picture back into
// view, straightened (the same fit as the middle button's double click and the 0 key), for
// a user with neither. A screen reader names it by the term "Game_FitView" in the current
// language. Placement() is its one place on the screen: on the right edge below the done
// button, level with the left rail's first button, where the fitted picture never reaches.
// The screen wires its click. Main thread only.

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TermBinding.h"

namespace tintora {

class FitViewButton : public RoundButton {
public:
    explicit FitViewButton(QWidget* parent);

    // Anchored to the screen's top right, in layout units.
    static AnchoredRect Placement();

private:
    TermBinding nameTerm;
};

} // namespace tintora
