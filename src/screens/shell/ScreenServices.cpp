/*
 * Hands out three platform services from one ScreenServices object held in a slot of the current
 * app context. Each getter stores its fallback in the slot, so later calls return the same object
 * and the warning isn't repeated while the slot stays filled.
 */
#include "screens/shell/ScreenServices.h"

#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/platform/InMemoryBackgroundTimer.h"
#include "engine/platform/InMemorySendToBack.h"
#include "engine/platform/InMemoryShareSheet.h"

namespace tintora {

ScreenServices& ScreenServices::Current() {
    return AppContext::Current().Slot<ScreenServices>();
}

IShareSheet& ScreenServices::ShareSheet() {
    auto& s = Current();
    if (!s.shareSheet) {
        Log::Warning("Screens: no share sheet installed, using an in-memory one");
        s.shareSheet = std::make_shared<InMemoryShareSheet>();
    }
    // The slot's shared_ptr owns the service. Installing another one may destroy this object, so
    // use the reference at once instead of keeping it.
    return *s.shareSheet;
}

ISendToBack& ScreenServices::SendToBack() {
    auto& s = Current();
    if (!s.sendToBack) {
        Log::Warning("Screens: no send-to-back installed, using an in-memory one");
        s.sendToBack = std::make_shared<InMemorySendToBack>();
    }
    return *s.sendToBack;
}

IBackgroundTimer& ScreenServices::RemindersTimer() {
    auto& s = Current();
    if (!s.remindersTimer) {
        Log::Warning("Screens: no reminders timer installed, using an in-memory one");
        s.remindersTimer = std::make_shared<InMemoryBackgroundTimer>();
    }
    return *s.remindersTimer;
}

} // namespace tintora
