#include "colour/ColorMenuHost.h"

#include "engine/core/AppContext.h"
#include "engine/core/Object.h"

namespace tintora {

namespace {
struct HostSlot {
    std::weak_ptr<ColorMenuHost> host;
};
} // namespace

void ColorMenuHost::Register(const std::shared_ptr<ColorMenuHost>& host) {
    AppContext::Current().Slot<HostSlot>().host = host;
}

std::shared_ptr<ColorMenuHost> ColorMenuHost::Current() {
    auto host = AppContext::Current().Slot<HostSlot>().host.lock();
    // A destroyed component is still held in memory by others: treat it as gone.
    if (auto* object = dynamic_cast<Object*>(host.get()); object && !object->IsAlive())
        return {};
    return host;
}

} // namespace tintora
