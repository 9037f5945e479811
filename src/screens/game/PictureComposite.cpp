/*
 * Flattens the picture into one image and redraws as little of it as it can. Update first has
 * CollectParts list the drawn renderers in order, with their transforms to image pixels, then
 * compares Key with the key of the last full redraw. A different key or size redraws everything;
 * otherwise only the rectangle the paint layer reports as changed goes through Compose, which then
 * refreshes the halvings. Key and Compose work on the parts, layer and transform CollectParts
 * leaves behind, so they may run only after it has succeeded.
 */
#include "screens/game/PictureComposite.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Renderer2D.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/PaintableTextureRenderer.h"
#include "screens/game/HalfScale.h"
#include "screens/game/PaperRenderer.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace tintora {

namespace {

QTransform ToQt(const Affine2D& m) {
    return QTransform(m.a, m.b, m.c, m.d, m.tx, m.ty);
}

// Float round-off of the chain of transforms leaves a layer's own pixels a hair off one
// image pixel each; drawn as such, every update would be a resampling (slow, and soft). A
// coefficient this close to a whole number is taken as that number.
float Snap(float v, float tolerance) {
    const float whole = std::round(v);
    return std::abs(v - whole) < tolerance ? whole : v;
}

// Across 2048 pixels a linear snap of just under 1e-4 shifts the far edge by about 0.2 pixel, so
// that tolerance has to stay small; offsets are already in pixels and can take a wider one.
Affine2D Snapped(const Affine2D& m) {
    constexpr float linear = 1e-4f, offset = 1e-3f;
    return {Snap(m.a, linear), Snap(m.b, linear),  Snap(m.c, linear),
            Snap(m.d, linear), Snap(m.tx, offset), Snap(m.ty, offset)};
}

// Whether `local`, placed by `toImage` without a turn, covers all of `pixels`.
bool Covers(const Affine2D& toImage, const Rect& local, const QRect& pixels) {
    // The exact comparison with zero relies on the matrix having been through Snapped. A quarter
    // turn is refused too, even where it would cover the pixels.
    if (toImage.b != 0.f || toImage.c != 0.f)
        return false;
    constexpr float slack = 0.01f; // round-off, not a visible seam
    // The picture's y axis is flipped on the way to the image, so the mapped corners can come out
    // in either order; hence the min and max. QRect's right and bottom are the last pixels inside,
    // hence the + 1.
    const Vec2 p = toImage.Map({local.x, local.y}), q = toImage.Map({local.xMax(), local.yMax()});
    return std::min(p.x, q.x) <= pixels.left() + slack && std::max(p.x, q.x) >= pixels.right() + 1 - slack &&
           std::min(p.y, q.y) <= pixels.top() + slack && std::max(p.y, q.y) >= pixels.bottom() + 1 - slack;
}

void Push(std::vector<double>& v, const Affine2D& m) {
    v.insert(v.end(), {m.a, m.b, m.c, m.d, m.tx, m.ty});
}
void Push(std::vector<double>& v, const Rect& r) {
    v.insert(v.end(), {r.x, r.y, r.width, r.height});
}
void Push(std::vector<double>& v, const Color& c) {
    v.insert(v.end(), {c.r, c.g, c.b, c.a});
}

} // namespace

PaintableTexture* LayerShownBy(const PaintableTextureRenderer& r) {
    return r.paintable ? r.paintable.Get() : r.gameObject().GetComponent<PaintableTexture>().Get();
}

// Fills parts, paintRenderer, layer, imageToWorld and opaque afresh. After a false return they may
// be half filled and must not be used.
bool PictureComposite::CollectParts(Scene& scene, const Camera& camera) {
    parts.clear();
    paintRenderer = nullptr;
    layer = nullptr;
    std::vector<Ref<Renderer2D>> drawn;
    for (auto& r : scene.FindObjectsOfType<Renderer2D>()) {
        // The renderer's layer here is a bit number in the camera's mask, not the paint layer; &
        // 31 keeps the shift within the mask.
        if (!r->IsActiveAndEnabled() || !(camera.cullingMask & (1 << (r->layer & 31))))
            continue;
        if (auto* paint = dynamic_cast<PaintableTextureRenderer*>(r.Get())) {
            if (paintRenderer)
                return false; // two pictures
            paintRenderer = paint;
        }
        drawn.push_back(r);
    }
    if (!paintRenderer || !(layer = LayerShownBy(*paintRenderer)) || layer->Width() <= 0 ||
        layer->Height() <= 0)
        return false;
    // The order the scene renderer draws in: sorting order, then further back (larger z) first.
    std::stable_sort(drawn.begin(), drawn.end(), [](const Ref<Renderer2D>& a, const Ref<Renderer2D>& b) {
        if (a->sortingOrder != b->sortingOrder)
            return a->sortingOrder < b->sortingOrder;
        return a->gameObject().transform().localPosition.z > b->gameObject().transform().localPosition.z;
    });

    // The picture's local units to image pixels: its bounds onto the layer's pixels, rows
    // top-down.
    const Rect b = paintRenderer->LocalBounds();
    if (b.width == 0.f || b.height == 0.f)
        return false;
    const float w = static_cast<float>(layer->Width()), h = static_cast<float>(layer->Height());
    const float sx = w / b.width, sy = h / b.height;
    // With bounds from (-5, -5), 10 by 10, and a layer of 1000 x 1000, the scales are 100 and both
    // offsets 500: (-5, -5) maps to (0, 1000), the bottom left, and (5, 5) to (1000, 0), the top
    // right.
    const Affine2D pictureToImage{sx, 0.f, 0.f, -sy, -b.x * sx, h + b.y * sy};
    const GameObject* picture = &paintRenderer->gameObject();
    imageToWorld = picture->LocalToWorld() * pictureToImage.Inverted();

    opaque = false;
    for (auto& r : drawn) {
        // Its place under the picture's object, multiplied down from there (not through the
        // world, whose round-off would turn the layer's own pixels a hair).
        Affine2D toPicture;
        const GameObject* o = &r->gameObject();
        // Climbs from the renderer to the picture, putting each parent's matrix in front. A
        // renderer on the picture's own object takes no step; one that hangs elsewhere runs off
        // the root and leaves o null.
        for (; o && o != picture; o = o->Parent())
            toPicture = o->transform().LocalMatrix() * toPicture;
        if (!o)
            return false; // not part of the picture: the image would leave it out
        parts.push_back({r, Snapped(pictureToImage * toPicture)});
        // One opaque paper over the whole image is enough: what is blended over it cannot lower
        // its alpha again, wherever it stands in the order.
        if (const auto* paper = dynamic_cast<const PaperRenderer*>(r.Get()); paper && paper->color.a >= 1.f)
            opaque = opaque || Covers(parts.back().toImage, paper->bounds,
                                      QRect(0, 0, layer->Width(), layer->Height()));
    }
    return true;
}

