/*
 * Makes screens from templates, shows them in layers and keeps hidden ones for reuse. A screen
 * moves between two stores in the context's shared state: Show takes it from the per-identifier
 * cache to its layer's opened stack, and HideSelf moves it back or destroys it. Methods that need
 * the canvas or the layers call EnsureSetup first, which builds the root, the banner strip and one
 * object per layer on first use. Update hands the back key to the latest input owner or else to
 * the topmost open menu. Menus can die while listed, so lookups prune first.
 */
#include "framework/UIManager.h"

#include "engine/ui/Announcer.h"

#include "engine/core/AppContext.h"
#include "engine/core/AppLifecycle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "framework/UIManagerState.h"
#include "framework/UIRoot.h"
#include "framework/UITemplates.h"

#include <QObject>
#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
constexpr int DefaultCanvasWidth = 540;
constexpr int DefaultCanvasHeight = 960;

int LayerIndex(const BaseMenu& menu) {
    return static_cast<int>(menu._UILayer);
}
} // namespace

UIManagerState& UIManager::State() {
    return AppContext::Current().Slot<UIManagerState>();
}

// Has to come before set-up, which hangs the root and the banner on the canvas. The canvas remains
// the caller's: ownedCanvas is for one made by Setup.
void UIManager::UseCanvas(tintora::UICanvas& canvas) {
    auto& st = State();
    if (st.isAlreadySetup) {
        Log::Warning("UIManager: the canvas is set up already; UseCanvas ignored");
        return;
    }
    st.ownedCanvas.reset();
    st._UICanvas = &canvas;
}

void UIManager::Awake() {
    if (!State().isAlreadySetup)
        Setup(*this);
}

void UIManager::EnsureSetup() {
    if (State().isAlreadySetup)
        return;
    // Finds or makes the manager; a new one runs the set-up from its Awake, one that has
    // not woken yet (an inactive object) is set up here.
    UIManager& manager = I();
    if (!State().isAlreadySetup)
        Setup(manager);
}

void UIManager::Setup(UIManager& manager) {
    auto& st = State();
    // Set first, so that a call to EnsureSetup from the steps below returns at once instead of
    // starting over.
    st.isAlreadySetup = true;
    st.managerObject = manager.GetGameObjectRef();
    if (!st._UICanvas) {
        st.ownedCanvas = std::make_unique<tintora::UICanvas>();
        st.ownedCanvas->resize(DefaultCanvasWidth, DefaultCanvasHeight);
        st._UICanvas = st.ownedCanvas.get();
    }
    st.root = new UIRoot(st._UICanvas); // owned by the canvas
    RectTransform::Place(*st.root, AnchoredRect::Stretch());
    auto* banner = new FillImage(st._UICanvas); // owned by the canvas
    banner->setObjectName(QStringLiteral("AdsBanner"));
    // No band yet: a strip of no height along the top edge.
    AnchoredRect band = AnchoredRect::Stretch();
    band.anchorMin = {0.f, 1.f};
    band.pivot = {0.5f, 1.f};
    RectTransform::Place(*banner, band);
    banner->hide();
    st._AdsRectTrans = banner;

    st.layerObjects.clear();
    st.OpenedUIStack.assign(UILayerCount, {});
    // The layer's number indexes both layerObjects and OpenedUIStack, so the objects must be
    // pushed in this order.
    for (int i = 0; i < UILayerCount; ++i) {
        const auto layer = static_cast<eUILayer>(i);
        auto object = GameObject::Create(UILayerName(layer), st.managerObject);
        object->AddComponent<BaseUI>()->SetWidget(st.root->Layer(layer), false);
        st.layerObjects.push_back(object);
    }
}

Ref<BaseMenu> UIManager::Init(const std::string& dataPath, const std::string& defaultMenuIdentifier,
                              const UIParams& initParams) {
    EnsureSetup();
    // Before Show, because the path is put in front of the identifier: "UI/" and "SamplePopup"
    // look up "UI/SamplePopup".
    State().DefaultDataPath = dataPath;
    return Show(defaultMenuIdentifier, initParams);
}

