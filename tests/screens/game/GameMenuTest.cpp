/*
 * Drives the painting screen as a user would and checks what reaches the picture, the palettes,
 * the undo history and the layout. A test opens a picture through a Session, clicks buttons, taps
 * swatches or queues touches and keys, and then reads the menu, the scene or the state shared
 * through GameData and PaintStateManager. Queued input takes effect in a stepped frame, and
 * sliding panels need their time stepped as well, so the frame counts between an action and its
 * check matter. The last test instead measures the laid-out widgets against the picture for
 * several window and picture shapes.
 */
#include "GameRig.h"

#include "base/ColorPackList.h"
#include "colour/ColorEvents.h"
#include "colour/ColorPage.h"
#include "colour/ColorPageColorItem.h"
#include "colour/GradientGenerator.h"
#include "colour/SwatchFace.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/paint/ColorReader.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/platform/QtInputBridge.h"
#include "engine/ui/RectTransform.h"
#include "painting/BrushManager.h"
#include "painting/ColoringBookMasker.h"
#include "screens/brushes/BrushPage.h"
#include "screens/brushes/LessToolPanel.h"
#include "screens/game/EyedropperLoupe.h"
#include "screens/game/FitViewButton.h"
#include "screens/game/PaintingView.h"
#include "services/ads/AdsTimeManager.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

// Compares red, green and blue and leaves alpha out. The default tolerance of 0.02 is about 5
// steps of 255, which leaves room for colours read back from pixels; values that are merely copied
// are compared with 0.001.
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
    // The redo button's state is looked at after a frame, and with an ASSERT, because a disabled
    // Qt button ignores click() and the next check would then fail for the wrong reason.
    s.Frames(1);
    ASSERT_TRUE(menu.buttonRedo->isEnabled());
    menu.buttonRedo->click();
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), 1);
    // The reference from the first Open is still read here: the menu serves both pictures, so
    // opening one has to clear what the last one left.
    s.Open(RingPicture("other"));
    EXPECT_FALSE(menu.buttonDone->isEnabled()) << "a new picture needs its own first stroke";
}

TEST_F(GameTest, TouchesReachThePaintingWhereverNoPanelIs) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    // The first session opens the tutorial, which would lie over the points probed below.
    UIManager::Hide("TutorialPopup");
    // childAt gives the visible child at a point and passes over widgets that are transparent to
    // the mouse, so it tells which widget a tap there would go to.
    auto under = [&](QPoint p) { return s.canvas.childAt(p); };
    const Vec2 c = s.PictureCentre();
    // Touch positions count y up from the bottom, widget positions down from the top. On a canvas
    // 1280 high, a touch at y 800 is at widget y 480.
    const QPoint centre(static_cast<int>(c.x), s.canvas.height() - static_cast<int>(c.y));
    EXPECT_EQ(under(centre), static_cast<QWidget*>(menu.sceneView.data()));
    const QPoint strip = menu.colorPaletteListView->Widget().mapTo(&s.canvas, QPoint(10, 10));
    EXPECT_NE(under(strip), static_cast<QWidget*>(menu.sceneView.data()));

    menu.buttonExpand->click();
    // Long enough for the slide to end; before that the panels are still between their two places.
    s.ctx.Loop().StepSeconds(0.35);
    // Inside the tool area's rectangle, just above the compact bar.
    const QPoint bar = menu.lessToolPanel->Widget().mapTo(&s.canvas, QPoint(s.canvas.width() / 2, 0));
    EXPECT_EQ(under(bar - QPoint(0, 20)), static_cast<QWidget*>(menu.sceneView.data()));
    EXPECT_NE(under(bar + QPoint(0, 40)), static_cast<QWidget*>(menu.sceneView.data()));
}

