#pragma once
// Screens for the manager's tests: they record what the manager does to them.

#include "engine/core/GameObject.h"
#include "framework/BaseFadeMenu.h"
#include "framework/BaseMenu.h"
#include "framework/SwitchMenu.h"
#include "framework/UITemplates.h"

#include <string>
#include <vector>

namespace tintora::test {

// What happened to the test screens, in order ("Hide:P1", "Back:A", ...).
struct MenuJournal {
    std::vector<std::string> lines;
};

inline MenuJournal& Journal() {
    return AppContext::Current().Slot<MenuJournal>();
}

class RecordingMenu : public BaseMenu {
public:
    int initCount = 0;
    int backCount = 0;
    UIParams lastParams;

    void Init(const UIParams& params) override {
        ++initCount;
        lastParams = params;
        Journal().lines.push_back("Init:" + UIIdentifier);
    }
    void Hide() override {
        Journal().lines.push_back("Hide:" + UIIdentifier);
        BaseMenu::Hide();
    }
    // Like the app's screens: no back action while a slide runs.
    void HandleAndroidBack() override {
        if (SwitchMenu::IsSwitching())
            return;
        ++backCount;
        Journal().lines.push_back("Back:" + UIIdentifier);
        if (_UILayer == eUILayer::Popup)
            Hide();
    }
};

class FadePopup : public BaseFadeMenu {
public:
    FadePopup() { _UILayer = eUILayer::Popup; }
    void Hide() override {
        Journal().lines.push_back("Hide:" + UIIdentifier);
        BaseFadeMenu::Hide();
    }
};

// Registers "A", "B", "GameMenu" (full screens), "P1", "P2" (popups), "Fade" (a fading
// popup) and "Badge" (top layer).
inline void RegisterTestMenus() {
    for (const char* id : {"A", "B", "GameMenu"})
        UITemplates::Register<RecordingMenu>(id);
    for (const char* id : {"P1", "P2"}) {
        UITemplates::Register(std::string("UI/") + id, [](const Ref<GameObject>& o) -> Ref<BaseMenu> {
            auto m = o->AddComponent<RecordingMenu>();
            m->_UILayer = eUILayer::Popup;
            return m;
        });
    }
    UITemplates::Register<FadePopup>("Fade");
    UITemplates::Register("UI/Badge", [](const Ref<GameObject>& o) -> Ref<BaseMenu> {
        auto m = o->AddComponent<RecordingMenu>();
        m->_UILayer = eUILayer::Top;
        return m;
    });
}

template <class T> T& As(const Ref<BaseMenu>& menu) {
    return *RefCast<T>(menu);
}

} // namespace tintora::test