// Drops refs whose menu is gone. Identifiers stay as keys with an empty stack, so finding a key is
// no proof of a cached menu. It edits the stacks, so do not call it while walking them.
void UIManager::Prune() {
    auto& st = State();
    for (auto& list : st.OpenedUIStack)
        std::erase_if(list, [](const Ref<BaseMenu>& m) { return !m; });
    for (auto& [id, stack] : st.UICached)
        std::erase_if(stack, [](const Ref<BaseMenu>& m) { return !m; });
}

// The result is set only if a screen was made here. An empty one can also mean that the identifier
// has a cached copy already, so Show looks in UICached afterwards.
Ref<BaseMenu> UIManager::TryCacheUI(const std::string& identifier) {
    if (IsShuttingDown()) {
        Log::Info("UIManager: shutting down, \"" + identifier + "\" not made");
        return {};
    }
    EnsureSetup();
    Prune();
    auto& st = State();
    if (!st.UICached[identifier].empty())
        return {};
    const std::string path = st.DefaultDataPath + identifier;
    const UITemplates::Template* tmpl = UITemplates::Find(path);
    if (!tmpl || !tmpl->make) {
        Log::Error("UIManager: no screen template \"" + path + "\"");
        return {};
    }
    // Built inactive under the manager, so the screen wakes only once it sits in its layer.
    auto object = GameObject::Create(identifier, st.managerObject);
    object->SetActive(false);
    Ref<BaseMenu> menu = tmpl->make(object);
    if (!menu) {
        Log::Error("UIManager: the template \"" + path + "\" made no screen");
        object->Destroy();
        return {};
    }
    // The layer is used as an index below, so an invalid one is replaced first.
    if (!IsValidUILayer(LayerIndex(*menu))) {
        Log::Error("UIManager: \"" + identifier + "\" has no valid layer; opened on Menu");
        menu->_UILayer = eUILayer::Menu;
    }
    menu->UIIdentifier = identifier;
    object->SetParent(st.layerObjects[static_cast<size_t>(LayerIndex(*menu))]);
    menu->SetParentWidget(st.root->Layer(menu->_UILayer));
    menu->rectTransform();
    // The menu's own stack entry is made before it wakes, so a screen that opens others
    // while waking finds itself cached.
    State().UICached[identifier].push_back(menu);
    object->SetActive(tmpl->activeOnCreate);
    return menu;
}

// Showing takes the copy out of the cache, so showing an identifier that is open already makes a
// second instance: the stack is empty and TryCacheUI builds another. With several cached, the one
// hidden last is reused first.
Ref<BaseMenu> UIManager::Show(const std::string& identifier, const UIParams& initParams) {
    if (IsShuttingDown())
        return {};
    TryCacheUI(identifier);
    auto& st = State();
    auto& stack = st.UICached[identifier];
    if (stack.empty())
        return {};
    Ref<BaseMenu> menu = stack.back();
    stack.pop_back();
    if (menu->_UILayer == eUILayer::Menu && !st.OpenedUIStack[static_cast<size_t>(eUILayer::Popup)].empty())
        HideAllLayer(eUILayer::Popup);
    // Activation comes before Init, so a screen that has not woken yet wakes first. Being on the
    // opened stack by then lets Init find or hide its own screen.
    menu->gameObject().SetActive(true);
    State().OpenedUIStack[static_cast<size_t>(LayerIndex(*menu))].push_back(menu);
    menu->Init(initParams);
    // Init may have destroyed the menu, which empties the ref.
    if (!menu)
        return {};
    menu->ResetActiveTime();
    menu->Widget().raise();
    menu->rectTransform().SetAnchoredPosition({0.f, 0.f});
    if (st._UICanvas)
        st.menuFocus.Opened(*st._UICanvas, menu->Widget());
    if (menu->_UILayer == eUILayer::Popup)
        Announcer::AnnounceOpened(menu->Widget());
    State().EventOnMenuPushed.Raise(menu);
    return menu;
}

