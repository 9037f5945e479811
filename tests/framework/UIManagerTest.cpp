/*
 * Checks how screens are opened, stacked per layer, cached, reused and destroyed, and which of
 * them receives the back key. Tests call UIManager directly, step the frame loop by hand at 60
 * frames a second, and read the result from the stacks, the widget tree or the journal that the
 * test screens write to. Hiding normally moves a screen from its stack into a cache, from which
 * the next showing takes it, so many checks look at both places. Further tests cover shutdown, the
 * banner strip and on-demand singletons.
 */
#include "TestMenus.h"
#include "support/UiTestSupport.h"

#include "engine/core/AppLifecycle.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "framework/SingletonUI.h"
#include "framework/UIManager.h"
#include "framework/UIRoot.h"

#include <QWidget>

using namespace tintora;
using namespace tintora::test;

namespace {

class UIManagerTest : public UiTest {
protected:
    // Googletest builds a new fixture for each test, so the templates are registered before the
    // test body shows its first screen.
    UIManagerTest() { RegisterTestMenus(); }

    static std::vector<std::string> Ids(eUILayer layer) {
        std::vector<std::string> out;
        for (const auto& m : UIManager::OpenedUIStack(layer))
            out.push_back(m->UIIdentifier);
        return out;
    }
    // The visible screens of a layer container, bottom to top of the drawing order.
    static std::vector<std::string> DrawOrder(eUILayer layer) {
        std::vector<std::string> out;
        for (QObject* child : UIManager::LayerContainer(layer).children()) {
            auto* w = qobject_cast<QWidget*>(child);
            // Cached screens can stay in the container as hidden children, so they are skipped.
            // isHidden looks at the widget's own state, while isVisible would also depend on its
            // ancestors being shown.
            if (w && !w->isHidden())
                out.push_back(w->objectName().toStdString());
        }
        return out;
    }
    // The key change is only queued; it takes effect when the loop is stepped, so each use needs a
    // frame after it.
    void HoldBack(bool down) { ctx.GetInput().QueueKey(Qt::Key_Escape, down); }
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(UIManagerTest, RootHoldsTheFourLayerContainersInOrder) {
    // The second argument names the screen to open at once, which is why a current menu exists
    // below without any call to Show.
    UIManager::Init("UI/", "A");
    const auto children = UIManager::Root().children();
    ASSERT_GE(children.size(), 4);
    for (int i = 0; i < UILayerCount; ++i)
        EXPECT_EQ(children[i]->objectName().toStdString(), UILayerName(static_cast<eUILayer>(i)));
    // Each container is stretched over the root, and the screen over its container.
    const auto a = UIManager::GetCurrentMenu();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Widget().parentWidget(), &UIManager::LayerContainer(eUILayer::Menu));
    EXPECT_EQ(a->Widget().geometry(), UIManager::UICanvas().rect());
    EXPECT_EQ(a->gameObject().Parent()->GetName(), "Menu");
    EXPECT_FLOAT_EQ(UIManager::ScreenScale(), 1920.f / 1080.f);
}

TEST_F(UIManagerTest, StacksPerLayerAndAFullScreenClosesEveryPopupThroughItsOwnHide) {
    auto a = UIManager::Show("A");
    UIManager::Show("P1");
    UIManager::Show("P2");
    EXPECT_EQ(Ids(eUILayer::Menu), (Names{"A"})) << "a popup leaves the full screen open beneath it";
    EXPECT_EQ(Ids(eUILayer::Popup), (Names{"P1", "P2"}));
    EXPECT_TRUE(UIManager::IsPopupShown());
    EXPECT_EQ(UIManager::GetCurrentMenu()->UIIdentifier, "P2");
    EXPECT_EQ(UIManager::GetCurrentMenuByLayer(eUILayer::Menu), a);
    // The layer is given as a plain number here; values outside the four layers answer null
    // instead of indexing past the stacks.
    EXPECT_FALSE(UIManager::GetCurrentMenuByLayer(7));
    EXPECT_FALSE(UIManager::GetCurrentMenuByLayer(-1));

    Journal().lines.clear();
    UIManager::Show("B");
    // Popups close from the top down, and all of them before the new screen's Init runs. A stays
    // open underneath, so no "Hide:A" appears.
    EXPECT_EQ(Journal().lines, (Names{"Hide:P2", "Hide:P1", "Init:B"}));
    EXPECT_TRUE(Ids(eUILayer::Popup).empty());
    EXPECT_EQ(Ids(eUILayer::Menu), (Names{"A", "B"}));
    EXPECT_EQ(DrawOrder(eUILayer::Menu), (Names{"A", "B"}));
    EXPECT_FALSE(UIManager::IsPopupShown());
}

TEST_F(UIManagerTest, AnOpenIdentifierShownAgainIsASecondInstanceAndClosedOnesAreReused) {
    auto first = UIManager::Show("A", {std::string("one")});
    // A non-zero time makes the reset on reuse visible further down.
    first->MenuActiveTime = 5.f;
    auto second = UIManager::Show("A");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(Ids(eUILayer::Menu), (Names{"A", "A"}));

    // False asks to keep the screen: it leaves the stack, is deactivated and lands in the cache.
    // The repeated call finds it no longer among the open screens and must not cache it a second
    // time.
    EXPECT_TRUE(UIManager::HideSelf(*first, false));
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    EXPECT_EQ(UIManager::UICached("A").size(), 1u);
    EXPECT_FALSE(UIManager::HideSelf(*first, false)) << "closing twice changes nothing";
    EXPECT_EQ(UIManager::UICached("A").size(), 1u);

    auto again = UIManager::Show("A", {std::string("two")});
    EXPECT_EQ(again, first) << "the cached screen is reused, not made again";
    // Init runs at each showing, not once per object: the first showing and the reuse make two,
    // and the second brings the new parameters.
    EXPECT_EQ(As<RecordingMenu>(again).initCount, 2);
    EXPECT_EQ(*ParamAt<std::string>(As<RecordingMenu>(again).lastParams, 0), "two");
    EXPECT_EQ(again->MenuActiveTime, 0.f);
    EXPECT_TRUE(UIManager::UICached("A").empty());
    // Both instances carry the same name, so this only proves that two are visible; the next check
    // tells which one is on top.
    EXPECT_EQ(DrawOrder(eUILayer::Menu), (Names{"A", "A"}));
    EXPECT_EQ(UIManager::GetCurrentMenu(), again) << "the reused screen is on top";

    // A layer with nothing open answers true without change.
    auto popup = UIManager::GetMenu("P1", true);
    EXPECT_TRUE(UIManager::HideSelf(*popup, false));
    EXPECT_TRUE(UIManager::UICached("P1").size() == 1u);
}

TEST_F(UIManagerTest, IdentifierWithoutTemplateOpensNothingAndIsLogged) {
    std::vector<std::string> errors;
    ctx.Log().OnMessage.Subscribe([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error)
            errors.push_back(text);
    });
    EXPECT_FALSE(UIManager::Show("NoSuchMenu"));
    EXPECT_FALSE(UIManager::GetCurrentMenu());
    ASSERT_EQ(errors.size(), 1u);
    // The identifier is looked up with its "UI/" prefix, and the message names that full path.
    EXPECT_NE(errors[0].find("UI/NoSuchMenu"), std::string::npos);
}

