// The small widgets: the sound switches, the loading ellipsis, the nested scroll views'
// drag routing, the layout freezer, the frame-rate label and the grid they lay out in.

#include "ScreensFixture.h"

#include "engine/core/Preferences.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "painting/SoundSetting.h"
#include "screens/widgets/AnimEvent.h"
#include "screens/widgets/ButtonSoundIngame.h"
#include "screens/widgets/ButtonSoundSetting.h"
#include "screens/widgets/CustomScrollRect.h"
#include "screens/widgets/DisableLayoutOnEnable.h"
#include "screens/widgets/Fps.h"
#include "screens/widgets/GridLayoutGroup.h"
#include "screens/widgets/ScrollRedirector.h"
#include "screens/widgets/TextDotLoading.h"

#include <QPushButton>
#include <algorithm>
#include <cmath>

using namespace tintora;
using namespace tintora::test;

namespace {

// Drives small widgets directly, without a whole screen around most of them: a test builds a
// widget, clicks it or calls its handlers, then steps the frame clock by hand. Checks placed
// before the first step show what happens at once; those after it show what needs Start or elapsed
// time. Widgets that act when enabled are added to an inactive object, given their parts, and
// activated last. The drag tests use recording scroll views in place of real ones, so routing is
// read as a list of events received. The last test renders the sound switch and measures its
// colours.
class WidgetsTest : public ScreensTest {
protected:
    WidgetsTest() { canvas.resize(540, 960); }

    // The settings' sound switch on the canvas.
    Ref<ButtonSoundSetting> SoundSwitch() {
        auto object = GameObject::Create("Sound");
        // Inactive while it is built, because activation already shows the stored sound state and
        // needs the knob and track to exist by then.
        object->SetActive(false);
        auto sound = object->AddComponent<ButtonSoundSetting>();
        sound->BuildSoundSwitch(canvas, AnchoredRect::Fixed({0.5f, 0.5f}, {176.f, 96.f}));
        object->SetActive(true);
        return sound;
    }

    // Parent of the plain `new TextLabel` in the loading-dots test, which Qt deletes along with
    // it. As a member of this class it is destroyed before the members of ScreensTest.
    QWidget canvas;
};

// A scroll view that records what reaches it.
class RecordingScrollRect : public ScrollRect {
public:
    // Events in the order they arrived, so a test can compare the whole sequence as well as the
    // count.
    std::vector<std::string> seen;
    void OnBeginDrag(const PointerDrag&) override { seen.push_back("begin"); }
    void OnDrag(const PointerDrag&) override { seen.push_back("drag"); }
    void OnEndDrag(const PointerDrag&) override { seen.push_back("end"); }
    void OnScroll(const PointerDrag&) override { seen.push_back("scroll"); }
};

// The knob rests at +defaultAnchorX when on and at -defaultAnchorX when off, so the sign of this
// value tells the side.
float KnobX(const BaseToggleButton& b) {
    return RectTransform::Of(*b.toggle).anchoredPosition().x;
}

} // namespace

TEST_F(WidgetsTest, SoundSettingShowsTheSwitchAtOnceAndSlidesWhenClicked) {
    // Stored before the switch exists, since the switch reads it on activation. A later write
    // would leave the first picture to the earlier state.
    ctx->Prefs().SetInt(SoundSetting::kKey, 0);
    auto sound = SoundSwitch();
    const float x = sound->defaultAnchorX;
    // With a zero offset, on and off would be the same place and the position checks below would
    // prove nothing.
    ASSERT_GT(x, 0.f);
    EXPECT_FLOAT_EQ(KnobX(*sound), -x) << "off at once, without movement";
    EXPECT_EQ(sound->bg->GetSprite(), sound->spriteOff);
    Frames(1); // Start wires the click

    sound->button->click();
    // The fallback of -1 tells a missing key apart from a stored 0 or 1.
    EXPECT_EQ(ctx->Prefs().GetInt(SoundSetting::kKey, -1), 1);
    EXPECT_TRUE(SoundSetting::IsSoundOn());
    EXPECT_EQ(sound->bg->GetSprite(), sound->spriteBgOn);
    // At about 60 frames a second, 3 frames are 0.05 s, half of the slide. The 4 frames further
    // down bring it to about 0.117 s, past the end, where the knob must sit exactly at x.
    Frames(3);
    EXPECT_GT(KnobX(*sound), -x);
    EXPECT_LT(KnobX(*sound), x) << "on its way over 0.1 s";
    Frames(4);
    EXPECT_FLOAT_EQ(KnobX(*sound), x);
}

TEST_F(WidgetsTest, SoundIngameShowsOnePictureForTheStateAfterEnableAndClick) {
    auto object = GameObject::Create("Sound");
    object->SetActive(false);
    auto sound = object->AddComponent<ButtonSoundIngame>();
    sound->BuildButton(canvas, AnchoredRect::Fixed({0.5f, 0.5f}, {144.f, 144.f}));
    object->SetActive(true);
    Frames(1);
    // No sound state is written in this test, so it counts on starting with sound on; the single
    // click then turns it off.
    EXPECT_FALSE(sound->on->isHidden());
    EXPECT_TRUE(sound->off->isHidden());
    sound->button->click();
    EXPECT_FALSE(SoundSetting::IsSoundOn());
    EXPECT_TRUE(sound->on->isHidden());
    EXPECT_FALSE(sound->off->isHidden());
}

