/*
 * Keeps root objects alive through shared pointers, tracks components through weak ones, and calls
 * their lifecycle methods in registration order. A queued component gets its Start in
 * RunPendingStarts, and only then do Update and LateUpdate reach it. LateUpdate also prunes dead
 * registry entries once its calls are over.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace tintora {

Scene::~Scene() {
    Clear();
}

void Scene::Clear() {
    clearing = true;
    // The copy keeps the loop valid if a Destroy call removes its object from the root list, and
    // keeps the objects in memory until this method returns.
    const auto old = roots;
    for (const auto& o : old)
        o->Destroy();
    roots.clear();
    registry.clear();
    pendingStart.clear();
    clearing = false;
}

void Scene::AddRoot(const std::shared_ptr<GameObject>& o) {
    roots.push_back(o);
}

void Scene::RemoveRoot(GameObject* o) {
    roots.erase(std::remove_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == o; }),
                roots.end());
}

void Scene::Register(const std::shared_ptr<Component>& c) {
    registry.push_back(c);
}

void Scene::QueueStart(const std::shared_ptr<Component>& c) {
    pendingStart.push_back(c);
}

void Scene::RunPendingStarts() {
    // A Start may add components whose Start runs in this same pass (as they would in the
    // next frame's pass otherwise); loop until the queue settles.
    while (!pendingStart.empty()) {
        // The queue is emptied before any Start runs, so components queued by a Start land in a
        // fresh list rather than in the one being iterated.
        auto batch = std::move(pendingStart);
        pendingStart.clear();
        for (const auto& w : batch) {
            auto c = w.lock();
            // A component that is inactive now leaves the queue and needs another QueueStart; one
            // queued twice starts once.
            if (!c || c->started || !c->IsActiveAndEnabled())
                continue;
            c->started = true;
            c->Start();
        }
    }
}

template <class F> void Scene::ForEachLive(F&& f) {
    // Components added by a callback wait for the next pass: with 3 entries at the start, only
    // indices 0 to 2 are visited. Indexing survives a reallocation, and the second bound covers a
    // registry that shrinks.
    const size_t count = registry.size();
    for (size_t i = 0; i < count && i < registry.size(); ++i) {
        auto c = registry[i].lock();
        if (c && c->started && c->IsActiveAndEnabled())
            f(*c);
    }
}

void Scene::Update() {
    ForEachLive([](Component& c) { c.Update(); });
}

void Scene::LateUpdate() {
    ForEachLive([](Component& c) { c.LateUpdate(); });
    std::erase_if(registry, [](const auto& w) {
        auto c = w.lock();
        return !c || !c->IsAlive();
    });
}

void Scene::BroadcastPause(bool paused) {
    const auto snapshot = registry;
    for (const auto& w : snapshot) {
        // Unlike the update passes, this also reaches components that have not started yet.
        if (auto c = w.lock(); c && c->IsActiveAndEnabled())
            c->OnApplicationPause(paused);
    }
}

void Scene::BroadcastFocus(bool focused) {
    const auto snapshot = registry;
    for (const auto& w : snapshot) {
        if (auto c = w.lock(); c && c->IsActiveAndEnabled())
            c->OnApplicationFocus(focused);
    }
}

void Scene::BroadcastQuit() {
    const auto snapshot = registry;
    for (const auto& w : snapshot) {
        // Disabled components are told as well, since only being alive is required.
        if (auto c = w.lock(); c && c->IsAlive())
            c->OnApplicationQuit();
    }
}

Ref<GameObject> Scene::Find(const std::string& name) const {
    for (const auto& r : roots) {
        if (r->IsAlive() && r->GetName() == name)
            return Ref<GameObject>(r);
        // An earlier root's descendants are searched before the next root, so a match there wins
        // over a later root of the same name.
        if (auto f = r->FindChild(name))
            return f;
    }
    return {};
}

} // namespace tintora