TEST_F(UIManagerTest, HideByIdentifierSkipsTheClosingAnimation) {
    UIManager::Show("A");
    auto fade = UIManager::Show("Fade");
    // Half a second is well past the 0.2 s fade-in, so the closing fade starts from a fully shown
    // popup.
    ctx.Loop().StepSeconds(0.5);
    // Its own Hide fades for 0.2 s and only then leaves the stack.
    fade->Hide();
    ctx.Loop().StepSeconds(0.1);
    EXPECT_TRUE(UIManager::IsSpecificUIShown("Fade"));
    ctx.Loop().StepSeconds(0.15);
    EXPECT_FALSE(UIManager::IsSpecificUIShown("Fade"));

    fade = UIManager::Show("Fade");
    Journal().lines.clear();
    // Hiding by identifier takes the popup off the stack directly. The override that writes to the
    // journal and starts the fade is not called, so no frame has to pass; a second call finds
    // nothing open and answers false.
    EXPECT_TRUE(UIManager::Hide("Fade"));
    EXPECT_FALSE(UIManager::IsSpecificUIShown("Fade")) << "closed at once";
    EXPECT_TRUE(Journal().lines.empty()) << "not through the screen's own Hide";
    EXPECT_FALSE(UIManager::Hide("Fade"));
}

