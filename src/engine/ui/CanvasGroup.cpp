/*
 * Keeps the opacity and pointer state of a widget in a child object that drives the widget's
 * graphics effect and mouse attribute.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/AppContext.h"
#include "engine/core/Math.h"
#include "engine/core/Tween.h"

#include <QGraphicsOpacityEffect>

namespace tintora {

CanvasGroup::CanvasGroup(QWidget& owner) : QObject(&owner), widget(&owner) {
    setObjectName(QStringLiteral("CanvasGroup"));
}

CanvasGroup::~CanvasGroup() {
    // Tweens are killed by this object's address before it goes; the context may already be gone
    // at shutdown.
    if (AppContext::HasCurrent())
        AppContext::Current().Tweens().Kill(this);
}

CanvasGroup& CanvasGroup::Of(QWidget& w) {
    if (auto* g = Find(&w))
        return *g;
    return *new CanvasGroup(w); // owned by `w` as its QObject child
}

CanvasGroup* CanvasGroup::Find(const QWidget* w) {
    if (!w)
        return nullptr;
    // A recursive search could return the group of a nested widget and so fade only that part.
    return w->findChild<CanvasGroup*>(QString(), Qt::FindDirectChildrenOnly);
}

void CanvasGroup::SetAlpha(float value) {
    alpha = math::Clamp01(value);
    if (alpha >= 1.f) {
        // The widget owns its effect; setting none deletes it.
        widget->setGraphicsEffect(nullptr);
        return;
    }
    // The cast gives null for no effect or one of another kind, which is then replaced. Otherwise
    // the effect is reused through a fade.
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect); // takes ownership
    }
    effect->setOpacity(alpha);
}

void CanvasGroup::SetInteractable(bool value) {
    interactable = value;
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, !value);
}

} // namespace tintora
