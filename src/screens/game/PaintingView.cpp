#include "screens/game/PaintingView.h"

#include "engine/core/AppContext.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/TimeState.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/gfx/SceneRenderer.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/PaintableTextureRenderer.h"
#include "screens/game/SheetCover.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <utility>

namespace tintora {

namespace {
// Room around a changed rectangle for smooth scaling and antialiased edges, in pixels.
constexpr int kScreenMargin = 2;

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
    seenAny = false;
}

PaintingView::Look PaintingView::Signature(std::map<int, std::uint64_t>& layerVersions) const {
    Look look;
    std::vector<double>& v = look.content;
    look.places = {static_cast<double>(width()), static_cast<double>(height())};
    Push(look.places, camera->WorldToScreenMatrix());
    const Color& bg = camera->backgroundColor;
    v.insert(v.end(), {bg.r, bg.g, bg.b, bg.a, camera->clearToBackground ? 1.0 : 0.0});
    for (const auto& r : context->GetScene().FindObjectsOfType<Renderer2D>()) {
        if (!r->IsActiveAndEnabled() || !(camera->cullingMask & (1 << (r->layer & 31))))
            continue;
        v.insert(v.end(), {static_cast<double>(r->GetInstanceID()), static_cast<double>(r->sortingOrder),
                           r->gameObject().transform().localPosition.z});
        Push(look.places, r->gameObject().LocalToWorld());
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(r.Get())) {
            const Ref<Sprite>& s = sprite->sprite;
            v.insert(v.end(), {s ? static_cast<double>(s->GetInstanceID()) : 0.0,
                               s && s->texture ? static_cast<double>(s->texture->GetInstanceID()) : 0.0,
                               s && s->texture ? static_cast<double>(s->texture->Version()) : 0.0});
            const Color& c = sprite->color;
            v.insert(v.end(), {c.r, c.g, c.b, c.a});
        }
        if (const auto* paint = dynamic_cast<const PaintableTextureRenderer*>(r.Get())) {
            if (const PaintableTexture* layer = LayerShownBy(*paint)) {
                v.insert(v.end(),
                         {static_cast<double>(layer->GetInstanceID()), static_cast<double>(layer->Width()),
                          static_cast<double>(layer->Height())});
                layerVersions[layer->GetInstanceID()] = layer->Version();
            }
        }
    }
    return look;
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

void PaintingView::RedrawAll(bool fromComposite) {
    moving = fromComposite;
    stillSeconds = 0.0;
    idleSeconds = 0.0;
    ++fullRedraws;
    movingRedraws += fromComposite ? 1 : 0;
    update(QRegion(rect()) - HiddenBySheets(*this));
}

void PaintingView::Invalidate() {
    if (!camera || !isVisible()) {
        seenAny = false; // shown again: everything is drawn afresh
        moving = false;
        return;
    }
    std::map<int, std::uint64_t> layers;
    Look look = Signature(layers);
    if (!seenAny || look.content != seen.content || look.places != seen.places) {
        // Only places changed: the view moves, and draws from the composite if it can.
        const bool moved =
            seenAny && look.content == seen.content && composite.Update(context->GetScene(), *camera);
        seen = std::move(look);
        seenAny = true;
        seenLayers = std::move(layers);
        RedrawAll(moved);
        return;
    }
    QRegion dirty;
    for (const auto& r : context->GetScene().FindObjectsOfType<PaintableTextureRenderer>()) {
        const PaintableTexture* layer = LayerShownBy(*r);
        if (!layer || !r->IsActiveAndEnabled())
            continue;
        auto seenLayer = seenLayers.find(layer->GetInstanceID());
        if (seenLayer == seenLayers.end() || seenLayer->second == layer->Version())
            continue;
        const RectInt changed = layer->ChangedSince(seenLayer->second);
        seenLayer->second = layer->Version();
        if (!changed.IsEmpty())
            dirty += ScreenRectOfPixels(*layer, changed);
    }
    const double seconds = context->Time().UnscaledDeltaTime();
    const bool wasComplete = idleSeconds >= kIdleSeconds;
    idleSeconds = dirty.isEmpty() ? idleSeconds + seconds : 0.0;
    FrameDemand& demand = context->Demand();
    const double now = context->Time().UnscaledTime();
    if (moving) {
        stillSeconds += seconds;
        if (stillSeconds >= kSettleSeconds) {
            RedrawAll(false); // settled: the smooth picture, from the composite when it is current
            settling = true;
            demand.KeepRunning("view settled");
            return;
        }
        // The loop may sleep between the last move and the settled frame, but not through it.
        demand.WakeAt(now + (kSettleSeconds - stillSeconds));
    } else if (dirty.isEmpty()) {
        // A still frame: bring the composite up to date now, so that the first frame of the
        // next move has little or nothing to catch up on (the frames of a stroke are spared
        // it). Drawing it whole takes a frame's time: that waits for a longer rest.
        composite.Update(context->GetScene(), *camera, idleSeconds >= kIdleSeconds);
    }
    if (!moving && !wasComplete)
        demand.WakeAt(now + std::max(0.0, kIdleSeconds - idleSeconds)); // the longer rest's update
    if (dirty.isEmpty())
        return;
    lastPaintRegion = dirty;
    ++paintRedraws;
    update(dirty);
}

void PaintingView::DrawComposite(QPainter& painter, const QRegion& region, bool smooth) {
    camera->SetViewSize(width(), height());
    if (camera->clearToBackground) {
        const Color& bg = camera->backgroundColor;
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), QColor::fromRgbF(bg.r, bg.g, bg.b, bg.a));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    const Affine2D m = camera->WorldToScreenMatrix() * composite.ImageToWorld();
    // Engine screen pixels are y-up; Qt's are y-down.
    QTransform toView = QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty) * QTransform(1, 0, 0, -1, 0, height());
    // The halving whose pixels come nearest the screen's without being smaller: at most one
    // image pixel skipped between two screen pixels.
    const double screenPerImagePixel = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
    // Settled, the full image, filtered as the layers are: the still picture looks the same.
    int levelIndex = 0;
    while (!smooth && levelIndex + 1 < composite.Levels() && screenPerImagePixel * (2 << levelIndex) <= 1.0)
        ++levelIndex;
    const QImage& level = composite.Level(levelIndex);
    // Without alpha, Qt copies the pixels instead of blending them.
    const QImage image = composite.Opaque() ? QImage(level.constBits(), level.width(), level.height(),
                                                     level.bytesPerLine(), QImage::Format_RGB32)
                                            : level;
    const QSize full = composite.Image().size();
    toView = QTransform::fromScale(static_cast<double>(full.width()) / image.width(),
                                   static_cast<double>(full.height()) / image.height()) *
             toView;
    // Clipped to one rectangle at a time. Unsmoothed and unantialiased while moving: Qt's
    // direct path for a turned image, several times faster than the filtered one. Settled,
    // one filtered pass over the flattened picture instead of one for each layer.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& r : region) {
        painter.resetTransform();
        painter.setClipRect(r);
        painter.setTransform(toView);
        painter.drawImage(QPointF(0, 0), image);
    }
}

void PaintingView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (!camera) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    if (moving && composite.Update(context->GetScene(), *camera)) {
        DrawComposite(painter, event->region(), false);
        return;
    }
    // The frame that ends a move: the composite was current while moving, and paint that
    // came since is brought in without redrawing it whole.
    const bool settled = std::exchange(settling, false);
    if (settled && composite.Update(context->GetScene(), *camera, false)) {
        DrawComposite(painter, event->region(), true);
        return;
    }
    // The painter is clipped to the region asked for: only those pixels are drawn.
    SceneRenderer::Render(context->GetScene(), *camera, painter, width(), height());
}

void PaintingView::hideEvent(QHideEvent* e) {
    composite.Release(); // 21 MiB that only a shown view needs; drawn again in a still frame
    moving = false;
    QWidget::hideEvent(e);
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
