#pragma once
// ColorButtonBuilder: makes one ColorButton per colour of `colorOptions` at its first
// activation, each from `Template` under the builder's object, and selects the one at
// `defaultColorIndex` (a negative index selects none). With `arrangeInRow` the buttons
// share the builder's rectangle in equal cells from the left; otherwise each keeps the
// placement its template gave it. Nothing happens without colours or a template.
// A BaseUI component (its widget holds the buttons). Main thread only.

#include "engine/core/GameObject.h"
#include "engine/gfx/Color.h"
#include "framework/BaseUI.h"

#include <functional>
#include <vector>

namespace tintora {

class ColorButton;

class ColorButtonBuilder : public BaseUI {
public:
    // Makes a button on a new object under `parent`.
    using ButtonTemplate = std::function<Ref<ColorButton>(const Ref<GameObject>& parent)>;

    ButtonTemplate Template;
    std::vector<Color> ColorOptions;
    int DefaultColorIndex = 0;
    bool arrangeInRow = true;

    // The buttons made, in colour order.
    const std::vector<Ref<ColorButton>>& Buttons() const { return buttons; }

    void Start() override;

private:
    std::vector<Ref<ColorButton>> buttons;
};

} // namespace tintora
