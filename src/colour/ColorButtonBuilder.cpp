/*
 * Makes the buttons in one pass, giving each its colour, parent widget and cell before it is
 * recorded and perhaps selected.
 */
#include "colour/ColorButtonBuilder.h"

#include "colour/ColorButton.h"
#include "colour/RowCell.h"
#include "engine/ui/RectTransform.h"

namespace tintora {

void ColorButtonBuilder::Start() {
    if (ColorOptions.empty() || !Template)
        return;
    const auto self = GetGameObjectRef();
    const int count = static_cast<int>(ColorOptions.size());
    for (int i = 0; i < count; ++i) {
        Ref<ColorButton> button = Template(self);
        // A template that yields nothing costs its colour but not its cell: i still advances, so
        // later buttons keep their places.
        if (!button)
            continue;
        button->SetColor(ColorOptions[static_cast<size_t>(i)]);
        button->UpdateColor();
        button->SetParentWidget(&Widget());
        if (arrangeInRow)
            button->rectTransform().SetPlacement(RowCell(i, count));
        buttons.push_back(button);
        if (i == DefaultColorIndex)
            button->DoSelect();
    }
}

} // namespace tintora
