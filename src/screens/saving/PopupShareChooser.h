#pragma once
// PopupShareChooser: the desktop share sheet's chooser, answered by the app's own popup
// (ShareChoicePopup). When that popup cannot be opened the answer is "no choice", at once.
// Main thread only.

#include "engine/platform/IShareTargetChooser.h"

namespace tintora {

class PopupShareChooser final : public IShareTargetChooser {
public:
    void Choose(Callback onChosen) override;
};

} // namespace tintora
