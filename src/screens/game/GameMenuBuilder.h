#pragma once
// GameMenuBuilder: builds the painting screen's layout once, into the screen's widget and
// child objects, and fills the screen's layout references. Bottom to top: the scene view
// over the whole screen; the top bar (back, undo, redo, done) and the left rail (pick a
// colour, paint over lines, tutorial) floating over the picture; the countdown badge; the
// tool area (`BottomLayout`, 225 units above the bottom edge, over a white band that leaves
// room for the banner) holding the full panel — palette row, strip, lightness slider,
// brush row — and the compact bar; the brush page and the colour page. Layout units of the
// 1080-wide canvas.
//
// Arrange places those parts for the window's shape, and the builder has the screen follow
// each change of shape. Portrait (phone and tablet) is the layout above. In landscape the
// tool area, the band under it and the brush and colour pages move into a side panel
// `SidePanelWidth` wide along the right edge (Done stays at its top-right corner), back,
// undo and redo join the picking and tutorial buttons in a rail down the left edge, and the
// picture takes the height between them. Main thread only.

#include "engine/ui/LayoutShape.h"

namespace tintora {

class GameMenu;
class PaintingStage;

class GameMenuBuilder {
public:
    static constexpr float FullPanelHeight = 676.f;
    static constexpr float LessPanelHeight = 218.f;
    static constexpr float BottomLayoutHeight = 700.f;
    static constexpr float TopBarHeight = 208.f;
    static constexpr float SidePanelWidth = 1080.f;

    static void Build(GameMenu& menu, PaintingStage& stage);
    static void Arrange(GameMenu& menu, const LayoutShape& shape);

private:
    static void BuildTopBar(GameMenu& menu);
    static void BuildFullPanel(GameMenu& menu);
    static void BuildLessPanel(GameMenu& menu);
};

} // namespace tintora