TEST_F(GameTest, TheFirstSessionOpensTheTutorialOnce) {
    Session s(data.Path());
    ASSERT_TRUE(GameData::I().NeedShowTutorial());
    s.Open(RingPicture("ring"));
    EXPECT_TRUE(s.Shown("TutorialPopup"));
    // Checked while the popup is still open: showing the tutorial clears the flag, not closing it.
    EXPECT_FALSE(GameData::I().NeedShowTutorial());
    UIManager::Hide("TutorialPopup");
    // The menu is hidden as well, so the next Open is a new showing of the screen.
    UIManager::Hide(GameMenu::Name);
    s.Open(RingPicture("ring"));
    EXPECT_FALSE(s.Shown("TutorialPopup")) << "later sessions do not open it";
}

TEST_F(GameTest, HistoryAlternatesBetweenRecentColoursAndTheSelectedPalette) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    // Page 0 holds the recent colours and the palettes follow from 1, so the history button
    // switches between 0 and the page of the selected palette.
    ASSERT_EQ(s.Strip().currentIndex, 1) << "the strip opens on the first palette";
    // Moving on from page 1 below needs a page 2 to go to.
    ASSERT_GE(s.Strip().PageCount(), 3);
    menu.buttonHistory->click();
    EXPECT_EQ(s.Strip().currentIndex, 0);
    EXPECT_TRUE(menu.historySelected->isVisibleTo(&menu.Widget()));
    menu.buttonHistory->click();
    EXPECT_EQ(s.Strip().currentIndex, 1);
    EXPECT_FALSE(menu.historySelected->isVisibleTo(&menu.Widget()));

    // A swatch of page 2 makes page 2 the selected palette's page.
    menu.buttonNextColorPage->click();
    ASSERT_EQ(s.Strip().currentIndex, 2);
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
    // The menu keeps an index of its own beside the strip's. A click at the end must not run it
    // past the strip, or the next click the other way would seem to do nothing.
    EXPECT_EQ(menu.currentColorPackIndex, 0);
    const int last = s.Strip().PageCount() - 1;
    s.Strip().JumpToIndex(last);
    menu.buttonNextColorPage->click();
    EXPECT_EQ(s.Strip().currentIndex, last);
    // The jump was made on the strip and not through the menu, so this also shows that the menu
    // has caught up with a move it did not start.
    EXPECT_EQ(menu.currentColorPackIndex, last);
}

TEST_F(GameTest, ATextureSwatchHidesTheSliderAndAPlainOneBringsItBackCentred) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    const auto& textures = ColorPackList::I()->PacksOfType(ColorPackType::Texture);
    ASSERT_FALSE(textures.empty());
    // The strip has to show the pack first, since TapSwatch taps a swatch of the strip.
    menu.FocusColorPack(textures.front(), true);
    ColorItem& texture = s.TapSwatch(0);
    ASSERT_TRUE(texture.Config() && texture.Config()->texture);
    EXPECT_FALSE(menu.sliderContainer->ActiveSelf());
    EXPECT_EQ(GameData::I().CurrentTexture().Get(), texture.Config()->texture.Get());

    // Moved off the middle on purpose; otherwise the check for 0.5 below would pass even if
    // choosing a colour left the slider alone.
    menu.gradientGenerator->SetProgress(0.9f);
    menu.FocusColorPack(ColorPackList::I()->PacksOfType(ColorPackType::Plain).front(), true);
    ColorItem& plain = s.TapSwatch(3);
    EXPECT_TRUE(menu.sliderContainer->ActiveSelf());
    EXPECT_FLOAT_EQ(menu.gradientGenerator->normalizedPosition, 0.5f);
    // The texture has to be cleared along with the change of colour, because it is held separately
    // from the current colour.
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
    // findChildren also returns hidden swatches, so the search asks for one that is visible, has a
    // colour, is no texture and is not transparent. It must also differ from the current colour by
    // more than 0.05, or the click could do nothing and still pass.
    for (ColorPageColorItem* item : swatches) {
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
    // Subscribed just before the focus, so refreshes caused by opening the page are not counted.
    EventSubscription<> counting(ColorEvents::Current().refreshColorPack, [&] { ++refreshes; });
    menu.FocusColorPack(gradients[1], true);
    EXPECT_FALSE(menu.colorPage->IsOpen());
    EXPECT_EQ(s.Strip().currentType, ColorPackType::Gradient);
    // The strip now holds page 0 for the recent colours and then only the gradients, so
    // gradients[1] is at 1 + 1 = 2.
    EXPECT_EQ(s.Strip().currentIndex, 2) << "recent colours, then the gradients";
    EXPECT_EQ(menu.selectedColorPackIndex(), 2);
    // Switching the type and moving to the page belong to one change and must raise one refresh,
    // not one for each step.
    EXPECT_EQ(refreshes, 1);
}

