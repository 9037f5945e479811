/*
 * Checks the palette strip of the painting screen: a row of pages, with recent colours on page 0
 * and the palettes after it. OpenHost sets up the screen, and the tests then jump, drag or tap and
 * read back the current page, the container's offset, the saved selection and the calls the host
 * recorded. The container stands at minus the page index times the page width, so page 3 at width
 * 1000 means -3000. Page changes are followed through ColorEvents, and selections go through the
 * GameData singleton.
 */
#include "ColourRig.h"

#include "colour/ColorPaletteItem.h"
#include "engine/ui/PageView.h"
#include "engine/ui/TextLabel.h"

using namespace tintora;
using namespace tintora::test;

namespace {

class StripTest : public ColourTest {
protected:
    ColorPaletteListView& Strip() { return *host->strip; }
    float Width() { return static_cast<float>(Strip().width); }
    float ContainerX() { return Strip().View().ContainerX(); }

    // A drag of the strip by `dx` layout units in `steps` equal steps, released; the snap runs
    // to its end.
    void DragBy(float dx, int steps = 10) {
        float x = 500.f;
        Strip().OnBeginDrag(x);
        for (int i = 0; i < steps; ++i) {
            x += dx / static_cast<float>(steps);
            Strip().OnDrag(x);
        }
        // The release passes on the movement of the last step alone, which is what tells a flick
        // from a slow drag.
        Strip().OnEndDrag(dx / static_cast<float>(steps));
        Frames(30);
    }
};

} // namespace

TEST_F(StripTest, NewInstallShowsTheFirstPlainPaletteAfterTenWhiteRecentColours) {
    OpenHost();
    std::vector<int> reached;
    // Subscribed after the host has opened, so the list holds only the jump made further down.
    ColorEvents::OnScrollColorChanged().Subscribe([&](int i) { reached.push_back(i); });
    EXPECT_EQ(Strip().currentIndex, 1);
    ASSERT_EQ(Strip().PageCount(), 1 + static_cast<int>(Palettes().colorPacks.size()));
    EXPECT_FLOAT_EQ(ContainerX(), -Width());
    EXPECT_EQ(Strip().width, 1000); // layout units

    const auto& recent = *Strip().pages[0];
    EXPECT_EQ(recent.colorPack(), GameData::I().GetRecentPack());
    for (const auto& item : recent.colorItems)
        EXPECT_EQ(item->color, Color::White());
    EXPECT_EQ(Strip().pages[1]->colorPack(), Palettes().colorPacks[0]);
    EXPECT_EQ(Strip().pages[1]->colorItems[3]->Config(), Palettes().colorPacks[0]->colors[3]);
    // The more-colour button shows the page the strip opened on.
    EXPECT_EQ(host->more->textCurrentPackName->Text().toStdString(), Palettes().colorPacks[0]->name);

    // An index past the end is clamped to the last page, and the event carries the clamped index,
    // not 99.
    Strip().JumpToIndex(99);
    EXPECT_EQ(Strip().currentIndex, Strip().PageCount() - 1);
    EXPECT_EQ(reached, std::vector<int>{Strip().PageCount() - 1});
}

// One rule covers the slow drags: within 20 % of the nearest page the strip settles there,
// otherwise it goes to the neighbour on the side where it stands. Dragged by -0.6 from page 1, it
// is 40 % short of page 2, on page 1's side, so it returns to 1. At -0.9 it is only 10 % short and
// settles on 2. Ten steps keep even that drag at 9 % a step, below the 10 % of a flick.
TEST_F(StripTest, ReleaseSettlesByHowFarTheStripStandsFromTheNearestPage) {
    OpenHost();
    struct Case {
        float fraction; // of a page, negative = dragged to the left
        int steps;
        int expected;
    } cases[] = {
        {-0.3f, 10, 2},  // 20..50 % away: on to the next page
        {-0.6f, 10, 1},  // 50..80 %: back to the start page
        {-0.9f, 10, 2},  // beyond 80 %: settles on the next page
        {-0.15f, 10, 1}, // under 20 %: stays
        {0.3f, 10, 0},   // to the right: the previous page
        {-0.15f, 1, 2},  // the same distance as a flick: its last step moved over 10 %
        {0.15f, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fraction);
        // Jumps before subscribing, since a jump may report a page itself and the case expects
        // only the report of the release.
        Strip().JumpToIndex(1);
        std::vector<int> reached;
        auto token = ColorEvents::OnScrollColorChanged().Subscribe([&](int i) { reached.push_back(i); });
        DragBy(c.fraction * Width(), c.steps);
        // The handler refers to this iteration's vector, so it must be gone before the vector is
        // destroyed.
        ColorEvents::OnScrollColorChanged().Unsubscribe(token);
        EXPECT_EQ(Strip().currentIndex, c.expected);
        EXPECT_FLOAT_EQ(ContainerX(), -static_cast<float>(c.expected) * Width());
        // Exactly one report per release, even when the strip falls back to the page it started
        // from.
        EXPECT_EQ(reached, std::vector<int>{c.expected});
    }
}

