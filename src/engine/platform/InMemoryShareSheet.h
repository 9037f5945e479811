#pragma once
// InMemoryShareSheet: records every share and answers with a scripted result through
// MainThreadQueue (a later frame), for tests. Main thread only.

#include "engine/platform/IShareSheet.h"

#include <vector>

namespace tintora {

class InMemoryShareSheet final : public IShareSheet {
public:
    void Share(const ShareContent& content, Callback onResult) override;

    // The answer to every later share.
    ShareResult answer{ShareResultKind::Shared, "Test app"};
    const std::vector<ShareContent>& Shared() const { return shared; }

private:
    std::vector<ShareContent> shared;
};

} // namespace tintora