TEST_F(UIManagerTest, FadeMenuFadesInBehindATouchBlocker) {
    auto fade = UIManager::Show("Fade");
    auto& menu = As<FadePopup>(fade);
    ASSERT_TRUE(menu.canvasGroup && menu.ignoreUI);
    EXPECT_FLOAT_EQ(menu.canvasGroup->Alpha(), 0.f);
    EXPECT_FALSE(menu.ignoreUI->isHidden());
    ctx.Loop().StepFrames(6);                             // 0.1 s
    // Six of the twelve fade frames have run, and a quadratic ease-out gives 1 - (1 - 0.5) x (1 -
    // 0.5) = 0.75. The blocker stays up until the fade ends.
    EXPECT_NEAR(menu.canvasGroup->Alpha(), 0.75f, 0.01f); // the default ease-out, halfway
    ctx.Loop().StepFrames(6);
    EXPECT_FLOAT_EQ(menu.canvasGroup->Alpha(), 1.f);
    EXPECT_TRUE(menu.ignoreUI->isHidden());
}

TEST_F(UIManagerTest, GetMenuMakesWithoutShowingAndDestroyMenuRemovesEveryCopy) {
    // False only looks for an existing screen, true makes one when none is found. What is made
    // stays closed until Show takes it.
    EXPECT_FALSE(UIManager::GetMenu("B", false));
    auto made = UIManager::GetMenu("B", true);
    ASSERT_TRUE(made);
    EXPECT_FALSE(UIManager::IsSpecificUIShown("B"));
    EXPECT_EQ(UIManager::GetMenu("B", false), made);

    auto open = UIManager::Show("B");
    EXPECT_EQ(open, made);
    // The first B is still open, so this makes a second one, which then goes into the cache. That
    // leaves one open and one cached copy for DestroyMenu to remove.
    auto second = UIManager::Show("B");
    UIManager::HideSelf(*second, false);
    UIManager::DestroyMenu(*open);
    // A Ref tests false once its object is destroyed, so the handles themselves show that both
    // copies are gone.
    EXPECT_FALSE(open);
    EXPECT_FALSE(second) << "the cached copy is destroyed too";
    EXPECT_TRUE(Ids(eUILayer::Menu).empty());
    EXPECT_TRUE(UIManager::UICached("B").empty());

    // A screen already in the scene joins the cache under its object's name.
    auto object = GameObject::Create("A");
    auto loose = object->AddComponent<RecordingMenu>();
    // The loose screen never went through a template, so its identifier is taken from the object's
    // name. It is deactivated like any cached screen, and the next Show("A") uses it instead of
    // the registered template.
    UIManager::AddUIToCache(*loose);
    EXPECT_EQ(loose->UIIdentifier, "A");
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(UIManager::Show("A"), Ref<BaseMenu>(loose));

    // Destroying through HideSelf leaves nothing in the cache.
    auto p = UIManager::Show("P1");
    // True destroys the screen instead of caching it, so the handle goes null and the next showing
    // would have to make a new one.
    EXPECT_TRUE(UIManager::HideSelf(*p, true));
    EXPECT_FALSE(p);
    EXPECT_TRUE(UIManager::UICached("P1").empty());
}