// Takes a menu off its layer's stack, then destroys it or returns it to the cache. The result is
// also true when the layer has nothing open; a menu not found among others gives false.
bool UIManager::HideSelf(BaseMenu& menu, bool destroy) {
    EnsureSetup();
    Prune();
    auto& st = State();
    if (!IsValidUILayer(LayerIndex(menu)))
        return false;
    auto& list = st.OpenedUIStack[static_cast<size_t>(LayerIndex(menu))];
    if (list.empty())
        return true;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Ref<BaseMenu>& m) { return m.Get() == &menu; });
    if (it == list.end())
        return false;
    Ref<BaseMenu> ref = *it;
    list.erase(it);
    if (destroy) {
        ref->gameObject().Destroy();
    } else {
        ref->gameObject().SetActive(false);
        st.UICached[ref->UIIdentifier].push_back(ref);
    }
    if (st._UICanvas) {
        QWidget* top = nullptr;
        // Walks from the highest layer down to find the menu now on top; with none open, top stays
        // null and Closed is told so.
        for (auto layer = st.OpenedUIStack.rbegin(); layer != st.OpenedUIStack.rend() && !top; ++layer) {
            if (!layer->empty() && layer->back() && layer->back()->HasWidget())
                top = &layer->back()->Widget();
        }
        st.menuFocus.Closed(*st._UICanvas, top);
    }
    st.EventOnMenuPopped.Raise(ref);
    return true;
}

bool UIManager::Hide(const std::string& identifier) {
    if (auto menu = IsSpecificUIShown(identifier))
        return HideSelf(*menu, false);
    return false;
}

void UIManager::HideTop(eUILayer layer) {
    if (auto menu = GetCurrentMenuByLayer(layer))
        menu->Hide();
}

void UIManager::HideAllLayer(eUILayer layer) {
    // A copy, since each Hide changes the stack being walked.
    const auto open = OpenedUIStack(layer);
    for (auto it = open.rbegin(); it != open.rend(); ++it) {
        if (*it)
            (*it)->Hide();
    }
}

bool UIManager::IsPopupShown() {
    return static_cast<bool>(GetCurrentMenuByLayer(eUILayer::Popup));
}

// The first layer with an open menu wins, from topLayer downwards. A value past the last layer is
// clamped to it, and a negative one gives an empty result.
Ref<BaseMenu> UIManager::GetCurrentMenu(eUILayer topLayer) {
    for (int layer = std::min(static_cast<int>(topLayer), UILayerCount - 1); layer >= 0; --layer) {
        if (auto menu = GetCurrentMenuByLayer(layer))
            return menu;
    }
    return {};
}

Ref<BaseMenu> UIManager::GetCurrentMenuByLayer(int layer) {
    if (!IsValidUILayer(layer))
        return {};
    EnsureSetup();
    Prune();
    const auto& list = State().OpenedUIStack[static_cast<size_t>(layer)];
    return list.empty() ? Ref<BaseMenu>() : list.back();
}

// Searches layers from the lowest and each from its oldest menu, so of two open copies in one
// layer the one opened first is returned.
Ref<BaseMenu> UIManager::IsSpecificUIShown(const std::string& identifier) {
    EnsureSetup();
    Prune();
    for (const auto& list : State().OpenedUIStack) {
        for (const auto& menu : list) {
            if (menu->UIIdentifier == identifier)
                return menu;
        }
    }
    return {};
}

// Prefers an open menu, then the copy cached last. With autoCreated a new one is made and cached
// but not put on the opened stack; Show does that.
Ref<BaseMenu> UIManager::GetMenu(const std::string& identifier, bool autoCreated) {
    if (auto open = IsSpecificUIShown(identifier))
        return open;
    auto& st = State();
    if (auto it = st.UICached.find(identifier); it != st.UICached.end() && !it->second.empty())
        return it->second.back();
    if (autoCreated)
        return TryCacheUI(identifier);
    return {};
}

