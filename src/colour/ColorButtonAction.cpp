/*
 * Enabling appends a reference to this component to a list held in the app context, and disabling
 * takes it out again by comparing addresses.
 */
#include "colour/ColorButtonAction.h"

#include "engine/core/AppContext.h"

#include <algorithm>

namespace tintora {

namespace {
struct ActionList {
    std::vector<Ref<ColorButtonAction>> actions;
};
} // namespace

std::vector<Ref<ColorButtonAction>>& ColorButtonAction::Instances() {
    return AppContext::Current().Slot<ActionList>().actions;
}

Event<Color>& ColorButtonAction::OnNewColor() {
    if (!onNewColor)
        onNewColor = std::make_unique<Event<Color>>();
    return *onNewColor;
}

void ColorButtonAction::OnEnable() {
    Instances().push_back(SelfRef<ColorButtonAction>());
}

void ColorButtonAction::OnDisable() {
    auto& list = Instances();
    // Removes each entry that points to this object, so a repeated entry goes too; if there is
    // none, the list stays as it was.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const Ref<ColorButtonAction>& a) { return a.Shared().get() == this; }),
               list.end());
}

} // namespace tintora