TEST_F(WidgetsTest, BaseToggleMovesKnobAndColourTogether) {
    auto object = GameObject::Create("Toggle");
    object->SetActive(false);
    auto toggle = object->AddComponent<BaseToggleButton>();
    toggle->BuildSwitch(canvas, AnchoredRect::Fixed({0.5f, 0.5f}, {176.f, 96.f}));
    object->SetActive(true);
    // A false second argument applies the state at once, so knob and colour are checked without
    // running a frame. The call with true below only starts a change.
    toggle->SetStatus(true, false);
    EXPECT_FLOAT_EQ(KnobX(*toggle), toggle->defaultAnchorX);
    EXPECT_EQ(toggle->bg->GetColor(), toggle->onColor);
    toggle->SetStatus(false, true);
    EXPECT_EQ(toggle->bg->GetColor(), toggle->onColor) << "a smooth change starts where it was";
    // About 0.117 s, enough for the smooth change to finish and land on the exact end values.
    Frames(7);
    EXPECT_FLOAT_EQ(KnobX(*toggle), -toggle->defaultAnchorX);
    EXPECT_EQ(toggle->bg->GetColor(), toggle->offColor);
}

TEST_F(WidgetsTest, LoadingDotsCycleEveryHalfSecondAndRestartWhenEnabled) {
    auto* label = new TextLabel(&canvas);
    auto object = GameObject::Create("Dots");
    // Activation writes the first dot, so the label has to be assigned while the object is still
    // inactive.
    object->SetActive(false);
    auto dots = object->AddComponent<TextDotLoading>();
    dots->txt = label;
    object->SetActive(true);
    // Read before any time passes: this first entry is what enabling wrote. Four half-second steps
    // add four more, wrapping from three dots back to one.
    std::vector<QString> seen{label->Text()};
    for (int i = 0; i < 4; ++i) {
        Seconds(0.5);
        seen.push_back(label->Text());
    }
    EXPECT_EQ(seen, (std::vector<QString>{".", "..", "...", ".", ".."}));
    // The label shows two dots here. Carrying on would give three, so a single dot proves that
    // enabling restarts the cycle.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(label->Text(), ".");
}

TEST_F(WidgetsTest, DragsAtFortyFiveDegreesStayOnTheInnerViewButGoToTheParentFromARedirector) {
    auto outerObject = GameObject::Create("Outer");
    auto outer = outerObject->AddComponent<RecordingScrollRect>();
    auto innerObject = GameObject::Create("Inner", outerObject);
    auto inner = innerObject->AddComponent<CustomScrollRect>();
    Frames(1); // Start finds the enclosing view
    ASSERT_EQ(inner->parentScrollRect, outer);

    struct Case {
        Vec2 delta;
        bool toParent;
    };
    // The parent gets a drag only when its horizontal part is the larger: 12 against 3 goes out, 2
    // against 9 stays, and the 10 against 10 tie stays with the inner view.
    for (const Case c : {Case{{10.f, 10.f}, false}, Case{{12.f, 3.f}, true}, Case{{-2.f, 9.f}, false}}) {
        outer->seen.clear();
        inner->OnBeginDrag({{}, c.delta});
        inner->OnDrag({{}, c.delta});
        // The end event has an empty delta, so it reaches the parent only by following the route
        // chosen earlier in the drag.
        inner->OnEndDrag({{}, {}});
        EXPECT_EQ(outer->seen.size(), c.toParent ? 3u : 0u) << c.delta.x << "," << c.delta.y;
        EXPECT_FALSE(inner->routeToParent) << "reset at the end of the drag";
    }
    outer->seen.clear();
    // Scrolling is judged by its own delta: 5 against 1 goes to the parent, 1 against 5 stays
    // inside, which leaves one entry.
    inner->OnScroll({{}, {5.f, 1.f}});
    inner->OnScroll({{}, {1.f, 5.f}});
    EXPECT_EQ(outer->seen, std::vector<std::string>{"scroll"});

    // A redirector on an item: at 45 degrees the drag belongs to the enclosing view.
    auto itemObject = GameObject::Create("Item", outerObject);
    // The redirector is never handed this view; it has to pick it up from the object they share.
    auto own = itemObject->AddComponent<RecordingScrollRect>();
    auto redirector = itemObject->AddComponent<ScrollRedirector>();
    redirector->parentScrollRect = outer;
    outer->seen.clear();
    redirector->OnBeginDrag({{}, {7.f, 7.f}});
    redirector->OnDrag({{}, {7.f, 7.f}});
    redirector->OnEndDrag({{}, {}});
    EXPECT_EQ(outer->seen, (std::vector<std::string>{"begin", "drag", "end"}));
    EXPECT_TRUE(own->seen.empty());
    // Mostly vertical, so the item's own view takes it, and the scroll after it too. The outer
    // view's list is not cleared or checked again.
    redirector->OnBeginDrag({{}, {1.f, 7.f}});
    redirector->OnScroll({{}, {0.f, 3.f}});
    EXPECT_EQ(own->seen, (std::vector<std::string>{"begin", "scroll"}));
    EXPECT_TRUE(Logged("BBB"));
    EXPECT_TRUE(Logged("OnDrag2"));
}

