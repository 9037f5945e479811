/*
 * Drives the painting screen inside a complete session: a test opens a picture, clicks the
 * screen's real buttons or queues touches and keys, steps frames, and checks the outcome. Results
 * are read from state shared with the rest of the game, such as the undo history, the current
 * colour and texture in GameData, the camera and the open popups. Many tests open a second picture
 * or show the screen again, because tools, panels and buttons must return to their starting state.
 * The first session also opens a tutorial popup, which tests of touches and keys close first.
 */
#include "GameRig.h"

#include "base/ColorPackList.h"
#include "colour/ColorEvents.h"
#include "colour/ColorPage.h"
#include "colour/ColorPageColorItem.h"
#include "colour/GradientGenerator.h"
#include "engine/gfx/Camera.h"
#include "engine/paint/ColorReader.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/ui/RectTransform.h"
#include "painting/BrushManager.h"
#include "painting/ColoringBookMasker.h"
#include "screens/brushes/BrushPage.h"
#include "screens/brushes/LessToolPanel.h"
#include "screens/game/PaintingView.h"
#include "services/ads/AdsTimeManager.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// Compares red, green and blue one by one and leaves alpha out. The default tolerance of 0.02 is
// about five steps of an 8-bit channel, enough for colours read back from rendered pixels.
bool Near(const Color& a, const Color& b, float tolerance = 0.02f) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(GameTest, StrokesReachThePictureAndEnableDoneUntilTheNextPicture) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    EXPECT_FALSE(menu.buttonDone->isEnabled()) << "nothing painted yet";
    s.StrokeAtCentre();
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), 1);
    EXPECT_TRUE(menu.buttonDone->isEnabled());
    menu.buttonUndo->click();
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), 0);
    EXPECT_EQ(PaintStateManager::Current().RedoCount(), 1) << "undo is bound to the session";
    // Redo becomes available with the undo above, and the button is checked after a frame has
    // passed. Qt's click does nothing on a disabled button, so the assertion keeps the next step
    // from failing for an unclear reason.
    s.Frames(1);
    ASSERT_TRUE(menu.buttonRedo->isEnabled());
    menu.buttonRedo->click();
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), 1);
    s.Open(RingPicture("other"));
    EXPECT_FALSE(menu.buttonDone->isEnabled()) << "a new picture needs its own first stroke";
}

TEST_F(GameTest, TouchesReachThePaintingWhereverNoPanelIs) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    // The first session's tutorial lies over the painting and would be what childAt finds.
    UIManager::Hide("TutorialPopup");
    auto under = [&](QPoint p) { return s.canvas.childAt(p); };
    const Vec2 c = s.PictureCentre();
    // The picture's centre is given with y growing upwards, as touches are, while widget
    // coordinates grow downwards, so the height is mirrored.
    const QPoint centre(static_cast<int>(c.x), s.canvas.height() - static_cast<int>(c.y));
    EXPECT_EQ(under(centre), static_cast<QWidget*>(menu.sceneView.data()));
    const QPoint strip = menu.colorPaletteListView->Widget().mapTo(&s.canvas, QPoint(10, 10));
    EXPECT_NE(under(strip), static_cast<QWidget*>(menu.sceneView.data()));

    menu.buttonExpand->click();
    // The panels slide after the click; 0.35 s lets them come to rest before positions are probed.
    s.ctx.Loop().StepSeconds(0.35);
    // Inside the tool area's rectangle, just above the compact bar.
    const QPoint bar = menu.lessToolPanel->Widget().mapTo(&s.canvas, QPoint(s.canvas.width() / 2, 0));
    // Twenty pixels above the bar the touch must pass through to the painting, although the tool
    // area's rectangle still covers that spot; forty pixels below the bar's top edge the bar takes
    // it.
    EXPECT_EQ(under(bar - QPoint(0, 20)), static_cast<QWidget*>(menu.sceneView.data()));
    EXPECT_NE(under(bar + QPoint(0, 40)), static_cast<QWidget*>(menu.sceneView.data()));
}

TEST_F(GameTest, TheFirstSessionOpensTheTutorialOnce) {
    Session s(data.Path());
    ASSERT_TRUE(GameData::I().NeedShowTutorial());
    s.Open(RingPicture("ring"));
    EXPECT_TRUE(s.Shown("TutorialPopup"));
    EXPECT_FALSE(GameData::I().NeedShowTutorial());
    UIManager::Hide("TutorialPopup");
    // The painting screen is hidden too, so the next Open is a real new showing and not a change
    // of picture on an open screen.
    UIManager::Hide(GameMenu::Name);
    s.Open(RingPicture("ring"));
    EXPECT_FALSE(s.Shown("TutorialPopup")) << "later sessions do not open it";
}

