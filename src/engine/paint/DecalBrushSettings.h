#pragma once
// DecalBrushSettings: a decal brush's parameters as a serialised record (for example the
// JSON object a brush template carries). Textures are resource paths ("" = none); colours
// are four floats (r, g, b, a), vectors two. Keys are the field names below.
//
// FromJson takes an object, ignores keys it does not know, keeps defaults for missing
// ones, and refuses a value of the wrong type with an error naming the key.

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace tintora {

struct DecalBrushSettings {
    std::vector<float> color{1.f, 1.f, 1.f, 1.f};
    std::string tileTexture;
    std::vector<float> tilingOffset{0.f, 0.f};
    std::vector<float> tilingScale{1.f, 1.f};
    float radius = 0.5f;
    float angle = 0.f;
    std::string shape;
    float hardness = 1.f;
    float opacity = 1.f;
    float spacing = 0.25f;
    std::string blendMode = "Normal";
    // DecalJitter's amounts.
    float scatter = 0.f;
    float sizeJitter = 0.f;
    float opacityJitter = 0.f;
    float angleJitter = 0.f;
    // PaperGrain's strength.
    float grain = 0.f;
    bool preciseBuildUp = false;

    template <class V> void Fields(V& v) {
        v("color", color);
        v("tileTexture", tileTexture);
        v("tilingOffset", tilingOffset);
        v("tilingScale", tilingScale);
        v("radius", radius);
        v("angle", angle);
        v("shape", shape);
        v("hardness", hardness);
        v("opacity", opacity);
        v("spacing", spacing);
        v("blendMode", blendMode);
        v("scatter", scatter);
        v("sizeJitter", sizeJitter);
        v("opacityJitter", opacityJitter);
        v("angleJitter", angleJitter);
        v("grain", grain);
        v("preciseBuildUp", preciseBuildUp);
    }

    bool operator==(const DecalBrushSettings&) const = default;

    static bool FromJson(const nlohmann::json& json, DecalBrushSettings& out, std::string* error);
    nlohmann::json ToJson();
};

} // namespace tintora
