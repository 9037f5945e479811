#pragma once
// DisableLayoutOnEnable: freezes a grid after its first layout pass. When the component
// starts (the first frame its object is active) it waits for the end of that frame, lays
// the grid out once more so the pass has happened, and switches the grid's layout off: the
// children keep their places and are not laid out again. The grid is the widget of the
// object's UI component or the first GridLayoutGroup inside it. Main thread only.

#include "engine/core/Component.h"

namespace tintora {

class GridLayoutGroup;

class DisableLayoutOnEnable : public Component {
public:
    void Start() override;

    GridLayoutGroup* Grid();

private:
    Routine DisableAtEndOfFrame();
};

} // namespace tintora
