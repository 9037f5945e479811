#pragma once
// Scene: owns the root objects and drives component lifecycles each frame (pending Starts,
// Update, LateUpdate) and the application notifications. Main thread only.

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <vector>

namespace tintora {

class Scene {
public:
    Scene() = default;
    ~Scene();

    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots; }

    // Frame phases, called by the frame loop.
    void RunPendingStarts();
    void Update();
    void LateUpdate();

    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    // The first root-to-leaf (depth first) object with this name.
    Ref<GameObject> Find(const std::string& name) const;

    template <class T> Ref<T> FindObjectOfType(bool includeInactive = false) const {
        for (const auto& w : registry) {
            auto c = w.lock();
            if (!c || !c->IsAlive())
                continue;
            if (!includeInactive && !c->gameObject().ActiveInHierarchy())
                continue;
            if (auto t = std::dynamic_pointer_cast<T>(c))
                return Ref<T>(t);
        }
        return {};
    }
    template <class T> std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<Ref<T>> out;
        for (const auto& w : registry) {
            auto c = w.lock();
            if (!c || !c->IsAlive())
                continue;
            if (!includeInactive && !c->gameObject().ActiveInHierarchy())
                continue;
            if (auto t = std::dynamic_pointer_cast<T>(c))
                out.emplace_back(t);
        }
        return out;
    }

    // Destroys every object.
    void Clear();

private:
    friend class GameObject;
    friend class Component;
    void AddRoot(const std::shared_ptr<GameObject>& o);
    void RemoveRoot(GameObject* o);
    void Register(const std::shared_ptr<Component>& c);
    void QueueStart(const std::shared_ptr<Component>& c);
    template <class F> void ForEachLive(F&& f);

    std::vector<std::shared_ptr<GameObject>> roots;
    // Every component ever added, in creation order (the update order); dead ones are pruned.
    std::vector<std::weak_ptr<Component>> registry;
    std::vector<std::weak_ptr<Component>> pendingStart;
    bool clearing = false;
};

} // namespace tintora
