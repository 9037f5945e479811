#pragma once
// ColorButtonAction: the listener side of the colour buttons. While enabled it is in the
// class-wide list of actions (in the order they were enabled) and forwards every colour a
// ColorButton announces to whatever the layout bound to OnNewColor. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/gfx/Color.h"

#include <memory>
#include <vector>

namespace tintora {

class ColorButtonAction : public Component {
public:
    // The enabled actions, in the order they were enabled (one list per app context).
    static std::vector<Ref<ColorButtonAction>>& Instances();

    // Made on first access.
    Event<Color>& OnNewColor();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Event<Color>> onNewColor;
};

} // namespace tintora
