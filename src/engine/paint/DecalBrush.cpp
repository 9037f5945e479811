/*
 * Keeps the enabled brushes in a list held by the app context and turns a brush's parameters into
 * stamp commands. Enabling appends a brush and disabling removes it, so a search from the back
 * finds the latest one that is still usable. Parameters also pass to and from a serialised record,
 * in which textures appear as names and the blend mode as text.
 */
#include "engine/paint/DecalBrush.h"

#include "engine/core/AppContext.h"
#include "engine/gfx/ResourceLoader.h"
#include "engine/paint/DecalBrushSettings.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace tintora {

namespace {
// Enabled brushes, in the order they were enabled.
struct EnabledBrushes {
    // Weak references, so the list keeps no brush alive; expired entries stay until the next
    // enable or disable sweeps them out.
    std::vector<std::weak_ptr<Object>> order;
};

Ref<Texture2D> LoadOptional(const std::string& path) {
    return path.empty() ? Ref<Texture2D>() : ResourceLoader::LoadTexture(path);
}
} // namespace

Ref<DecalBrush> DecalBrush::Active() {
    auto& order = AppContext::Current().Slot<EnabledBrushes>().order;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (auto brush = std::dynamic_pointer_cast<DecalBrush>(it->lock());
            brush && brush->IsAlive() && brush->IsActiveAndEnabled())
            return Ref<DecalBrush>(brush);
    }
    return {};
}

void DecalBrush::OnEnable() {
    auto& order = AppContext::Current().Slot<EnabledBrushes>().order;
    // Dropping this brush's earlier entry before the append keeps it in the list once, and
    // enabling it again moves it to the end.
    std::erase_if(order, [this](const std::weak_ptr<Object>& w) {
        auto p = w.lock();
        return !p || p.get() == this;
    });
    order.push_back(weak_from_this());
}

void DecalBrush::OnDisable() {
    auto& order = AppContext::Current().Slot<EnabledBrushes>().order;
    std::erase_if(order, [this](const std::weak_ptr<Object>& w) {
        auto p = w.lock();
        return !p || p.get() == this;
    });
}

DecalCommand DecalBrush::CreateCommand(Vec3 position) const {
    DecalCommand c;
    c.position = position;
    c.radius = radius;
    c.angle = angle;
    c.color = color;
    c.opacity = opacity;
    c.hardness = hardness;
    c.blendMode = blendMode;
    c.shape = shape;
    c.tileTexture = tileTexture;
    c.tilingOffset = tilingOffset;
    c.tilingScale = tilingScale;
    c.grain = grain;
    c.preciseBuildUp = preciseBuildUp;
    c.fitTileToMask = fitTileToMask;
    // Jitter comes last because it reads and changes the position, radius, opacity and angle
    // copied above.
    jitter.Apply(c);
    return c;
}

float DecalBrush::StampDistance() const {
    // With radius 0.5, spacing 0.25 gives 0.125 units; spacing 0 is raised to 0.01 and gives
    // 0.005, so a positive radius never yields a zero step.
    return std::max(spacing, 0.01f) * radius;
}

void DecalBrush::ApplySettings(const DecalBrushSettings& s) {
    // Vectors of any length are accepted: a colour of {0.2, 0.4} becomes red 0.2, green 0.4, blue
    // 1 and alpha 1.
    auto at = [](const std::vector<float>& v, std::size_t i, float fallback) {
        return i < v.size() ? v[i] : fallback;
    };
    color = {at(s.color, 0, 1.f), at(s.color, 1, 1.f), at(s.color, 2, 1.f), at(s.color, 3, 1.f)};
    tileTexture = LoadOptional(s.tileTexture);
    tilingOffset = {at(s.tilingOffset, 0, 0.f), at(s.tilingOffset, 1, 0.f)};
    tilingScale = {at(s.tilingScale, 0, 1.f), at(s.tilingScale, 1, 1.f)};
    radius = s.radius;
    angle = s.angle;
    shape = LoadOptional(s.shape);
    hardness = s.hardness;
    opacity = s.opacity;
    spacing = s.spacing;
    jitter = {s.scatter, s.sizeJitter, s.opacityJitter, s.angleJitter};
    grain = s.grain;
    preciseBuildUp = s.preciseBuildUp;
    if (auto mode = ParseDecalBlendMode(s.blendMode))
        blendMode = *mode;
}

DecalBrushSettings DecalBrush::Settings() const {
    DecalBrushSettings s;
    s.color = {color.r, color.g, color.b, color.a};
    // No texture is written as an empty name, which LoadOptional reads back as no texture.
    s.tileTexture = tileTexture ? tileTexture->GetName() : std::string();
    s.tilingOffset = {tilingOffset.x, tilingOffset.y};
    s.tilingScale = {tilingScale.x, tilingScale.y};
    s.radius = radius;
    s.angle = angle;
    s.shape = shape ? shape->GetName() : std::string();
    s.hardness = hardness;
    s.opacity = opacity;
    s.spacing = spacing;
    s.blendMode = DecalBlendModeName(blendMode);
    s.scatter = jitter.scatter;
    s.sizeJitter = jitter.sizeJitter;
    s.opacityJitter = jitter.opacityJitter;
    s.angleJitter = jitter.angleJitter;
    s.grain = grain;
    return s;
}

} // namespace tintora
