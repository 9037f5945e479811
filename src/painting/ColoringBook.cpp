/*
 * Keeps the surface fitted to its on-screen shape and serves pixel copies of what is painted on
 * it. The outline raster is cached: enabled outline components under this object draw one after
 * another into a single alpha buffer. The paint lives in a PaintableTexture beside the picture
 * renderer, and the clear and copy methods reach it through PaintLayer, doing nothing or returning
 * empty without one. The copy with outline blends the cached raster over the paint on the CPU,
 * pixel by pixel.
 */
#include "painting/ColoringBook.h"

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/gfx/AlphaChannel.h"
#include "engine/paint/PaintableTexture.h"
#include "painting/ColoringBookOutline.h"
#include "painting/ShapeFit.h"

#include <algorithm>

namespace tintora {

namespace {

float Divide(float a, float b) {
    // A sprite with no extent gets scale 0 instead of an infinite one.
    return b == 0.f ? 0.f : a / b;
}

// Depth first, this object before its children, components in order.
void CollectOutlines(const GameObject& object, std::vector<Ref<ColoringBookOutline>>& out) {
    for (const auto& c : object.GetComponents<ColoringBookOutline>()) {
        // A disabled outline is left out, but the walk still goes on into the children.
        if (c->IsActiveAndEnabled())
            out.push_back(c);
    }
    for (const auto& child : object.Children())
        CollectOutlines(*child, out);
}

} // namespace

Ref<Camera> ColoringBook::MainCamera() {
    const auto cameras = AppContext::Current().GetScene().FindObjectsOfType<Camera>();
    // Two passes, so that the named camera wins wherever it stands in the list; a disabled one is
    // passed over like any other.
    for (const auto& c : cameras) {
        if (c->IsActiveAndEnabled() && c->gameObject().GetName() == "Main Camera")
            return c;
    }
    for (const auto& c : cameras) {
        if (c->IsActiveAndEnabled())
            return c;
    }
    return {};
}

Ref<PaintableTexture> ColoringBook::PaintLayer() const {
    if (!paintableRenderer)
        return {};
    return paintableRenderer->gameObject().GetComponent<PaintableTexture>();
}

void ColoringBook::LateUpdate() {
    // Read before the alignment, which scales by size; the other way round a new outline would be
    // fitted one frame late.
    if (outline && outline->texture)
        size = {outline->texture->Width(), outline->texture->Height()};
    UpdateAlignment();
}

void ColoringBook::UpdateAlignment() {
    const Ref<Camera> camera = worldCamera ? worldCamera : MainCamera();
    if (!shape || !camera)
        return;
    ShapeFit::Compute(*camera, *shape, size).ApplyTo(gameObject());

    // One local unit of the surface is one outline pixel. A renderer without a sprite has
    // no bounds to scale from and is left as it is.
    if (paintableRenderer && paintableRenderer->sprite) {
        // For an outline 1024 pixels wide and a sprite 10.24 units wide the scale is 100, making
        // the picture span 1024 local units.
        const Rect bounds = paintableRenderer->sprite->LocalBounds();
        paintableRenderer->transform().localScale = {Divide(static_cast<float>(size.x), bounds.width),
                                                     Divide(static_cast<float>(size.y), bounds.height), 1.f};
    }
}

Ref<Texture2D> ColoringBook::OutlineTexture() {
    if (!outlineTexture)
        BuildOutlineTexture();
    return outlineTexture;
}

void ColoringBook::BuildOutlineTexture() {
    if (outlineTexture)
        outlineTexture->Destroy();
    // A negative size set from outside becomes an empty raster.
    const int w = std::max(size.x, 0);
    const int h = std::max(size.y, 0);
    outlineTexture = Texture2D::Create(w, h, TextureFormat::Alpha8);
    outlineTexture->filterMode = FilterMode::Bilinear;
    if (paintableRenderer) {
        std::vector<Ref<ColoringBookOutline>> outlines;
        CollectOutlines(gameObject(), outlines);
        // Every outline receives the same buffer and size, so later ones draw on top of what
        // earlier ones left; the upload waits for the last.
        for (const auto& o : outlines)
            o->Apply(*paintableRenderer, outlineTexture->Data(), {w, h});
    }
    outlineTexture->Apply();
}

void ColoringBook::ClearPaint() {
    if (auto layer = PaintLayer())
        layer->Clear();
}

Ref<Texture2D> ColoringBook::GetCopyOfCurrentPaintedTexture() {
    auto layer = PaintLayer();
    if (!layer)
        return {};
    return layer->GetReadableCopy();
}

Ref<Texture2D> ColoringBook::GetCopyOfCurrentPaintedTextureWithOutline() {
    auto layer = PaintLayer();
    if (!layer)
        return {};
    const Ref<Texture2D> lines = OutlineTexture();
    Ref<Texture2D> copy = layer->GetReadableCopy();
    const int w = copy->Width(), h = copy->Height();
    const int lw = lines->Width(), lh = lines->Height();
    // An empty raster has no pixel to sample, so the copy goes back as plain paint.
    if (lw <= 0 || lh <= 0)
        return copy;
    const Color line = compositeMaterial.lineColor;
    // A vector picture's raster is RGBA, a raster picture's alpha only.
    const AlphaChannel coverage = AlphaChannel::Of(*lines);
    std::uint8_t* px = copy->Data();
    for (int y = 0; y < h; ++y) {
        // Nearest-pixel sampling, multiplied in 64 bits to avoid overflow. With 2048 paint rows
        // and 1024 outline rows, row 2047 reads 1023, still inside the raster.
        const int ly = static_cast<int>(static_cast<long long>(y) * lh / h);
        for (int x = 0; x < w; ++x) {
            const int lx = static_cast<int>(static_cast<long long>(x) * lw / w);
            const float la = coverage.At(lx, ly) / 255.f * line.a;
            // Skipping uncovered pixels leaves their paint bytes exactly as they were and keeps
            // outA above zero for the divisions below.
            if (la <= 0.f)
                continue;
            std::uint8_t* p = px + (static_cast<std::size_t>(y) * w + x) * 4;
            const float pa = p[3] / 255.f;
            // Straight-alpha blending: the colours are weighted by coverage, then divided by the
            // total. A black line at 0.5 over red paint at 0.5 gives outA 0.75 and keep 0.25, so
            // red becomes 0.25 / 0.75, about 0.33.
            const float outA = la + pa * (1.f - la);
            const float keep = pa * (1.f - la);
            const Color out{(line.r * la + p[0] / 255.f * keep) / outA,
                            (line.g * la + p[1] / 255.f * keep) / outA,
                            (line.b * la + p[2] / 255.f * keep) / outA, outA};
            const Color32 c = out.ToColor32();
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    copy->Apply();
    return copy;
}

} // namespace tintora