TEST_F(GameTest, HistoryAlternatesBetweenRecentColoursAndTheSelectedPalette) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    ASSERT_EQ(s.Strip().currentIndex, 1) << "the strip opens on the first palette";
    ASSERT_GE(s.Strip().PageCount(), 3);
    menu.buttonHistory->click();
    // Page 0 holds the recent colours and the palettes start at page 1, so the button jumps
    // between 0 and the selected palette's page.
    EXPECT_EQ(s.Strip().currentIndex, 0);
    // isVisibleTo asks whether the mark would be visible if the screen were, so the result does
    // not depend on a window being on the display.
    EXPECT_TRUE(menu.historySelected->isVisibleTo(&menu.Widget()));
    menu.buttonHistory->click();
    EXPECT_EQ(s.Strip().currentIndex, 1);
    EXPECT_FALSE(menu.historySelected->isVisibleTo(&menu.Widget()));

    // A swatch of page 2 makes page 2 the selected palette's page.
    menu.buttonNextColorPage->click();
    ASSERT_EQ(s.Strip().currentIndex, 2);
    // Turning the page alone is only browsing. The tap is what makes page 2 the place the history
    // button returns to.
    s.TapSwatch(1);
    menu.buttonHistory->click();
    EXPECT_EQ(s.Strip().currentIndex, 0);
    menu.buttonHistory->click();
    EXPECT_EQ(s.Strip().currentIndex, 2);
}

TEST_F(GameTest, PageButtonsStopAtTheEnds) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    menu.buttonBackColorPage->click();
    ASSERT_EQ(s.Strip().currentIndex, 0);
    menu.buttonBackColorPage->click();
    EXPECT_EQ(s.Strip().currentIndex, 0) << "nothing before the recent colours";
    EXPECT_EQ(menu.currentColorPackIndex, 0);
    const int last = s.Strip().PageCount() - 1;
    // The jump goes to the strip directly, past the menu's buttons; the click that follows must
    // leave both the strip and the menu's own index on the last page.
    s.Strip().JumpToIndex(last);
    menu.buttonNextColorPage->click();
    EXPECT_EQ(s.Strip().currentIndex, last);
    EXPECT_EQ(menu.currentColorPackIndex, last);
}

TEST_F(GameTest, ATextureSwatchHidesTheSliderAndAPlainOneBringsItBackCentred) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    const auto& textures = ColorPackList::I()->PacksOfType(ColorPackType::Texture);
    ASSERT_FALSE(textures.empty());
    menu.FocusColorPack(textures.front(), true);
    ColorItem& texture = s.TapSwatch(0);
    ASSERT_TRUE(texture.Config() && texture.Config()->texture);
    EXPECT_FALSE(menu.sliderContainer->ActiveSelf());
    // Pointers are compared, so the current texture must be the very object of the swatch and not
    // an equal copy.
    EXPECT_EQ(GameData::I().CurrentTexture().Get(), texture.Config()->texture.Get());

    // The slider is moved away from the middle while it is hidden; otherwise 0.5 below could be a
    // leftover and not the result of centring.
    menu.gradientGenerator->SetProgress(0.9f);
    menu.FocusColorPack(ColorPackList::I()->PacksOfType(ColorPackType::Plain).front(), true);
    ColorItem& plain = s.TapSwatch(3);
    EXPECT_TRUE(menu.sliderContainer->ActiveSelf());
    EXPECT_FLOAT_EQ(menu.gradientGenerator->normalizedPosition, 0.5f);
    // Texture and plain colour exclude each other: choosing the plain swatch has to clear the
    // texture, or strokes would have two sources.
    EXPECT_FALSE(GameData::I().CurrentTexture());
    EXPECT_TRUE(Near(GameData::I().CurrentColor(), plain.Config()->color, 0.001f));
}

