// A painting's progress on a picture's regions: counted on a fixture picture with known
// regions, with the page's background and specks left out, and counted off the main thread
// at a save into the file beside the painting.
#include "TestRasters.h"
#include "catalogue/ProgressStore.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/gfx/Texture2D.h"
#include "painting/ProgressCounter.h"
#include "painting/RegionCoverage.h"
#include "painting/RegionMap.h"
#include "support/TempDir.h"

#include <QCoreApplication>
#include <QDir>
#include <gtest/gtest.h>

using namespace tintora;
using tintora::testing::OutlineRaster;

namespace {

constexpr int W = 400, H = 200;

// The count reaches the main thread through Qt's event queue: an application must exist.
void EnsureCoreApp() {
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "painting-tests";
    static char* argv[] = {name, nullptr};
    new QCoreApplication(argc, argv); // lives for the process
}

// A drawing framed inside the page, split by two walls into three boxes side by side:
// A (x 22..139), B (142..259), C (262..377), y 22..177. Around it, the page's background.
Ref<Texture2D> ThreeBoxes() {
    std::vector<std::string> rows(H, std::string(W, '.'));
    for (int y = 20; y < 180; ++y)
        for (int x = 20; x < 380; ++x) {
            const bool frame = x < 22 || x >= 378 || y < 22 || y >= 178;
            const bool wall = x == 140 || x == 141 || x == 260 || x == 261;
            if (frame || wall)
                rows[y][x] = '#';
        }
    return OutlineRaster(rows);
}

RegionMap MapOf(const Texture2D& outline) {
    RegionMap map;
    map.Build(outline, 0.75f, 1, GapSettings{});
    return map;
}

// A painting of the page's size where columns [x0, x1) of rows 0..H are painted.
struct Painting {
    std::vector<std::uint8_t> rgba = std::vector<std::uint8_t>(std::size_t(W) * H * 4, 0);
    void Paint(int x0, int x1, std::uint8_t alpha = 255) {
        for (int y = 0; y < H; ++y)
            for (int x = x0; x < x1; ++x)
                rgba[(std::size_t(y) * W + x) * 4 + 3] = alpha;
    }
    // The share `f` of a box's columns from its left edge (boxes are 118 px wide, walls
    // included on their sides by the feather).
    void PaintBox(int left, float f) { Paint(left, left + static_cast<int>(120 * f)); }
};

constexpr int A = 21, B = 141, C = 261; // each box's left wall pixel, which the feather gives it

} // namespace

