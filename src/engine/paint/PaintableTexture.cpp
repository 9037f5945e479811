/*
 * Keeps a layer's pixels in a tiled surface and turns paint commands into changes of it.
 * AddCommand lets listeners see a command first, ToDab converts it from world units to pixels, and
 * ApplyDab rasterizes it inside an undo step. Clearing, loading and resizing reset or replace the
 * whole surface instead, after dropping the layer's undo history. Changes from either route go to
 * MarkChanged, which numbers them so that ChangedSince can tell a reader which area to refresh.
 */
#include "engine/paint/PaintableTexture.h"

#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/paint/DecalCommand.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/paint/PaintStep.h"
#include "engine/paint/PaperGrain.h"
#include "engine/paint/PixelMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace tintora {

namespace {

// Changes remembered for ChangedSince; a reader further behind than this is told to refresh the
// whole surface.
constexpr std::size_t KeptChanges = 256;

// Bilinear resampling of tightly packed RGBA rows. Blending premultiplied values keeps the colour
// of transparent pixels from bleeding into edges. All four sizes must be at least 1.
std::vector<std::uint8_t> ScalePremultiplied(const std::vector<std::uint8_t>& src, int sw, int sh, int dw,
                                             int dh) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(dw) * dh * 4);
    const float kx = static_cast<float>(sw) / dw, ky = static_cast<float>(sh) / dh;
    for (int y = 0; y < dh; ++y) {
        // Matches pixel centres, not corners: shrinking 4 rows to 2 gives ky = 2, so row 0 samples
        // at 0.5 * 2 - 0.5 = 0.5, midway between source rows 0 and 1. The clamp keeps edge samples
        // inside the source.
        const float fy = std::clamp((y + 0.5f) * ky - 0.5f, 0.f, static_cast<float>(sh - 1));
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, sh - 1);
        const float ty = fy - y0;
        for (int x = 0; x < dw; ++x) {
            const float fx = std::clamp((x + 0.5f) * kx - 0.5f, 0.f, static_cast<float>(sw - 1));
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, sw - 1);
            const float tx = fx - x0;
            const std::uint8_t* p00 = &src[(static_cast<std::size_t>(y0) * sw + x0) * 4];
            const std::uint8_t* p10 = &src[(static_cast<std::size_t>(y0) * sw + x1) * 4];
            const std::uint8_t* p01 = &src[(static_cast<std::size_t>(y1) * sw + x0) * 4];
            const std::uint8_t* p11 = &src[(static_cast<std::size_t>(y1) * sw + x1) * 4];
            std::uint8_t* o = &out[(static_cast<std::size_t>(y) * dw + x) * 4];
            for (int c = 0; c < 4; ++c) {
                const float top = p00[c] + (p10[c] - p00[c]) * tx;
                const float bottom = p01[c] + (p11[c] - p01[c]) * tx;
                o[c] = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
            }
        }
    }
    return out;
}

PixelView ViewOf(const Ref<Texture2D>& texture, int channel) {
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0)
        return {};
    PixelView v{texture->Data(), texture->Width(), texture->Height(), texture->BytesPerPixel(), 0};
    // A texture with fewer channels falls back to its last one: asking for channel 3 of a one-byte
    // format reads channel 0.
    v.channel = std::min(channel, v.bytesPerPixel - 1);
    return v;
}

// Index of the largest weight; on a tie the first wins, so four equal weights give 0, red.
int ChannelOf(const Color& weights) {
    const float w[4] = {weights.r, weights.g, weights.b, weights.a};
    return static_cast<int>(std::max_element(w, w + 4) - w);
}

} // namespace

PaintableTexture::PaintableTexture(int width, int height, Color initial)
    : surface(std::make_unique<TiledSurface>(width, height, pixel::ToColor32(initial))),
      initialColor(initial) {}

std::vector<Ref<PaintableTexture>> PaintableTexture::All() {
    return AppContext::Current().GetScene().FindObjectsOfType<PaintableTexture>(true);
}

void PaintableTexture::Clear() {
    // An undo after the clear would otherwise put old tiles back into the cleared layer.
    PaintStateManager::Current().ClearStates(*this);
    rasterizer.EndStroke();
    surface->ClearTo(pixel::ToColor32(initialColor));
    MarkChanged(surface->Bounds());
}

void PaintableTexture::ClearStates() {
    PaintStateManager::Current().ClearStates(*this);
}

void PaintableTexture::ReplaceSurface(std::unique_ptr<TiledSurface> next) {
    // History entries name tiles by index, and after a change of size the same index would mean
    // another place.
    PaintStateManager::Current().ClearStates(*this);
    rasterizer.EndStroke();
    surface = std::move(next);
    // One ahead, because MarkChanged below raises version to this number. Going from 7 to 8 sets
    // sizeVersion to 8, so a reader that last saw 7 is told to refresh everything.
    sizeVersion = version + 1;
    MarkChanged(surface->Bounds());
}

