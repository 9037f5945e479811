/*
 * Exercises the colour-choosing controls: a gradient slider in its lightness, brightness and
 * saturation modes, a hue wheel, and a three-stop bar that reports to the painting screen. Each
 * test builds its control through Make, sets it from code or drags across its PointerArea, then
 * compares fields, generated texture pixels, the handle's place and reported colours with values
 * worked out by hand. Positions on a control are in layout units with the origin at its centre,
 * while the simulated mouse works in widget pixels. Some tests run one frame first, so that start
 * values and sizes are in place before they are read.
 */
#include "ColourRig.h"

#include "colour/ColorGradient1.h"
#include "colour/ColorWheel.h"
#include "colour/GradientGenerator.h"
#include "colour/PointerArea.h"
#include "colour/SwatchFace.h"

#include <cmath>

using namespace tintora;
using namespace tintora::test;

namespace {

// The default tolerance suits colours computed in floats. Colours read back from a texture went
// through 8-bit channels, so those checks pass a wider tolerance, half a step or a whole step of
// 1/255.
void ExpectColor(const Color& actual, const Color& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class PickerTest : public ColourTest {
protected:
    // A picker component on its own object under a plain screen-sized panel.
    template <class T> Ref<T> Make(Vec2 size) {
        // The panel is made on the first call and shared by later ones, so two controls in one
        // test are siblings under the same parent.
        if (!panel) {
            panel = GameObject::Create("Panel");
            auto ui = panel->AddComponent<BaseUI>();
            ui->SetWidget(new QWidget(&canvas), true);
            ui->rectTransform().SetPlacement(AnchoredRect::Stretch());
        }
        // The call depends on T through its argument, so the template keyword is needed for
        // AddComponent<T> to parse.
        auto c = GameObject::Create(TypeNameOf<T>(), panel)->template AddComponent<T>();
        c->rectTransform().SetPlacement(AnchoredRect::Fixed({0.5f, 0.5f}, size));
        return c;
    }

    Ref<GameObject> panel;
};

// Hue is a fraction of a turn, not degrees: 0.25 is 90 degrees and 1 would be red again.
Color HSV(float h, float s, float v) {
    return Color::HSVToRGB(h, s, v);
}

} // namespace

TEST_F(PickerTest, WhiteToBlackRunsWhiteThroughTheColourToBlackWithAlphaOneAtBothEnds) {
    const Color m{0.2f, 0.6f, 0.4f, 0.5f};
    struct Case {
        float p;
        Color expected;
    } cases[] = {
        {0.f, {1.f, 1.f, 1.f, 1.f}},        {0.25f, {0.6f, 0.8f, 0.7f, 0.75f}}, {0.5f, m},
        {0.75f, {0.1f, 0.3f, 0.2f, 0.75f}}, {1.f, {0.f, 0.f, 0.f, 1.f}},        {-1.f, {1.f, 1.f, 1.f, 1.f}},
        {2.f, {0.f, 0.f, 0.f, 1.f}}};
    // The main colour sits at 0.5 and each half is a straight blend. At 0.25, red is (1 + 0.2) / 2
    // = 0.6 and alpha (1 + 0.5) / 2 = 0.75; at 0.75, red is 0.2 / 2 = 0.1. Positions -1 and 2
    // clamp to the ends.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.p);
        ExpectColor(GradientGenerator::WhiteToBlackAt(m, c.p), c.expected);
    }
    // The slider's handle uses the same formula, and the texture samples it end to end.
    auto slider = Make<GradientGenerator>({900.f, 100.f});
    slider->gradientType = GradientType::BlackToWhite;
    slider->SetMainColor(m, false);
    slider->SetProgress(0.f);
    ExpectColor(slider->GetColorByBlackToWhite(), Color::White());
    const auto& tex = *slider->GradientTexture();
    ExpectColor(tex.GetPixel(0, 0), Color::White(), 0.5f / 255.f);
    ExpectColor(tex.GetPixel(tex.Width() - 1, 0), Color::Black(), 0.5f / 255.f);
}