void UIManager::AddUIToCache(BaseMenu& menu) {
    EnsureSetup();
    if (menu.UIIdentifier.empty())
        menu.UIIdentifier = menu.gameObject().GetName();
    // A screen made outside the UI tree joins its layer, so it draws where screens do.
    auto& st = State();
    bool insideRoot = false;
    for (GameObject* o = menu.gameObject().Parent(); o && !insideRoot; o = o->Parent())
        insideRoot = o == st.managerObject.Get();
    if (!insideRoot && IsValidUILayer(LayerIndex(menu))) {
        menu.gameObject().SetParent(st.layerObjects[static_cast<size_t>(LayerIndex(menu))]);
        menu.SetParentWidget(st.root->Layer(menu._UILayer));
    }
    State().UICached[menu.UIIdentifier].push_back(menu.SelfRef<BaseMenu>());
    menu.gameObject().SetActive(false);
}

// Destroys this menu and all cached copies with its identifier; other open copies stay.
void UIManager::DestroyMenu(BaseMenu& checkMenu) {
    EnsureSetup();
    auto& st = State();
    Ref<BaseMenu> ref = checkMenu.SelfRef<BaseMenu>();
    const std::string identifier = checkMenu.UIIdentifier;
    for (auto& list : st.OpenedUIStack)
        std::erase_if(list, [&](const Ref<BaseMenu>& m) { return m == ref; });
    ref->gameObject().Destroy();
    if (auto it = st.UICached.find(identifier); it != st.UICached.end()) {
        // The list is copied and its key erased before destroying, so a menu that changes the
        // cache while it goes cannot upset the loop.
        const auto cached = it->second;
        st.UICached.erase(it);
        for (const auto& menu : cached) {
            if (menu)
                menu->gameObject().Destroy();
        }
    }
}

// Gives the banner the strip that the root or layer leaves free. With a canvas 1920 high and a
// root of 1820, a top banner runs from 1820 to 1920 and a bottom one from 0 to 100; a strip of no
// height is hidden.
void UIManager::FitBanner(bool top, float rootHeight) {
    auto& banner = RectTransform::Of(AdsRectTrans());
    AnchoredRect band = AnchoredRect::Stretch();
    if (top) {
        band.SetOffsetMin({0.f, rootHeight});
        band.SetOffsetMax({0.f, 0.f});
    } else {
        band.SetOffsetMin({0.f, 0.f});
        band.SetOffsetMax({0.f, -rootHeight});
    }
    banner.SetPlacement(band);
    AdsRectTrans().setVisible(banner.Size().y > 0.f);
}

void UIManager::SetAdsBannerSize(bool top, float height) {
    auto& rt = UIRectTrans();
    if (top) {
        rt.SetOffsetMax({rt.offsetMax().x, -height});
        // The opposite edge goes back to zero, so switching sides leaves no old gap.
        rt.SetOffsetMin({rt.offsetMin().x, 0.f});
    } else {
        rt.SetOffsetMin({rt.offsetMin().x, height});
        rt.SetOffsetMax({rt.offsetMax().x, 0.f});
    }
    FitBanner(top, rt.Size().y);
}

// The banner spans the full width whatever its height, so its width can be read before it is
// sized. Rounded up: 1080 * 0.15625 = 168.75 becomes 169.
void UIManager::SetAdsBannerSizeByRatio(bool top, float ratioByWidth) {
    const float width = RectTransform::Of(AdsRectTrans()).Size().x;
    SetAdsBannerSize(top, std::ceil(width * ratioByWidth));
}

void UIManager::SetAdsBannerSize(bool top, float height, eUILayer layer) {
    auto& rt = RectTransform::Of(LayerContainer(layer));
    if (top) {
        rt.SetOffsetMax({rt.offsetMax().x, -height});
        rt.SetOffsetMin({rt.offsetMin().x, 0.f});
    } else {
        rt.SetOffsetMin({rt.offsetMin().x, height});
        rt.SetOffsetMax({rt.offsetMax().x, 0.f});
    }
    FitBanner(top, rt.Size().y);
}

void UIManager::SetBannerBackgroundColor(const Color& input) {
    AdsRectTrans().SetColor(input);
}

void UIManager::SetBannerBackgroundSprite(const Ref<Sprite>& input) {
    AdsRectTrans().SetSprite(input);
}

tintora::UICanvas& UIManager::UICanvas() {
    EnsureSetup();
    return *State()._UICanvas;
}

RectTransform& UIManager::UIRectTrans() {
    return RectTransform::Of(Root());
}

