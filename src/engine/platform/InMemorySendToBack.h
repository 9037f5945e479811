#pragma once
// InMemorySendToBack: counts the requests and answers as scripted, for tests.

#include "engine/platform/ISendToBack.h"

namespace tintora {

class InMemorySendToBack final : public ISendToBack {
public:
    bool MoveTaskToBack(std::string* error) override {
        ++requests;
        if (!fail)
            return true;
        if (error)
            *error = "scripted failure";
        return false;
    }

    int requests = 0;
    bool fail = false;
};

} // namespace tintora
