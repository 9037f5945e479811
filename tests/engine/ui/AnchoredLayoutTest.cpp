/*
 * Tests layout arithmetic at two levels. AnchoredRect is resolved on its own, in parent units with
 * y pointing up; then widgets are placed on a canvas and their integer pixel geometry is checked,
 * where y points down. The canvas works from a reference of 1080 x 1920 units, so at a width of
 * 540 pixels one unit is half a pixel.
 */
#include "support/UiTestSupport.h"

#include "engine/ui/AnchoredRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

#include <QWidget>

using namespace tintora;
using tintora::test::UiTest;

namespace {

struct ResolveCase {
    const char* name;
    AnchoredRect placement;
    Vec2 parent;
    Rect expected;
};

// The size is added to the span between the anchors. It is the plain size where the anchors
// coincide, and a negative value leaves margins where they are apart.
AnchoredRect Make(Vec2 aMin, Vec2 aMax, Vec2 pivot, Vec2 pos, Vec2 size) {
    AnchoredRect r;
    r.anchorMin = aMin;
    r.anchorMax = aMax;
    r.pivot = pivot;
    r.anchoredPosition = pos;
    r.sizeDelta = size;
    return r;
}

} // namespace

TEST(AnchoredRect, ResolvesInParentUnitsWithYUp) {
    // Second case traced: the anchor (540, 1920) moved down 225 gives (540, 1695). That is the top
    // centre of a 400 x 100 box, so its lower left corner is (540 - 200, 1695 - 100) = (340,
    // 1595). In the stretched case 1080 - 96 = 984 and 1920 - 96 = 1824, which leaves 48 on each
    // side.
    const ResolveCase cases[] = {
        {"centred fixed",
         Make({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}),
         {1080, 1920},
         {440, 910, 200, 100}},
        {"top-centre anchored, moved down 225",
         Make({.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -225}, {400, 100}),
         {1080, 1920},
         {340, 1595, 400, 100}},
        {"bottom-left pivot",
         Make({0, 0}, {0, 0}, {0, 0}, {10, 20}, {30, 40}),
         {1080, 1920},
         {10, 20, 30, 40}},
        {"stretched with 48 margins",
         Make({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-96, -96}),
         {1080, 1920},
         {48, 48, 984, 1824}},
        {"stretched across, 400 high at the bottom",
         Make({0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 400}),
         {1080, 1920},
         {0, 0, 1080, 400}},
        {"a whole page to the right",
         Make({0, 0}, {1, 1}, {.5f, .5f}, {1080, 0}, {0, 0}),
         {1080, 1920},
         {1080, 0, 1080, 1920}},
    };
    for (const auto& c : cases) {
        const Rect r = c.placement.Resolve(c.parent);
        EXPECT_EQ(r, c.expected) << c.name << ": got " << r.x << "," << r.y << " " << r.width << "x"
                                 << r.height;
    }
}

TEST(AnchoredRect, OffsetsMoveOneCornerAndScaleIsAboutThePivot) {
    AnchoredRect r = AnchoredRect::Stretch();
    // The maximum offset moves the upper right corner alone: 1920 - 150 = 1770 high, bottom still
    // at 0. The minimum offset set afterwards lifts the bottom to 150 and keeps the top, so the
    // height becomes 1620.
    r.SetOffsetMax({0, -150});
    EXPECT_EQ(r.Resolve({1080, 1920}), (Rect{0, 0, 1080, 1770}));
    r.SetOffsetMin({0, 150});
    EXPECT_EQ(r.Resolve({1080, 1920}), (Rect{0, 150, 1080, 1620}));
    EXPECT_EQ(r.OffsetMin(), (Vec2{0, 150}));
    EXPECT_EQ(r.OffsetMax(), (Vec2{0, -150}));

    AnchoredRect box = AnchoredRect::Fixed({0, 0}, {100, 100}, {100, 100});
    // With the pivot in the lower left corner, halving the scale keeps (100, 100) in place and
    // pulls in the opposite corner.
    box.pivot = {0, 0};
    box.scale = {0.5f, 0.5f};
    EXPECT_EQ(box.ResolveVisible({1080, 1920}), (Rect{100, 100, 50, 50}));
}

