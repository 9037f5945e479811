/*
 * Tests the colour and tool buttons and their builders without a painting screen, on one row
 * object that fills the canvas. A press makes a button the current one of its kind at once and
 * tells the listeners, while sprites, tool objects and brush colours change in the next stepped
 * frame. Builders likewise make their buttons when frames run, so a test sets template, options
 * and default index first and steps the loop afterwards.
 */
#include "ColourRig.h"

#include "colour/ColorButton.h"
#include "colour/ColorButtonAction.h"
#include "colour/ColorButtonBuilder.h"
#include "colour/ToolButton.h"
#include "colour/ToolButtonBuilder.h"
#include "engine/ui/FillImage.h"

#include <cmath>

using namespace tintora;
using namespace tintora::test;

namespace {

class ColourButtonsTest : public ColourTest {
protected:
    ColourButtonsTest() {
        root = GameObject::Create("Row");
        auto ui = root->AddComponent<BaseUI>();
        ui->SetWidget(new QWidget(&canvas), true);
        ui->rectTransform().SetPlacement(AnchoredRect::Stretch());
    }

    // Without a parent the new object goes into the row.
    template <class T> Ref<T> Add(const std::string& name, const Ref<GameObject>& parent = {}) {
        auto c = GameObject::Create(name, parent ? parent : root)->template AddComponent<T>();
        return c;
    }

    Ref<GameObject> root;
};

} // namespace

TEST_F(ColourButtonsTest, ColourButtonShowsItsColourOpaqueButAnnouncesItsAlpha) {
    auto first = Add<ColorButtonAction>("First");
    auto second = Add<ColorButtonAction>("Second");
    // Records the order of the calls: actions are told in the order they were added.
    std::vector<std::string> order;
    Color heard;
    first->OnNewColor().Subscribe([&](Color c) {
        order.push_back("first");
        heard = c;
    });
    second->OnNewColor().Subscribe([&](Color) { order.push_back("second"); });

    auto button = Add<ColorButton>("Half");
    button->SetColor({0.2f, 0.4f, 0.6f, 0.5f});
    // The picture is always drawn with alpha 1, so a half transparent colour stays visible on its
    // button; listeners below get the real 0.5.
    EXPECT_EQ(button->ColorVisual()->GetColor(), Color(0.2f, 0.4f, 0.6f, 1.f));
    // The press alone selects, with no release, and the listeners have run when this returns.
    QTest::mousePress(&button->Widget(), Qt::LeftButton);
    EXPECT_EQ(heard, Color(0.2f, 0.4f, 0.6f, 0.5f));
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(ColorButton::CurrentColorButton(), button);
    // The picked sprite is set by the frame, not by the press.
    Frames(1);
    EXPECT_EQ(button->ColorVisual()->GetSprite(), button->PickedSprite());

    // A disabled action hears nothing more.
    second->SetEnabled(false);
    order.clear();
    button->DoSelect();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
}

TEST_F(ColourButtonsTest, BuilderMakesOneButtonPerColourAndSelectsTheDefault) {
    auto builder = Add<ColorButtonBuilder>("Colours");
    builder->Template = [](const Ref<GameObject>& parent) {
        return GameObject::Create("Swatch", parent)->AddComponent<ColorButton>();
    };
    builder->ColorOptions = {Color::Red(), {0.f, 1.f, 0.f, 1.f}, {0.f, 0.f, 1.f, 1.f}};
    builder->DefaultColorIndex = 1;
    // The template and options were assigned after the component was added, so the buttons must
    // come from these frames.
    Frames(2);
    ASSERT_EQ(builder->Buttons().size(), 3u);
    EXPECT_EQ(builder->gameObject().ChildCount(), 3);
    EXPECT_EQ(ColorButton::CurrentColorButton(), builder->Buttons()[1]);
    EXPECT_EQ(builder->Buttons()[2]->Color(), Color(0.f, 0.f, 1.f, 1.f));
    EXPECT_EQ(builder->Buttons()[0]->ColorVisual()->GetSprite(), builder->Buttons()[0]->DefaultSprite());

    auto none = Add<ColorButtonBuilder>("None");
    none->Template = builder->Template;
    none->ColorOptions = {Color::Red()};
    // An index of -1 selects nothing, so the current button of the other builder stays.
    none->DefaultColorIndex = -1;
    Frames(1);
    EXPECT_EQ(ColorButton::CurrentColorButton(), builder->Buttons()[1]);
}

