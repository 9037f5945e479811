/*
 * Puts ads on the UI canvas and checks what the user sees and can press: the marked test ad with
 * its countdown, the banner space, the countdown badge, the popup and the loading overlay. Tests
 * that need a visible ad set a TestAdPresenter before Build, so a shown ad becomes widgets that
 * can be clicked. Pictures are saved along the way, and a failed save fails the test.
 */
#include "services/AdsRig.h"

#include "engine/core/Input.h"
#include "framework/TestMenus.h"

#include "engine/ui/FillImage.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/WidgetScreenshot.h"
#include "framework/UIManager.h"
#include "services/ads/AdPlaceholder.h"
#include "services/ads/AdsCountdown.h"
#include "services/ads/AdsPopup.h"
#include "services/ads/TestAdPresenter.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

using namespace tintora;
using namespace tintora::test;

namespace {

QString Shot(const char* name) {
    // The macro has to be a string literal, since the compiler joins it with the slash inside
    // QStringLiteral.
    return QStringLiteral(TINTORA_SCREENSHOT_DIR "/") + name + ".png";
}

// Something on the menu layer, as a screen would be, so the pictures show the ads over it.
Ref<BaseUI> HostScreen() {
    auto host = GameObject::Create("GameMenu");
    auto ui = host->AddComponent<BaseUI>();
    auto* w = new QWidget(&UIManager::LayerContainer(eUILayer::Menu)); // owned by the component
    w->setStyleSheet("background: #f3eefc;");
    w->setAttribute(Qt::WA_StyledBackground);
    ui->SetWidget(w, true);
    RectTransform::Place(*w, AnchoredRect::Stretch());
    return ui;
}

bool VisibleOnScreen(const QWidget* w) {
    // isVisibleTo asks whether the widget would show if the canvas did, so the answer holds even
    // when the canvas itself is not on screen; null counts as not visible.
    return w && w->isVisibleTo(&UIManager::UICanvas());
}

} // namespace

TEST(AdsScreens, TestAdOverlayIsMarkedAndClosesAfterItsCountdown) {
    AdsRig rig;
    auto presenter = std::make_shared<TestAdPresenter>();
    rig.admob->SetPresenter(presenter);
    rig.Build();
    auto host = HostScreen();
    ASSERT_TRUE(rig.Admob().ShowInterstitial("", nullptr));
    auto overlay = presenter->Overlay();
    ASSERT_TRUE(overlay);
    QWidget& widget = overlay->Widget();
    EXPECT_EQ(widget.parentWidget(), &UIManager::LayerContainer(eUILayer::Top));
    EXPECT_TRUE(VisibleOnScreen(&widget));
    auto* mark = widget.findChild<QWidget*>("TestAdMark");
    ASSERT_NE(mark, nullptr);
    ASSERT_NE(mark->findChild<TextLabel*>(), nullptr);
    EXPECT_EQ(mark->findChild<TextLabel*>()->Text().toStdString(), Localization::Translate("Ads_TestAd"));
    EXPECT_TRUE(VisibleOnScreen(mark));
    EXPECT_FALSE(VisibleOnScreen(overlay->CloseButton())) << "no close button during the countdown";
    // 1.05 s into a 3 s countdown leaves 1.95 s, shown rounded up as 2.
    rig.Seconds(1.05);
    EXPECT_EQ(widget.findChild<TextLabel*>("TestAdCountdown")->Text(), "2");
    EXPECT_TRUE(WidgetScreenshot::Save(UIManager::UICanvas(), Shot("test-ad-overlay")));

    overlay->AdButton()->click();
    rig.Frames(1);
    EXPECT_TRUE(rig.Logged("Interstitial ad was clicked."));
    // Asks directly, without the button, so the refusal lies in Close() itself.
    overlay->Close();
    EXPECT_TRUE(overlay) << "cannot close before the countdown ends";
    rig.Seconds(2.0);
    EXPECT_TRUE(VisibleOnScreen(overlay->CloseButton()));
    overlay->CloseButton()->click();
    EXPECT_FALSE(overlay);
    rig.Frames(1);
    EXPECT_TRUE(rig.Logged("Interstitial ad full screen content closed."));
    EXPECT_FALSE(rig.admob->ShownAd());
}

TEST(AdsScreens, CountdownBadgeShowsTheSecondsLeftAndOpensThePopup) {
    AdsRig rig;
    rig.Build();
    auto host = HostScreen();
    // Being a child of the host object puts the badge's widget inside the host's widget.
    auto badgeObject = GameObject::Create("AdsCountdown", host->GetGameObjectRef());
    auto badge = badgeObject->AddComponent<AdsCountdown>();
    EXPECT_EQ(badge->Widget().parentWidget(), &host->Widget());
    EXPECT_FALSE(VisibleOnScreen(badge->container));

    // No HoldPacing here, as the timer has to run: 25 - 12 leaves 13 s. The image fills over the
    // last 20 s, so it stands at 1 - 13 / 20 = 0.35.
    rig.Seconds(12.0);
    EXPECT_TRUE(VisibleOnScreen(badge->container));
    EXPECT_EQ(badge->text->Text(), "13");
    EXPECT_NEAR(badge->imgFillAmount->FillAmount(), 1.f - 13.f / 20.f, 0.01f);
    EXPECT_TRUE(WidgetScreenshot::Save(UIManager::UICanvas(), Shot("ads-countdown-badge")));

    badge->container->click();
    EXPECT_TRUE(UIManager::IsSpecificUIShown(AdsPopup::Identifier));
    EXPECT_TRUE(WidgetScreenshot::Save(UIManager::UICanvas(), Shot("ads-popup")));
    // With the popup open the ad timer must stand still, so the next 5 s leave it unchanged.
    const float held = rig.Timer().time;
    rig.Seconds(5);
    EXPECT_FLOAT_EQ(rig.Timer().time, held);
}