TEST_F(StripTest, DragsBeyondTheEndsSettleOnTheEndPages) {
    OpenHost();
    const int last = Strip().PageCount() - 1;
    Strip().JumpToIndex(last);
    // Steps of a quarter page also count as flicks to the left, yet there is no page after the
    // last to go to.
    DragBy(-2.5f * Width());
    EXPECT_EQ(Strip().currentIndex, last);
    EXPECT_FLOAT_EQ(ContainerX(), -static_cast<float>(last) * Width());

    Strip().JumpToIndex(0);
    // 40 % to the right would turn to the previous page anywhere else; page 0 has none, so the
    // strip returns to offset 0.
    DragBy(0.4f * Width());
    EXPECT_EQ(Strip().currentIndex, 0);
    EXPECT_FLOAT_EQ(ContainerX(), 0.f);
}

TEST_F(StripTest, APointerDragOnASwatchTurnsThePageWithoutChoosingTheSwatch) {
    OpenHost();
    auto& view = Strip().View();
    QWidget* swatch = Strip().pages[1]->colorItems[5];
    // The mouse events go to the view, so the swatch's centre is converted to the view's
    // coordinates.
    const QPoint start = swatch->mapTo(&view, swatch->rect().center());
    // A drag of 35 % falls in the band that turns to the next page.
    Drag(view, start, start - QPoint(static_cast<int>(view.width() * 0.35), 0), 8);
    Frames(30);
    EXPECT_EQ(Strip().currentIndex, 2);
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(StripTest, LooksUpPalettesByIdWithTheRecentPageAsFallback) {
    OpenHost();
    const auto& second = Palettes().colorPacks[1];
    // The second palette is on page 2, because the recent colours take page 0.
    EXPECT_EQ(Strip().GetCurrentColorPackId(second->packId), 2);
    EXPECT_EQ(Strip().GetCurrentColorPack(second->packId), second);
    // The two lookups differ for an unknown id: the index falls back to the recent page, while the
    // palette itself comes back null.
    EXPECT_EQ(Strip().GetCurrentColorPackId("no such palette"), 0);
    EXPECT_EQ(Strip().GetCurrentColorPack("no such palette"), nullptr);
    EXPECT_EQ(Strip().GetColorPackSelectedIndex(ColorPackType::Gradient), 1);
    Strip().SetColorPackSelectedIndex(ColorPackType::Gradient, 3);
    EXPECT_EQ(Strip().GetColorPackSelectedIndex(ColorPackType::Gradient), 3);
}

TEST_F(StripTest, RecentPageShowsANewColourInSlotZeroWithoutARebuild) {
    OpenHost();
    ColorPaletteItem* recentPage = Strip().pages[0];
    auto red = std::make_shared<ColorConfig>();
    red->color = Color::Red();
    GameData::I().AddToRecentPack(red);
    // The same page object shows that the colour was updated in place, so pointers to it remain
    // usable.
    EXPECT_EQ(Strip().pages[0], recentPage);
    EXPECT_EQ(recentPage->colorItems[0]->Config(), red);
    // The drawn image is checked as well as the config, since a new config alone would not prove
    // that the swatch was repainted.
    EXPECT_EQ(recentPage->colorItems[0]->image->GetColor(), Color::Red());
    EXPECT_EQ(recentPage->colorItems[1]->color, Color::White());
}

TEST_F(StripTest, TappingASwatchSavesTheSelectionAndMarksOnlyThatSwatch) {
    OpenHost();
    // Show the plain palettes: the page of the second plain palette holds slot 4 too.
    ColorItem* chosen = Strip().pages[1]->colorItems[4];
    QTest::mouseClick(chosen, Qt::LeftButton);
    EXPECT_EQ(host->calls, std::vector<std::string>{"select:strip"});
    EXPECT_EQ(host->lastSelected, Palettes().colorPacks[0]->colors[4]);
    const GameData& data = GameData::I();
    EXPECT_EQ(data.CurrentColorPackId(), Palettes().colorPacks[0]->packId);
    EXPECT_EQ(data.CurrentColorPackIdName(), Palettes().colorPacks[0]->name);
    EXPECT_EQ(data.IndexOnColorPack(), 4);
    EXPECT_EQ(data.CurrentPackType(), ColorPackType::Plain);
    // Counts markers over all pages, because the same slot number exists in other palettes. A
    // match by slot alone, without the palette id, would mark several.
    int marked = 0;
    for (const auto& page : Strip().pages) {
        for (const auto& item : page->colorItems)
            marked += item->IsSelected() ? 1 : 0;
    }
    EXPECT_EQ(marked, 1);
    EXPECT_TRUE(chosen->IsSelected());
    EXPECT_FALSE(Strip().pages[2]->colorItems[4]->IsSelected());

    // A rebuild shows the saved selection's marker at once.
    Strip().Initialize(Palettes().colorPacks[0]);
    // The swatch is looked up afresh, as chosen points into the pages from before the rebuild.
    EXPECT_TRUE(Strip().pages[1]->colorItems[4]->IsSelected());
}

TEST_F(StripTest, ResizedWindowKeepsThePageShownAtTheNewWidth) {
    OpenHost();
    Strip().JumpToIndex(3);
    canvas.resize(1080, 1920);
    // Lets Qt deliver the resize and layout events before the sizes are read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Strip().width, 1000);
    EXPECT_FLOAT_EQ(ContainerX(), -3000.f);
    // The page width stays 1000 layout units whatever the window. At a canvas 1080 pixels wide,
    // one unit is one pixel, so the widget measures 1000 as well.
    EXPECT_EQ(Strip().pages[3]->width(), 1000);
}
