/*
 * Keeps the object tree and passes its changes on to components. A node owns its children through
 * shared pointers and knows its parent by a plain one, while an object without a parent sits in
 * the scene's root list, so moving or destroying it must update the right list. Changes of parent
 * or active flag end in RefreshHierarchyState, which walks the subtree. World transforms are
 * worked out from the parent chain on each call.
 */
#include "engine/core/GameObject.h"

#include "engine/core/AppContext.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace tintora {

// The new object has no components or children yet, so unlike SetParent this has no active state
// to refresh.
Ref<GameObject> GameObject::Create(const std::string& name, const Ref<GameObject>& parent) {
    Scene& scene = AppContext::Current().GetScene();
    auto o = std::make_shared<GameObject>(scene);
    o->SetName(name);
    if (parent) {
        o->parent = parent.Get();
        parent->children.push_back(o);
    } else {
        scene.AddRoot(o);
    }
    return Ref<GameObject>(o);
}

GameObject::GameObject(Scene& s) : scene(&s) {}

GameObject::~GameObject() = default;

Ref<GameObject> GameObject::ParentRef() const {
    if (!parent)
        return {};
    return Ref<GameObject>(std::static_pointer_cast<GameObject>(parent->shared_from_this()));
}

void GameObject::SetParent(const Ref<GameObject>& newParent) {
    if (!IsAlive() || newParent.Get() == parent)
        return;
    // Walks up from the new parent: with B under A, moving A under B meets A here and stops before
    // either list changes.
    for (GameObject* p = newParent.Get(); p; p = p->parent) {
        if (p == this)
            return; // would make a cycle
    }
    // Holds the object while it is in no list, since the erase below can drop its last owner.
    auto self = std::static_pointer_cast<GameObject>(shared_from_this());
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    } else {
        scene->RemoveRoot(this);
    }
    if (newParent) {
        parent = newParent.Get();
        parent->children.push_back(self);
    } else {
        parent = nullptr;
        scene->AddRoot(self);
    }
    // The new ancestors may be inactive where the old ones were not, so the subtree must be told.
    RefreshHierarchyState();
}

Ref<GameObject> GameObject::GetChild(int index) const {
    if (index < 0 || index >= ChildCount())
        return {};
    return Ref<GameObject>(children[static_cast<size_t>(index)]);
}

int GameObject::SiblingIndex() const {
    const auto& list = parent ? parent->children : scene->roots;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = parent ? parent->children : scene->roots;
    const int current = SiblingIndex();
    if (current < 0)
        return;
    auto self = list[static_cast<size_t>(current)];
    list.erase(list.begin() + current);
    // The object is already out, so the index counts among the others: in A, B, C, moving A to 5
    // clamps to 2 and gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, self);
}

Ref<GameObject> GameObject::FindChild(const std::string& childName) const {
    for (const auto& c : children) {
        // A dead child is not returned itself, but its descendants are still searched.
        if (c->IsAlive() && c->GetName() == childName)
            return Ref<GameObject>(c);
        if (auto found = c->FindChild(childName))
            return found;
    }
    return {};
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent) {
        if (!o->activeSelf || !o->IsAlive())
            return false;
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value || !IsAlive())
        return;
    activeSelf = value;
    RefreshHierarchyState();
}

void GameObject::RefreshHierarchyState() {
    auto keep = shared_from_this();
    // The loops run over copies, so a component or child added or removed during a refresh cannot
    // invalidate them.
    const auto comps = components;
    for (const auto& c : comps)
        c->RefreshActiveState();
    const auto kids = children;
    for (const auto& k : kids)
        k->RefreshHierarchyState();
}

Affine2D GameObject::LocalToWorld() const {
    Affine2D m = transformData.LocalMatrix();
    for (const GameObject* p = parent; p; p = p->parent)
        m = p->transformData.LocalMatrix() * m;
    return m;
}

Vec2 GameObject::WorldPosition() const {
    return LocalToWorld().Map({0.f, 0.f});
}

void GameObject::SetWorldPosition(Vec2 p) {
    if (!parent) {
        transformData.localPosition.x = p.x;
        transformData.localPosition.y = p.y;
        return;
    }
    const Vec2 local = parent->LocalToWorld().Inverted().Map(p);
    transformData.localPosition.x = local.x;
    transformData.localPosition.y = local.y;
}

float GameObject::WorldRotationZ() const {
    float r = transformData.localRotationZ;
    for (const GameObject* p = parent; p; p = p->parent)
        r += p->transformData.localRotationZ;
    return r;
}

// Multiplies per axis and ignores rotation: (1, 3) under (2, 1) gives (2, 3) even when the child
// is turned.
Vec2 GameObject::LossyScale() const {
    Vec2 s{transformData.localScale.x, transformData.localScale.y};
    for (const GameObject* p = parent; p; p = p->parent) {
        s.x *= p->transformData.localScale.x;
        s.y *= p->transformData.localScale.y;
    }
    return s;
}

// The refresh comes last, when the component already has its owner, its place in the list and its
// scene registration.
void GameObject::Attach(const std::shared_ptr<Component>& c) {
    c->owner = this;
    components.push_back(c);
    scene->Register(c);
    c->RefreshActiveState();
}

void GameObject::Detach(Component* c) {
    components.erase(
        std::remove_if(components.begin(), components.end(), [&](const auto& p) { return p.get() == c; }),
        components.end());
}

void GameObject::OnDestroyed() {
    // Leaving the parent's list below can drop the last owner, and `parent` is still written after
    // that.
    auto keep = shared_from_this();
    // Children first, so every OnDestroy still sees its parents alive.
    const auto kids = children;
    // The copy matters here: a child's own OnDestroyed erases it from `children`.
    for (const auto& k : kids)
        k->Destroy();
    const auto comps = components;
    for (const auto& c : comps)
        c->Destroy();
    components.clear();
    children.clear();
    if (parent) {
        auto& siblings = parent->children;
        siblings.erase(
            std::remove_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; }),
            siblings.end());
        parent = nullptr;
    } else {
        scene->RemoveRoot(this);
    }
}

} // namespace tintora
