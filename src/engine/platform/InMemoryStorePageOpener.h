#pragma once
// InMemoryStorePageOpener: records every address it is asked to open and answers with a
// scripted result, for tests. Main thread only.

#include "engine/platform/IStorePageOpener.h"

#include <vector>

namespace tintora {

class InMemoryStorePageOpener final : public IStorePageOpener {
public:
    bool succeeds = true;

    bool Open(const std::string& url) override {
        opened.push_back(url);
        return succeeds;
    }
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};

} // namespace tintora
