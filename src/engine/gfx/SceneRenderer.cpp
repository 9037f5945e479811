/*
 * Paints one camera view: it gives the camera the target's size, fills the background if asked,
 * then filters and sorts the scene's renderers and calls Draw on each from back to front. The
 * painter's transform is set afresh for each renderer.
 */
#include "engine/gfx/SceneRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer2D.h"

#include <QColor>
#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace tintora {

namespace {
QTransform ToQt(const Affine2D& m) {
    return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty);
}
} // namespace

void SceneRenderer::Render(Scene& scene, Camera& camera, QPainter& painter, int width, int height) {
    camera.SetViewSize(width, height);
    if (camera.clearToBackground) {
        const Color& bg = camera.backgroundColor;
        // Source mode replaces the pixels, alpha included; SourceOver would blend a translucent
        // background with what was there.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(0, 0, width, height, QColor::fromRgbF(bg.r, bg.g, bg.b, bg.a));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    auto renderers = scene.FindObjectsOfType<Renderer2D>();
    std::erase_if(renderers, [&](const Ref<Renderer2D>& r) {
        // The & 31 keeps the shift within 0..31: layer 33 tests bit 1.
        return !r->IsActiveAndEnabled() || !(camera.cullingMask & (1 << (r->layer & 31)));
    });
    // Stable, so full ties keep the order in which the scene returned them.
    std::stable_sort(
        renderers.begin(), renderers.end(), [](const Ref<Renderer2D>& a, const Ref<Renderer2D>& b) {
            if (a->sortingOrder != b->sortingOrder)
                return a->sortingOrder < b->sortingOrder;
            return a->gameObject().transform().localPosition.z > b->gameObject().transform().localPosition.z;
        });
    // Qt's device is y-down: flip once so every renderer draws in y-up world units.
    const QTransform deviceFlip(1, 0, 0, -1, 0, height);
    const Affine2D worldToScreen = camera.WorldToScreenMatrix();
    const float ppu = camera.PixelsPerWorldUnit();
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const auto& r : renderers) {
        painter.save();
        // Qt applies the left factor first: local to screen, then the flip, which at height 600
        // takes y 100 to 500. The painter's viewport and window stay in force, and
        // ColorReader::AreaAt relies on that.
        painter.setTransform(ToQt(worldToScreen * r->gameObject().LocalToWorld()) * deviceFlip);
        r->Draw(painter, ppu);
        painter.restore();
    }
}

} // namespace tintora
