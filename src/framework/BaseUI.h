#pragma once
// BaseUI: a scene component that owns one widget of the UI. The widget follows the
// component: it is shown while the component is active and enabled, hidden otherwise, and
// deleted when the component is destroyed. Without a widget of its own (SetWidget) the
// component makes a plain transparent panel on first use, stretched over the widget of
// the nearest BaseUI above it in the scene hierarchy. Main thread only.

#include "engine/core/Component.h"

#include <QPointer>
#include <QWidget>

namespace tintora {

class RectTransform;

class BaseUI : public Component {
public:
    BaseUI() = default;
    ~BaseUI() override;

    // The widget, made on first use.
    QWidget& Widget();
    bool HasWidget() const { return !widget.isNull(); }
    RectTransform& rectTransform();

    // Installs `w` as this component's widget, placed under the nearest BaseUI's widget
    // when it has no parent yet. With `owned` false the widget belongs to someone else and
    // is left alone when the component is destroyed.
    void SetWidget(QWidget* w, bool owned = true);
    // Moves the widget under `parent`, keeping it shown exactly while the component is.
    void SetParentWidget(QWidget* parent);
    // Moves the widget under the nearest BaseUI's widget above this object.
    void SyncWidgetParent();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    QWidget* NearestParentWidget() const;
    void ReleaseWidget();

    QPointer<QWidget> widget;
    bool ownsWidget = true;
};

} // namespace tintora
