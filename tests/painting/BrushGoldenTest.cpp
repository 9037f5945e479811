// One fixed stroke of every tool on a small layer, compared with a stored image (GoldenImage.h).

#include "BrushTestStage.h"
#include "GoldenImage.h"
#include "TestRasters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace tintora;
using namespace tintora::brushtest;

namespace {

constexpr int W = 192;
constexpr int H = 96;
// Zoomed in by half: thin tools still cover a few pixels, big ones fit the layer.
constexpr float PenScale = 0.5f;
const Color StrokeColour{0.8f, 0.15f, 0.3f, 1.f};

const char* const TypeNames[] = {"Eraser",     "Bucket",   "Brush",    "Big_Brush", "Pencil",
                                 "Watercolor", "Airbrush", "Spray",    "Pastel",    "Splatter",
                                 "Marker",     "Tech_Pen", "Ball_Pen", "Smudge"};

// Three vertical bands: nothing, yellow paint, blue paint, so every tool shows how it
// meets bare paper and paint that is already there.
QByteArray BandsPng() {
    auto tex = Texture2D::Create(W, H);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const Color32 c = x < W / 3       ? Color32{0, 0, 0, 0}
                              : x < 2 * W / 3 ? Color32{255, 230, 100, 255}
                                              : Color32{128, 180, 255, 255};
            tex->SetPixel32(x, y, c);
        }
    }
    return tex->EncodeToPNG();
}

// A ring around the middle and a line near the right edge, for the bucket.
Ref<Texture2D> RingOutline() {
    std::vector<std::string> rows(H, std::string(W, '.'));
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const float d = std::hypot(x + 0.5f - 96.f, y + 0.5f - 48.f);
            if ((d >= 30.f && d <= 32.5f) || x == 160)
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
        }
    }
    return tintora::testing::OutlineRaster(rows);
}

std::vector<Vec2> SCurve() {
    std::vector<Vec2> points;
    for (float x = 10.f; x <= W - 10.f; x += 2.f)
        points.push_back(BrushStage::Screen(x, 48.f + 28.f * std::sin((x - 10.f) / (W - 20.f) * 6.2831853f)));
    return points;
}

Ref<Texture2D> PaintWith(BrushType type) {
    const bool bucket = type == BrushType::Bucket;
    BrushStage stage(W, H, bucket ? RingOutline() : Ref<Texture2D>());
    EXPECT_TRUE(stage.layer->LoadFromData(BandsPng(), false));
    BrushStage::Use(type, StrokeColour, PenScale);
    if (bucket)
        BrushStage::Tap(BrushStage::Screen(80.f, 40.f));
    else
        BrushStage::Stroke(SCurve());
    return stage.layer->GetReadableCopy();
}

class BrushGolden : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(BrushGolden, TheToolPaintsItsStoredStroke) {
    AppContext ctx;
    const auto type = static_cast<BrushType>(GetParam());
    const std::string name = TypeNames[GetParam()];
    const Ref<Texture2D> actual = PaintWith(type);
    ASSERT_TRUE(actual);
    golden::Check(name, *actual);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, BrushGolden, ::testing::Range(0, 14),
                         [](const ::testing::TestParamInfo<int>& testInfo) {
                             return std::string(TypeNames[testInfo.param]);
                         });

// Fourteen instruments, not fourteen names: every tool leaves a mark that differs from
// every other tool's in a good part of the pixels either of them touched.
TEST(BrushGoldenSet, EveryToolLooksDifferentFromEveryOther) {
    AppContext ctx;
    std::vector<std::vector<std::uint8_t>> marks;
    std::vector<std::uint8_t> background;
    {
        BrushStage stage(W, H);
        ASSERT_TRUE(stage.layer->LoadFromData(BandsPng(), false));
        background = golden::Premultiplied(*stage.layer->GetReadableCopy());
    }
    marks.reserve(14);
    for (int t = 0; t < 14; ++t)
        marks.push_back(golden::Premultiplied(*PaintWith(static_cast<BrushType>(t))));

    auto differs = [](const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                      std::size_t px) {
        for (int ch = 0; ch < 4; ++ch) {
            if (std::abs(int(a[px * 4 + ch]) - int(b[px * 4 + ch])) > 8)
                return true;
        }
        return false;
    };
    for (int a = 0; a < 14; ++a) {
        for (int b = a + 1; b < 14; ++b) {
            int touched = 0, different = 0;
            for (std::size_t px = 0; px < static_cast<std::size_t>(W) * H; ++px) {
                const bool ta = differs(marks[a], background, px), tb = differs(marks[b], background, px);
                if (!ta && !tb)
                    continue;
                ++touched;
                different += differs(marks[a], marks[b], px);
            }
            EXPECT_GT(touched, 0);
            EXPECT_GT(different, touched / 5) << TypeNames[a] << " and " << TypeNames[b] << " paint alike";
        }
    }
}
