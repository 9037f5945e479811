#include "framework/BaseUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace tintora {

BaseUI::~BaseUI() {
    ReleaseWidget();
}

QWidget& BaseUI::Widget() {
    if (!widget) {
        // Owned by this component (deleted in ReleaseWidget) and by its Qt parent.
        auto* w = new QWidget(NearestParentWidget());
        if (auto o = GetGameObjectRef())
            w->setObjectName(QString::fromStdString(o->GetName()));
        SetWidget(w, true);
    }
    return *widget;
}

RectTransform& BaseUI::rectTransform() {
    return RectTransform::Of(Widget());
}

void BaseUI::SetWidget(QWidget* w, bool owned) {
    if (widget == w)
        return;
    ReleaseWidget();
    widget = w;
    ownsWidget = owned;
    if (!widget)
        return;
    if (!widget->parentWidget())
        widget->setParent(NearestParentWidget());
    RectTransform::Of(*widget);
    widget->setVisible(IsActiveAndEnabled());
}

void BaseUI::SetParentWidget(QWidget* parent) {
    QWidget& w = Widget();
    if (w.parentWidget() != parent)
        w.setParent(parent);
    // setParent hides a widget; show it again when the component is live.
    w.setVisible(IsActiveAndEnabled());
}

void BaseUI::SyncWidgetParent() {
    if (widget)
        SetParentWidget(NearestParentWidget());
}

QWidget* BaseUI::NearestParentWidget() const {
    auto self = GetGameObjectRef();
    if (!self)
        return nullptr;
    for (GameObject* o = self->Parent(); o; o = o->Parent()) {
        if (auto ui = o->GetComponent<BaseUI>(); ui && ui->HasWidget())
            return ui->widget.data();
    }
    return nullptr;
}

void BaseUI::OnEnable() {
    if (widget)
        widget->show();
}

void BaseUI::OnDisable() {
    if (widget)
        widget->hide();
}

void BaseUI::OnDestroyed() {
    Component::OnDestroyed();
    ReleaseWidget();
}

void BaseUI::ReleaseWidget() {
    if (!widget)
        return;
    QPointer<QWidget> w = widget;
    widget = nullptr;
    if (!ownsWidget)
        return;
    // Deferred: the component may be destroyed from one of the widget's own handlers (a
    // close button). Detached and hidden at once, so it no longer counts as a child.
    w->hide();
    w->setParent(nullptr);
    w->deleteLater();
}

} // namespace tintora