// The screen's own registration must bring the editor its colour page opens.
TEST_F(GameTest, TheNewPaletteButtonOpensThePaletteEditor) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    menu.buttonMoreColor->click();
    s.Frames(2);
    ASSERT_TRUE(menu.colorPage->IsOpen());
    // Looked up by object name, so renaming the button in the colour page breaks this lookup and
    // not the build.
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
    // Another swatch becomes current after the red stroke. Without this the current colour would
    // already be red and the first pick would prove nothing.
    s.TapSwatch(4);
    // Taken before picking starts, as the base for showing that the gesture adds no stroke.
    const int strokes = PaintStateManager::Current().UndoCount();

    menu.buttonPickColor->click();
    EXPECT_TRUE(menu.IsPicking());
    EXPECT_TRUE(menu.pickSelected->isVisibleTo(menu.buttonPickColor));
    Input& input = s.ctx.GetInput();
    input.QueueTouch(0, TouchPhase::Began, s.PictureCentre());
    s.Frames(2);
    EXPECT_TRUE(Near(GameData::I().CurrentColor(), red)) << "the paint under the finger";
    // The loupe shows while the pick is held: above the finger, magnifying the paint there,
    // its ring in the colour taken.
    ASSERT_TRUE(menu.loupe);
    EXPECT_TRUE(menu.loupe->isVisible());
    EXPECT_TRUE(Near(menu.loupe->Centre(), red));
    EXPECT_EQ(menu.loupe->Area().width(), EyedropperLoupe::Samples);
    // The loupe is a child of the scene view, so its geometry and this flipped y are in the same
    // coordinates, counted down from the view's top.
    const int fingerY = menu.sceneView->height() - static_cast<int>(s.PictureCentre().y);
    EXPECT_LT(menu.loupe->geometry().bottom(), fingerY) << "the finger does not hide it";
    EXPECT_EQ(menu.loupe->parentWidget(), menu.sceneView.data());
    const QImage drawn = menu.loupe->grab().toImage();
    // A point on the ring: the middle of the loupe's width, 4 pixels below its top. The tolerance
    // is wider here because the colour has been painted and grabbed back.
    const QColor ring = drawn.pixelColor(drawn.width() / 2, 4);
    EXPECT_TRUE(Near(Color{float(ring.redF()), float(ring.greenF()), float(ring.blueF()), 1.f}, red, 0.05f));
    // With y counted up, this is 5 pixels from the left and 5 from the top.
    const Vec2 outside{5.f, static_cast<float>(s.canvas.height()) - 5.f}; // the page around the picture
    input.QueueTouch(0, TouchPhase::Moved, outside);
    s.Frames(2);
    // Where there is no picture, the camera's background is what the finger is over, so that is
    // the colour the pick must give.
    const Color background = s.Stage().scene.mainCamera->backgroundColor;
    EXPECT_TRUE(Near(GameData::I().CurrentColor(), background));
    input.QueueTouch(0, TouchPhase::Ended, outside);
    s.Frames(2);

    EXPECT_FALSE(menu.IsPicking());
    EXPECT_FALSE(menu.pickSelected->isVisibleTo(menu.buttonPickColor));
    EXPECT_FALSE(menu.loupe->isVisible()) << "the loupe goes with the finger";
    // The reader's object is switched off once the pick ends, so later touches go to the brushes
    // and not to another reading.
    EXPECT_FALSE(s.Stage().scene.readColor->gameObject().ActiveSelf());
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), strokes) << "the picking gesture painted nothing";
    EXPECT_TRUE(Near(GameData::I().CurrentColor(), background)) << "the last colour read stays";
    s.StrokeAtCentre();
    EXPECT_EQ(PaintStateManager::Current().UndoCount(), strokes + 1) << "brushes paint again";
}

