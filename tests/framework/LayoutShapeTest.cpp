// The window's shape read from the canvas's units, the columns a width holds, and the
// callback that re-arranges a screen only when the shape changes form (or, for a grid,
// on every change of size).

#include "support/UiTestSupport.h"

#include "engine/ui/LayoutShape.h"
#include "engine/ui/LayoutShapeWatch.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"

#include <QCoreApplication>
#include <QWidget>
#include <vector>

using namespace tintora;
using namespace tintora::test;

// The cases sit on both sides of each change of form: 600 x 900 (0.67) is still a phone and 900 x
// 1200 (0.75) a tablet, while the square is a tablet and 1280 x 960 (1.33) landscape.
TEST(LayoutShape, TheWindowsSizeGivesItsForm) {
    const struct {
        int w, h;
        FormFactor form;
    } cases[] = {
        {450, 800, FormFactor::Phone},       {1080, 1920, FormFactor::Phone},
        {720, 1600, FormFactor::Phone},      {600, 900, FormFactor::Phone},
        {900, 1200, FormFactor::Tablet},     {1536, 2048, FormFactor::Tablet},
        {1000, 1000, FormFactor::Tablet},    {1200, 750, FormFactor::Landscape},
        {1920, 1080, FormFactor::Landscape}, {1280, 960, FormFactor::Landscape},
        {3840, 1080, FormFactor::Landscape},
    };
    // Declared before the canvas, so it is destroyed after it.
    DeferredDeleteFlush flush;
    UICanvas canvas;
    for (const auto& c : cases) {
        canvas.resize(c.w, c.h);
        const LayoutShape shape = LayoutShape::Of(&canvas);
        EXPECT_EQ(shape.form, c.form) << c.w << "x" << c.h << " is " << FormFactorName(shape.form);
        // At least 1080 x 1920 units must fit, less one for rounding. At 1920 x 1080 pixels, 1920
        // units of height make 0.5625 pixels a unit, which gives about 3413 units of width.
        EXPECT_GE(shape.units.x, 1079.f) << "the reference stays whole";
        EXPECT_GE(shape.units.y, 1919.f);
    }
}

// Three cells of 420 need 1260 units, too many for 1080 but not for 1440. At 3413 the maximum
// decides, a width too small for one cell still gives one column, and a cell size of 0 gives the
// maximum.
TEST(LayoutShape, ColumnsOfCellsThatFitAWidth) {
    const struct {
        float width, minCell;
        int maxColumns, columns;
    } cases[] = {
        {1080.f, 420.f, 6, 2}, {1440.f, 420.f, 6, 3}, {3413.f, 420.f, 6, 6}, {3413.f, 420.f, 4, 4},
        {300.f, 420.f, 6, 1},  {0.f, 420.f, 6, 1},    {1080.f, 0.f, 3, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LayoutShape::Columns(c.width, c.minCell, 32.f, 40.f, c.maxColumns), c.columns)
            << c.width << " units, cells of " << c.minCell;
}

TEST(LayoutShapeWatch, CallsBackOnAChangeOfFormOrOfSize) {
    DeferredDeleteFlush flush;
    ShownCanvas canvas;
    auto* screen = new QWidget(&canvas);
    RectTransform::Place(*screen, AnchoredRect::Stretch());
    screen->show();
    std::vector<FormFactor> forms;
    std::vector<float> widths;
    LayoutShapeWatch::Follow(*screen, [&](const LayoutShape& s) { forms.push_back(s.form); });
    LayoutShapeWatch::FollowSize(*screen, [&](const LayoutShape& s) { widths.push_back(s.units.x); });
    ASSERT_EQ(forms, std::vector<FormFactor>{FormFactor::Phone}) << "once at once";
    ASSERT_EQ(widths.size(), 1u);
    // 600 x 960 and 1900 x 1080 change the width but not the form, so they add to `widths` only.
    // With the first call that makes five widths and three forms.
    for (const QSize size : {QSize(600, 960), QSize(1920, 1080), QSize(1900, 1080), QSize(540, 960)}) {
        canvas.resize(size);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(forms, (std::vector<FormFactor>{FormFactor::Phone, FormFactor::Landscape, FormFactor::Phone}))
        << "a wider phone is still a phone";
    EXPECT_EQ(widths.size(), 5u) << "every new width";
}