TEST_F(UiTest, CanvasFitsTheReferenceAndExtendsTheLongerSide) {
    struct Case {
        int w, h;
        float scale;
        Vec2 units;
    };
    // The scale is the smaller of width / 1080 and height / 1920, so the whole reference fits. For
    // 540 x 1170 that is min(0.5, 0.609) = 0.5, and the height grows to 1170 / 0.5 = 2340 units.
    // For 1920 x 1080 the height decides: 0.5625, and 1920 / 0.5625 = 3413.33 units across.
    for (const Case c : {Case{540, 960, 0.5f, {1080, 1920}}, Case{540, 1170, 0.5f, {1080, 2340}},
                         Case{1920, 1080, 0.5625f, {3413.3333f, 1920}}}) {
        UICanvas canvas;
        canvas.resize(c.w, c.h);
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.SizeInUnits().x, c.units.x, 0.01f) << c.w << "x" << c.h;
        EXPECT_NEAR(canvas.SizeInUnits().y, c.units.y, 0.01f) << c.w << "x" << c.h;
    }
}

TEST_F(UiTest, PlacedWidgetsGetPixelGeometryFromLayoutUnitsAndFollowResizes) {
    tintora::test::ShownCanvas canvas;
    auto* panel = new QWidget(&canvas);
    // A bar 400 units high along the bottom, with a button 200 x 100 at its top-right.
    RectTransform::Place(*panel, Make({0, 0}, {1, 0}, {.5f, 0}, {0, 0}, {0, 400}));
    auto* button = new QWidget(panel);
    RectTransform::Place(*button, Make({1, 1}, {1, 1}, {1, 1}, {-20, -20}, {200, 100}));
    // At half a pixel per unit the bar is 200 pixels high and starts at 960 - 200 = 760, counted
    // from the top. The button keeps 20 units, or 10 pixels, from the bar's right and top edges:
    // 540 - 10 - 100 = 430.
    EXPECT_EQ(panel->geometry(), QRect(0, 760, 540, 200));
    EXPECT_EQ(button->geometry(), QRect(430, 10, 100, 50));

    // A taller window: the bar stays at the bottom, the canvas is 2340 units high.
    canvas.resize(540, 1170);
    // The bar's top moves to 1170 - 200 = 970. The button's geometry is relative to the bar, whose
    // size hasn't changed, so it stays the same.
    EXPECT_EQ(panel->geometry(), QRect(0, 970, 540, 200));
    EXPECT_EQ(button->geometry(), QRect(430, 10, 100, 50));

    // Scaling the bar about its bottom-centre pivot scales what is inside it.
    RectTransform::Of(*panel).SetScale({0.5f, 0.5f});
    // Half of 540 x 200 about the bottom centre (270, 1170) gives left 135 and top 1070. Inside it
    // a unit is 0.5 x 0.5 = 0.25 pixels, so the button is 50 wide and sits at 270 - 5 - 50 = 215.
    // The bar's size in units stays 1080 x 400, because scale doesn't count towards it.
    EXPECT_EQ(panel->geometry(), QRect(135, 1070, 270, 100));
    EXPECT_EQ(button->geometry(), QRect(215, 5, 50, 25));
    EXPECT_FLOAT_EQ(RectTransform::PixelsPerUnit(button).x, 0.25f);
    EXPECT_EQ(RectTransform::SizeInUnits(panel), (Vec2{1080, 400}));
}

TEST(AnchoredRect, BandsAndInsetsOfTheScreenHelpers) {
    const Vec2 parent{1080, 1920};
    // Top band: 1920 - 96 - 100 = 1724 for the lower edge, and 1080 - 2 x 48 = 984 for the width.
    // The inset takes left, bottom, right and top in that order: 1080 - 10 - 30 = 1040 and 1920 -
    // 20 - 40 = 1860.
    EXPECT_EQ(AnchoredRect::TopBand(96, 100, 48).Resolve(parent), (Rect{48, 1724, 984, 100}));
    EXPECT_EQ(AnchoredRect::BottomBand(120, 144).Resolve(parent), (Rect{0, 120, 1080, 144}));
    EXPECT_EQ(AnchoredRect::Inset(10, 20, 30, 40).Resolve(parent), (Rect{10, 20, 1040, 1860}));
}