TEST_F(GameTest, TheCurrentColourButtonAndTheSwatchMarkersFollowEveryColourChange) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    const SwatchFace& face = *menu.rawImageHistory;

    // The lightness slider: the button shows the shade the brushes now paint with; the
    // swatch it is a shade of stays marked.
    ColorItem& plain = s.TapSwatch(3);
    EXPECT_TRUE(Near(face.GetColor(), plain.Config()->color, 0.001f));
    // Far more than the slider is wide, so the handle ends at the light end whatever the layout.
    menu.gradientGenerator->OnDrag({10000.f, 0.f}); // the handle dragged to the light end
    EXPECT_TRUE(Near(face.GetColor(), GameData::I().CurrentColor(), 0.001f));
    EXPECT_FALSE(Near(face.GetColor(), plain.Config()->color, 0.05f)) << "a lighter shade";
    EXPECT_TRUE(plain.IsSelected());

    // A colour picked while a texture swatch is current: a plain colour of its own.
    const auto& textures = ColorPackList::I()->PacksOfType(ColorPackType::Texture);
    ASSERT_FALSE(textures.empty());
    menu.FocusColorPack(textures.front(), true);
    ColorItem& texture = s.TapSwatch(0);
    ASSERT_TRUE(texture.Config() && texture.Config()->texture);
    // The texture has to be on the button and the swatch marked before the pick, or the checks
    // that both are cleared would have nothing to show.
    ASSERT_TRUE(face.GetTexture());
    ASSERT_TRUE(texture.IsSelected());
    const Color picked{0.2f, 0.6f, 0.3f, 1.f};
    LevelManager::ColorPicked().Raise(picked); // as the colour reader reports it
    EXPECT_TRUE(Near(face.GetColor(), picked, 0.001f));
    EXPECT_FALSE(face.GetTexture());
    EXPECT_FALSE(GameData::I().CurrentTexture());
    EXPECT_TRUE(menu.sliderContainer->ActiveSelf());
    // Goes through every page of the strip and not just the one in view, since a mark left on a
    // page scrolled aside would turn up later.
    for (const auto& page : s.Strip().pages) {
        for (const auto& item : page->colorItems)
            EXPECT_FALSE(item->IsSelected()) << "no swatch holds the picked colour";
    }
    // The button can show the right colour while the pen still holds the texture. The pen is what
    // paints, so both its texture and its colour are checked.
    const BrushInfo& brush = *BrushManager::CurrentBrushInfo();
    EXPECT_FALSE(brush.pen->tileTexture);
    EXPECT_TRUE(Near(brush.pen->color, picked, 0.001f));
}

TEST_F(GameTest, PaintingOverLinesIsOffAgainWithTheNextPicture) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    // The masker is what painting over lines switches off. The flag, the masker and the indicator
    // have to change together, in both directions.
    const Ref<ColoringBookMasker>& masker = s.Stage().scene.masker;
    ASSERT_TRUE(masker->IsEnabled());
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
    const auto before = recent->colors.front();
    s.StrokeAtCentre();
    // A stroke alone does not add its colour: the recent pack takes the swatch last tapped in the
    // strip, and there is none yet.
    EXPECT_EQ(recent->colors.front(), before) << "no strip swatch chosen yet";

    ColorItem& swatch = s.TapSwatch(2);
    const auto chosen = swatch.Config();
    // Paints in black from here on, yet the stroke must still put the tapped swatch at the front,
    // not black.
    s.Menu().OnColorChanged(Color::Black(), true); // the slider or the picker: not a strip swatch
    s.StrokeAtCentre();
    EXPECT_EQ(recent->colors.front(), chosen);
}

