/*
 * Plays the brush controls of the game menu as a user would, through the row, the brush page, the
 * compact bar and the sliders, and compares them with the current brush and the saved list. Two
 * orders run through the checks. UsedTypes gives the brushes from oldest to newest and decides
 * which one leaves when another joins, while the buttons on screen stay in brush type order. A
 * Session opened again on the same data folder acts as a restart. The last test needs no session
 * and checks the slider arithmetic alone.
 */
#include "GameRig.h"

#include "colour/SwatchFace.h"
#include "engine/ui/FillImage.h"
#include "painting/BrushAdjustments.h"
#include "painting/BrushManager.h"
#include "screens/brushes/BrushAdjustControl.h"
#include "screens/brushes/BrushItem.h"
#include "screens/brushes/BrushPage.h"
#include "screens/brushes/BrushPageItem.h"
#include "screens/brushes/BrushPanel.h"
#include "screens/brushes/LessToolPanel.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

using Types = std::vector<BrushType>;
constexpr BrushType E = BrushType::Eraser, B = BrushType::Bucket, Br = BrushType::Brush,
                    P = BrushType::Pencil, S = BrushType::Spray, M = BrushType::Marker;

// The row as the user sees it: the visible buttons, in brush type order.
Types Visible(const BrushPanel& row) {
    // The items are indexed by brush type, so walking them gives screen order, not the order of
    // joining. An empty slot is skipped, and isHidden looks at the button's own state even if a
    // parent is not shown.
    Types shown;
    for (const auto& item : row.items) {
        if (item && !item->isHidden())
            shown.push_back(item->type);
    }
    return shown;
}

// Chooses `type` on the brush page, as a tap on its cell.
void Choose(GameMenu& menu, BrushType type) {
    menu.buttonMoreBrush->click();
    for (const auto& cell : menu.brushPage->items) {
        if (cell->type == type) {
            cell->click();
            // Leaves before the FAIL below, which is reached only when no cell has the type. FAIL
            // ends this helper, not the calling test.
            return;
        }
    }
    FAIL() << "no cell for brush " << static_cast<int>(type);
}

void ExpectCurrent(const BrushPanel& row, BrushType type) {
    ASSERT_TRUE(row.currentBrushItem);
    EXPECT_EQ(row.currentBrushItem->type, type);
    EXPECT_EQ(BrushManager::CurrentBrushType(), type);
    // Compares every button, not just the current one, so a second button left marked is caught as
    // well.
    for (const auto& item : row.items)
        EXPECT_EQ(item->IsUsed(), item->type == type) << static_cast<int>(item->type);
}

TEST_F(GameTest, BrushRowAfterPageChoicesAndANewPicture) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    const BrushPanel& row = *menu.brushPanel;
    EXPECT_EQ(row.UsedTypes(), (Types{E, B, Br, P})) << "a new install";
    ExpectCurrent(row, Br);

    Choose(menu, S);
    EXPECT_EQ(row.UsedTypes(), (Types{B, Br, P, S})) << "the oldest, Eraser, leaves";
    EXPECT_EQ(Visible(row), (Types{B, Br, P, S}));
    EXPECT_EQ(GameData::I().GetBrushShowingList(), (Types{B, Br, P, S}));
    ExpectCurrent(row, S);
    EXPECT_FALSE(menu.brushPage->IsActiveAndEnabled()) << "a choice closes the page";

    Choose(menu, P);
    EXPECT_EQ(GameData::I().GetBrushShowingList(), (Types{B, Br, P, S})) << "a brush already shown stays put";
    ExpectCurrent(row, P);

    // From B, Br, P, S: adding Eraser drops Bucket, adding Marker drops Brush, and Pencil is
    // already there, which leaves P, S, E, M.
    Choose(menu, E);
    Choose(menu, M);
    Choose(menu, P); // makes Pencil current without moving it
    ASSERT_EQ(row.UsedTypes(), (Types{P, S, E, M}));
    // A new picture starts with Brush, which had left the row. Adding it pushes out Pencil, the
    // oldest, although Pencil was the current brush. The row reference is read again, so the menu
    // must outlive this call.
    s.Open(RingPicture("other"));
    EXPECT_EQ(row.UsedTypes(), (Types{S, E, M, Br})) << "Brush comes back, the oldest leaves";
    EXPECT_EQ(Visible(row), (Types{E, Br, S, M}));
    ExpectCurrent(row, Br);
}

TEST_F(GameTest, BrushRowComesBackInBrushTypeOrderAfterARestart) {
    {
        // The inner scope ends the first session before the second opens on the same folder.
        Session s(data.Path());
        // Saved out of type order on purpose. It comes back sorted, so Eraser becomes the oldest
        // in place of Pencil, and the Marker added below removes Eraser.
        GameData::I().SetBrushShowingList({P, S, E, Br});
        SaveManager::I().Save();
    }
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    const BrushPanel& row = *menu.brushPanel;
    EXPECT_EQ(row.UsedTypes(), (Types{E, Br, P, S}));
    ExpectCurrent(row, Br);
    Choose(menu, M);
    EXPECT_EQ(row.UsedTypes(), (Types{Br, P, S, M})) << "the next addition removes Eraser";
}

