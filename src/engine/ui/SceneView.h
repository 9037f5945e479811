#pragma once
// SceneView: a widget that shows the scene through a camera and feeds its input events to
// the engine. It repaints after every frame of the loop; the camera's view size follows
// the widget.

#include "engine/core/Object.h"
#include "engine/platform/QtInputBridge.h"

#include <QWidget>

namespace tintora {

class AppContext;
class Camera;

class SceneView : public QWidget {
    Q_OBJECT
public:
    SceneView(AppContext& context, QWidget* parent = nullptr);
    ~SceneView() override;

    void SetCamera(const Ref<Camera>& camera);
    const Ref<Camera>& GetCamera() const { return camera; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    AppContext* context;
    Ref<Camera> camera;
    QtInputBridge input;
    unsigned long long drawToken = 0;
};

} // namespace tintora