TEST_F(UIManagerTest, PushAndPopEventsFollowTheStacks) {
    std::vector<std::string> seen;
    UIManager::EventOnMenuPushed().Subscribe(
        [&](const Ref<BaseMenu>& m) { seen.push_back("+" + m->UIIdentifier); });
    UIManager::EventOnMenuPopped().Subscribe(
        [&](const Ref<BaseMenu>& m) { seen.push_back("-" + m->UIIdentifier); });
    UIManager::Show("A");
    UIManager::Show("P1");
    UIManager::Show("B");
    // The popup is popped before B is pushed, and A has no "-A" because a covered full screen
    // stays on its stack.
    EXPECT_EQ(seen, (Names{"+A", "+P1", "-P1", "+B"}));
}

TEST_F(UIManagerTest, MenuActiveTimeCountsUnscaledTimeOfTheTopFullScreen) {
    auto a = UIManager::Show("A");
    // With the time scale at zero, scaled time stands still; the 30 frames can only add up to 0.5
    // s through unscaled time.
    ctx.Time().SetTimeScale(0.f);
    ctx.Loop().StepFrames(30);
    EXPECT_NEAR(a->MenuActiveTime, 0.5f, 1e-4f);
    auto b = UIManager::Show("B");
    UIManager::Show("P1");
    ctx.Loop().StepFrames(60);
    EXPECT_NEAR(a->MenuActiveTime, 0.5f, 1e-4f) << "only the top full screen counts";
    EXPECT_NEAR(b->MenuActiveTime, 1.f, 1e-4f) << "a popup over it does not stop it";
}

TEST_F(UIManagerTest, BackKeyWithNothingOpenDoesNothing) {
    UIManager::I();
    // The key is held over several repeat intervals with empty stacks, so each one must cope with
    // there being no top screen.
    HoldBack(true);
    ctx.Loop().StepFrames(20);
    EXPECT_FALSE(UIManager::GetCurrentMenu());
}

TEST_F(UIManagerTest, HeldBackKeyRepeatsEveryFifteenHundredthsAcrossAPopupClosing) {
    auto a = UIManager::Show("A");
    UIManager::Show("P1");
    std::vector<long long> frames;
    std::vector<std::string> targets;
    UIManager::EventOnMenuPopped().Subscribe([&](const Ref<BaseMenu>&) {});
    const long long start = Time::FrameCount();
    HoldBack(true);
    for (int i = 0; i < 40; ++i) {
        // Only lines added during this one step are looked at, which ties each back action to the
        // frame it happened in. Other entries, such as the popup's "Hide:P1", are left out by the
        // prefix test.
        const auto before = Journal().lines.size();
        ctx.Loop().Step(1.f / 60.f);
        for (auto k = before; k < Journal().lines.size(); ++k) {
            if (Journal().lines[k].rfind("Back:", 0) == 0) {
                frames.push_back(Time::FrameCount() - start);
                targets.push_back(Journal().lines[k]);
            }
        }
    }
    // Nine frames of 1/60 s apart: the first on the popup (which closes), then the screen.
    EXPECT_EQ(frames, (std::vector<long long>{1, 10, 19, 28, 37}));
    // P1 hides itself on its back action, and the key that is still down goes on to A without a
    // new press or a restarted interval.
    EXPECT_EQ(targets, (Names{"Back:P1", "Back:A", "Back:A", "Back:A", "Back:A"}));

    // Released, then a short press acts once.
    HoldBack(false);
    // These frames let the release take effect, so the next press counts as new and not as part of
    // the long hold.
    ctx.Loop().StepFrames(20);
    const int before = As<RecordingMenu>(a).backCount;
    HoldBack(true);
    ctx.Loop().StepFrames(1);
    HoldBack(false);
    // Twenty frames cover two further intervals; a repeat that outlived the release would show up
    // as an extra count.
    ctx.Loop().StepFrames(20);
    EXPECT_EQ(As<RecordingMenu>(a).backCount, before + 1);
}

