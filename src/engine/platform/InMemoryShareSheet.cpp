/*
 * Records the content at once and posts a copy of `answer`, so a later change does not affect
 * shares still waiting.
 */
#include "engine/platform/InMemoryShareSheet.h"

#include "engine/platform/MainThreadQueue.h"

namespace tintora {

void InMemoryShareSheet::Share(const ShareContent& content, Callback onResult) {
    shared.push_back(content);
    MainThreadQueue::Post([result = answer, onResult = std::move(onResult)] {
        if (onResult)
            onResult(result);
    });
}

} // namespace tintora
