#pragma once
// QuickRow: the painting debug view's quick tray along the bottom of the window: a row of
// colour buttons whose choice goes to the brushes, and below it a row of tool tabs (bucket,
// brush, pencil, eraser) whose current tab is the active tool. The current tab glides up out
// of the row; the painting tools' tabs wear the chosen colour.
//
// The tray sits on a canvas of its own, laid over the scene view. A canvas is opaque and
// would cover the painting and swallow its touches, so this one is masked to the tray's
// rectangle: it draws and takes the pointer only there, and every touch elsewhere reaches the
// scene view and paints. Main thread only.

#include "base/BrushType.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Color.h"

#include <vector>

namespace tintora {

class BaseUI;
class ColorButtonAction;
class ColorButtonBuilder;
class MainWindow;
class ToolButton;
class UICanvas;

struct QuickTool {
    BrushType type;
    const char* icon; // a UI icon name
};

struct QuickRow {
    // The tray's height in layout units.
    static constexpr float TrayHeight = 360.f;
    static const std::vector<Color>& Colours();
    static const std::vector<QuickTool>& Tools();

    // Builds the tray in the current context over `window`'s scene view. The brushes' tools
    // of the row are made at once, so every one of them takes each chosen colour (a tool made
    // later would keep its authored black). The first colour and the brush are chosen on the
    // first frame.
    static QuickRow Build(MainWindow& window);

    UICanvas* canvas = nullptr; // owned by the window
    Ref<BaseUI> tray;
    Ref<ColorButtonBuilder> colours;
    Ref<ColorButtonAction> toBrushes;
    std::vector<Ref<ToolButton>> tools; // in the order of Tools()

    // The tab of `type`, or empty when the row has none.
    Ref<ToolButton> ToolButtonOf(BrushType type) const;
    // The tray's height in window pixels.
    int PixelHeight() const;
};

} // namespace tintora
