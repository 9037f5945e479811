#pragma once
// The menu manager's state, shared by the whole run (one per app context, surviving the
// manager's object): the canvas, the UI root and banner strip, the open stacks per layer,
// the cache of closed screens and the back-key timer.

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/UICanvas.h"
#include "framework/BaseMenu.h"
#include "framework/MenuFocus.h"
#include "framework/UIRoot.h"

#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tintora {

struct UIManagerState {
    // The canvas made by the set-up when the app handed none over (tests, headless runs).
    std::unique_ptr<UICanvas> ownedCanvas;
    QPointer<UICanvas> _UICanvas;
    QPointer<UIRoot> root;
    QPointer<FillImage> _AdsRectTrans;
    std::vector<Ref<GameObject>> layerObjects;
    Ref<GameObject> managerObject;

    std::string DefaultDataPath = "UI/";
    std::map<std::string, std::vector<Ref<BaseMenu>>> UICached;
    std::vector<std::vector<Ref<BaseMenu>>> OpenedUIStack;
    bool isAlreadySetup = false;
    bool hasFocus = true;

    Event<const Ref<BaseMenu>&> EventOnMenuPushed;
    Event<const Ref<BaseMenu>&> EventOnMenuPopped;
    MenuFocus menuFocus;

    // Unscaled seconds; the back key is accepted again once the clock has passed it.
    double mLastBackeyTime = -1.0;

    struct InputOwner {
        const BaseUI* owner = nullptr; // identity only; `life` says whether it still exists
        std::weak_ptr<const Object> life;
        std::function<void()> onBack;
    };
    // Latest last.
    std::vector<InputOwner> inputOwners;
    // A press an owner took: ignored until the key is let go.
    bool backKeyTaken = false;

    ~UIManagerState() {
        // Screens' widgets go with their scene objects; the root and the banner strip are
        // ours, also inside a canvas the app owns.
        if (root)
            delete root.data();
        if (_AdsRectTrans)
            delete _AdsRectTrans.data();
    }
};

} // namespace tintora
