/*
 * Makes the colour buttons in the order of the colour list when the component starts, keeping a
 * reference to each one made.
 */
#include "colour/ToolButtonBuilder.h"

#include "colour/RowCell.h"
#include "colour/ToolButton.h"
#include "engine/ui/RectTransform.h"

namespace tintora {

void ToolButtonBuilder::Start() {
    if (colorOptions.empty() || !Template)
        return;
    const auto self = GetGameObjectRef();
    const int count = static_cast<int>(colorOptions.size());
    for (int i = 0; i < count; ++i) {
        Ref<ToolButton> button = Template(self);
        // The cell of a failed template stays blank, as i and count follow the colours: with four
        // colours and the second failing, cells 0, 2 and 3 are filled.
        if (!button)
            continue;
        auto& t = button->gameObject().transform();
        t.localPosition = {};
        t.localRotationZ = angle;
        button->SetParentWidget(&Widget());
        if (arrangeInRow)
            button->rectTransform().SetPlacement(RowCell(i, count));
        button->SetColor(colorOptions[static_cast<size_t>(i)]);
        button->UpdateColor();
        buttons.push_back(button);
        // An index outside the list, such as -1, leaves the current tool button unchanged.
        if (i == defaultColorIndex)
            button->DoSelect();
    }
}

} // namespace tintora