// The paint's version is left out on purpose: with it, every stroke would change the key and force
// a full redraw. A sprite texture's version is in, as no changed rectangle is asked of sprites.
std::vector<double> PictureComposite::Key() const {
    std::vector<double> v{static_cast<double>(layer->GetInstanceID()), static_cast<double>(layer->Width()),
                          static_cast<double>(layer->Height())};
    for (const Part& part : parts) {
        const Renderer2D& r = *part.renderer;
        v.insert(v.end(), {static_cast<double>(r.GetInstanceID()), static_cast<double>(r.sortingOrder)});
        Push(v, part.toImage);
        Push(v, r.LocalBounds());
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&r)) {
            const Ref<Sprite>& s = sprite->sprite;
            const Texture2D* t = s ? s->texture.Get() : nullptr;
            v.insert(v.end(), {s ? static_cast<double>(s->GetInstanceID()) : 0.0,
                               t ? static_cast<double>(t->GetInstanceID()) : 0.0,
                               t ? static_cast<double>(t->Version()) : 0.0, sprite->flipX ? 1.0 : 0.0,
                               sprite->flipY ? 1.0 : 0.0});
            Push(v, sprite->color);
        }
        if (const auto* paper = dynamic_cast<const PaperRenderer*>(&r))
            Push(v, paper->color);
    }
    return v;
}

void PictureComposite::Compose(const QRect& pixels) {
    QImage& image = levels[0];
    // The length of one image pixel's step along x in world units, inverted; hypot keeps it right
    // when the picture is turned.
    const float pixelsPerWorldUnit = 1.f / std::hypot(imageToWorld.a, imageToWorld.b);
    QPainter painter(&image);
    painter.setClipRect(pixels);
    // Source mode replaces the old pixels with transparency; blending transparent over them would
    // leave the old paint to show through.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(pixels, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing, true);
    for (const Part& part : parts) {
        painter.save();
        painter.setTransform(ToQt(part.toImage));
        part.renderer->Draw(painter, pixelsPerWorldUnit);
        painter.restore();
    }
    // Painting has to end before the halvings read the image. Each step returns the rectangle it
    // redrew, which is the next step's input.
    painter.end();
    QRect halved = pixels;
    for (std::size_t i = 1; i < levels.size(); ++i)
        halved = HalveInto(levels[i - 1], levels[i], halved);
}

bool PictureComposite::Update(Scene& scene, const Camera& camera, bool mayRedrawAll) {
    if (!CollectParts(scene, camera))
        return false;
    std::vector<double> key = Key();
    const int w = layer->Width(), h = layer->Height();
    const bool resized = levels[0].width() != w || levels[0].height() != h;
    if (key != seenKey || resized) {
        // Leaves before seenKey and seenVersion are touched, so the next call allowed to redraw
        // all still sees the difference.
        if (!mayRedrawAll)
            return false;
        if (resized) {
            levels.assign(1, QImage(w, h, QImage::Format_ARGB32_Premultiplied));
            // A 2048 x 2048 layer gets 1024, 512 and 256 beside it, four images in all; a tiny one
            // stops early, once halving no longer changes the size.
            for (QSize size = HalfSize(levels[0].size());
                 levels.size() <= static_cast<std::size_t>(kHalvings) && levels.back().size() != size;
                 size = HalfSize(size))
                levels.emplace_back(size, QImage::Format_ARGB32_Premultiplied);
        }
        seenKey = std::move(key);
        seenVersion = layer->Version();
        Compose(levels[0].rect());
        ++fullRebuilds;
        return true;
    }
    // The changes have to be asked for before seenVersion moves on, or they would be lost.
    const RectInt changed = layer->ChangedSince(seenVersion);
    seenVersion = layer->Version();
    // Layer rows run bottom-up, image rows top-down.
    const QRect pixels =
        QRect(changed.x, h - changed.yMax(), changed.width, changed.height).intersected(levels[0].rect());
    if (!pixels.isEmpty()) {
        Compose(pixels);
        partialPixels += static_cast<long long>(pixels.width()) * pixels.height();
    }
    return true;
}

void PictureComposite::Release() {
    // The null image has no size, so the next Update counts as a resize and draws everything,
    // provided it may. The redraw counters run on.
    levels.assign(1, QImage());
    seenKey.clear();
    parts.clear();
    paintRenderer = nullptr;
    layer = nullptr;
}

} // namespace tintora
