#pragma once
// UITemplates: the screen templates of the current context, by resource path ("UI/" +
// identifier). A template is a factory that adds the screen's component to a fresh,
// inactive scene object and configures it (its layer among others); the UI manager then
// moves the object under its layer and activates it (unless the template says the screen
// starts inactive). Register every screen once at start-up:
//     UITemplates::Register<HomeMenu>("HomeMenu");
// Main thread only.

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "framework/BaseMenu.h"

#include <functional>
#include <map>
#include <string>

namespace tintora {

class UITemplates {
public:
    using Factory = std::function<Ref<BaseMenu>(const Ref<GameObject>& object)>;
    struct Template {
        Factory make;
        bool activeOnCreate = true;
    };

    static constexpr const char* DefaultFolder = "UI/";

    static void Register(const std::string& path, Factory make, bool activeOnCreate = true);
    // Registers screen class T under "UI/" + identifier.
    template <class T> static void Register(const std::string& identifier, bool activeOnCreate = true) {
        Register(
            std::string(DefaultFolder) + identifier,
            [](const Ref<GameObject>& object) -> Ref<BaseMenu> { return object->AddComponent<T>(); },
            activeOnCreate);
    }
    static void Unregister(const std::string& path);
    // The template at `path`, or nullptr.
    static const Template* Find(const std::string& path);

private:
    static UITemplates& Table() { return AppContext::Current().Slot<UITemplates>(); }
    std::map<std::string, Template> templates;
};

} // namespace tintora