TEST_F(UIManagerTest, BackKeyIsIgnoredWithoutFocus) {
    auto a = UIManager::Show("A");
    ctx.Lifecycle().NotifyFocus(false);
    HoldBack(true);
    ctx.Loop().StepFrames(20);
    EXPECT_EQ(As<RecordingMenu>(a).backCount, 0);
    // The key was never released, so the hold left waiting during the loss of focus acts in the
    // first focused frame.
    ctx.Lifecycle().NotifyFocus(true);
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(As<RecordingMenu>(a).backCount, 1);
}

TEST_F(UIManagerTest, AnInputOwnerTakesTheBackKeyAndAPressItTookIsNotPassedOn) {
    auto a = UIManager::Show("A");
    auto overlay = GameObject::Create("FullScreenAd");
    // An input owner can be any BaseUI; this one is on no stack, so only TakeInput routes the key
    // to its callback.
    auto owner = overlay->AddComponent<BaseUI>();
    int ownerBacks = 0;
    UIManager::TakeInput(*owner, [&] { ++ownerBacks; });
    EXPECT_TRUE(UIManager::IsInputTaken());

    HoldBack(true);
    ctx.Loop().StepFrames(20);
    // Repeats for the owner follow the same nine-frame rhythm: frames 1, 10 and 19 of the 20.
    EXPECT_EQ(ownerBacks, 3) << "the owner gets the presses and their repetitions";
    EXPECT_EQ(As<RecordingMenu>(a).backCount, 0);

    // The owner goes while the key is still down: the screen below must not get that press.
    UIManager::ReleaseInput(*owner);
    // Two repeats would fall due in these frames. They stay silent because the press belonged to
    // the owner, and only a release followed by a new press reaches A.
    ctx.Loop().StepFrames(20);
    EXPECT_EQ(As<RecordingMenu>(a).backCount, 0);
    HoldBack(false);
    ctx.Loop().StepFrames(10);
    HoldBack(true);
    ctx.Loop().StepFrames(1);
    EXPECT_EQ(As<RecordingMenu>(a).backCount, 1) << "a new press reaches the screen again";
    HoldBack(false);

    // An owner destroyed without releasing no longer holds the input.
    UIManager::TakeInput(*owner, [&] { ++ownerBacks; });
    overlay->Destroy();
    EXPECT_FALSE(UIManager::IsInputTaken());
}

TEST_F(UIManagerTest, NothingOpensWhileTheAppShutsDown) {
    UIManager::Show("A");
    ctx.Lifecycle().NotifyQuit();
    EXPECT_TRUE(UIManager::IsShuttingDown());
    EXPECT_FALSE(UIManager::Show("P1"));
    // Caching ahead is refused as well, since it would make a new screen during shutdown.
    EXPECT_FALSE(UIManager::TryCacheUI("B"));
    EXPECT_TRUE(UIManager::OpenedUIStack(eUILayer::Popup).empty());
}

TEST_F(UIManagerTest, AGoneRootCountsAsShuttingDown) {
    // The canvas is held by pointer so that the test can destroy it while the manager still
    // exists. Qt deletes a widget's children with it, which takes the root and its screens along.
    auto canvas = std::make_unique<UICanvas>();
    UIManager::UseCanvas(*canvas);
    UIManager::Show("A");
    EXPECT_FALSE(UIManager::IsShuttingDown());
    canvas.reset(); // the window went first, with the root inside it
    EXPECT_TRUE(UIManager::IsShuttingDown());
    EXPECT_FALSE(UIManager::Show("B"));
}

