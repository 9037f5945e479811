#pragma once
// IShareTargetChooser: asks the user where a share should go, where the share sheet is the
// app's own (the desktop has no system one). Choose() answers once, at once or later, on
// the main thread: the target picked, or ShareTarget::Unknown when the user closed the
// question without picking. Main thread only.

#include "engine/platform/IShareSheet.h"

#include <functional>

namespace tintora {

class IShareTargetChooser {
public:
    using Callback = std::function<void(ShareTarget)>;
    virtual ~IShareTargetChooser() = default;
    virtual void Choose(Callback onChosen) = 0;
};

} // namespace tintora
