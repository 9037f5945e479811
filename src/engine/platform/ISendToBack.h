#pragma once
// ISendToBack: sends the app to the background without closing it (the phone's "move the
// task to the back"). A failure is reported to the caller with its reason; the app keeps
// running either way. Main thread only.

#include <string>

namespace tintora {

class ISendToBack {
public:
    virtual ~ISendToBack() = default;
    // True when the platform took the request; false with the reason in *error.
    virtual bool MoveTaskToBack(std::string* error) = 0;
};

} // namespace tintora
