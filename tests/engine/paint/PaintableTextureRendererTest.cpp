/*
 * Checks that Sync converts only the rectangle that changed since the previous Sync: the whole
 * layer first, nothing when idle, a small box after a stamp, and the emptied area again after an
 * undo.
 */
#include "PaintTestSupport.h"

#include "engine/core/AppContext.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/paint/PaintableTextureRenderer.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::painttest;

TEST(PaintableTextureRenderer, ConvertsOnlyWhatChangedSinceTheLastDraw) {
    AppContext ctx;
    auto layer = MakeLayer(300, 200);
    auto renderer = layer->gameObject().AddComponent<PaintableTextureRenderer>();
    EXPECT_EQ(renderer->Sync(), (RectInt{0, 0, 300, 200})) << "the first sync converts everything";
    EXPECT_TRUE(renderer->Sync().IsEmpty());

    Paint(*layer, Stamp(150, 20, 3.f, Color::Red()));
    const RectInt changed = renderer->Sync();
    EXPECT_FALSE(changed.IsEmpty());
    // 64 allows an 8 x 8 box, against 300 * 200 = 60000 pixels for the layer, so a full conversion
    // would fail.
    EXPECT_LE(changed.width * changed.height, 64);
    // Rows are top-down in the image: layer row 20 is image row 179.
    EXPECT_EQ(renderer->Image().pixel(150, 179), qRgba(255, 0, 0, 255));

    PaintStateManager::Current().UndoAll();
    EXPECT_FALSE(renderer->Sync().IsEmpty());
    EXPECT_EQ(qAlpha(renderer->Image().pixel(150, 179)), 0);
    EXPECT_EQ(renderer->LocalBounds(), (Rect{0, 0, 300, 200}));
}
