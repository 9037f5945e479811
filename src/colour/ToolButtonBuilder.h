#pragma once
// ToolButtonBuilder: makes one ToolButton per colour of `colorOptions` at its first
// activation, each from `Template` under the builder's object at the origin with its scene
// transform turned by `angle` degrees (counter-clockwise, about the axis facing the viewer),
// and makes the one at `defaultColorIndex` the current tool. With `arrangeInRow` the
// buttons share the builder's rectangle in equal cells. Widgets stay axis-aligned: the turn
// is the scene object's. Nothing happens without colours or a template. A BaseUI
// component. Main thread only.

#include "engine/core/GameObject.h"
#include "engine/gfx/Color.h"
#include "framework/BaseUI.h"

#include <functional>
#include <vector>

namespace tintora {

class ToolButton;

class ToolButtonBuilder : public BaseUI {
public:
    using ButtonTemplate = std::function<Ref<ToolButton>(const Ref<GameObject>& parent)>;

    ButtonTemplate Template;
    float angle = 0.f;
    std::vector<Color> colorOptions;
    int defaultColorIndex = 0;
    bool arrangeInRow = true;

    const std::vector<Ref<ToolButton>>& Buttons() const { return buttons; }

    void Start() override;

private:
    std::vector<Ref<ToolButton>> buttons;
};

} // namespace tintora