// The layer stays untouched until decoding has succeeded and the new surface is filled, so a
// failed load keeps both the picture and its undo history.
bool PaintableTexture::LoadFromData(const QByteArray& bytes, bool allowResize, std::string* error) {
    DecodedImage image;
    std::string why;
    if (!ImageCodec::Decode(bytes, image, &why)) {
        Log::Warning("Paint layer: image not loaded: " + why);
        if (error)
            *error = why;
        return false;
    }
    const int w = image.width, h = image.height;
    std::vector<std::uint8_t> premul(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        // Flips the rows, since the layer stores them bottom-up: with h = 3, row 0 is read from
        // source row 2.
        const std::uint8_t* src = image.rgba.data() + static_cast<std::size_t>(h - 1 - y) * w * 4;
        std::uint8_t* dst = premul.data() + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const Color32 p =
                pixel::Premultiply({src[4 * x], src[4 * x + 1], src[4 * x + 2], src[4 * x + 3]});
            dst[4 * x] = p.r, dst[4 * x + 1] = p.g, dst[4 * x + 2] = p.b, dst[4 * x + 3] = p.a;
        }
    }
    int tw = w, th = h;
    if (!allowResize && (w != Width() || h != Height())) {
        // The image is stretched to the layer's size, without keeping its proportions.
        tw = Width(), th = Height();
        premul = ScalePremultiplied(premul, w, h, tw, th);
    }
    auto next = std::make_unique<TiledSurface>(tw, th, pixel::ToColor32(initialColor));
    next->WritePremultiplied(premul.data(), tw * 4);
    ReplaceSurface(std::move(next));
    return true;
}

void PaintableTexture::Resize(int width, int height, bool copyContents) {
    // Zero and negative sizes become 1, since ScalePremultiplied divides by the new size.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == Width() && height == Height())
        return;
    auto next = std::make_unique<TiledSurface>(width, height, pixel::ToColor32(initialColor));
    // Without copyContents the new surface shows only the initial colour.
    if (copyContents) {
        std::vector<std::uint8_t> current(static_cast<std::size_t>(Width()) * Height() * 4);
        surface->ReadPremultiplied(surface->Bounds(), current.data(), Width() * 4);
        const auto scaled = ScalePremultiplied(current, Width(), Height(), width, height);
        next->WritePremultiplied(scaled.data(), width * 4);
    }
    ReplaceSurface(std::move(next));
}

Ref<Texture2D> PaintableTexture::GetReadableCopy() const {
    auto copy = Texture2D::Create(Width(), Height(), TextureFormat::RGBA32);
    std::uint8_t* data = copy->Data();
    surface->ReadPremultiplied(surface->Bounds(), data, Width() * 4);
    const std::size_t count = static_cast<std::size_t>(Width()) * Height();
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* p = data + i * 4;
        // Opaque pixels are the same in both forms. Fully transparent ones cannot be divided by
        // their alpha, so their colour is set to 0.
        if (p[3] == 255 || p[3] == 0) {
            if (p[3] == 0)
                p[0] = p[1] = p[2] = 0;
            continue;
        }
        // A stored red of 40 at alpha 100 becomes 40 * 255 / 100 = 102.
        const Color32 s = pixel::Unpremultiply({p[0], p[1], p[2], p[3]});
        p[0] = s.r, p[1] = s.g, p[2] = s.b;
    }
    copy->Apply();
    return copy;
}

void PaintableTexture::AddCommand(PaintCommand& command) {
    // The address is listed only while listeners run. A listener may add commands itself; those
    // are pushed and popped on top of this one.
    adding.push_back(&command);
    OnAddCommand.Raise(command);
    adding.pop_back();
    // A listener that passed this object to RemoveCommand has cancelled it. Its entry is erased,
    // or a later command at the same address would be dropped too.
    auto it = std::find(removed.begin(), removed.end(), &command);
    if (it != removed.end()) {
        removed.erase(it);
        return;
    }
    ApplyCommand(command);
}

// Matches by address, not by value: a copy, or a command whose event is already over, is ignored.
void PaintableTexture::RemoveCommand(const PaintCommand& command) {
    if (std::find(adding.begin(), adding.end(), &command) != adding.end())
        removed.push_back(&command);
}

void PaintableTexture::ApplyCommand(PaintCommand& command) {
    // A command of another type still raises the event but paints nothing.
    if (auto* decal = dynamic_cast<DecalCommand*>(&command))
        ApplyDab(ToDab(*decal));
}