TEST_F(GameTest, ExpandAndCollapseSlideThePanelsAndAShowingResetsThem) {
    Session s(data.Path());
    GameMenu& menu = s.Open(RingPicture("ring"));
    QWidget& less = menu.lessToolPanel->Widget();
    // Measured with the full panel up, to compare with the height once the compact bar has
    // replaced it.
    const float shapeHeight = s.Stage().Shape().GetRect().height;
    menu.buttonExpand->click();
    s.ctx.Loop().StepSeconds(0.35);
    EXPECT_TRUE(menu.moreToolPanel->isHidden());
    EXPECT_FALSE(less.isHidden());
    // An anchored y of 0 is the shown place of either panel. MoreHiddenY and LessHiddenY are where
    // each rests when the other one is up.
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
    // Stops while the slide is still running, so the hide and show below meet panels that are
    // between places.
    s.Frames(3); // mid-slide
    UIManager::Hide(GameMenu::Name);
    UIManager::Show(GameMenu::Name);
    // Steps the full time of a slide, so one left running from before the hide would have moved
    // the panels away by the time of the checks.
    s.ctx.Loop().StepSeconds(0.35);
    EXPECT_FALSE(menu.moreToolPanel->isHidden()) << "every showing starts with the full panel";
    EXPECT_TRUE(less.isHidden());
    EXPECT_FLOAT_EQ(RectTransform::Of(*menu.moreToolPanel).anchoredPosition().y, 0.f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*menu.BottomLayout).anchoredPosition().y, GameMenu::BottomOffset);
}

TEST_F(GameTest, OpenPagesHoldTheAdTimerAndTheBackKeyClosesThemFirst) {
    Session s(data.Path());
    // Made before the pages open, so that they have a timer to register with.
    auto timer = GameObject::Create("AdsTimer")->AddComponent<AdsTimeManager>();
    GameMenu& menu = s.Open(RingPicture("ring"));
    UIManager::Hide("TutorialPopup");
    menu.buttonMoreBrush->click();
    EXPECT_TRUE(menu.brushPage->IsActiveAndEnabled());
    // An open page adds one entry and takes it out when it closes. An entry left behind would go
    // on holding the timer after the page is gone.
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
    // The back key has been handled twice by now, each time closing a page, and neither may have
    // gone on to the question about leaving.
    EXPECT_FALSE(s.Shown("SaveConfirmPopup"));

    menu.HandleAndroidBack();
    EXPECT_TRUE(s.Shown("SaveConfirmPopup")) << "with no page open the back key leaves the painting";
}

