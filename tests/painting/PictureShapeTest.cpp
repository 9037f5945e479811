// Pictures of any shape open at their own aspect inside the square paint layer.

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "painting/LevelManager.h"
#include "painting/PaintingScene.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tintora;

namespace {

// A frame along the edges of a `w` x `h` raster, 2 pixels wide, opaque on transparent.
std::shared_ptr<TextureConfigItem> FramePicture(int w, int h) {
    auto tex = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool edge = x < 2 || y < 2 || x >= w - 2 || y >= h - 2;
            tex->SetPixel32(x, y, Color32(0, 0, 0, edge ? 255 : 0));
        }
    }
    auto p = std::make_shared<TextureConfigItem>();
    p->textureName = "frame";
    p->outlineSprite = Sprite::Create(tex, {0, 0, float(w), float(h)}, {0.5f, 0.5f});
    return p;
}

// The first and last row and column that hold line: opaque in an outline raster, dark in
// an opaque capture.
struct LineBox {
    int left = -1, right = -1, bottom = -1, top = -1;
};
LineBox LinesOf(const Texture2D& image) {
    LineBox box;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Color32 c = image.GetPixel32(x, y);
            if (image.Format() == TextureFormat::Alpha8 ? c.a < 128 : c.r > 128)
                continue;
            box.left = box.left < 0 ? x : std::min(box.left, x);
            box.right = std::max(box.right, x);
            box.bottom = box.bottom < 0 ? y : box.bottom;
            box.top = y;
        }
    }
    return box;
}

} // namespace

TEST(PictureShape, ARasterOutlineKeepsItsAspectInTheSquarePicture) {
    struct Case {
        int w, h;
        LineBox lines; // on the 2048 raster
    };
    const Case cases[] = {
        {64, 32, {0, 2047, 512, 1535}}, // landscape: centred, full width
        {32, 64, {512, 1535, 0, 2047}}, // portrait: centred, full height
        {48, 48, {0, 2047, 0, 2047}},   // square: the whole picture, as before
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        AppContext ctx{{.dataFolder = dir.path().toStdString(), .logToStderr = false}};
        PaintingScene scene = PaintingScene::Build({.defaultBrush = true});
        ctx.Loop().StepFrames(1);
        scene.levelManager->textureConfigItem = FramePicture(c.w, c.h);
        scene.levelManager->LoadLevel();
        ctx.Loop().StepFrames(1);

        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        auto expectLines = [&](const Texture2D& image, const char* what) {
            const LineBox got = LinesOf(image);
            EXPECT_NEAR(got.left, c.lines.left, 2) << what;
            EXPECT_NEAR(got.right, c.lines.right, 2) << what;
            EXPECT_NEAR(got.bottom, c.lines.bottom, 2) << what;
            EXPECT_NEAR(got.top, c.lines.top, 2) << what;
        };
        expectLines(*scene.coloringBook->OutlineTexture(), "regions' raster");
        const Vec3 scale = scene.outlineRenderer->transform().localScale;
        EXPECT_FLOAT_EQ(scale.x, scale.y) << "the outline on screen is not stretched either";

        // The picture shared or saved to the gallery is captured the same way.
        auto& picture = *scene.levelManager->textureConfigItem;
        picture.UpdateDrawTexture(scene.paintableTexture->GetReadableCopy());
        const Ref<Texture2D> shot = scene.captureManager->Capture();
        ASSERT_TRUE(shot);
        expectLines(*shot, "capture");
    }
}
