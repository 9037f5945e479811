#pragma once
// GameObject: a named node of the scene with a hierarchy, an active flag, a transform and
// components. A parent owns its children; the scene owns root objects. Destroying an object
// disables and destroys its components and children, and removes it from its parent.
// Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace tintora {

class Scene;

class GameObject : public Object {
public:
    // Creates an object in the current context's scene, under `parent` when given.
    static Ref<GameObject> Create(const std::string& name, const Ref<GameObject>& parent = {});

    explicit GameObject(Scene& scene);
    ~GameObject() override;

    Scene& GetScene() const { return *scene; }
    TransformData& transform() { return transformData; }
    const TransformData& transform() const { return transformData; }

    // Hierarchy.
    GameObject* Parent() const { return parent; }
    Ref<GameObject> ParentRef() const;
    // Moves the object under `newParent` (root when empty), keeping its local transform.
    void SetParent(const Ref<GameObject>& newParent);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<GameObject> GetChild(int index) const;
    const std::vector<std::shared_ptr<GameObject>>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // First descendant (depth first) with this name, or empty.
    Ref<GameObject> FindChild(const std::string& name) const;

    // Activation.
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);

    // Survives scene changes (the app has one scene; kept for the objects that ask).
    bool dontDestroyOnLoad = false;

    // World transform.
    Affine2D LocalToWorld() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 p);
    float WorldRotationZ() const;
    Vec2 LossyScale() const;

    // Components.
    template <class T, class... A> Ref<T> AddComponent(A&&... args) {
        auto c = std::make_shared<T>(std::forward<A>(args)...);
        Attach(c);
        return Ref<T>(c);
    }
    template <class T> Ref<T> GetComponent() const {
        for (const auto& c : components) {
            if (c->IsAlive()) {
                if (auto t = std::dynamic_pointer_cast<T>(c))
                    return Ref<T>(t);
            }
        }
        return {};
    }
    template <class T> std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> out;
        for (const auto& c : components) {
            if (c->IsAlive()) {
                if (auto t = std::dynamic_pointer_cast<T>(c))
                    out.emplace_back(t);
            }
        }
        return out;
    }
    // This object first, then descendants depth first.
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy())
            return {};
        if (auto c = GetComponent<T>())
            return c;
        for (const auto& child : children) {
            if (auto c = child->GetComponentInChildren<T>(includeInactive))
                return c;
        }
        return {};
    }
    template <class T> Ref<T> GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent) {
            if (auto c = o->GetComponent<T>())
                return c;
        }
        return {};
    }
    const std::vector<std::shared_ptr<Component>>& Components() const { return components; }

protected:
    void OnDestroyed() override;

private:
    friend class Component;
    friend class Scene;
    void Attach(const std::shared_ptr<Component>& c);
    void Detach(Component* c);
    void RefreshHierarchyState();

    Scene* scene;
    GameObject* parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> children;
    std::vector<std::shared_ptr<Component>> components;
    TransformData transformData;
    bool activeSelf = true;
};

} // namespace tintora