TEST_F(PickerTest, SliderTexturesKeepAFloorOfSaturationAndValue) {
    const Color orange = HSV(0.08f, 1.f, 1.f);
    auto value = Make<GradientGenerator>({900.f, 100.f});
    value->gradientType = GradientType::Brightness;
    // A saturation of 0 would give a plain grey ramp. The texture is expected to use 0.1 instead,
    // so its bright end still hints at the hue.
    value->saturation = 0.f;
    value->SetMainColor(orange, true);
    const auto& vt = *value->GradientTexture();
    ExpectColor(vt.GetPixel(vt.Width() - 1, 0), HSV(0.08f, 0.1f, 1.f), 1.f / 255.f);
    ExpectColor(vt.GetPixel(0, 0), Color::Black(), 1.f / 255.f);
    // The brightness handle shows the main colour itself, whatever its position.
    ExpectColor(value->circleSelectedColor->GetColor(), orange, 1e-5f);

    auto sat = Make<GradientGenerator>({900.f, 100.f});
    sat->gradientType = GradientType::Saturation;
    // This lies below the texture's floor of 0.2 for value. The texture is drawn at 0.2, but the
    // handle must show the true 0.1, because it stands for the colour really chosen.
    sat->brightness = 0.1f;
    sat->SetMainColor(orange, false);
    sat->SetProgress(1.f);
    const auto& st = *sat->GradientTexture();
    ExpectColor(st.GetPixel(st.Width() - 1, 0), HSV(0.08f, 1.f, 0.2f), 1.f / 255.f);
    ExpectColor(sat->circleSelectedColor->GetColor(), HSV(0.08f, 1.f, 0.1f), 1e-5f);
}

TEST_F(PickerTest, ResettingTheLightnessSliderCentresItsHandleOnTheColour) {
    auto slider = Make<GradientGenerator>({900.f, 100.f});
    slider->gradientType = GradientType::BlackToWhite;
    // Moves the handle off centre first, so the reset below has something to undo.
    slider->SetProgress(0.9f);
    const Color c{0.3f, 0.5f, 0.9f, 1.f};
    slider->SetMainColor(c, true);
    EXPECT_FLOAT_EQ(slider->normalizedPosition, 0.5f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*slider->circleTransform).anchoredPosition().x, 0.f);
    // Exact equality holds because the middle of the lightness gradient is the main colour itself.
    EXPECT_EQ(slider->circleSelectedColor->GetColor(), c);
}

TEST_F(PickerTest, DraggingKeepsTheHandleInsideTheMarginAndATapDoesNotMoveIt) {
    auto slider = Make<GradientGenerator>({900.f, 100.f});
    Frames(1);
    std::vector<float> reported;
    // Subscribed before SetProgress, so the empty list checked after the click also shows that
    // setting progress from code reports nothing.
    slider->OnProgressChanged.Subscribe([&](float p) { reported.push_back(p); });
    slider->SetProgress(0.5f);
    // The width divides the margin in the checks below, so a zero width has to end the test here.
    ASSERT_GT(slider->gradientWidth, 0.f);
    const float w = slider->gradientWidth;

    auto& area = static_cast<PointerArea&>(slider->Widget());
    const int y = area.height() / 2;
    QTest::mouseClick(&area, Qt::LeftButton, Qt::NoModifier, QPoint(area.width() - 2, y));
    EXPECT_TRUE(reported.empty());
    EXPECT_FLOAT_EQ(slider->normalizedPosition, 0.5f);

    // The pointer ends far past the right edge, but the handle stops 10 units short of it. With a
    // width of 900 that is progress 1 - 10/900, about 0.989, and x = 450 - 10 = 440 from the
    // centre.
    Drag(area, {area.width() / 2, y}, {area.width() + 200, y});
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back(), 1.f - 10.f / w, 1e-4f);
    EXPECT_NEAR(RectTransform::Of(*slider->circleTransform).anchoredPosition().x, w / 2.f - 10.f, 1e-3f);
    Drag(area, {area.width() / 2, y}, {-300, y});
    EXPECT_NEAR(reported.back(), 10.f / w, 1e-4f);
}

TEST_F(PickerTest, WheelChoosesTheHueOfTheDirectionAQuarterTurnBeforeTheOneAsked) {
    auto wheel = Make<ColorWheel>({600.f, 600.f});
    std::vector<Color> reported;
    wheel->OnColorChanged.Subscribe([&](Color c) { reported.push_back(c); });

    // The hue is the argument less a quarter turn: 0.25 gives 0, red, with the dot straight to the
    // right of the centre.
    wheel->SetColor(0.25f);
    EXPECT_NEAR(wheel->hue, 0.f, 1e-5f);
    const Vec2 at = RectTransform::Of(*wheel->dot).anchoredPosition();
    EXPECT_NEAR(at.x, 256.f, 1e-3f);
    EXPECT_NEAR(at.y, 0.f, 1e-3f);
    // An assertion rather than an expectation, since back() on an empty vector is undefined.
    ASSERT_EQ(reported.size(), 1u);
    ExpectColor(reported.back(), Color::Red());

    // 0 less a quarter turn is negative and wraps round to 0.75.
    wheel->SetColor(0.f);
    EXPECT_NEAR(wheel->hue, 0.75f, 1e-5f);
    ExpectColor(wheel->mainColor, HSV(0.75f, 1.f, 1.f));

    // The centre chooses red; a point beyond the wheel's radius is ignored.
    wheel->SelectAt({0.f, 0.f});
    EXPECT_NEAR(wheel->hue, 0.f, 1e-6f);
    // Leaves the hue at 0.25. Had the point at x = 301 been accepted, it would have chosen hue 0,
    // so a wrong acceptance shows.
    wheel->SetColor(0.5f);
    const float before = wheel->hue;
    const size_t count = reported.size();
    wheel->SelectAt({301.f, 0.f});
    EXPECT_EQ(wheel->hue, before);
    EXPECT_EQ(reported.size(), count);
}