TEST_F(GameTest, ColourPageSwatchesPaintAndFocusingAPaletteClosesThePage) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    menu.buttonMoreColor->click();
    s.Frames(2);
    ASSERT_TRUE(menu.colorPage->IsOpen());
    const auto swatches = menu.colorPage->Widget().findChildren<ColorPageColorItem*>();
    ColorPageColorItem* plain = nullptr;
    for (ColorPageColorItem* item : swatches) {
        // The swatch must be on show, plain, not fully transparent and clearly different from the
        // current colour. With a similar colour the check after the click would pass even if the
        // click did nothing.
        if (item->isVisibleTo(&menu.colorPage->Widget()) && item->GetColorConfig() &&
            !item->GetColorConfig()->texture && item->GetColorConfig()->color.a > 0.f &&
            !Near(item->GetColorConfig()->color, GameData::I().CurrentColor(), 0.05f)) {
            plain = item;
            break;
        }
    }
    ASSERT_NE(plain, nullptr);
    plain->click();
    EXPECT_TRUE(Near(GameData::I().CurrentColor(), plain->GetColorConfig()->color, 0.001f));
    EXPECT_TRUE(menu.sliderContainer->ActiveSelf());

    const auto& gradients = ColorPackList::I()->PacksOfType(ColorPackType::Gradient);
    ASSERT_GE(gradients.size(), 2u);
    int refreshes = 0;
    EventSubscription<> counting(ColorEvents::Current().refreshColorPack, [&] { ++refreshes; });
    menu.FocusColorPack(gradients[1], true);
    EXPECT_FALSE(menu.colorPage->IsOpen());
    EXPECT_EQ(s.Strip().currentType, ColorPackType::Gradient);
    // Entry 1 of the gradients is the second one. Page 0 is taken by the recent colours, so the
    // first gradient is on page 1 and this one on page 2.
    EXPECT_EQ(s.Strip().currentIndex, 2) << "recent colours, then the gradients";
    EXPECT_EQ(menu.selectedColorPackIndex(), 2);
    // Focusing a palette rebuilds the strip and closes the page, yet listeners must be told once
    // and not for each of these steps.
    EXPECT_EQ(refreshes, 1);
}

// The screen's own registration must bring the editor its colour page opens.
TEST_F(GameTest, TheNewPaletteButtonOpensThePaletteEditor) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    menu.buttonMoreColor->click();
    s.Frames(2);
    ASSERT_TRUE(menu.colorPage->IsOpen());
    // The button is found by its object name, so renaming it in the page breaks this lookup.
    auto* button = menu.colorPage->Widget().findChild<QAbstractButton*>(QStringLiteral("NewPalette"));
    ASSERT_NE(button, nullptr);
    button->click();
    s.Frames(2);
    EXPECT_TRUE(UIManager::IsSpecificUIShown("NewPalettePopup"));
}

TEST_F(GameTest, PickingTakesEveryColourUnderTheFingerAndEndsAtTheRelease) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    Color red = s.TapSwatch(0).Config()->color;
    s.StrokeAtCentre();
    // Another swatch is chosen after the stroke, so the current colour differs from the paint and
    // can only return to it by being picked.
    s.TapSwatch(4);
    const int strokes = PaintStateManager::Current().UndoCount();

    menu.buttonPickColor->click();
    EXPECT_TRUE(menu.IsPicking());
    EXPECT_TRUE(menu.pickSelected->isVisibleTo(menu.buttonPickColor));
    Input& input = s.ctx.GetInput();
    input.QueueTouch(0, TouchPhase::Began, s.PictureCentre());
    s.Frames(2);
    EXPECT_TRUE(Near(GameData::I().CurrentColor(), red)) << "the paint under the finger";
    // Touch coordinates grow upwards, so this point is 5 pixels from the left and 5 from the top.
    const Vec2 outside{5.f, static_cast<float>(s.canvas.height()) - 5.f}; // the page around the picture
    input.QueueTouch(0, TouchPhase::Moved, outside);
    s.Frames(2);
    const Color background = s.Stage().scene.mainCamera->backgroundColor;
    // The finger is still down, so the colour follows its movement. Where there is no picture, the
    // camera's background is what gets read.
    EXPECT_TRUE(Near(GameData::I().CurrentColor(), background));
    input.QueueTouch(0, TouchPhase::Ended, outside);
    s.Frames(2);

    EXPECT_FALSE(menu.IsPicking());
    EXPECT_FALSE(menu.pickSelected->isVisibleTo(menu.buttonPickColor));
    // The reader has to be switched off with the release; left active, it would go on replacing
    // the chosen colour at later touches.
    EXPECT_FALSE(s.Stage().scene.readColor->gameObject().ActiveSelf());
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), strokes) << "the picking gesture painted nothing";
    EXPECT_TRUE(Near(GameData::I().CurrentColor(), background)) << "the last colour read stays";
    // This stroke proves that the brushes, which stayed quiet during the picking gesture, react to
    // touches again.
    s.StrokeAtCentre();
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), strokes + 1) << "brushes paint again";
}

