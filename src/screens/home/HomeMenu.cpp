/*
 * Builds the home screen, two panels above a tab bar, and switches between them. Awake creates the
 * widgets, panels and tabs; Start connects the buttons and settles on the first tab; from then on
 * OnTabClicked moves the selection held in currentMainTab. Init and Hide bracket each showing,
 * refreshing the library's counts and adding or removing this menu in the ad timer's ignore list.
 * Update checks the banner height every frame and lifts the bar and panels when it changes.
 */
#include "screens/home/HomeMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/Theme.h"
#include "screens/shell/ScreenServices.h"
#include "screens/widgets/BannerSpace.h"
#include "screens/widgets/UiFactory.h"
#include "screens/works/LibraryPanel.h"
#include "screens/works/ProfilePanel.h"
#include "services/ads/AdsTimeManager.h"

namespace tintora {

void HomeMenu::Awake() {
    const Theme& t = Theme::Default();
    QWidget& root = Widget();
    UiFactory::Add<FillImage>(root, AnchoredRect::Stretch())->SetColor(t.background);
    // Added after the background and before the bar, so the panels lie between the two; the bottom
    // inset keeps them clear of the bar.
    panels = UiFactory::Add<QWidget>(root, UiFactory::Inset(0.f, TabBarHeight, 0.f, 0.f));

    auto panelObject = [&](const char* objectName) {
        auto object = GameObject::Create(objectName, GetGameObjectRef());
        // The object is inactive before its panel component is added, so neither panel starts out
        // active.
        object->SetActive(false);
        return object;
    };
    auto libraryObject = panelObject("LibraryPanel");
    libraryPanel = libraryObject->AddComponent<LibraryPanel>();
    libraryPanel->SetParentWidget(panels);
    RectTransform::Place(libraryPanel->Widget(), AnchoredRect::Stretch());
    auto profileObject = panelObject("ProfilePanel");
    profilePanel = profileObject->AddComponent<ProfilePanel>();
    profilePanel->SetParentWidget(panels);
    RectTransform::Place(profilePanel->Widget(), AnchoredRect::Stretch());

    // The tab bar: a white strip with a hairline on top.
    tabBar = UiFactory::Add<FillImage>(root, UiFactory::BottomBand(0.f, TabBarHeight));
    static_cast<FillImage*>(tabBar.data())->SetColor(t.surface);
    UiFactory::Add<FillImage>(*tabBar, UiFactory::TopBand(0.f, 3.f))->SetColor(t.divider);
    struct TabSpec {
        const char* name;
        const char* icon;
        const char* term;
        Ref<BaseHomePanel> panel;
    };
    const TabSpec specs[] = {{"Tab_Library", "grid", "Home_Library", libraryPanel},
                             {"Tab_MyWorks", "image", "Home_MyWorks", profilePanel}};
    // The tabs share a phone's width at the bar's centre, so a wide window keeps them together.
    AnchoredRect rowPlace = AnchoredRect::Stretch();
    // With both x anchors at the centre, the width comes from sizeDelta alone, while the height
    // still stretches with the bar.
    rowPlace.anchorMin.x = rowPlace.anchorMax.x = 0.5f;
    rowPlace.sizeDelta.x = TabRowWidth;
    auto* tabRow = UiFactory::Add<QWidget>(*tabBar, rowPlace);
    const float n = static_cast<float>(std::size(specs));
    for (std::size_t i = 0; i < std::size(specs); ++i) {
        auto object = GameObject::Create(specs[i].name, GetGameObjectRef());
        auto tab = object->AddComponent<Home_MainTap>();
        AnchoredRect place = AnchoredRect::Stretch();
        // Each tab takes an equal share of the row: with two, the first spans 0 to 0.5 and the
        // second 0.5 to 1.
        place.anchorMin = {static_cast<float>(i) / n, 0.f};
        place.anchorMax = {static_cast<float>(i + 1) / n, 1.f};
        tab->BuildTab(*tabRow, place, specs[i].icon, specs[i].term);
        // The panel has to be in place before the SetSelected calls that end Awake.
        tab->panel = specs[i].panel;
        mainTabs.push_back(tab);
    }
    // The first tab shows from the first frame; Start wires the tabs as the rules say.
    if (!mainTabs.empty())
        mainTabs.front()->SetSelected(true);
    for (std::size_t i = 1; i < mainTabs.size(); ++i)
        mainTabs[i]->SetSelected(false);
}

void HomeMenu::Start() {
    for (const auto& tab : mainTabs) {
        tab->SetSelected(false);
        if (QAbstractButton* button = tab->Button()) {
            const auto self = SelfRef<HomeMenu>();
            // The button is also the connection's context, so Qt drops the connection when the
            // button is destroyed; self is checked before the menu is used.
            QObject::connect(button, &QAbstractButton::clicked, button, [self, tab] {
                if (self)
                    self->OnTabClicked(tab);
            });
        }
    }
    if (!mainTabs.empty()) {
        currentMainTab = mainTabs.front();
        currentMainTab->SetSelected(true);
    }
    isInited = true;
}

void HomeMenu::OnTabClicked(const Ref<Home_MainTap>& tab) {
    if (!tab)
        return;
    // The old tab is deselected first, so clicking the current tab turns it off and on again and
    // leaves it selected.
    if (currentMainTab)
        currentMainTab->SetSelected(false);
    currentMainTab = tab;
    currentMainTab->SetSelected(true);
}

void HomeMenu::Init(const UIParams& initParams) {
    BaseMenu::Init(initParams);
    // Paintings saved or deleted since home was last shown change the categories' counts.
    if (libraryPanel)
        libraryPanel->RefreshCounts();
    // Paired with RemoveIgnoreMenu in Hide; both pass the same object, so a change to one has to
    // be matched in the other.
    if (auto timer = AdsTimeManager::I())
        timer->AddIgnoreMenu(GetGameObjectRef());
}

void HomeMenu::Hide() {
    BaseMenu::Hide();
    if (auto timer = AdsTimeManager::I())
        timer->RemoveIgnoreMenu(GetGameObjectRef());
}

void HomeMenu::HandleAndroidBack() {
    std::string error;
    // A failure is only logged, and home stays as it was.
    if (!ScreenServices::SendToBack().MoveTaskToBack(&error))
        Log::Error("Cannot send the app to the back: " + error);
}

void HomeMenu::Update() {
    PlaceForBanner(BannerSpace::Height());
}

void HomeMenu::PlaceForBanner(float bannerHeight) {
    // While either widget is missing, placedBanner is left alone, so the height is tried again
    // next frame. An unchanged height returns here, sparing a new layout every frame.
    if (bannerHeight == placedBanner || !tabBar || !panels)
        return;
    placedBanner = bannerHeight;
    // A banner of 100 raises the bar by 100 and the panels' bottom edge by 100 more than
    // TabBarHeight, so the two still meet; a height of 0 brings back the layout made in Awake.
    RectTransform::Of(*tabBar).SetPlacement(UiFactory::BottomBand(bannerHeight, TabBarHeight));
    RectTransform::Of(*panels).SetPlacement(UiFactory::Inset(0.f, bannerHeight + TabBarHeight, 0.f, 0.f));
}

} // namespace tintora
