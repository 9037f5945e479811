/*
 * Turns each frame's key presses into edits of a brush, a paint layer and the current paint
 * history, all shared with the rest of the debug view. Update does nothing until both brush and
 * layer are set. It then applies the keys in order and raises OnStateChanged with the text from
 * Describe when a key acted or the history counts moved.
 */
#include "app/paintdebug/PaintDebugKeys.h"

#include "engine/core/AppContext.h"
#include "engine/core/Input.h"
#include "engine/paint/PaintStateManager.h"

#include <qnamespace.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>

namespace tintora {

namespace {
// Runs parallel to ColourNames: colourIndex picks from both, so a colour added here needs its name
// at the same position there.
constexpr Color Colours[] = {{0.93f, 0.26f, 0.21f, 1.f}, {1.f, 0.6f, 0.f, 1.f},
                             {1.f, 0.85f, 0.1f, 1.f},    {0.3f, 0.69f, 0.31f, 1.f},
                             {0.13f, 0.59f, 0.95f, 1.f}, {0.61f, 0.15f, 0.69f, 1.f},
                             {0.1f, 0.1f, 0.1f, 1.f}};
constexpr const char* ColourNames[] = {"red", "orange", "yellow", "green", "blue", "purple", "black"};
} // namespace

std::string PaintDebugKeys::Describe() const {
    if (!brush)
        return {};
    char text[256];
    const auto& history = PaintStateManager::Current();
    std::snprintf(
        text, sizeof text, "%s  radius %.2f  hardness %.1f  %s%s%s  undo %d  redo %d  history %.1f MiB",
        DecalBlendModeName(brush->blendMode), brush->radius, brush->hardness, ColourNames[colourIndex],
        brush->tileTexture ? " + pattern" : "", brush->shape ? " + shape" : "", history.UndoCount(),
        history.RedoCount(), static_cast<double>(history.UsedBytes()) / (1 << 20));
    return text;
}

void PaintDebugKeys::Update() {
    if (!brush || !layer)
        return;
    Input& input = AppContext::Current().GetInput();
    auto& history = PaintStateManager::Current();
    const bool ctrl = input.GetKey(Qt::Key_Control), shift = input.GetKey(Qt::Key_Shift);
    bool changed = false;
    const struct {
        int key;
        DecalBlendMode mode;
    } modes[] = {{Qt::Key_1, DecalBlendMode::Normal},
                 {Qt::Key_2, DecalBlendMode::Erase},
                 {Qt::Key_3, DecalBlendMode::Multiply},
                 {Qt::Key_4, DecalBlendMode::Smudge}};
    for (const auto& m : modes) {
        if (input.GetKeyDown(m.key)) {
            brush->blendMode = m.mode;
            changed = true;
        }
    }
    if (input.GetKeyDown(Qt::Key_BracketLeft) || input.GetKeyDown(Qt::Key_BracketRight)) {
        // The two factors are reciprocal, so 1.0 grows to 1.25 and shrinks back to 1.0. At the
        // clamp that is lost: 18 becomes 20, then 16. With both keys down, the right bracket wins.
        brush->radius =
            std::clamp(brush->radius * (input.GetKeyDown(Qt::Key_BracketRight) ? 1.25f : 0.8f), 0.01f, 20.f);
        changed = true;
    }
    if (input.GetKeyDown(Qt::Key_H)) {
        brush->hardness = brush->hardness > 0.5f ? 0.2f : 1.f;
        changed = true;
    }
    if (input.GetKeyDown(Qt::Key_K)) {
        // Wraps at the end of the table: the first press goes from 0 to 1 (orange), and 6 (black)
        // returns to 0 (red).
        colourIndex = (colourIndex + 1) % static_cast<int>(std::size(Colours));
        brush->color = Colours[colourIndex];
        changed = true;
    }
    if (input.GetKeyDown(Qt::Key_T)) {
        brush->tileTexture = brush->tileTexture ? Ref<Texture2D>() : pattern;
        changed = true;
    }
    if (input.GetKeyDown(Qt::Key_O)) {
        brush->shape = brush->shape ? Ref<Texture2D>() : shape;
        changed = true;
    }
    // Redo is tested first because Ctrl+Shift+Z also meets the plain Z test below and would undo
    // instead.
    if (input.GetKeyDown(Qt::Key_Y) || (ctrl && shift && input.GetKeyDown(Qt::Key_Z))) {
        history.RedoAll();
        changed = true;
    } else if (input.GetKeyDown(Qt::Key_Z)) {
        history.UndoAll();
        changed = true;
    }
    if (input.GetKeyDown(Qt::Key_C)) {
        layer->Clear();
        changed = true;
    }
    // Strokes change the history counts too.
    const std::pair<int, int> counts{history.UndoCount(), history.RedoCount()};
    // lastCounts starts at (-1, -1), which differs from an empty history's (0, 0), so the first
    // working Update reports the state without a key press.
    if (changed || counts != lastCounts) {
        lastCounts = counts;
        OnStateChanged.Raise(Describe());
    }
}

} // namespace tintora