TEST_F(PickerTest, WheelTextureIsOpaqueUpToTheRimAndClearBeyondIt) {
    auto wheel = Make<ColorWheel>({600.f, 600.f});
    wheel->GenColorWheelTexture();
    // The pixel coordinates below only make sense for a 600-pixel wheel with its centre at (300,
    // 300).
    ASSERT_EQ(wheel->size, 600);
    const auto& tex = *wheel->WheelTexture();
    // (300, 0): straight below the centre, exactly on the rim; (299, 0) lies just outside.
    const Color rim = tex.GetPixel(300, 0);
    EXPECT_EQ(tex.GetPixel32(300, 0).a, 255);
    ExpectColor(rim, HSV(0.75f, 1.f, 1.f), 1.f / 255.f);
    EXPECT_EQ(tex.GetPixel32(299, 0).a, 0);
    EXPECT_EQ(tex.GetPixel32(0, 0).a, 0);
    // Hue runs counter-clockwise from +x: right of the centre is red, above it hue 0.25.
    ExpectColor(tex.GetPixel(599, 300), Color::Red(), 1.f / 255.f);
    // Saturation grows with distance from the centre: row 599 is 299 pixels above it, out of a
    // radius of 300.
    ExpectColor(tex.GetPixel(300, 599), HSV(0.25f, 299.f / 300.f, 1.f), 1.f / 255.f);
}

TEST_F(PickerTest, WheelStartsDownLeftAndFollowsThePointerHeldOnIt) {
    auto wheel = Make<ColorWheel>({600.f, 600.f});
    Frames(1);
    // 0.625 of a turn is 225 degrees counter-clockwise from the right, which points down and left.
    EXPECT_NEAR(wheel->hue, 0.625f, 1e-4f);
    auto& area = static_cast<PointerArea&>(wheel->Widget());
    // Half a pixel per unit: drag towards the top of the wheel (hue 0.25), then off to the
    // right beyond the rim (ignored while still held).
    Drag(area, {area.width() / 2, area.height() / 2}, {area.width() / 2, 20});
    EXPECT_NEAR(wheel->hue, 0.25f, 0.01f);
    // A stop inside the rim on the way would choose another hue, so the pointer has to leave the
    // wheel without one.
    Drag(area, {area.width() / 2, 20}, {area.width() + 100, area.height() / 2}, 1);
    EXPECT_NEAR(wheel->hue, 0.25f, 0.01f);
}

TEST_F(PickerTest, ThreeStopBarReportsTheColourUnderItsHandleToThePaintingScreen) {
    OpenHost();
    // Set before the bar exists, because the bar takes its middle stop from the current colour
    // when it starts.
    GameData::I().SetCurrentColor({0.2f, 0.4f, 0.8f, 1.f});
    auto bar = Make<ColorGradient1>({900.f, 100.f});
    bar->maskTexture = Texture2D::Create(8, 2, TextureFormat::Alpha8);
    bar->maskTexture->Fill(Color32(0, 0, 0, 200));
    Frames(1);
    ExpectColor(bar->middleColor, {0.2f, 0.4f, 0.8f, 1.f});
    ExpectColor(bar->ColorAt(0.f), Color::Black());
    ExpectColor(bar->ColorAt(0.5f), {0.2f, 0.4f, 0.8f, 1.f});
    // Halfway from the middle stop to white: (0.2 + 1) / 2 = 0.6, and likewise 0.7 and 0.9. This
    // bar runs from black to white, the reverse of WhiteToBlackAt.
    ExpectColor(bar->ColorAt(0.75f), {0.6f, 0.7f, 0.9f, 1.f});
    // Bar pixels take r, g, b from the stops and alpha from the mask.
    EXPECT_EQ(bar->BarTexture()->Width(), 8);
    EXPECT_EQ(bar->BarTexture()->GetPixel32(7, 1), Color32(255, 255, 255, 200));

    auto& area = static_cast<PointerArea&>(bar->Widget());
    Drag(area, {area.width() / 2, area.height() / 2}, {area.width() + 50, area.height() / 2});
    ASSERT_FALSE(host->calls.empty());
    EXPECT_EQ(host->calls.back(), "color");
    EXPECT_GT(host->lastColor.r, 0.95f);
    // The handle must show exactly the colour that the screen received, so no tolerance is given.
    EXPECT_EQ(bar->circleSelectedColor->GetColor(), host->lastColor);
}
