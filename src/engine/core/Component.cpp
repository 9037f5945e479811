/*
 * Turns changes in a component's enabled flag, and in its object's active state, into lifecycle
 * hooks. RefreshActiveState compares the present state with the last one it acted on, so calling
 * it without a change runs no enable or disable hook. Destruction takes its own path and finishes
 * by leaving the owner.
 */
#include "engine/core/Component.h"

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace tintora {

Ref<GameObject> Component::GetGameObjectRef() const {
    if (!owner)
        return {};
    return Ref<GameObject>(std::static_pointer_cast<GameObject>(owner->shared_from_this()));
}

TransformData& Component::transform() const {
    return owner->transform();
}

void Component::SetEnabled(bool value) {
    if (enabled == value || !IsAlive())
        return;
    enabled = value;
    RefreshActiveState();
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && enabled && owner && owner->ActiveInHierarchy();
}

void Component::RefreshActiveState() {
    if (!IsAlive() || !owner)
        return;
    // Holds the component alive until the end, since a hook may drop the last other reference to
    // it.
    auto keep = shared_from_this();
    if (!awoken && owner->ActiveInHierarchy()) {
        // Set before the call, so a refresh triggered from inside Awake does not run it twice.
        awoken = true;
        Awake();
        if (!IsAlive())
            return;
    }
    // Read after Awake, which may have disabled the component; then neither OnEnable nor OnDisable
    // follows.
    const bool now = IsActiveAndEnabled();
    if (now == wasActiveAndEnabled)
        return;
    wasActiveAndEnabled = now;
    if (now) {
        OnEnable();
        if (!started && IsAlive())
            owner->GetScene().QueueStart(std::static_pointer_cast<Component>(shared_from_this()));
    } else {
        // Routines end before OnDisable, so one started inside that hook is not stopped here.
        AppContext::Current().Routines().StopAllOf(*this);
        OnDisable();
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    return AppContext::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
    AppContext::Current().Routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    AppContext::Current().Routines().StopAllOf(*this);
}

void Component::OnDestroyed() {
    auto keep = shared_from_this();
    if (wasActiveAndEnabled) {
        wasActiveAndEnabled = false;
        if (AppContext::HasCurrent())
            AppContext::Current().Routines().StopAllOf(*this);
        OnDisable();
    }
    // A component whose object was never active has had no Awake and gets no OnDestroy either.
    if (awoken)
        OnDestroy();
    if (owner) {
        GameObject* o = owner;
        owner = nullptr;
        // A component destroyed on its own leaves its object; during object destruction
        // the object clears its list itself.
        if (o->IsAlive())
            o->Detach(this);
    }
}

} // namespace tintora
