/*
 * Covers undo and redo of paint across layers. A PaintStep in scope gathers the paint of one
 * gesture into one step, whichever layers it touches, and the history keeps the tiles that step
 * replaced. Undo and redo swap those tiles with the layer's own, and a byte cap limits how many
 * steps are kept. Each test makes its AppContext before it asks for the current history, and
 * expects that history to start empty.
 */
#include "PaintTestSupport.h"

#include "engine/core/AppContext.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/paint/PaintStep.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace tintora;
using namespace tintora::painttest;

namespace {

// One gesture painting `command` on every layer given.
void Stroke(std::initializer_list<PaintableTexture*> layers, const DecalCommand& command) {
    // Open until the function returns, so the commands on all the layers join one step and a
    // single undo takes them back together.
    const PaintStep gesture;
    for (auto* layer : layers) {
        // Each layer gets its own copy, because AddCommand takes a command that can be changed on
        // the way and the next layer must start from the original.
        DecalCommand c = command;
        layer->AddCommand(c);
    }
}

// A strip of four tiles painted red with no history: later strokes replace real tiles
// (blank tiles cost the history no bytes).
Ref<PaintableTexture> RedStrip() {
    auto layer = MakeLayer(4 * TiledSurface::TileSize, TiledSurface::TileSize);
    Stroke({layer.Get()}, Stamp(10, 10, 1000.f, Color::Red()));
    // Drops the step made by the red fill, so the tests that use the strip count only their own
    // strokes and cannot undo the base.
    PaintStateManager::Current().ClearStates();
    return layer;
}
} // namespace

TEST(PaintStateManager, UndoRemovesOnlyTheLastStrokeOnEveryLayerAndRedoBringsItBack) {
    AppContext ctx;
    auto a = MakeLayer(8, 8, Color::Clear(), "a");
    auto b = MakeLayer(16, 16, Color::Clear(), "b");
    auto& history = PaintStateManager::Current();
    Stroke({a.Get(), b.Get()}, Stamp(1, 1, 1.f, Color::Red()));
    // Far enough from the first stamp not to overlap it, so pixel (1, 1) tells of the first stroke
    // and (5, 5) of the second.
    Stroke({a.Get(), b.Get()}, Stamp(5, 5, 1.f, Green));
    EXPECT_EQ(history.UndoCount(), 2);

    history.UndoAll();
    for (auto* layer : {a.Get(), b.Get()}) {
        EXPECT_EQ(layer->GetPixel32(1, 1), Red32);
        EXPECT_EQ(layer->GetPixel32(5, 5), Transparent);
    }
    EXPECT_TRUE(history.CanUndo());
    EXPECT_TRUE(history.CanRedo());

    history.RedoAll();
    for (auto* layer : {a.Get(), b.Get()})
        EXPECT_EQ(layer->GetPixel32(5, 5), Green32);
    EXPECT_FALSE(history.CanRedo());

    history.UndoAll();
    history.UndoAll();
    EXPECT_FALSE(history.CanUndo());
    // All 8 * 8 pixels of the one layer and all 16 * 16 of the other, so no stray paint is left
    // anywhere.
    EXPECT_EQ(CountPixels(*a, Transparent), 64);
    EXPECT_EQ(CountPixels(*b, Transparent), 256);
    history.UndoAll(); // nothing left: no effect
    EXPECT_EQ(history.RedoCount(), 2);
}

TEST(PaintStateManager, ANewStrokeAfterUndoDropsRedo) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8);
    auto& history = PaintStateManager::Current();
    Stroke({layer.Get()}, Stamp(1, 1, 1.f, Color::Red()));
    Stroke({layer.Get()}, Stamp(5, 5, 1.f, Color::Red()));
    history.UndoAll();
    ASSERT_TRUE(history.CanRedo());
    Stroke({layer.Get()}, Stamp(3, 3, 1.f, Green));
    EXPECT_FALSE(history.CanRedo());
    // With the redo list dropped this must do nothing. If the undone stroke at (5, 5) had been
    // kept, it would come back over the new one.
    history.RedoAll();
    EXPECT_EQ(layer->GetPixel32(5, 5), Transparent);
    EXPECT_EQ(layer->GetPixel32(3, 3), Green32);
}

TEST(PaintStateManager, AGestureThatPaintsNothingIsNotAStepAndKeepsRedo) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8);
    auto& history = PaintStateManager::Current();
    Stroke({layer.Get()}, Stamp(1, 1, 1.f, Color::Red()));
    history.UndoAll();
    // Lies wholly outside the 8 x 8 layer, so the step closes without having changed a tile.
    // Recording it anyway would drop the redo entry of the first stroke.
    Stroke({layer.Get()}, Stamp(100, 100, 1.f, Color::Red()));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_TRUE(history.CanRedo());
}

