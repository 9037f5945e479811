#pragma once
// OffMainThread: runs work on Qt's thread pool and then its follow-up on the main thread, in
// a later frame (through MainThreadQueue, which also wakes an idle frame loop). The work must
// touch no scene object; the follow-up checks that whoever asked is still there (a weak
// reference), as the work finishes even when nobody waits for it any more.

#include <functional>

namespace tintora {

struct OffMainThread {
    static void Run(std::function<void()> work, std::function<void()> then);
};

} // namespace tintora