TEST(ProgressCount, AFixturePictureGivesTheShareOfItsRegionsPaintedAndTellsWhenItIsFinished) {
    AppContext ctx;
    const auto outline = ThreeBoxes();
    const RegionMap map = MapOf(*outline);
    ASSERT_EQ(map.RegionCount(), 4) << "the background and three boxes";

    const struct {
        const char* what;
        float a, b, c;
        PictureProgress expected;
    } cases[] = {
        {"nothing painted", 0.f, 0.f, 0.f, {3, 0, false}},
        {"one box whole, one mostly, one a little", 1.f, 0.7f, 0.3f, {3, 2, false}},
        {"a box just under half is not painted", 1.f, 0.45f, 0.f, {3, 1, false}},
        {"every box painted, one only to 80 %", 1.f, 1.f, 0.8f, {3, 3, false}},
        {"every box over 90 %", 0.95f, 1.f, 0.96f, {3, 3, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Painting p;
        p.PaintBox(A, c.a);
        p.PaintBox(B, c.b);
        p.PaintBox(C, c.c);
        const PictureProgress got = RegionCoverage::Count(map.Ids(), W, H, p.rgba.data(), W, H);
        EXPECT_EQ(got, c.expected) << got.regions << " " << got.painted << " " << got.finished;
    }

    // Painting the background too changes nothing: it is not counted.
    Painting all;
    all.Paint(0, W);
    EXPECT_EQ(RegionCoverage::Count(map.Ids(), W, H, all.rgba.data(), W, H), (PictureProgress{3, 3, true}));
    // Faint paint (alpha under half) does not count as paint.
    Painting faint;
    faint.Paint(0, W, 100);
    EXPECT_EQ(RegionCoverage::Count(map.Ids(), W, H, faint.rgba.data(), W, H).painted, 0);
    EXPECT_EQ((PictureProgress{3, 2, false}).Percent(), 66);
}

TEST(ProgressCount, APaintingOfAnotherSizeIsReadStretchedOverTheMap) {
    AppContext ctx;
    const auto outline = ThreeBoxes();
    const RegionMap map = MapOf(*outline);
    // Half the size: box A painted whole, the rest not.
    std::vector<std::uint8_t> half(std::size_t(W / 2) * (H / 2) * 4, 0);
    for (int y = 0; y < H / 2; ++y)
        for (int x = 0; x < 70; ++x)
            half[(std::size_t(y) * (W / 2) + x) * 4 + 3] = 255;
    EXPECT_EQ(RegionCoverage::Count(map.Ids(), W, H, half.data(), W / 2, H / 2),
              (PictureProgress{3, 1, false}));
}

TEST(ProgressCount, SpecksAreLeftOutAndSmallTilesAtThePageEdgeCount) {
    // 400 x 200 = 80000 pixels: a speck is under 2 pixels, the background at least 8000.
    std::vector<std::int32_t> ids(std::size_t(W) * H, 0);
    auto fill = [&](int id, int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                ids[std::size_t(y) * W + x] = id;
    };
    fill(1, 0, 0, 10, 10);       // a pattern's tile cut by the page's edge: counts
    fill(2, 100, 100, 101, 101); // one pixel: a speck
    fill(3, 200, 50, 300, 150);  // an inner region
    fill(4, 0, 160, W, H);       // a band along the edge covering a tenth: the background
    std::vector<std::uint8_t> none(std::size_t(W) * H * 4, 0);
    EXPECT_EQ(RegionCoverage::Count(ids, W, H, none.data(), W, H), (PictureProgress{2, 0, false}));
    // No regions, no map, a short map: nothing counted, never finished.
    EXPECT_EQ(RegionCoverage::Count(std::vector<std::int32_t>(ids.size(), 0), W, H, none.data(), W, H),
              PictureProgress{});
    EXPECT_EQ(RegionCoverage::Count({1, 2}, W, H, none.data(), W, H), PictureProgress{});
}

TEST(ProgressCount, ASaveCountsOffTheMainThreadAndKeepsTheCountBesideThePainting) {
    EnsureCoreApp();
    tintora::test::TempDir data;
    AppContext ctx({.dataFolder = data.Path(), .logToStderr = false});
    std::vector<std::function<void()>> held;
    ProgressCounter::SetRunner([&held](std::function<void()> work) { held.push_back(std::move(work)); });

    const auto outline = ThreeBoxes();
    const RegionMap map = MapOf(*outline);
    auto painting = Texture2D::Create(W, H);
    Painting p;
    p.PaintBox(A, 1.f);
    std::copy(p.rgba.begin(), p.rgba.end(), painting->Data());
    ASSERT_TRUE(ProgressCounter::Start("animals_cat", map, *painting));
    // The painting may change or go while the count runs: the count has its own copy.
    std::fill(painting->Data(), painting->Data() + p.rgba.size(), std::uint8_t{255});
    ASSERT_EQ(held.size(), 1u) << "the count runs on the worker, not in Start";
    EXPECT_FALSE(ProgressStore::Get("animals_cat")) << "nothing yet";
    held.front()();
    const std::string file = data.Path() + "/Drawing/animals_cat" + ProgressStore::Suffix;
    EXPECT_TRUE(FileUtil::Exists(file)) << "written by the worker";
    std::optional<std::string> changed;
    ProgressStore::Changed().Subscribe([&](const std::string& name) { changed = name; });
    QCoreApplication::processEvents();
    EXPECT_EQ(changed, "animals_cat") << "the cells hear of it on the main thread";
    EXPECT_EQ(ProgressStore::Get("animals_cat"), (PictureProgress{3, 1, false}));

    // A unsafe name or no regions start nothing.
    EXPECT_FALSE(ProgressCounter::Start("../escape", map, *painting));
    EXPECT_FALSE(ProgressCounter::Start("animals_cat", RegionMap{}, *painting));
    EXPECT_EQ(held.size(), 1u);
}

TEST(ProgressCount, TheStoreReadsEachFileOnceIgnoresADamagedOneAndForgetsADeletedPainting) {
    tintora::test::TempDir data;
    AppContext ctx({.dataFolder = data.Path(), .logToStderr = false});
    const std::string folder = data.Path() + "/Drawing";
    ASSERT_TRUE(ProgressStore::WriteFile(ProgressStore::FileFor(folder, "a"), {10, 4, false}, nullptr));
    ASSERT_TRUE(
        FileUtil::WriteFileAtomically(folder + "/b.progress.json", "{\"regions\": 3, \"painted\": 9}"));
    EXPECT_EQ(ProgressStore::Get("a"), (PictureProgress{10, 4, false}));
    EXPECT_FALSE(ProgressStore::Get("b")) << "painted over regions, no finished flag: ignored";
    EXPECT_FALSE(ProgressStore::Get("never_painted"));

    // Read once: a change on disk is not seen, a count remembered is.
    ASSERT_TRUE(ProgressStore::WriteFile(ProgressStore::FileFor(folder, "a"), {10, 10, true}, nullptr));
    EXPECT_EQ(ProgressStore::Get("a"), (PictureProgress{10, 4, false}));
    ProgressStore::Remember("a", {10, 9, false});
    EXPECT_EQ(ProgressStore::Get("a"), (PictureProgress{10, 9, false}));

    ProgressStore::Forget("a");
    EXPECT_FALSE(ProgressStore::Get("a"));
    EXPECT_FALSE(FileUtil::Exists(folder + "/a.progress.json"));

    for (const char* bad : {"", "{", "[]", "{\"regions\": -1, \"painted\": 0, \"finished\": false}",
                            "{\"regions\": \"3\", \"painted\": 1, \"finished\": false}"})
        EXPECT_FALSE(ProgressStore::Parse(bad)) << bad;
    EXPECT_EQ(ProgressStore::Parse(ProgressStore::Encode({7, 3, false})), (PictureProgress{7, 3, false}));
    EXPECT_TRUE(ProgressStore::FileFor(folder, "../x").empty());
    EXPECT_TRUE(ProgressStore::FileFor("", "a").empty());
}