TEST(PaintStateManager, ClearStatesEmptiesUndoAndRedo) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8);
    auto& history = PaintStateManager::Current();
    Stroke({layer.Get()}, Stamp(1, 1, 1.f, Color::Red()));
    Stroke({layer.Get()}, Stamp(5, 5, 1.f, Color::Red()));
    // Leaves one step on the undo side and one on the redo side, so the clearing below has
    // something to remove from both.
    history.UndoAll();
    layer->ClearStates();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UsedBytes(), 0u);
    EXPECT_EQ(layer->GetPixel32(1, 1), Red32) << "the paint itself stays";
}

TEST(PaintStateManager, ClearStatesOfOneLayerKeepsTheOthersHistory) {
    AppContext ctx;
    auto a = MakeLayer(8, 8, Color::Clear(), "a");
    auto b = MakeLayer(8, 8, Color::Clear(), "b");
    auto& history = PaintStateManager::Current();
    Stroke({a.Get(), b.Get()}, Stamp(1, 1, 1.f, Color::Red()));
    // Clearing a takes its tiles out of the shared step, but the step stays because it still holds
    // those of b.
    a->Clear();
    EXPECT_EQ(CountPixels(*a, Transparent), 64);
    ASSERT_TRUE(history.CanUndo());
    history.UndoAll();
    EXPECT_EQ(b->GetPixel32(1, 1), Transparent);
    EXPECT_EQ(CountPixels(*a, Transparent), 64) << "a cleared layer is not brought back by undo";
}

TEST(PaintStateManager, UndoAndRedoExchangeTileBuffersInPlace) {
    AppContext ctx;
    auto layer = MakeLayer(128, 128);
    Stroke({layer.Get()}, Stamp(10, 10, 200.f, Color::Red())); // every tile allocated
    // Kept only to compare addresses. When the next stroke replaces this tile the history holds on
    // to the old buffer, and undo hands back that same buffer instead of copying pixels.
    const std::uint8_t* before = layer->Surface().TilePixels(0);
    Stroke({layer.Get()}, Stamp(10, 10, 3.f, Green));
    const std::uint8_t* after = layer->Surface().TilePixels(0);
    EXPECT_NE(before, after) << "the stroke wrote into a fresh tile";
    auto& history = PaintStateManager::Current();
    history.UndoAll();
    EXPECT_EQ(layer->Surface().TilePixels(0), before);
    history.RedoAll();
    // Redo swaps in the other direction, so the stroke's own buffer returns and nothing is painted
    // again.
    EXPECT_EQ(layer->Surface().TilePixels(0), after);
}

TEST(PaintStateManager, ByteCapDropsTheOldestStepsFirst) {
    AppContext ctx;
    const int t = TiledSurface::TileSize;
    auto layer = RedStrip();
    auto& history = PaintStateManager::Current();
    // Room for two replaced tiles. Each stroke below replaces one red tile, so the third would
    // bring the total to three and the oldest step is dropped.
    history.SetMaxBytes(2 * PaintTilePool::TileBytes);
    for (int i = 0; i < 3; ++i)
        Stroke({layer.Get()}, Stamp(i * t + t / 2.f, t / 2.f, 2.f, Green)); // one tile each
    EXPECT_EQ(history.UndoCount(), 2);
    EXPECT_LE(history.UsedBytes(), 2 * PaintTilePool::TileBytes);
    history.UndoAll();
    history.UndoAll();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(layer->GetPixel32(t / 2, t / 2), Green32) << "the first stroke can no longer be undone";
    // The two newer steps were still held, so their tiles are red again.
    EXPECT_EQ(layer->GetPixel32(t + t / 2, t / 2), Red32);
    EXPECT_EQ(layer->GetPixel32(2 * t + t / 2, t / 2), Red32);
}

TEST(PaintStateManager, AStepLargerThanTheCapIsNotKept) {
    AppContext ctx;
    auto layer = RedStrip();
    auto& history = PaintStateManager::Current();
    history.SetMaxBytes(PaintTilePool::TileBytes);
    // Replaces all four tiles of the strip, four times the cap, so even as the only step it does
    // not fit.
    Stroke({layer.Get()}, Stamp(10, 10, 1000.f, Green));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.UsedBytes(), 0u);
}

