/*
 * Tests the palette editor from its wheel and sliders to the saved palette. The wheel sets the hue
 * and the two sliders value and saturation; the chosen slot of a working copy follows the composed
 * colour, and only Save writes the copy and the name to the real palette. The composed colour
 * survives from one opening to the next, the chosen slot does not. Tests open the host first,
 * because its colour page holds the rows that Save refreshes.
 */
#include "ColourRig.h"

#include "base/GameHelper.h"
#include "colour/ColorPageItem.h"
#include "colour/ColorSubPage.h"
#include "colour/ColorWheel.h"
#include "colour/GradientGenerator.h"
#include "colour/NewPaletteColorItem.h"
#include "colour/SwatchFace.h"
#include "engine/ui/RoundButton.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"

using namespace tintora;
using namespace tintora::test;

namespace {

// Compares channel by channel, alpha included, since colours converted from hue, saturation and
// value are rarely equal to the last bit.
void ExpectColor(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class PaletteEditorTest : public ColourTest {
protected:
    std::shared_ptr<ColorPack> StoreCustom() {
        auto pack = std::make_shared<ColorPack>();
        // A fresh id makes this a new palette in the record rather than a replacement of a stored
        // one.
        pack->packId = GameData::I().GetNewPackId();
        pack->name = "Garden";
        pack->InitEmptyWhite();
        GameData::I().SavePack(pack);
        return pack;
    }

    // The editor on `pack`, after its first frame.
    NewPalettePopup& Open(const std::shared_ptr<ColorPack>& pack) {
        UIManager::Show(NewPalettePopup::Name, {pack});
        Frames(1);
        // Editor() finds the popup only while it is shown, so it is looked up after Show.
        return *Editor();
    }
};

} // namespace

TEST_F(PaletteEditorTest, StartsOnTheWheelsFirstHueAtFullSaturationAndValue) {
    OpenHost();
    auto& editor = Open(StoreCustom());
    EXPECT_NEAR(editor.h, 0.625f, 1e-4f);
    EXPECT_FLOAT_EQ(editor.s, 1.f);
    EXPECT_FLOAT_EQ(editor.v, 1.f);
    // Hue 0.625 × 6 = 3.75 lies between cyan and blue: blue is full, red is 0 and green is 1 -
    // 0.75 = 0.25.
    ExpectColor(editor.ComposedColor(), {0.f, 0.25f, 1.f, 1.f}, 1e-4f);
    ExpectColor(editor.colorWheel->imgColorPreview->GetColor(), {0.f, 0.25f, 1.f, 1.f}, 1e-4f);
    EXPECT_EQ(editor.gradient1->gradientType, GradientType::Brightness);
    EXPECT_EQ(editor.gradient2->gradientType, GradientType::Saturation);
    EXPECT_FLOAT_EQ(editor.gradient1->normalizedPosition, 1.f);
    for (const auto& item : editor.items)
        EXPECT_FALSE(item->IsSelected());
}

TEST_F(PaletteEditorTest, RenameThenCloseKeepsTheNameAndRenameThenSaveRenamesTheRow) {
    auto pack = StoreCustom();
    OpenHost();
    auto& editor = Open(pack);
    EXPECT_EQ(editor.textPatternName->text(), QStringLiteral("Garden"));
    editor.textPatternName->setText(QStringLiteral("Meadow"));
    editor.buttonClose->click();
    EXPECT_EQ(pack->name, "Garden");
    EXPECT_FALSE(UIManager::IsSpecificUIShown(NewPalettePopup::Name));

    auto& again = Open(pack);
    // The field is filled from the palette again, so the text dropped by Close does not come back.
    EXPECT_EQ(again.textPatternName->text(), QStringLiteral("Garden"));
    again.textPatternName->setText(QStringLiteral("Meadow"));
    again.buttonSave->click();
    EXPECT_EQ(pack->name, "Meadow");
    // Saved again, not added again: the row is refreshed in place.
    EXPECT_EQ(GameData::I().GetCustomPacks().size(), 1u);
    auto& custom = *host->page->pages[ColorPage::CustomTab];
    ASSERT_EQ(custom.items.size(), 2u);
    EXPECT_EQ(custom.items[1]->textName->Text(), QStringLiteral("Meadow"));
}

TEST_F(PaletteEditorTest, AChosenSlotTakesTheComposedColourAndFollowsItUntilSave) {
    auto pack = StoreCustom();
    OpenHost();
    auto& editor = Open(pack);
    NewPaletteColorItem& slot = *editor.items[3];
    slot.click();
    EXPECT_TRUE(slot.IsSelected());
    EXPECT_EQ(editor.currentItem, &slot);
    // Choosing a slot colours it at once, without a move of the wheel or a slider.
    ExpectColor(editor.copyOfPack->colors[3]->color,
                GameHelper::GetRGBColor(editor.colorWheel->mainColor, 1.f, 1.f));
    // The palette itself waits for Save.
    EXPECT_EQ(pack->colors[3]->color, Color::White());

    // Halving the value turns (0, 0.25, 1) into (0, 0.125, 0.5), in the working copy and on the
    // slot's picture.
    editor.OnValueChanged(0.5f);
    ExpectColor(editor.copyOfPack->colors[3]->color, Color::HSVToRGB(0.625f, 1.f, 0.5f), 1e-4f);
    ExpectColor(slot.img->GetColor(), editor.copyOfPack->colors[3]->color);
    // The saturation slider is redrawn at the new value.
    EXPECT_FLOAT_EQ(editor.gradient2->brightness, 0.5f);

    // Slot 3 stops following but keeps its colour, and slot 7 takes the composed colour as it
    // stands, so both are saved alike.
    editor.items[7]->click();
    EXPECT_FALSE(slot.IsSelected());
    editor.buttonSave->click();
    ExpectColor(pack->colors[3]->color, Color::HSVToRGB(0.625f, 1.f, 0.5f), 1e-4f);
    ExpectColor(pack->colors[7]->color, Color::HSVToRGB(0.625f, 1.f, 0.5f), 1e-4f);
    // A slot that was never chosen is saved unchanged.
    EXPECT_EQ(pack->colors[0]->color, Color::White());
}

// White has no hue, so at saturation 0 the composed hue falls to 0, which is red once saturation
// returns. The gradients take their hue from the wheel and keep it.
TEST_F(PaletteEditorTest, SaturationToZeroAndBackTurnsTheComposedHueRedButNotTheGradients) {
    OpenHost();
    auto& editor = Open(StoreCustom());
    const Color wheelHue = editor.colorWheel->mainColor;
    editor.OnSaturationChanged(0.f);
    EXPECT_FLOAT_EQ(editor.h, 0.f);
    ExpectColor(editor.ComposedColor(), Color::White());
    editor.OnSaturationChanged(1.f);
    ExpectColor(editor.ComposedColor(), Color::Red());
    ExpectColor(editor.gradient1->middleColor, wheelHue);
    ExpectColor(editor.gradient2->middleColor, wheelHue);
    // The value gradient still runs in the wheel's hue.
    const auto& t = *editor.gradient1->GradientTexture();
    // The last pixel is the full-value end of the gradient. The tolerance is one step of an 8-bit
    // channel.
    ExpectColor(t.GetPixel(t.Width() - 1, 0), wheelHue, 1.f / 255.f);
    // Using the wheel again brings the hue back.
    editor.colorWheel->SetColor(0.5f);
    EXPECT_NEAR(editor.h, 0.25f, 1e-4f);
}

TEST_F(PaletteEditorTest, KeepsHueValueAndSaturationAcrossOpeningsButNoChosenSlot) {
    OpenHost();
    auto& editor = Open(StoreCustom());
    editor.colorWheel->SetColor(0.5f);
    editor.OnValueChanged(0.4f);
    editor.items[2]->click();
    editor.buttonClose->click();

    // This palette was never stored; the editor works on whatever palette it is handed.
    auto other = std::make_shared<ColorPack>();
    other->packId = "9";
    other->InitEmpty();
    auto& again = Open(other);
    EXPECT_NEAR(again.h, 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(again.v, 0.4f);
    // A slot chosen in the last palette must not stay chosen, or the next slider move would
    // recolour a slot of this one.
    EXPECT_EQ(again.currentItem, nullptr);
    EXPECT_FALSE(again.items[2]->IsSelected());
    EXPECT_EQ(again.items[2]->img->GetColor(), Color::White());
    // An opening without a palette changes nothing.
    UIManager::Hide(NewPalettePopup::Name);
    UIManager::Show(NewPalettePopup::Name);
    // The editor still holds the palette of the opening before.
    EXPECT_EQ(Editor()->pack, other);
}