TEST_F(UIManagerTest, BannerAreaShrinksTheRootAndFitsTheStrip) {
    UIManager::I();
    const float h = UIManager::UICanvas().SizeInUnits().y;
    UIManager::SetAdsBannerSize(true, 150.f);
    // With true the strip takes the far end of the height and the root begins at 0; with false,
    // below, the strip sits at 0 and the root begins after it. The two heights add up to h in both
    // cases.
    EXPECT_EQ(UIManager::UIRectTrans().RectInParent(), (Rect{0, 0, 1080, h - 150}));
    auto& strip = RectTransform::Of(UIManager::AdsRectTrans());
    EXPECT_EQ(strip.RectInParent(), (Rect{0, h - 150, 1080, 150}));
    EXPECT_FALSE(UIManager::AdsRectTrans().isHidden());

    // By ratio: 1080 x 0.1555 = 167.94, rounded up.
    UIManager::SetAdsBannerSizeByRatio(false, 0.1555f);
    EXPECT_EQ(UIManager::UIRectTrans().RectInParent(), (Rect{0, 168, 1080, h - 168}));
    EXPECT_EQ(strip.RectInParent(), (Rect{0, 0, 1080, 168}));

    // One layer only: the root is left as it is.
    UIManager::SetAdsBannerSize(false, 0.f);
    UIManager::SetAdsBannerSize(true, 100.f, eUILayer::Menu);
    EXPECT_EQ(RectTransform::Of(UIManager::LayerContainer(eUILayer::Menu)).RectInParent(),
              (Rect{0, 0, 1080, h - 100}));
    EXPECT_EQ(RectTransform::Of(UIManager::LayerContainer(eUILayer::Popup)).RectInParent(),
              (Rect{0, 0, 1080, h}));
    EXPECT_EQ(strip.RectInParent(), (Rect{0, h - 100, 1080, 100}));
}

namespace {
class Toast : public SingletonUI<Toast> {};
} // namespace

TEST_F(UIManagerTest, SingletonUIIsMadeOnDemandAsAUIComponent) {
    Toast& first = Toast::I();
    EXPECT_EQ(first.gameObject().GetName(), "[@Toast]");
    EXPECT_EQ(&Toast::I(), &first);
    EXPECT_TRUE(Toast::IsInstanceValid());
    // Its widget follows its active state.
    QWidget& widget = first.Widget();
    first.gameObject().SetActive(false);
    EXPECT_TRUE(widget.isHidden());
    first.gameObject().SetActive(true);
    EXPECT_FALSE(widget.isHidden());
    // The id is copied before the object is destroyed, because the reference is dead afterwards.
    // Ids are compared rather than addresses, as a new object may be given the old memory.
    const int firstId = first.GetInstanceID();
    first.gameObject().Destroy();
    EXPECT_FALSE(Toast::IsInstanceValid());
    EXPECT_NE(Toast::I().GetInstanceID(), firstId);
}

TEST_F(UIManagerTest, ALayerTakesTouchesOnlyWhereItsScreensAre) {
    auto a = UIManager::Show("A");
    auto badge = UIManager::Show("Badge");
    badge->rectTransform().SetPlacement(AnchoredRect::Fixed({1.f, 1.f}, {200.f, 200.f}));
    QWidget& root = UIManager::Root();
    const QPoint middle = root.rect().center();
    const QPoint corner(root.width() - 10, 10);
    auto owner = [&](QPoint p) {
        // childAt returns the deepest widget at the point, which may be a child of a screen, so
        // the search climbs its parents until it meets one of the two screens.
        for (QWidget* w = root.childAt(p); w; w = w->parentWidget()) {
            if (w == &a->Widget())
                return std::string("A");
            if (w == &badge->Widget())
                return std::string("Badge");
        }
        return std::string();
    };
    EXPECT_EQ(owner(middle), "A") << "the top layer's empty part lets the touch through";
    EXPECT_EQ(owner(corner), "Badge");
    UIManager::HideSelf(*badge, false);
    EXPECT_EQ(owner(corner), "A");
}