TEST(PaintStateManager, UndoInsideAnOpenGestureContinuesInANewStep) {
    AppContext ctx;
    auto layer = MakeLayer(8, 8);
    auto& history = PaintStateManager::Current();
    Stroke({layer.Get()}, Stamp(1, 1, 1.f, Color::Red()));
    {
        const PaintStep gesture;
        Paint(*layer, Stamp(5, 5, 1.f, Green));
        // Takes back what the open gesture has painted so far and leaves the finished red stroke
        // alone.
        history.UndoAll(); // undoes the open gesture's paint
        EXPECT_EQ(layer->GetPixel32(5, 5), Transparent);
        EXPECT_EQ(layer->GetPixel32(1, 1), Red32);
        Paint(*layer, Stamp(3, 3, 1.f, Green));
    }
    // The red stroke and the paint added after the undo. The green at (5, 5) is gone and does not
    // count as a step.
    EXPECT_EQ(history.UndoCount(), 2);
    history.UndoAll();
    EXPECT_EQ(layer->GetPixel32(3, 3), Transparent);
    EXPECT_EQ(layer->GetPixel32(1, 1), Red32);
}

TEST(PaintStateManager, ABigMaskedStampKeepsTheUnmaskedPixelsOfTheTilesItReplaces) {
    AppContext ctx;
    const int size = 9 * TiledSurface::TileSize; // big enough to be written past the cache
    auto layer = MakeLayer(size, size);
    Stroke({layer.Get()}, Stamp(10, 10, 5000.f, Color(0, 0, 1, 1)));
    // The loop below opens the mask for columns up to size / 2 + 6, slightly off the middle, and
    // leaves the rest closed. Pixels on the closed side sit in tiles the red stamp replaces, so
    // their blue has to be carried over into the new tiles.
    auto mask = Texture2D::Create(size, size, TextureFormat::Alpha8);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size / 2 + 7; ++x)
            mask->SetPixel32(x, y, {0, 0, 0, 255});
    DecalCommand red = Stamp(size / 2.f, size / 2.f, 5000.f, Color::Red());
    red.localMaskTexture = mask;
    Stroke({layer.Get()}, red);
    for (int y : {0, size / 2, size - 1}) {
        EXPECT_EQ(layer->GetPixel32(size / 2 + 6, y), Red32);
        EXPECT_EQ(layer->GetPixel32(size / 2 + 7, y), Blue32);
        EXPECT_EQ(layer->GetPixel32(size - 1, y), Blue32);
    }
    PaintStateManager::Current().UndoAll();
    // Only the red stroke is undone. The blue fill was a step before it, so every pixel must be
    // blue again.
    EXPECT_EQ(CountPixels(*layer, Blue32), size * size);
}

// A gesture that leaves early, by a return or an exception, still closes its step: what it
// painted is one step that undo takes back, and the next gesture is a step of its own.
TEST(PaintStateManager, AGestureLeftEarlyClosesItsStep) {
    for (const bool throws : {false, true}) {
        AppContext ctx;
        auto layer = MakeLayer(8, 8);
        auto& history = PaintStateManager::Current();
        const auto gesture = [&] {
            // Its destructor closes the step on both ways out, the plain return and the unwinding
            // of the exception.
            const PaintStep step;
            Paint(*layer, Stamp(2, 2, 1.f, Green));
            if (!throws)
                return;
            throw std::runtime_error("a handler failed mid-gesture");
        };
        try {
            gesture();
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(history.InStep()) << throws;
        EXPECT_EQ(history.UndoCount(), 1) << throws;
        Stroke({layer.Get()}, Stamp(6, 6, 1.f, Color::Red()));
        EXPECT_EQ(history.UndoCount(), 2) << "the next gesture is a step of its own";
        history.UndoAll();
        // The second undo reaches the step of the gesture that was left early, which shows it was
        // recorded as a whole.
        history.UndoAll();
        EXPECT_EQ(layer->GetPixel32(2, 2), Transparent) << throws;
    }
}

// A step handed on (a stroke's step moving with its stroke) closes once, where it ends.
TEST(PaintStateManager, AMovedStepClosesOnlyWhereItEnds) {
    AppContext ctx;
    auto& history = PaintStateManager::Current();
    {
        // Steps nest: history stays in a step until the outermost one closes.
        const PaintStep outer;
        {
            PaintStep inner;
            // Takes over the duty to close from inner. Both are destroyed at the end of this
            // block, and if inner closed too, that extra close would end the outer step early.
            const PaintStep moved = std::move(inner);
        }
        EXPECT_TRUE(history.InStep()) << "the moved-from step closed a second time";
    }
    EXPECT_FALSE(history.InStep());
}
