#pragma once
// BaseMenu: the base of every full screen and popup. A screen is made from the template
// registered under "UI/" + its identifier (UITemplates), opened and closed through the
// UIManager and kept, closed, in the manager's cache for the next show.
//
// Override Init to read the show parameters, Hide to run a closing animation (ending with
// the base Hide), HandleAndroidBack to react to the back key. Main thread only.

#include "framework/BaseUI.h"
#include "framework/UIParams.h"
#include "framework/eUILayer.h"

#include <string>

namespace tintora {

class BaseMenu : public BaseUI {
public:
    // The layer the screen opens on; set per screen (constructor or factory).
    eUILayer _UILayer = eUILayer::Menu;
    // The identifier the screen was made under (set by the manager).
    std::string UIIdentifier;
    // Seconds this screen has been the current full screen; 0 on every show.
    float MenuActiveTime = 0.f;

    // Called on every show, after the screen is active and on its stack.
    virtual void Init(const UIParams& initParams);
    // Closes the screen (UIManager::HideSelf). Overrides must end by calling the base.
    virtual void Hide();
    // The back key reached this screen; the base ignores it.
    virtual void HandleAndroidBack();

    void UpdateActiveTime(float delta) { MenuActiveTime += delta; }
    void ResetActiveTime() { MenuActiveTime = 0.f; }
};

} // namespace tintora
