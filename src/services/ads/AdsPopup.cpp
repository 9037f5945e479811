/*
 * Builds the ad break popup in code and ties its open time to the ad timer. The template adds the
 * component, Awake lays out the card, and Init puts the popup on the timer's ignore list. Its
 * button asks AdsManager for an interstitial and then hides the popup, and OnDisable takes it off
 * the list again.
 */
#include "services/ads/AdsPopup.h"

#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/UIManager.h"
#include "framework/UITemplates.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsTimeManager.h"
#include "services/ads/TestAdStyle.h"

#include "engine/ui/RoundButton.h"
#include "engine/ui/TextLabel.h"

namespace tintora {

void AdsPopup::RegisterTemplate() {
    UITemplates::Register(std::string(UITemplates::DefaultFolder) + Identifier,
                          [](const Ref<GameObject>& object) -> Ref<BaseMenu> {
                              auto popup = object->AddComponent<AdsPopup>();
                              // The layer is set here, on the component just added, because Open
                              // passes nothing but the identifier.
                              popup->_UILayer = eUILayer::Popup;
                              return popup;
                          });
}

void AdsPopup::Open() {
    UIManager::Show(Identifier);
}

void AdsPopup::Awake() {
    QWidget& root = Widget();
    FillImage* card = TestAdStyle::AddDimmedCard(root, {900.f, 720.f}, 56.f);

    auto* title = TestAdStyle::AddTermLabel(*card, "Ads_BreakTitle", 68.f, TestAdStyle::Ink, true);
    RectTransform::Place(*title, AnchoredRect::Fixed({0.5f, 1.f}, {800.f, 140.f}, {0.f, -70.f}));
    auto* body = TestAdStyle::AddTermLabel(*card, "Ads_BreakBody", 48.f, {0.35f, 0.35f, 0.42f, 1.f}, false);
    RectTransform::Place(*body, AnchoredRect::Fixed({0.5f, 1.f}, {780.f, 160.f}, {0.f, -230.f}));

    auto* button = new RoundButton(card); // owned by the card
    button->setObjectName(QStringLiteral("ContinueWithAds"));
    button->SetColors(TestAdStyle::Accent, TestAdStyle::Card);
    button->SetCaptionTerm("Ads_Continue", 56.f);
    buttonContinueWithAds = button;
    RectTransform::Place(*buttonContinueWithAds,
                         AnchoredRect::Fixed({0.5f, 0.f}, {640.f, 160.f}, {0.f, 70.f}));
    QObject::connect(button, &QAbstractButton::clicked, [this] { OnContinueWithAds(); });
}

void AdsPopup::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    // Each Init adds one registration and each OnDisable removes one, so the two must stay paired
    // or the timer remains stopped. Without a timer the popup still opens.
    if (auto timer = AdsTimeManager::I())
        timer->AddIgnoreMenu(GetGameObjectRef());
}

void AdsPopup::Hide() {
    BaseMenu::Hide();
}

void AdsPopup::OnDisable() {
    BaseMenu::OnDisable();
    // Every way of closing ends here (its own Hide, the menu manager's Hide by identifier),
    // so the timer never stays held by a popup that is gone.
    if (auto timer = AdsTimeManager::I())
        timer->RemoveIgnoreMenu(GetGameObjectRef());
}

void AdsPopup::OnContinueWithAds() {
    // The request is made before Hide, so the popup still holds the timer at that moment. No
    // placement and no finish action are passed, and the result is not used.
    if (auto ads = AdsManager::ins())
        ads->ShowInterstitial_fakereward("", nullptr);
    Hide();
}

} // namespace tintora