TEST_F(GameTest, DesktopKeysActOncePerPressWhateverTheFrameTheirKeysLandIn) {
    Session s(data.Path());
    s.Open(RingPicture("ring"));
    UIManager::Hide("TutorialPopup");
    // Gives a history of five strokes. Undo and redo just move strokes from one side to the other,
    // so the two counts below add up to 5 in every case.
    for (int i = 0; i < 5; ++i)
        s.StrokeAtCentre();
    Input& input = s.ctx.GetInput();
    // Key events as Qt delivers them, with the modifiers held and the physical key.
    enum : quint32 {
        CtrlKey = 37,
        ShiftKey = 50,
        ZKey = 52,
        YKey = 29,
        EqualKey = 21,
        MinusKey = 20,
        ZeroKey = 19,
        BracketLeftKey = 34,
        BracketRightKey = 35
    };
    auto key = [&](int code, bool down, Qt::KeyboardModifiers mods, quint32 scan) {
        // The arguments after the modifiers are the physical code, the native virtual key and the
        // native modifiers; the last two are left at 0.
        const QKeyEvent e(down ? QEvent::KeyPress : QEvent::KeyRelease, code, mods, scan, 0, 0);
        QtInputBridge::QueueKey(input, e);
    };
    // A typed chord (xdotool key ctrl+shift+z): modifiers down, the key down and up, the
    // modifiers up, with a frame boundary after the first `split` events when given.
    auto chord = [&](Qt::KeyboardModifiers mods, int code, quint32 scan, int split = -1) {
        std::vector<std::function<void()>> events;
        Qt::KeyboardModifiers held;
        if (mods & Qt::ControlModifier) {
            // held is captured by value, so each event keeps the modifiers as they were just
            // before it. The press of Ctrl itself is therefore sent without Ctrl.
            events.push_back([&, held] { key(Qt::Key_Control, true, held, CtrlKey); });
            held |= Qt::ControlModifier;
        }
        if (mods & Qt::ShiftModifier) {
            events.push_back([&, held] { key(Qt::Key_Shift, true, held, ShiftKey); });
            held |= Qt::ShiftModifier;
        }
        events.push_back([&, held] { key(code, true, held, scan); });
        events.push_back([&, held] { key(code, false, held, scan); });
        if (mods & Qt::ShiftModifier)
            events.push_back([&, held] { key(Qt::Key_Shift, false, held, ShiftKey); });
        // Shift is already up here, so the release of Ctrl carries Ctrl alone, whatever held
        // contained at the end.
        if (mods & Qt::ControlModifier)
            events.push_back([&] { key(Qt::Key_Control, false, Qt::ControlModifier, CtrlKey); });
        for (int i = 0; i < static_cast<int>(events.size()); ++i) {
            // With Ctrl+Shift+Z and a split of 2, both modifiers land in one frame and the rest in
            // the next. The default of -1 matches no index, so the whole chord lands in one frame.
            if (i == split)
                s.Frames(1);
            events[static_cast<size_t>(i)]();
        }
    };
    PaintStateManager& history = PaintStateManager::Current();
    struct Case {
        const char* what;
        std::function<void()> type;
        int undo, redo;
    };
    // Each case starts from where the one before ended, so their order matters. From 5 undo and 0
    // redo the counts go 2/3, 0/5, 2/3, 1/4, 2/3, and the bare Z leaves them at 2/3.
    const Case cases[] = {
        {"three quick Ctrl+Z in one frame",
         [&] {
             // No frame runs between these chords, and Z is up again at the end of each. Looking
             // just at which keys are down in a frame would miss presses, so each press has to be
             // counted.
             for (int i = 0; i < 3; ++i)
                 chord(Qt::ControlModifier, Qt::Key_Z, ZKey);
         },
         2, 3},
        {"Ctrl+Z with Ctrl down a frame before and let go with Z",
         [&] {
             chord(Qt::ControlModifier, Qt::Key_Z, ZKey, 1);
             s.Frames(1);
             chord(Qt::ControlModifier, Qt::Key_Z, ZKey, 1);
         },
         0, 5},
        {"two quick Ctrl+Shift+Z, one of them split after its modifiers",
         [&] {
             chord(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, ZKey);
             s.Frames(1);
             chord(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z, ZKey, 2);
         },
         2, 3},
        {"Ctrl+Z after them is an undo", [&] { chord(Qt::ControlModifier, Qt::Key_Z, ZKey); }, 1, 4},
        {"Ctrl+Y", [&] { chord(Qt::ControlModifier, Qt::Key_Y, YKey); }, 2, 3},
        {"a bare Z is no shortcut", [&] { chord({}, Qt::Key_Z, ZKey); }, 2, 3},
    };
    for (const Case& c : cases) {
        c.type();
        s.Frames(2);
        EXPECT_EQ(history.UndoCount(), c.undo) << c.what;
        EXPECT_EQ(history.RedoCount(), c.redo) << c.what;
    }

    // '+' goes down as Plus (Shift held) and comes up as Equal (Shift let go first).
    Camera& camera = *s.Stage().scene.mainCamera;
    float size = camera.orthographicSize;
    // The second press tells whether the first was let go. If the release as Equal were not
    // matched to the press as Plus, the key would count as still held and the second press would
    // not zoom.
    for (int press = 0; press < 2; ++press) {
        key(Qt::Key_Shift, true, {}, ShiftKey);
        key(Qt::Key_Plus, true, Qt::ShiftModifier, EqualKey);
        s.Frames(1);
        key(Qt::Key_Shift, false, Qt::ShiftModifier, ShiftKey);
        key(Qt::Key_Equal, false, {}, EqualKey);
        s.Frames(1);
        // A smaller orthographic size shows less of the scene, so the picture is zoomed in.
        EXPECT_LT(camera.orthographicSize, size) << "press " << press;
        size = camera.orthographicSize;
    }
    chord({}, Qt::Key_Minus, MinusKey);
    s.Frames(1);
    EXPECT_GT(camera.orthographicSize, size);

    // [ and ] turn the picture 15 degrees; 0, and the fit button, animate back to the fitted
    // view (the one the surface fits the picture to), straight.
    const ZoomAndPan2& navigation = *s.Stage().navigation;
    const Camera& fitted = *s.Stage().shapeCamera;
    chord({}, Qt::Key_BracketRight, BracketRightKey);
    chord({}, Qt::Key_BracketRight, BracketRightKey);
    chord({}, Qt::Key_BracketLeft, BracketLeftKey);
    s.Frames(1);
    // The right bracket turns by -15 and the left one by +15: -15 - 15 + 15 = -15.
    EXPECT_NEAR(navigation.PictureRotation(), -15.f, 1e-3f);
    // The first round goes back by the 0 key and the second by the button; both must end in the
    // same view.
    for (const bool button : {false, true}) {
        if (button)
            s.Menu().buttonFitView->click();
        else
            chord({}, Qt::Key_0, ZeroKey);
        s.Frames(1);
        // After one frame the animation is still running. The 30 frames that follow have to be
        // enough to finish it.
        EXPECT_TRUE(navigation.IsFitting());
        s.Frames(30);
        EXPECT_FLOAT_EQ(camera.orthographicSize, fitted.orthographicSize);
        EXPECT_EQ(camera.gameObject().WorldPosition(), fitted.gameObject().WorldPosition());
        EXPECT_EQ(navigation.PictureRotation(), 0.f);
        // Zooms and turns the view again, so that the next round has something to undo.
        chord({}, Qt::Key_Equal, EqualKey);
        chord({}, Qt::Key_BracketLeft, BracketLeftKey);
        s.Frames(1);
    }

    // A full-screen layer that owns the input (a full-screen ad) stops them too.
    const int undoBefore = history.UndoCount();
    auto ad = GameObject::Create("FullScreenAd");
    // The object has no picture or size of its own to cover the screen with. It is owning the
    // input that must stop the keys.
    UIManager::TakeInput(*ad->AddComponent<BaseUI>(), [] {});
    chord(Qt::ControlModifier, Qt::Key_Z, ZKey);
    s.Frames(2);
    EXPECT_EQ(history.UndoCount(), undoBefore) << "keys wait while a full-screen ad is up";
    // Destroyed before the popup is shown, so that the last check is about the popup and not about
    // this object.
    ad->Destroy();

    UIManager::Show("SaveConfirmPopup");
    s.Frames(1);
    chord(Qt::ControlModifier, Qt::Key_Z, ZKey);
    s.Frames(2);
    EXPECT_EQ(history.UndoCount(), undoBefore) << "keys wait while a popup is over the painting";
}

} // namespace

