#pragma once
// UIManager: opens and closes every full screen and popup. It keeps one ordered stack of
// open screens per layer (oldest first, topmost last), reuses closed screens from a cache
// instead of making them again, hands the back key (Escape) to the topmost screen and
// counts how long the current full screen has been shown.
//
// All operations are static and work on the current app context's state; the first one
// sets the manager up (making its scene object "[@UIManager]" when the scene has none).
// Screens are made from the templates registered in UITemplates under DefaultDataPath +
// identifier; an identifier without a template opens nothing (logged).
//
// The canvas: the app hands its window's canvas over with UseCanvas before the first
// operation; without one the set-up makes its own (540 x 960 pixels), which tests grab.
// While the app shuts down (IsShuttingDown) nothing opens: Show and TryCacheUI make and open
// no screen, since the canvas may already be gone with the window.
//
// Input ownership: a full-screen layer outside the menu stacks (a full-screen ad) takes the
// back key with TakeInput for as long as it is up; the screens below get no back key, and
// a press the owner took is not passed on when the owner goes while the key is still down.
// Main thread only.

#include "base/SceneSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Sprite.h"
#include "framework/BaseMenu.h"
#include "framework/UIParams.h"
#include "framework/eUILayer.h"

#include <functional>
#include <string>

namespace tintora {

class FillImage;
class RectTransform;
class UICanvas;
class UIRoot;
struct UIManagerState;

class UIManager : public SceneSingleton<UIManager> {
public:
    // Seconds between two repetitions of the back key while it is held down.
    static constexpr double BackKeyRepeat = 0.15;

    // Uses `canvas` (owned by the caller, e.g. the main window) as the UI canvas. Only
    // before the set-up has run; later calls are ignored and logged.
    static void UseCanvas(tintora::UICanvas& canvas);

    // Runs the set-up if needed, stores `dataPath` and shows the default screen.
    static Ref<BaseMenu> Init(const std::string& dataPath, const std::string& defaultMenuIdentifier,
                              const UIParams& initParams = {});
    static Ref<BaseMenu> Show(const std::string& identifier, const UIParams& initParams = {});
    static Ref<BaseMenu> TryCacheUI(const std::string& identifier);
    static bool HideSelf(BaseMenu& menu, bool destroy);
    static bool Hide(const std::string& identifier);
    static void HideTop(eUILayer layer);
    static void HideAllLayer(eUILayer layer);
    static bool IsPopupShown();
    static Ref<BaseMenu> GetCurrentMenu(eUILayer topLayer = eUILayer::Top);
    static Ref<BaseMenu> GetCurrentMenuByLayer(int layer);
    static Ref<BaseMenu> GetCurrentMenuByLayer(eUILayer layer) {
        return GetCurrentMenuByLayer(static_cast<int>(layer));
    }
    static Ref<BaseMenu> IsSpecificUIShown(const std::string& identifier);
    static Ref<BaseMenu> GetMenu(const std::string& identifier, bool autoCreated);
    static void AddUIToCache(BaseMenu& menu);
    static void DestroyMenu(BaseMenu& checkMenu);

    // Banner area: shrinks the UI root (or one layer) to leave a band for a banner ad at
    // the top or bottom edge, and fits the banner strip into the band.
    static void SetAdsBannerSize(bool top, float height);
    static void SetAdsBannerSizeByRatio(bool top, float ratioByWidth);
    static void SetAdsBannerSize(bool top, float height, eUILayer layer);
    static void SetBannerBackgroundColor(const Color& input);
    static void SetBannerBackgroundSprite(const Ref<Sprite>& input);

    static tintora::UICanvas& UICanvas();
    static RectTransform& UIRectTrans();
    static UIRoot& Root();
    // The banner strip (hidden until a banner area is set).
    static FillImage& AdsRectTrans();
    // The container widget of a layer.
    static QWidget& LayerContainer(eUILayer layer);
    // Canvas height in layout units / 1080.
    static float ScreenScale();
    static const std::string& DefaultDataPath();
    static bool IsAlreadySetup();
    // The app is ending, or the UI root is gone: no screen may open.
    static bool IsShuttingDown();

    // `owner` takes every back-key press (onBack runs instead of the screens' back actions)
    // until ReleaseInput or until it is destroyed. The latest owner is served first.
    static void TakeInput(const BaseUI& owner, std::function<void()> onBack);
    static void ReleaseInput(const BaseUI& owner);
    // Some full-screen layer owns the input now: screens leave their keys alone.
    static bool IsInputTaken();
    // Open screens of a layer, oldest first (a copy).
    static std::vector<Ref<BaseMenu>> OpenedUIStack(eUILayer layer);
    // Closed screens cached under an identifier, bottom first (a copy).
    static std::vector<Ref<BaseMenu>> UICached(const std::string& identifier);

    static Event<const Ref<BaseMenu>&>& EventOnMenuPushed();
    static Event<const Ref<BaseMenu>&>& EventOnMenuPopped();

    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    static UIManagerState& State();
    static void Setup(UIManager& manager);
    static void EnsureSetup();
    static void Prune();
    static void FitBanner(bool top, float rootHeight);
};

} // namespace tintora