UIRoot& UIManager::Root() {
    EnsureSetup();
    return *State().root;
}

FillImage& UIManager::AdsRectTrans() {
    EnsureSetup();
    return *State()._AdsRectTrans;
}

QWidget& UIManager::LayerContainer(eUILayer layer) {
    return *Root().Layer(layer);
}

float UIManager::ScreenScale() {
    return UICanvas().SizeInUnits().y / tintora::UICanvas::ReferenceWidth;
}

const std::string& UIManager::DefaultDataPath() {
    return State().DefaultDataPath;
}

bool UIManager::IsAlreadySetup() {
    return State().isAlreadySetup;
}

bool UIManager::IsShuttingDown() {
    if (AppContext::Current().Lifecycle().IsShuttingDown())
        return true;
    const auto& st = State();
    // Before set-up a null root is normal; afterwards it means the widget tree is gone.
    return st.isAlreadySetup && !st.root;
}

void UIManager::TakeInput(const BaseUI& owner, std::function<void()> onBack) {
    // Removes an earlier entry, so an owner is listed once and moves to the end, where Update
    // looks for the callback.
    ReleaseInput(owner);
    State().inputOwners.push_back({&owner, owner.weak_from_this(), std::move(onBack)});
}

void UIManager::ReleaseInput(const BaseUI& owner) {
    std::erase_if(State().inputOwners,
                  [&](const UIManagerState::InputOwner& o) { return o.owner == &owner; });
}

// Also drops owners that have died, which Update relies on before it reads the last one.
bool UIManager::IsInputTaken() {
    auto& owners = State().inputOwners;
    std::erase_if(owners, [](const UIManagerState::InputOwner& o) {
        auto life = o.life.lock();
        return !life || !life->IsAlive();
    });
    return !owners.empty();
}

std::vector<Ref<BaseMenu>> UIManager::OpenedUIStack(eUILayer layer) {
    EnsureSetup();
    Prune();
    const int i = static_cast<int>(layer);
    return IsValidUILayer(i) ? State().OpenedUIStack[static_cast<size_t>(i)] : std::vector<Ref<BaseMenu>>{};
}

std::vector<Ref<BaseMenu>> UIManager::UICached(const std::string& identifier) {
    Prune();
    auto& st = State();
    auto it = st.UICached.find(identifier);
    return it == st.UICached.end() ? std::vector<Ref<BaseMenu>>{} : it->second;
}

Event<const Ref<BaseMenu>&>& UIManager::EventOnMenuPushed() {
    return State().EventOnMenuPushed;
}

Event<const Ref<BaseMenu>&>& UIManager::EventOnMenuPopped() {
    return State().EventOnMenuPopped;
}

void UIManager::Update() {
    auto& st = State();
    if (!st.isAlreadySetup)
        return;
    if (auto top = GetCurrentMenuByLayer(eUILayer::Menu))
        top->UpdateActiveTime(Time::UnscaledDeltaTime());
    const bool backHeld = AppContext::Current().GetInput().GetKey(Qt::Key_Escape);
    if (!backHeld)
        st.backKeyTaken = false;
    const double now = Time::UnscaledTime();
    // mLastBackeyTime holds the moment until which the key is ignored, not the last press: with a
    // repeat of 0.2 s, a press at 10.0 blocks up to and including 10.2, and a key still held after
    // that acts again.
    if (!st.hasFocus || !backHeld || st.mLastBackeyTime >= now)
        return;
    st.mLastBackeyTime = now + BackKeyRepeat;
    if (IsInputTaken()) {
        // Remembered until the key is released, so that when the owner lets go during this press,
        // the menu below does not get the same press.
        st.backKeyTaken = true;
        // A copy: the owner may release itself while handling the key.
        const auto onBack = st.inputOwners.back().onBack;
        if (onBack)
            onBack();
        return;
    }
    if (st.backKeyTaken)
        return;
    if (auto menu = GetCurrentMenu(eUILayer::Top))
        menu->HandleAndroidBack();
}

void UIManager::OnApplicationFocus(bool focused) {
    State().hasFocus = focused;
}

} // namespace tintora