TEST_F(WidgetsTest, GridPlacesVisibleChildrenInOrderAndStaysPutOnceFrozen) {
    auto object = GameObject::Create("List");
    auto ui = object->AddComponent<BaseUI>();
    auto* grid = new GridLayoutGroup(&canvas);
    ui->SetWidget(grid, true);
    RectTransform::Place(*grid, AnchoredRect::Stretch());
    grid->columns = 2;
    grid->cellHeight = 100.f;
    grid->spacing = 10.f;
    std::vector<QWidget*> cells;
    cells.reserve(3);
    for (int i = 0; i < 3; ++i)
        cells.push_back(new QWidget(grid));
    // Three cells in two columns need two rows: 2 * 100 + 10 = 210.
    EXPECT_FLOAT_EQ(grid->Relayout(), 210.f) << "two rows and one gap";
    const Rect third = RectTransform::Of(*cells[2]).RectInParent();
    // Columns are placed by anchor fractions of the width: the second of two starts at 1/2, and
    // the third cell wraps to 0.
    EXPECT_FLOAT_EQ(RectTransform::Of(*cells[1]).Placement().anchorMin.x, 0.5f);
    EXPECT_FLOAT_EQ(RectTransform::Of(*cells[2]).Placement().anchorMin.x, 0.f)
        << "third cell on the second row";

    object->AddComponent<DisableLayoutOnEnable>();
    // The freezer is checked only after a frame has run, which leaves room for a layout pass
    // before the grid is switched off.
    Frames(1);
    EXPECT_FALSE(grid->IsLayoutEnabled());
    // A running layout would skip the hidden cell and move the third one up into the first row.
    cells[0]->hide();
    // Delivers any layout request still queued for the grid, so the check cannot pass merely
    // because the request has not been handled yet.
    QCoreApplication::sendPostedEvents(grid, QEvent::LayoutRequest);
    const Rect after = RectTransform::Of(*cells[2]).RectInParent();
    EXPECT_FLOAT_EQ(after.y, third.y) << "frozen: children keep the first pass's places";
}

TEST_F(WidgetsTest, FpsLabelRoundsHalvesToEvenAndAnimationHookHidesItsObject) {
    // Rounding halves upwards would turn 58.5 into 59; only the even neighbour gives 58, while
    // 59.5 gives 60 either way.
    EXPECT_EQ(Fps::Text(59.5f), "FPS: 60");
    EXPECT_EQ(Fps::Text(58.5f), "FPS: 58");
    EXPECT_EQ(Fps::Text(60.4f), "FPS: 60");

    auto object = GameObject::Create("Fps");
    auto fps = object->AddComponent<Fps>();
    Frames(8);
    // The tolerance matches the rounding: from 59.5 to 60.5 the label reads 60.
    EXPECT_NEAR(fps->count, 60.f, 0.5f);
    auto* label = qobject_cast<TextLabel*>(&fps->Widget());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Text(), "FPS: 60");
    EXPECT_EQ(label->geometry(), QRect(5, 200, 100, 25));

    object->AddComponent<AnimEvent>()->DisableObject();
    EXPECT_FALSE(object->ActiveSelf());
}

namespace {

// Each channel is made linear before weighting. The weights add up to 1, so black gives 0 and
// white gives 1.
double Luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast ratio of two colours as accessibility guidelines define it (1 to 21).
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    // The lighter colour goes on top, so argument order does not matter. Equal colours give 1,
    // black and white 1.05 / 0.05 = 21, and the added 0.05 keeps the divisor above zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST_F(WidgetsTest, TheSoundSwitchsKnobStandsOutFromItsTrackOnAndOff) {
    auto sound = SoundSwitch();
    Frames(1);
    for (const bool on : {false, true}) {
        // Set without a slide, so the knob is at rest when the picture is taken.
        sound->SetStatus(on, false);
        QWidget& w = *sound->button;
        const QImage shot = w.grab().toImage();
        // A widget's geometry is in its parent's coordinates, so this is a position in the shot
        // only while the knob is a direct child of the button.
        const QPoint knob = sound->toggle->geometry().center();
        // The track beside the knob: the middle of the switch's other half.
        const QPoint track(on ? w.width() / 4 : w.width() * 3 / 4, w.height() / 2);
        // With a button 176 wide, the track sample lies at x = 44 when on and x = 132 when off,
        // clear of the knob's half.
        const double ratio = Contrast(shot.pixelColor(knob), shot.pixelColor(track));
        EXPECT_GE(ratio, 3.0) << (on ? "on" : "off") << ": knob "
                              << shot.pixelColor(knob).name().toStdString() << " on "
                              << shot.pixelColor(track).name().toStdString();
    }
}
