#pragma once
// HomeMenu: the app's main screen ("HomeMenu", Menu layer): a tab bar at the bottom and the
// selected tab's panel above it — the library of categories and the works panel. Tabs are
// wired once, when the screen first starts: each starts unselected, the first becomes the
// current one, a tap selects the tapped one (tapping the current tab keeps it selected).
//
// While open, the screen is on the ad timer's ignore list (Init adds it, Hide removes it).
// The back key sends the app to the background; it keeps running. While the banner ad
// shows, the tab bar moves up above it. Main thread only.

#include "framework/BaseMenu.h"
#include "screens/home/Home_MainTap.h"

#include <QPointer>
#include <vector>

namespace tintora {

class LibraryPanel;
class ProfilePanel;

class HomeMenu : public BaseMenu {
public:
    std::vector<Ref<Home_MainTap>> mainTabs;
    Ref<Home_MainTap> currentMainTab;
    bool isInited = false;

    Ref<LibraryPanel> libraryPanel;
    Ref<ProfilePanel> profilePanel;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Init(const UIParams& initParams) override;
    void Hide() override;
    void HandleAndroidBack() override;

    void OnTabClicked(const Ref<Home_MainTap>& tab);

    static constexpr float TabBarHeight = 210.f;
    static constexpr float TabRowWidth = 1080.f;

private:
    void PlaceForBanner(float bannerHeight);

    QPointer<QWidget> tabBar;
    QPointer<QWidget> panels;
    float placedBanner = -1.f;
};

} // namespace tintora
