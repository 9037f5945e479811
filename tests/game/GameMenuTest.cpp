#include "GameRig.h"

#include "colour/ColorItem.h"
#include "colour/ColorPaletteItem.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/ui/RoundButton.h"

#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

TEST_F(GameTest, OpensOverThePictureAndPaintsWhereNoPanelIs) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    EXPECT_TRUE(s.Shown(GameMenu::Name));
    EXPECT_FALSE(menu.buttonDone->isEnabled()) << "nothing painted yet";
    s.StrokeAtCentre();
    EXPECT_TRUE(PaintStateManager::Current().CanUndo());
    EXPECT_TRUE(menu.buttonDone->isEnabled());
}
