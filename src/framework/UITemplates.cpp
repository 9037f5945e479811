/*
 * Keeps screen factories in a map belonging to the current app context; registering a path again
 * replaces its template.
 */
#include "framework/UITemplates.h"

namespace tintora {

void UITemplates::Register(const std::string& path, Factory make, bool activeOnCreate) {
    Table().templates[path] = Template{std::move(make), activeOnCreate};
}

void UITemplates::Unregister(const std::string& path) {
    Table().templates.erase(path);
}

// The pointer lasts until that path is unregistered.
const UITemplates::Template* UITemplates::Find(const std::string& path) {
    auto& t = Table().templates;
    auto it = t.find(path);
    return it == t.end() ? nullptr : &it->second;
}

} // namespace tintora
