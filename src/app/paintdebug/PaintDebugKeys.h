#pragma once
// PaintDebugKeys: the debug view's keyboard. 1-4 blend mode (normal, erase, multiply,
// smudge); [ and ] brush size; H hardness; K next colour; T pattern on/off; O shape on/off;
// Z (or Ctrl+Z) undo; Y (or Ctrl+Shift+Z) redo; C clear. OnStateChanged tells the window
// what to show in its status line.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/gfx/Texture2D.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintableTexture.h"

#include <string>
#include <utility>

namespace tintora {

class PaintDebugKeys : public Component {
public:
    Ref<DecalBrush> brush;
    Ref<PaintableTexture> layer;
    Ref<Texture2D> pattern;
    Ref<Texture2D> shape;

    Event<const std::string&> OnStateChanged;
    std::string Describe() const;

    void Update() override;

private:
    int colourIndex = 0;
    std::pair<int, int> lastCounts{-1, -1};
};

} // namespace tintora