TEST_F(GameTest, PaintingOverLinesIsOffAgainWithTheNextPicture) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    const Ref<ColoringBookMasker>& masker = s.Stage().scene.masker;
    ASSERT_TRUE(masker->IsEnabled());
    // Painting over lines works by switching the masker off, so its state is checked along with
    // the flag and the button's mark.
    menu.buttonOver->click();
    EXPECT_TRUE(menu.isOver);
    EXPECT_FALSE(masker->IsEnabled());
    EXPECT_TRUE(menu.overIndicator->isVisibleTo(menu.buttonOver));
    s.Open(RingPicture("other"));
    EXPECT_FALSE(menu.isOver);
    EXPECT_TRUE(masker->IsEnabled());
    EXPECT_FALSE(menu.overIndicator->isVisibleTo(menu.buttonOver));
}

TEST_F(GameTest, RecentColoursTakeTheLastStripSwatchAfterAStroke) {
    Session s(data.Path());
    s.Open(RingPicture("ring"));
    const auto recent = GameData::I().GetRecentPack();
    // The front entry is kept by itself, because the pack is read again after the strokes to see
    // whether it changed.
    const auto before = recent->colors.front();
    s.StrokeAtCentre();
    EXPECT_EQ(recent->colors.front(), before) << "no strip swatch chosen yet";

    ColorItem& swatch = s.TapSwatch(2);
    const auto chosen = swatch.Config();
    // The current colour becomes black, but the remembered strip swatch stays. The stroke
    // therefore puts the swatch of page position 2 at the front and not black.
    s.Menu().OnColorChanged(Color::Black(), true); // the slider or the picker: not a strip swatch
    s.StrokeAtCentre();
    EXPECT_EQ(recent->colors.front(), chosen);
}

TEST_F(GameTest, ExpandAndCollapseSlideThePanelsAndAShowingResetsThem) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    QWidget& less = menu.lessToolPanel->Widget();
    // The height is taken with the full tool panel open, as the reference for the larger picture
    // area once only the compact bar is left.
    const float shapeHeight = s.Stage().Shape().GetRect().height;
    menu.buttonExpand->click();
    s.ctx.Loop().StepSeconds(0.35);
    EXPECT_TRUE(menu.moreToolPanel->isHidden());
    EXPECT_FALSE(less.isHidden());
    // A resting panel sits at y 0 and a closed one at its own hidden offset. The closed panel is
    // hidden as a widget too, so it cannot take touches at the end of its slide.
    EXPECT_FLOAT_EQ(RectTransform::Of(less).anchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*menu.moreToolPanel).anchoredPosition().y, GameMenu::MoreHiddenY);
    EXPECT_GT(s.Stage().Shape().GetRect().height, shapeHeight) << "the picture gets the room";

    menu.buttonCollapse->click();
    s.ctx.Loop().StepSeconds(0.35);
    EXPECT_FALSE(menu.moreToolPanel->isHidden());
    EXPECT_TRUE(less.isHidden());
    EXPECT_FLOAT_EQ(RectTransform::Of(*menu.moreToolPanel).anchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(RectTransform::Of(less).anchoredPosition().y, GameMenu::LessHiddenY);

    menu.buttonExpand->click();
    // Three frames are 0.05 s, so both panels are between their end positions when the screen is
    // hidden.
    s.Frames(3); // mid-slide
    UIManager::Hide(GameMenu::Name);
    UIManager::Show(GameMenu::Name);
    // Waiting out a whole slide matters here: an animation left over from before the hiding would
    // still move the panels after the reset and fail the checks below.
    s.ctx.Loop().StepSeconds(0.35);
    EXPECT_FALSE(menu.moreToolPanel->isHidden()) << "every showing starts with the full panel";
    EXPECT_TRUE(less.isHidden());
    EXPECT_FLOAT_EQ(RectTransform::Of(*menu.moreToolPanel).anchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*menu.BottomLayout).anchoredPosition().y, GameMenu::BottomOffset);
}

