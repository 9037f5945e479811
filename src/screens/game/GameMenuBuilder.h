#pragma once
// GameMenuBuilder: builds the painting screen's layout once, into the screen's widget and
// child objects, and fills the screen's layout references. Bottom to top: the scene view
// over the whole screen; the top bar (back, undo, redo, done) and the left rail (pick a
// colour, paint over lines, tutorial) floating over the picture; the countdown badge; the
// tool area (`BottomLayout`, 225 units above the bottom edge, over a white band that leaves
// room for the banner) holding the full panel — palette row, strip, lightness slider,
// brush row — and the compact bar; the brush page and the colour page. Layout units of the
// 1080-wide canvas. Main thread only.

namespace tintora {

class GameMenu;
class PaintingStage;

class GameMenuBuilder {
public:
    static constexpr float FullPanelHeight = 676.f;
    static constexpr float LessPanelHeight = 218.f;
    static constexpr float BottomLayoutHeight = 700.f;
    static constexpr float TopBarHeight = 208.f;

    static void Build(GameMenu& menu, PaintingStage& stage);

private:
    static void BuildTopBar(GameMenu& menu);
    static void BuildFullPanel(GameMenu& menu);
    static void BuildLessPanel(GameMenu& menu);
};

} // namespace tintora