TEST_F(GameTest, BrushPageMarksTheCurrentBrushWheneverItOpens) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    // Collects all the marked cells, so comparing with a single type also fails if an old mark
    // stays on.
    auto marked = [&] {
        Types on;
        for (const auto& cell : menu.brushPage->items) {
            if (cell->IsSelected())
                on.push_back(cell->type);
        }
        return on;
    };
    menu.buttonMoreBrush->click();
    EXPECT_EQ(marked(), Types{Br});
    menu.brushPage->buttonClose->click();
    EXPECT_FALSE(menu.brushPage->IsActiveAndEnabled());
    // Tapped while the page is closed, so the page has to pick up the new brush when it opens
    // again.
    menu.brushPanel->items[static_cast<size_t>(B)]->click(); // a tap in the row
    menu.buttonMoreBrush->click();
    EXPECT_EQ(marked(), Types{B});
}

TEST_F(GameTest, CompactBarFollowsTheBrushAndColourAndOpensTheBrushPage) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    LessToolPanel& bar = *menu.lessToolPanel;
    menu.brushPanel->items[static_cast<size_t>(P)]->click();
    EXPECT_EQ(bar.imgBrushIcon->GetSprite().Get(),
              menu.brushPanel->items[static_cast<size_t>(P)]->Config()->icon.Get());
    // Returns the swatch it tapped, so the bar is compared with that swatch's own colour instead
    // of a fixed value.
    const ColorItem& swatch = s.TapSwatch(1);
    EXPECT_EQ(bar.rawImageColor->GetColor(), swatch.Config()->color);
    bar.buttonBrush->click();
    EXPECT_TRUE(menu.brushPage->IsActiveAndEnabled());
}

} // namespace

// The size and opacity sliders follow the current brush, change its tool at once, keep each
// brush's own values, and a brush without a control shows that slider disabled.
TEST_F(GameTest, BrushRowSizeAndOpacitySliders) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    BrushPanel& row = *menu.brushPanel;
    ASSERT_TRUE(row.adjust);
    QSlider* size = row.adjust->SizeSlider();
    QSlider* opacity = row.adjust->OpacitySlider();
    EXPECT_FALSE(size->accessibleName().isEmpty());
    EXPECT_FALSE(opacity->accessibleName().isEmpty());
    EXPECT_TRUE(size->isVisible());

    ExpectCurrent(row, Br);
    // Held across the slider moves: the checks read this same pen to see that the tool changes at
    // once, with no new choice of brush.
    const auto pen = BrushManager::CurrentBrushInfo()->pen;
    // Copied before the sliders move, because they change the pen. The expected values are these
    // authored ones times a factor.
    const float radius = pen->radius, strength = pen->opacity;
    // Size is a factor with 1 as authored, which sits between the slider's ends; authored opacity
    // is the top position.
    EXPECT_EQ(size->value(), BrushAdjustControl::SizeToPosition(1.f)) << "the authored size";
    EXPECT_EQ(opacity->value(), BrushAdjustControl::Steps) << "the authored opacity";
    size->setValue(BrushAdjustControl::Steps);
    opacity->setValue(0);
    EXPECT_NEAR(pen->radius, radius * BrushAdjustments::MaxSize, radius * 1e-4f);
    EXPECT_NEAR(pen->opacity, strength * BrushAdjustments::MinOpacity, 1e-5f);

    // Brush was just left at the largest size, so a slider back at 1 shows that the values are
    // kept per brush.
    Choose(menu, P);
    EXPECT_EQ(size->value(), BrushAdjustControl::SizeToPosition(1.f)) << "Pencil keeps its own size";
    Choose(menu, Br);
    EXPECT_EQ(size->value(), BrushAdjustControl::Steps);
    EXPECT_EQ(opacity->value(), 0);

    // Bucket has neither control, Eraser only size. Going from one to the other also shows that a
    // disabled slider is enabled again.
    Choose(menu, B);
    EXPECT_FALSE(size->isEnabled());
    EXPECT_FALSE(opacity->isEnabled());
    Choose(menu, E);
    EXPECT_TRUE(size->isEnabled());
    EXPECT_FALSE(opacity->isEnabled());
}

TEST(BrushAdjustControl, SliderPositionsMapBothWays) {
    // Each position must survive the trip to a value and back, both ends included. Cutting off
    // instead of rounding could come back one step low.
    for (int p : {0, 1, 37, 56, 99, 100}) {
        EXPECT_EQ(BrushAdjustControl::SizeToPosition(BrushAdjustControl::PositionToSize(p)), p);
        EXPECT_EQ(BrushAdjustControl::OpacityToPosition(BrushAdjustControl::PositionToOpacity(p)), p);
    }
    EXPECT_FLOAT_EQ(BrushAdjustControl::PositionToSize(0), BrushAdjustments::MinSize);
    EXPECT_FLOAT_EQ(BrushAdjustControl::PositionToSize(100), BrushAdjustments::MaxSize);
    // Size 1 need not fall exactly on a whole slider step, hence the tolerance.
    EXPECT_NEAR(BrushAdjustControl::PositionToSize(BrushAdjustControl::SizeToPosition(1.f)), 1.f, 0.02f);
}
