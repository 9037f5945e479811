#include "screens/game/PaintingView.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/gfx/SceneRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/PaintableTextureRenderer.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
// Room around a changed rectangle for smooth scaling and antialiased edges, in pixels.
constexpr int kScreenMargin = 2;

PaintableTexture* LayerOf(const PaintableTextureRenderer& r) {
    return r.paintable ? r.paintable.Get() : r.gameObject().GetComponent<PaintableTexture>().Get();
}

void Push(std::vector<double>& v, const Affine2D& m) {
    v.insert(v.end(), {m.a, m.b, m.c, m.d, m.tx, m.ty});
}
} // namespace

PaintingView::PaintingView(AppContext& ctx, QWidget* parent)
    : QWidget(parent), context(&ctx), input(ctx.GetInput()) {
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    drawToken = ctx.Loop().OnDraw.Subscribe([this] { Invalidate(); });
}

PaintingView::~PaintingView() {
    if (AppContext::HasCurrent() && &AppContext::Current() == context)
        context->Loop().OnDraw.Unsubscribe(drawToken);
}

void PaintingView::SetCamera(const Ref<Camera>& value) {
    camera = value;
    if (camera)
        camera->SetViewSize(width(), height());
    seenSignature.clear();
}

std::vector<double> PaintingView::Signature(std::map<int, std::uint64_t>& layerVersions) const {
    std::vector<double> v{static_cast<double>(width()), static_cast<double>(height())};
    Push(v, camera->WorldToScreenMatrix());
    const Color& bg = camera->backgroundColor;
    v.insert(v.end(), {bg.r, bg.g, bg.b, bg.a, camera->clearToBackground ? 1.0 : 0.0});
    for (const auto& r : context->GetScene().FindObjectsOfType<Renderer2D>()) {
        if (!r->IsActiveAndEnabled() || !(camera->cullingMask & (1 << (r->layer & 31))))
            continue;
        v.insert(v.end(), {static_cast<double>(r->GetInstanceID()), static_cast<double>(r->sortingOrder),
                           r->gameObject().transform().localPosition.z});
        Push(v, r->gameObject().LocalToWorld());
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(r.Get())) {
            const Ref<Sprite>& s = sprite->sprite;
            v.insert(v.end(), {s ? static_cast<double>(s->GetInstanceID()) : 0.0,
                               s && s->texture ? static_cast<double>(s->texture->GetInstanceID()) : 0.0,
                               s && s->texture ? static_cast<double>(s->texture->Version()) : 0.0});
            const Color& c = sprite->color;
            v.insert(v.end(), {c.r, c.g, c.b, c.a});
        }
        if (const auto* paint = dynamic_cast<const PaintableTextureRenderer*>(r.Get())) {
            if (const PaintableTexture* layer = LayerOf(*paint)) {
                v.insert(v.end(),
                         {static_cast<double>(layer->GetInstanceID()), static_cast<double>(layer->Width()),
                          static_cast<double>(layer->Height())});
                layerVersions[layer->GetInstanceID()] = layer->Version();
            }
        }
    }
    return v;
}

QRect PaintingView::ScreenRectOfPixels(const PaintableTexture& layer, const RectInt& pixels) const {
    const Affine2D pixelToWorld = layer.WorldToPixel().Inverted();
    const float x0 = static_cast<float>(pixels.x - 1), y0 = static_cast<float>(pixels.y - 1);
    const float x1 = static_cast<float>(pixels.xMax() + 1), y1 = static_cast<float>(pixels.yMax() + 1);
    float left = 1e30f, right = -1e30f, top = 1e30f, bottom = -1e30f;
    for (const Vec2 corner : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}}) {
        const Vec2 s = camera->WorldToScreenPoint(pixelToWorld.Map(corner));
        const float qtY = static_cast<float>(height()) - s.y;
        left = std::min(left, s.x);
        right = std::max(right, s.x);
        top = std::min(top, qtY);
        bottom = std::max(bottom, qtY);
    }
    return QRect(QPoint(static_cast<int>(std::floor(left)) - kScreenMargin,
                        static_cast<int>(std::floor(top)) - kScreenMargin),
                 QPoint(static_cast<int>(std::ceil(right)) + kScreenMargin,
                        static_cast<int>(std::ceil(bottom)) + kScreenMargin))
        .intersected(rect());
}

void PaintingView::Invalidate() {
    if (!camera || !isVisible()) {
        seenSignature.clear(); // shown again: everything is drawn afresh
        return;
    }
    std::map<int, std::uint64_t> layers;
    std::vector<double> signature = Signature(layers);
    if (signature != seenSignature) {
        seenSignature = std::move(signature);
        seenLayers = std::move(layers);
        ++fullRedraws;
        update();
        return;
    }
    QRegion dirty;
    for (const auto& r : context->GetScene().FindObjectsOfType<PaintableTextureRenderer>()) {
        const PaintableTexture* layer = LayerOf(*r);
        if (!layer || !r->IsActiveAndEnabled())
            continue;
        auto seen = seenLayers.find(layer->GetInstanceID());
        if (seen == seenLayers.end() || seen->second == layer->Version())
            continue;
        const RectInt changed = layer->ChangedSince(seen->second);
        seen->second = layer->Version();
        if (!changed.IsEmpty())
            dirty += ScreenRectOfPixels(*layer, changed);
    }
    if (dirty.isEmpty())
        return;
    lastPaintRegion = dirty;
    ++paintRedraws;
    update(dirty);
}

void PaintingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!camera) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    // The painter is clipped to the region asked for: only those pixels are drawn.
    SceneRenderer::Render(context->GetScene(), *camera, painter, width(), height());
}

void PaintingView::resizeEvent(QResizeEvent* e) {
    input.SetViewHeight(e->size().height());
    context->GetInput().SetScreenSize(e->size().width(), e->size().height());
    if (camera)
        camera->SetViewSize(e->size().width(), e->size().height());
    QWidget::resizeEvent(e);
}

bool PaintingView::event(QEvent* e) {
    if (input.Handle(e)) {
        e->accept();
        return true;
    }
    return QWidget::event(e);
}

} // namespace tintora
