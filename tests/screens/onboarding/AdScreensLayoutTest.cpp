// The ad system's own screens (the test ad, the countdown badge and its popup, the test
// banner and medium rectangle, the loading overlay) on a small phone (450 x 800 pixels) in
// every offered language: no text is cut or runs out of its tag, and the badge and the
// loading overlay and the test banner follow a language switch. Pictures are kept under
// <temp>/tintora-ad-shots.

#include "services/AdsRig.h"
#include "support/ClippedTexts.h"
#include "support/ShotSettings.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/WidgetScreenshot.h"
#include "framework/BaseUI.h"
#include "framework/UIManager.h"
#include "screens/startup/TermLocalization.h"
#include "services/ads/AdPlaceholder.h"
#include "services/ads/AdsCountdown.h"
#include "services/ads/AdsPopup.h"
#include "services/ads/TestAdPresenter.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace tintora;
using namespace tintora::test;

namespace {

void Check(const std::string& language, const std::string& name) {
    QCoreApplication::processEvents();
    UICanvas& canvas = UIManager::UICanvas();
    for (const auto& text : ClippedTexts(canvas))
        ADD_FAILURE() << language << " " << name << ": " << text;
    const QString file =
        QDir::tempPath() + "/tintora-ad-shots/" + QString::fromStdString(name + "-" + language) + ".png";
    EXPECT_TRUE(WidgetScreenshot::Save(canvas, file)) << file.toStdString();
}

// A screen on the menu layer for the badge to sit on.
Ref<BaseUI> HostScreen() {
    auto host = GameObject::Create("GameMenu");
    auto ui = host->AddComponent<BaseUI>();
    auto* w = new QWidget(&UIManager::LayerContainer(eUILayer::Menu)); // owned by the component
    ui->SetWidget(w, true);
    RectTransform::Place(*w, AnchoredRect::Stretch());
    return ui;
}

} // namespace

TEST(AdScreensLayout, EveryAdScreenInEveryLanguageShowsItsTextsWhole) {
    for (const ShotSetting& setting : SmallPhoneInEveryLanguage()) {
        const std::string& language = setting.language;
        SCOPED_TRACE(language);
        AdsRig rig;
        auto presenter = std::make_shared<TestAdPresenter>();
        rig.admob->SetPresenter(presenter);
        auto localization = TermLocalization::LoadFromResources(QLocale::c());
        Localization::Install(localization);
        localization->SetCurrentLanguage(language);
        rig.Build();
        UIManager::UICanvas().resize(setting.size);
        auto host = HostScreen();

        ASSERT_TRUE(rig.Admob().ShowInterstitial("", nullptr));
        rig.Frames(2);
        Check(language, "1-test-ad");
        rig.Seconds(4.0);
        ASSERT_TRUE(presenter->Overlay());
        presenter->Overlay()->CloseButton()->click();
        rig.Frames(1);

        auto badge =
            GameObject::Create("AdsCountdown", host->GetGameObjectRef())->AddComponent<AdsCountdown>();
        rig.Seconds(12.0);
        Check(language, "2-countdown-badge");
        badge->container->click();
        rig.Frames(2);
        Check(language, "3-ads-popup");
        UIManager::Hide(AdsPopup::Identifier);

        rig.Ads().ShowBanner();
        rig.Frames(2);
        Check(language, "4-test-banner");
        // The medium rectangle as a network fills it (the app's own calls only ever show the banner).
        auto mrec = rig.Sdk().objMrecLayout;
        ASSERT_TRUE(mrec);
        rig.Sdk().objBannerLayout->SetActive(false);
        mrec->SetActive(true);
        mrec->GetComponent<AdPlaceholder>()->SetFilledBy("MAX test");
        rig.Frames(2);
        Check(language, "5-medium-rectangle");
        rig.Ads().HideMrec(true);

        SplashAds::ins()->ShowAds(nullptr);
        rig.Frames(1);
        Check(language, "6-loading-overlay");
    }
}

TEST(AdScreensLayout, TheBadgeAndTheLoadingOverlayFollowALanguageSwitch) {
    AdsRig rig;
    auto localization = TermLocalization::LoadFromResources(QLocale::c());
    Localization::Install(localization);
    rig.Build();
    auto host = HostScreen();
    auto badge = GameObject::Create("AdsCountdown", host->GetGameObjectRef())->AddComponent<AdsCountdown>();
    rig.Seconds(12.0);
    auto shown = [&] {
        std::vector<std::string> texts;
        for (auto* label : badge->container->findChildren<TextLabel*>())
            texts.push_back(label->Text().toStdString());
        return texts;
    };
    auto has = [&](const std::string& text) {
        const auto texts = shown();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    localization->SetCurrentLanguage("vi");
    EXPECT_TRUE(has(Localization::Translate("Ads_Badge"))) << Localization::Translate("Ads_Badge");
    localization->SetCurrentLanguage("fr");
    EXPECT_TRUE(has("PUB"));

    // The loading overlay is made once, at start-up, in the language of that moment.
    SplashAds::ins()->ShowAds(nullptr);
    rig.Frames(1);
    QWidget& overlay = SplashAds::ins()->objLoading->GetComponent<BaseUI>()->Widget();
    localization->SetCurrentLanguage("de");
    std::vector<std::string> texts;
    for (auto* label : overlay.findChildren<TextLabel*>())
        texts.push_back(label->Text().toStdString());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Werbung wird geladen…"), texts.end());

    // The test banner names its network in the language shown.
    auto presenter = std::make_shared<TestAdPresenter>();
    rig.admob->SetPresenter(presenter);
    rig.Ads().ShowBanner();
    rig.Frames(2);
    auto space = rig.Sdk().objBannerLayout->GetComponent<AdPlaceholder>();
    ASSERT_TRUE(space);
    ASSERT_FALSE(space->FilledBy().empty());
    auto bannerTexts = [&] {
        std::string all;
        for (auto* label : space->Widget().findChildren<TextLabel*>())
            all += label->Text().toStdString() + "|";
        return all;
    };
    localization->SetCurrentLanguage("fr");
    EXPECT_NE(bannerTexts().find("Bannière de"), std::string::npos) << bannerTexts();
    localization->SetCurrentLanguage("de");
    EXPECT_NE(bannerTexts().find("Banner von"), std::string::npos) << bannerTexts();
}
