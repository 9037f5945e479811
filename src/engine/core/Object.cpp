#include "engine/core/Object.h"

#include <atomic>

namespace tintora {

namespace {
// Ids only need to be unique within one process; an atomic keeps that true even when a
// worker thread decodes a texture.
std::atomic<int> nextInstanceId{1};
} // namespace

Object::Object() : instanceId(nextInstanceId.fetch_add(1)) {}

void Object::Destroy() {
    if (!alive)
        return;
    alive = false;
    OnDestroyed();
}

} // namespace tintora