TEST_F(ColourButtonsTest, ToolVisualGlidesTheSameShareOfTheWayPerFrameAtAnyFrameRate) {
    // 0.1535 is 1 - e^(-10/60), the share of the remaining way covered in one frame at speed 10. A
    // negative speed gives 1, a jump to the end.
    EXPECT_NEAR(ToolButton::GlideFactor(10.f, 1.f / 60.f), 0.1535f, 1e-4f);
    EXPECT_FLOAT_EQ(ToolButton::GlideFactor(-1.f, 1.f / 60.f), 1.f);
    // Two half frames cover what one whole frame does.
    const float half = ToolButton::GlideFactor(10.f, 1.f / 120.f);
    // Each half frame leaves about 0.92 of the way, and 0.92 × 0.92 ≈ 0.8465 leaves the same
    // 0.1535 covered.
    EXPECT_NEAR(1.f - (1.f - half) * (1.f - half), ToolButton::GlideFactor(10.f, 1.f / 60.f), 1e-6f);

    auto tool = Add<ToolButton>("Tool");
    tool->DoSelect();
    Frames(1);
    const float x = RectTransform::Of(*tool->visualRoot).anchoredPosition().x;
    // The visual starts 100 from its resting place, so after one frame about 84.65 is left.
    EXPECT_NEAR(x, 100.f * (1.f - 0.1535f), 0.02f);
}

TEST_F(ColourButtonsTest, PressingASecondToolSwitchesTheFirstToolOffInTheNextFrame) {
    auto firstTool = GameObject::Create("Pen tool");
    auto secondTool = GameObject::Create("Spray tool");
    auto first = Add<ToolButton>("Pen");
    first->toolRoot = firstTool;
    first->selectByDefault = true;
    auto second = Add<ToolButton>("Spray");
    second->toolRoot = secondTool;
    auto brush = GameObject::Create("Decal")->AddComponent<DecalBrush>();
    second->colorTool = brush;
    // The default selection happens in this frame and also switches off the tool that was not
    // chosen.
    Frames(1);
    EXPECT_TRUE(firstTool->ActiveSelf());
    EXPECT_FALSE(secondTool->ActiveSelf());

    QTest::mousePress(&second->Widget(), Qt::LeftButton);
    // Nothing is switched during the press itself; both tools change together in the next frame.
    EXPECT_TRUE(firstTool->ActiveSelf());
    Frames(1);
    EXPECT_FALSE(firstTool->ActiveSelf());
    EXPECT_TRUE(secondTool->ActiveSelf());

    // It follows the current colour button, handing the colour on opaque.
    second->useColorButtonColor = true;
    auto swatch = Add<ColorButton>("Swatch");
    swatch->SetColor({1.f, 0.5f, 0.f, 0.25f});
    swatch->DoSelect();
    // The tool picks up the colour in its frame. Alpha 0.25 becomes 1 for both the brush and the
    // button's picture.
    Frames(1);
    EXPECT_EQ(brush->color, Color(1.f, 0.5f, 0.f, 1.f));
    EXPECT_EQ(second->colorVisual->GetColor(), Color(1.f, 0.5f, 0.f, 1.f));
}

TEST_F(ColourButtonsTest, ToolBuilderTurnsItsButtonsAndMakesTheDefaultCurrent) {
    auto builder = Add<ToolButtonBuilder>("Tools");
    builder->Template = [](const Ref<GameObject>& parent) {
        return GameObject::Create("Crayon", parent)->AddComponent<ToolButton>();
    };
    builder->angle = 12.f;
    builder->colorOptions = {Color::Red(), {0.f, 0.f, 1.f, 0.5f}};
    builder->defaultColorIndex = 1;
    Frames(1);
    ASSERT_EQ(builder->Buttons().size(), 2u);
    EXPECT_EQ(ToolButton::Current(), builder->Buttons()[1]);
    // The angle is applied to the buttons as they are made, not to the builder.
    EXPECT_FLOAT_EQ(builder->Buttons()[0]->gameObject().transform().localRotationZ, 12.f);
    EXPECT_EQ(builder->Buttons()[1]->colorVisual->GetColor(), Color(0.f, 0.f, 1.f, 1.f));

    // Without a template there is nothing to make buttons from, so an option alone yields none.
    auto empty = Add<ToolButtonBuilder>("Empty");
    empty->colorOptions = {Color::Red()};
    Frames(1);
    EXPECT_TRUE(empty->Buttons().empty());
}