TEST(AdsScreens, BannerSpaceShowsTheMarkedTestBanner) {
    AdsRig rig;
    auto presenter = std::make_shared<TestAdPresenter>();
    rig.admob->SetPresenter(presenter);
    rig.Build();
    auto host = HostScreen();
    rig.Ads().ShowBanner();
    rig.Frames(2);
    auto space = rig.Sdk().objBannerLayout->GetComponent<AdPlaceholder>();
    ASSERT_TRUE(space);
    EXPECT_EQ(space->FilledBy(), "AdMob test");
    QWidget& w = space->Widget();
    EXPECT_TRUE(VisibleOnScreen(&w));
    const QRect r = w.geometry();
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the + 1.
    EXPECT_EQ(r.bottom() + 1, UIManager::UICanvas().height()) << "along the bottom edge";
    EXPECT_EQ(r.width(), UIManager::UICanvas().width());
    EXPECT_TRUE(VisibleOnScreen(w.findChild<QWidget*>("TestAdMark")));
    EXPECT_TRUE(WidgetScreenshot::Save(UIManager::UICanvas(), Shot("test-banner")));
}

TEST(AdsScreens, LoadingOverlayCoversTheScreen) {
    AdsRig rig;
    rig.Build();
    auto host = HostScreen();
    SplashAds::ins()->ShowAds(nullptr);
    rig.Frames(1);
    QWidget& overlay = SplashAds::ins()->objLoading->GetComponent<BaseUI>()->Widget();
    EXPECT_TRUE(VisibleOnScreen(&overlay));
    EXPECT_EQ(overlay.size(), UIManager::UICanvas().size());
    EXPECT_TRUE(WidgetScreenshot::Save(UIManager::UICanvas(), Shot("loading-overlay")));
}

TEST(AdsScreens, LoadingOverlayLetsTapsThroughToTheScreenBelow) {
    AdsRig rig;
    rig.Build();
    auto host = HostScreen();
    auto* tab = new QPushButton(&host->Widget()); // owned by the host's widget
    RectTransform::Place(*tab, AnchoredRect::Fixed({0.5f, 0.f}, {300.f, 200.f}, {0.f, 100.f}));
    SplashAds::ins()->ShowAds(nullptr);
    rig.Frames(1);
    QWidget& canvas = UIManager::UICanvas();
    ASSERT_TRUE(VisibleOnScreen(&SplashAds::ins()->objLoading->GetComponent<BaseUI>()->Widget()));
    // childAt expects canvas coordinates, hence mapTo, and gives the widget a click would land on;
    // getting the overlay or one of its parts here would mean the tap is swallowed.
    EXPECT_EQ(canvas.childAt(tab->mapTo(&canvas, tab->rect().center())), tab)
        << "a tap on the tab while the overlay is up reaches the tab";
}

TEST(AdsScreens, AFullScreenAdOwnsTheBackKey) {
    AdsRig rig;
    auto presenter = std::make_shared<TestAdPresenter>();
    rig.admob->SetPresenter(presenter);
    RegisterTestMenus();
    rig.Build();
    auto grid = UIManager::Show("A");
    ASSERT_TRUE(rig.Admob().ShowInterstitial("", nullptr));
    auto overlay = presenter->Overlay();
    ASSERT_TRUE(overlay);
    // Only queues the key, so a press needs at least one frame before its effect can be checked.
    auto back = [&](bool down) { rig.ctx.GetInput().QueueKey(Qt::Key_Escape, down); };
    QWidget& canvas = UIManager::UICanvas();
    EXPECT_TRUE(overlay->Widget().isAncestorOf(canvas.childAt(canvas.rect().center())))
        << "a tap lands on the ad, not on the screen below";

    // Held for 1 s and then released, so neither the press, the hold nor the release may act while
    // the countdown runs.
    back(true);
    rig.Seconds(1.0);
    back(false);
    rig.Frames(1);
    EXPECT_TRUE(overlay) << "before its close button the back key does nothing";
    EXPECT_EQ(As<RecordingMenu>(grid).backCount, 0) << "and does not reach the screen below";

    // Together with the first second this passes the 3 s countdown.
    rig.Seconds(2.5);
    ASSERT_TRUE(overlay->CanClose());
    back(true);
    rig.Frames(1);
    EXPECT_FALSE(overlay) << "after it, the back key closes the ad";
    rig.Seconds(1.0); // held on: the press that closed the ad goes no further
    back(false);
    rig.Frames(2);
    EXPECT_EQ(As<RecordingMenu>(grid).backCount, 0);
    EXPECT_EQ(UIManager::GetCurrentMenu(), grid) << "still where the user was";

    // The count goes up on the press: the release is still queued when it is checked.
    back(true);
    rig.Frames(1);
    back(false);
    EXPECT_EQ(As<RecordingMenu>(grid).backCount, 1) << "with the ad gone the screen has its back key again";
}