TEST_F(GameTest, OpenPagesHoldTheAdTimerAndTheBackKeyClosesThemFirst) {
    Session s(data.Path());
    // The timer is made before the picture is opened, so the pages have one to register with. Each
    // open page adds one entry to its ignore list and takes it away on closing.
    auto timer = GameObject::Create("AdsTimer")->AddComponent<AdsTimeManager>();
    GameMenu& menu = s.Open(RingPicture("ring"));
    UIManager::Hide("TutorialPopup");
    menu.buttonMoreBrush->click();
    EXPECT_TRUE(menu.brushPage->IsActiveAndEnabled());
    EXPECT_EQ(timer->ignoreMenuList.size(), 1u);
    menu.HandleAndroidBack();
    EXPECT_FALSE(menu.brushPage->IsActiveAndEnabled());
    EXPECT_TRUE(timer->ignoreMenuList.empty());

    menu.buttonMoreColor->click();
    EXPECT_TRUE(menu.colorPage->IsOpen());
    EXPECT_EQ(timer->ignoreMenuList.size(), 1u);
    menu.HandleAndroidBack();
    EXPECT_FALSE(menu.colorPage->IsOpen());
    EXPECT_TRUE(timer->ignoreMenuList.empty());
    EXPECT_FALSE(s.Shown("SaveConfirmPopup"));

    // Both pages are closed by now, so the same call goes one step further and asks before
    // leaving.
    menu.HandleAndroidBack();
    EXPECT_TRUE(s.Shown("SaveConfirmPopup")) << "with no page open the back key leaves the painting";
}

TEST_F(GameTest, DesktopKeysUndoRedoAndZoom) {
    Session s(data.Path());
    s.Open(RingPicture("ring"));
    UIManager::Hide("TutorialPopup");
    s.StrokeAtCentre();
    Input& input = s.ctx.GetInput();
    // Modifiers go down before the key and come up after it, so the frame that sees the key also
    // sees them held. The last frame processes the releases, or the next chord would start with
    // keys still down.
    auto chord = [&](std::initializer_list<int> held, int key) {
        for (int k : held)
            input.QueueKey(k, true);
        input.QueueKey(key, true);
        s.Frames(1);
        input.QueueKey(key, false);
        for (int k : held)
            input.QueueKey(k, false);
        s.Frames(1);
    };
    PaintStateManager& history = PaintStateManager::Current();
    struct Case {
        std::initializer_list<int> held;
        int key;
        int undo, redo;
    };
    // The rows build on each other, starting from one stroke: undo gives 0 and 1, redo gives 1 and
    // 0, the same again with Shift for redo, and the bare key leaves the counts as they were.
    // Changing their order changes the expected numbers.
    const Case cases[] = {
        {{Qt::Key_Control}, Qt::Key_Z, 0, 1},
        {{Qt::Key_Control}, Qt::Key_Y, 1, 0},
        {{Qt::Key_Control}, Qt::Key_Z, 0, 1},
        {{Qt::Key_Control, Qt::Key_Shift}, Qt::Key_Z, 1, 0},
        {{}, Qt::Key_Z, 1, 0}, // a bare Z is no shortcut
    };
    for (const Case& c : cases) {
        chord(c.held, c.key);
        EXPECT_EQ(history.UndoCount(), c.undo) << c.key;
        EXPECT_EQ(history.RedoCount(), c.redo) << c.key;
    }

    Camera& camera = *s.Stage().scene.mainCamera;
    const float size = camera.orthographicSize;
    chord({}, Qt::Key_Plus);
    // Zooming in means a smaller orthographic size, as fewer world units fill the view. Minus is
    // then compared with the zoomed size, not the first one.
    EXPECT_LT(camera.orthographicSize, size);
    const float zoomed = camera.orthographicSize;
    chord({}, Qt::Key_Minus);
    EXPECT_GT(camera.orthographicSize, zoomed);

    // A full-screen layer that owns the input (a full-screen ad) stops them too.
    auto ad = GameObject::Create("FullScreenAd");
    // The callback is empty because only the ownership matters: while it lasts, the shortcut must
    // not reach the history.
    UIManager::TakeInput(*ad->AddComponent<BaseUI>(), [] {});
    chord({Qt::Key_Control}, Qt::Key_Z);
    EXPECT_EQ(history.UndoCount(), 1) << "keys wait while a full-screen ad is up";
    // Destroying the owner frees the input, so in the last check only the popup can be what holds
    // the keys back.
    ad->Destroy();

    UIManager::Show("SaveConfirmPopup");
    s.Frames(1);
    chord({Qt::Key_Control}, Qt::Key_Z);
    EXPECT_EQ(history.UndoCount(), 1) << "keys wait while a popup is over the painting";
}

} // namespace
