/*
 * Repaints the scene on each OnDraw of the frame loop and offers every widget event to the input
 * bridge before Qt's own handling. A resize updates the bridge, the engine's screen size and the
 * camera together.
 */
#include "engine/ui/SceneView.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Input.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SceneRenderer.h"

#include <QPainter>
#include <QResizeEvent>

namespace tintora {

SceneView::SceneView(AppContext& ctx, QWidget* parent)
    : QWidget(parent), context(&ctx), input(ctx.GetInput()) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Qt does not clear the background for such a widget, so paintEvent has to cover it all, even
    // without a camera.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    drawToken = ctx.Loop().OnDraw.Subscribe([this] { update(); });
}

SceneView::~SceneView() {
    // The address is compared before context is used, since the view may outlive its context.
    if (AppContext::HasCurrent() && &AppContext::Current() == context)
        context->Loop().OnDraw.Unsubscribe(drawToken);
}

void SceneView::SetCamera(const Ref<Camera>& value) {
    camera = value;
    // A camera set after the last resize would otherwise not learn the view's size.
    if (camera)
        camera->SetViewSize(width(), height());
}

void SceneView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!camera) {
        painter.fillRect(rect(), QColor(242, 242, 247));
        return;
    }
    SceneRenderer::Render(context->GetScene(), *camera, painter, width(), height());
}

void SceneView::resizeEvent(QResizeEvent* e) {
    input.SetViewHeight(e->size().height());
    context->GetInput().SetScreenSize(e->size().width(), e->size().height());
    if (camera)
        camera->SetViewSize(e->size().width(), e->size().height());
    QWidget::resizeEvent(e);
}

bool SceneView::event(QEvent* e) {
    if (input.Handle(e)) {
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

} // namespace tintora