PaintDab PaintableTexture::ToDab(const DecalCommand& command) const {
    const Affine2D m = WorldToPixel();
    PaintDab dab;
    const Vec2 centre = m.Map(command.position.XY());
    dab.centerX = centre.x;
    dab.centerY = centre.y;
    const float rad = command.angle * math::Deg2Rad, cs = std::cos(rad), sn = std::sin(rad),
                r = command.radius;
    // The brush's two half axes in pixels. The dab stores the inverse of the matrix they form,
    // which maps an offset from the centre to brush units. With radius 10, no rotation and 2
    // pixels per unit, u = (20, 0), v = (0, 20), det = 400 and a = d = 1/20, so 20 pixels to the
    // right map to 1.
    const Vec2 u = m.MapVector({cs * r, sn * r}), v = m.MapVector({-sn * r, cs * r});
    const float det = u.x * v.y - v.x * u.y;
    // A zero radius or a collapsed transform has no inverse; zeros keep infinities and NaN out of
    // the dab.
    if (det != 0.f && std::isfinite(det)) {
        dab.a = v.y / det, dab.c = -v.x / det;
        dab.b = -u.y / det, dab.d = u.x / det;
    } else {
        dab.a = dab.b = dab.c = dab.d = 0.f;
    }
    dab.color = pixel::ToColor32(command.color);
    dab.opacity = command.opacity;
    dab.hardness = command.hardness;
    dab.blendMode = command.blendMode;
    dab.shape = ViewOf(command.shape, 3);
    dab.tile = ViewOf(command.tileTexture, 3);
    dab.tilingOffset = command.tilingOffset;
    dab.tilingScale = command.tilingScale;
    dab.mask = ViewOf(command.localMaskTexture, ChannelOf(command.localMaskChannel));
    dab.grain = PaperGrain::View(command.grain);
    dab.preciseBuildUp = command.preciseBuildUp;
    dab.strokeId = command.strokeId;
    if (command.hasPreviousPosition) {
        const Vec2 previous = m.Map(command.previousPosition.XY());
        dab.hasSmudgeSource = true;
        // Each position is floored before subtracting, so the offset runs between whole pixels,
        // from the centre back to the previous stamp: 10.9 to 12.1 gives 10 - 12 = -2.
        dab.smudgeOffsetX = static_cast<int>(std::floor(previous.x) - std::floor(centre.x));
        dab.smudgeOffsetY = static_cast<int>(std::floor(previous.y) - std::floor(centre.y));
    }
    return dab;
}

RectInt PaintableTexture::ApplyDab(const PaintDab& dab) {
    // A stamp that misses the layer opens no step and touches no tile.
    if (dab.Bounds(!dab.shape.IsValid()).Intersected(surface->Bounds()).IsEmpty())
        return {};
    PaintStateManager& history = PaintStateManager::Current();
    std::optional<PaintStep> ownStep;
    // Must come before RecorderFor, which returns null when no step is open. Inside a gesture the
    // dab joins the step already there.
    if (!history.InStep())
        ownStep.emplace(history);
    const RectInt changed = rasterizer.Apply(*surface, dab, history.RecorderFor(*this));
    ownStep.reset();
    MarkChanged(changed);
    return changed;
}

Rect PaintableTexture::LocalBounds() const {
    if (auto renderer = gameObject().GetComponent<SpriteRenderer>(); renderer && renderer->sprite)
        return renderer->sprite->LocalBounds();
    // Without a sprite one local unit is one pixel, and the scale in WorldToPixel comes out as 1.
    return {0.f, 0.f, static_cast<float>(Width()), static_cast<float>(Height())};
}

Affine2D PaintableTexture::WorldToPixel() const {
    const Rect b = LocalBounds();
    // An empty side gives scale 0 instead of a division by zero.
    const float sx = b.width != 0.f ? Width() / b.width : 0.f;
    const float sy = b.height != 0.f ? Height() / b.height : 0.f;
    // Moves the bounds' corner to pixel 0: 100 pixels over a width of 4 starting at -2 give sx =
    // 25 and an offset of 50, so -2 maps to 0 and 2 maps to 100.
    const Affine2D toPixels{sx, 0.f, 0.f, sy, -b.x * sx, -b.y * sy};
    return toPixels * gameObject().LocalToWorld().Inverted();
}

void PaintableTexture::MarkChanged(RectInt rect) {
    // An empty change does not raise the version, so readers have nothing to refresh.
    if (rect.IsEmpty())
        return;
    ++version;
    // Version numbers in the list stay consecutive, because each rise adds one entry and only the
    // oldest is dropped. ChangedSince relies on this to notice a gap.
    changes.emplace_back(version, rect);
    if (changes.size() > KeptChanges)
        changes.pop_front();
}

RectInt PaintableTexture::ChangedSince(std::uint64_t seenVersion) const {
    if (seenVersion >= version)
        return {};
    // The exact area is unknown once the entry after seenVersion has been dropped. At version 300
    // a full list holds 45 to 300: a reader at 44 still gets its exact changes, one at 43 the
    // whole surface.
    if (seenVersion < sizeVersion || changes.empty() || changes.front().first > seenVersion + 1)
        return surface->Bounds();
    RectInt result;
    for (const auto& [v, r] : changes) {
        if (v > seenVersion)
            result = result.United(r);
    }
    return result;
}

void PaintableTexture::OnDestroy() {
    // The history is reached through the app context, so it can be looked up only while one
    // exists.
    if (AppContext::HasCurrent())
        PaintStateManager::Current().ClearStates(*this);
}

} // namespace tintora
