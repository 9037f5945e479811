// The artefacts a careful painter sees first, measured on real strokes of the shipped tools:
// a smudge that pulls the lines' transparency into a painted region, watercolour stamp rings,
// and an airbrush whose colour drifts off its own hue as it builds up. Each stroke is also
// kept as a stored image (GoldenImage.h, "Artefact_<tool>.png").

#include "BrushTestStage.h"
#include "GoldenImage.h"
#include "TestRasters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace tintora;
using namespace tintora::brushtest;

namespace {

std::vector<Vec2> Line(Vec2 from, Vec2 to, float spacing) {
    std::vector<Vec2> points;
    const float length = Vec2::Distance(from, to);
    const int n = std::max(1, static_cast<int>(length / spacing));
    for (int i = 0; i <= n; ++i)
        points.push_back(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
    return points;
}

// Composited over white paper, how far (in 8-bit levels, the largest channel) a pixel is
// from the nearest colour between the paper and `brush`.
float OffSegment(Color32 c, Color brush) {
    const float a = c.a / 255.f;
    const float out[3] = {255.f * (1.f - a) + c.r * a, 255.f * (1.f - a) + c.g * a,
                          255.f * (1.f - a) + c.b * a};
    const float to[3] = {brush.r * 255.f - 255.f, brush.g * 255.f - 255.f, brush.b * 255.f - 255.f};
    float dot = 0.f, len = 0.f;
    for (int k = 0; k < 3; ++k)
        dot += (out[k] - 255.f) * to[k], len += to[k] * to[k];
    const float t = std::clamp(dot / len, 0.f, 1.f);
    float worst = 0.f;
    for (int k = 0; k < 3; ++k)
        worst = std::max(worst, std::fabs(out[k] - (255.f + t * to[k])));
    return worst;
}

} // namespace

// Two regions painted to their edges (black wing, blue body) either side of a thick line; a
// smudge stroke from the body over the line into the wing and back. Every pixel of both
// regions keeps its full alpha (the lines' transparency took 36,716 body pixels' alpha in
// the app): the smudge drags only paint of its own region.
TEST(BrushArtefacts, SmudgeKeepsEveryPixelOfAPaintedRegionOpaque) {
    AppContext ctx;
    constexpr int W = 320, H = 200;
    const std::vector<std::string> rows = tintora::testing::SplitByLine(W, H, 156, 164);
    BrushStage stage(W, H, tintora::testing::OutlineRaster(rows));
    BrushStage::Use(BrushType::Bucket, Color::Black());
    BrushStage::Tap(BrushStage::Screen(60.f, 100.f));
    BrushStage::Use(BrushType::Bucket, Color{0.2f, 0.4f, 0.9f, 1.f});
    BrushStage::Tap(BrushStage::Screen(260.f, 100.f));
    auto opaqueRegionPixels = [&] {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                n += rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '.' &&
                     stage.layer->GetPixel32(x, y).a == 255;
        return n;
    };
    // A red stripe down the body, for the smudge to drag.
    BrushStage::Use(BrushType::Brush, Color::Red(), 0.3f);
    BrushStage::Stroke(Line(BrushStage::Screen(225.f, 20.f), BrushStage::Screen(225.f, 180.f), 3.f));
    auto reddishLeftOfStripe = [&] {
        int n = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 164; x < 205; ++x)
                n += stage.layer->GetPixel32(x, y).r > 60;
        return n;
    };
    ASSERT_EQ(reddishLeftOfStripe(), 0);
    const int before = opaqueRegionPixels();
    ASSERT_GT(before, W * H * 9 / 10);

    BrushStage::Use(BrushType::Smudge);
    std::vector<Vec2> path = Line(BrushStage::Screen(250.f, 60.f), BrushStage::Screen(80.f, 110.f), 3.f);
    for (const Vec2& p : Line(BrushStage::Screen(80.f, 110.f), BrushStage::Screen(240.f, 150.f), 3.f))
        path.push_back(p);
    BrushStage::Stroke(path);
    EXPECT_EQ(opaqueRegionPixels(), before);
    // It did smudge: the stripe's red is dragged along inside the body.
    EXPECT_GT(reddishLeftOfStripe(), 100);
    golden::Check("Artefact_Smudge", *stage.layer->GetReadableCopy());
}

// A slow straight watercolour stroke: along its middle the alpha stays within 4 levels
// (stamp rings showed as a ripple of 15 to 18).
TEST(BrushArtefacts, WatercolourHasNoStampRings) {
    AppContext ctx;
    constexpr int W = 480, H = 200;
    BrushStage stage(W, H);
    BrushStage::Use(BrushType::Watercolor, Color{0.2f, 0.4f, 0.9f, 1.f});
    BrushStage::Stroke(Line(BrushStage::Screen(40.f, 100.f), BrushStage::Screen(440.f, 100.f), 4.f));
    int lo = 255, hi = 0;
    for (int x = 140; x < 340; ++x) {
        const int a = stage.layer->GetPixel32(x, 100).a;
        lo = std::min(lo, a), hi = std::max(hi, a);
    }
    EXPECT_GT(lo, 20);
    EXPECT_LE(hi - lo, 4) << "alpha " << lo << " to " << hi;
    golden::Check("Artefact_Watercolor", *stage.layer->GetReadableCopy());
}

// Airbrush strokes crossing each other, building up to full colour where they meet: every
// painted pixel within 2 levels of the line from the paper's white to the brush colour.
TEST(BrushArtefacts, AirbrushBuildsUpWithoutColourDrift) {
    AppContext ctx;
    constexpr int W = 400, H = 300;
    BrushStage stage(W, H);
    const Color colour{0.8f, 0.15f, 0.3f, 1.f};
    BrushStage::Use(BrushType::Airbrush, colour);
    BrushStage::Stroke(Line(BrushStage::Screen(40.f, 150.f), BrushStage::Screen(360.f, 150.f), 4.f));
    BrushStage::Stroke(Line(BrushStage::Screen(200.f, 30.f), BrushStage::Screen(200.f, 270.f), 4.f));
    BrushStage::Stroke(Line(BrushStage::Screen(60.f, 60.f), BrushStage::Screen(340.f, 240.f), 4.f));
    int painted = 0, off = 0;
    float worst = 0.f;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const Color32 c = stage.layer->GetPixel32(x, y);
            if (c.a == 0)
                continue;
            ++painted;
            const float d = OffSegment(c, colour);
            worst = std::max(worst, d);
            off += d > 2.f;
        }
    }
    EXPECT_GT(painted, 20000);
    EXPECT_EQ(off, 0) << "of " << painted << " painted pixels; worst " << worst << " levels off";
    EXPECT_GT(stage.layer->GetPixel32(200, 150).a, 200);
    golden::Check("Artefact_Airbrush", *stage.layer->GetReadableCopy());
}