namespace {

// An outline of `width` x `height` pixels: a frame one pixel wide.
Picture FramePicture(const std::string& name, int width, int height) {
    auto tex = Texture2D::Create(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Only the border is opaque. Being at the very edge, it makes the outline reach as far
            // as the texture, so the bounds measured later are those of the whole picture.
            const bool edge = x == 0 || y == 0 || x == width - 1 || y == height - 1;
            tex->SetPixel32(x, y, Color32(0, 0, 0, edge ? 255 : 0));
        }
    auto p = std::make_shared<TextureConfigItem>();
    p->textureName = name;
    // The rectangle covers the whole texture and the pivot is its centre.
    p->outlineSprite =
        Sprite::Create(tex, {0, 0, static_cast<float>(width), static_cast<float>(height)}, {0.5f, 0.5f});
    return p;
}

// Where the picture is drawn, in pixels of the canvas (y down), as the scene shows it.
QRectF FittedPicture(Session& s) {
    const Ref<SpriteRenderer> renderer = s.Stage().scene.coloringBook->PaintableRenderer();
    const Rect world = renderer->WorldBounds();
    const Camera& camera = *s.Stage().scene.mainCamera;
    // Two opposite corners are enough, as the view is neither zoomed nor turned by the caller.
    // Screen points come in pixels of the view with y counted up.
    const Vec2 a = camera.WorldToScreenPoint({world.x, world.y});
    const Vec2 b = camera.WorldToScreenPoint({world.x + world.width, world.y + world.height});
    const QWidget& view = *s.Menu().sceneView;
    const QPointF origin = view.mapTo(&s.canvas, QPoint(0, 0));
    const float h = static_cast<float>(view.height());
    // Turns y round and moves the result from the view to the canvas. In a view 1000 high, corners
    // at y 200 and 700 give a top of 300 and a bottom of 800, plus the view's own offset. Taking
    // min and max makes the order of the corners unimportant.
    return QRectF(QPointF(std::min(a.x, b.x), h - std::max(a.y, b.y)) + origin,
                  QPointF(std::max(a.x, b.x), h - std::min(a.y, b.y)) + origin);
}

TEST_F(GameTest, NoControlCoversThePictureAtItsFittedSize) {
    struct Case {
        QSize window;
        int pictureWidth, pictureHeight;
    };
    // Tall, wide and square windows, with square, tall and wide pictures: what limits the fit is
    // the width in some and the height in others.
    const Case cases[] = {
        {{720, 1280}, 64, 64}, {{540, 960}, 64, 64},  {{720, 1600}, 64, 64}, {{1080, 1920}, 48, 64},
        {{720, 1600}, 96, 48}, {{1280, 800}, 64, 64}, {{800, 800}, 48, 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.window.width() << " x " << c.window.height() << ", picture "
                                        << c.pictureWidth << " x " << c.pictureHeight);
        // A folder and a Session for each case, so that nothing stored at one size carries over to
        // the next.
        TempDir folder;
        Session s(folder.Path(), c.window);
        GameMenu& menu = s.Open(FramePicture("frame", c.pictureWidth, c.pictureHeight));
        UIManager::Hide("TutorialPopup");
        s.Frames(2);
        const QRectF picture = FittedPicture(s);
        // Guards the overlap checks, which a picture shrunk to almost nothing would pass. At a
        // window width of 720 it has to be wider than 180 pixels.
        ASSERT_GT(picture.width(), 0.25 * c.window.width()) << "the picture is shown at a useful size";
        ASSERT_TRUE(QRectF(QPointF(0, 0), QSizeF(c.window)).contains(picture));
        // Taps just inside each corner reach the picture.
        const QRectF inside = picture.adjusted(3, 3, -3, -3);
        for (const QPointF corner :
             {inside.topLeft(), inside.topRight(), inside.bottomLeft(), inside.bottomRight()})
            EXPECT_EQ(s.canvas.childAt(corner.toPoint()), static_cast<QWidget*>(menu.sceneView.data()))
                << "a tap at (" << corner.x() << ", " << corner.y() << ")";
        std::vector<QWidget*> controls;
        for (auto* button : menu.Widget().findChildren<QAbstractButton*>())
            controls.push_back(button);
        // The panels are no buttons but take up room as well, so they are added by hand.
        controls.push_back(menu.moreToolPanel);
        controls.push_back(&menu.lessToolPanel->Widget());
        for (QWidget* control : controls) {
            // Hidden controls keep a geometry, and the panel not in use would otherwise be
            // reported as covering the picture.
            if (!control->isVisibleTo(&s.canvas))
                continue;
            // What the control's ancestors leave of it: a strip page scrolled aside is clipped
            // by the strip, wherever the strip sits.
            QRectF hit(control->mapTo(&s.canvas, QPoint(0, 0)), QSizeF(control->size()));
            // Cuts the rectangle down to each ancestor in turn, up to the canvas. A page at x 720
            // in a strip that spans 0 to 720 is left with nothing, and an empty rectangle
            // intersects no picture.
            for (QWidget* w = control->parentWidget(); w && w != &s.canvas; w = w->parentWidget())
                hit &= QRectF(w->mapTo(&s.canvas, QPoint(0, 0)), QSizeF(w->size()));
            EXPECT_FALSE(hit.intersects(picture))
                << control->objectName().toStdString() << " at (" << hit.x() << ", " << hit.y() << ") "
                << hit.width() << " x " << hit.height() << " covers the picture at (" << picture.x() << ", "
                << picture.y() << ") " << picture.width() << " x " << picture.height();
        }
    }
}

} // namespace
