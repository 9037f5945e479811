#pragma once
// Helpers for the paint layer tests: a layer on its own object (no sprite, so world units
// are the layer's pixels) and round stamps in those units.

#include "engine/core/GameObject.h"
#include "engine/paint/DecalCommand.h"
#include "engine/paint/PaintableTexture.h"

namespace tintora::painttest {

inline constexpr Color32 Transparent{0, 0, 0, 0};
inline constexpr Color32 Red32{255, 0, 0, 255};
inline constexpr Color32 Green32{0, 255, 0, 255};
inline constexpr Color32 Blue32{0, 0, 255, 255};
inline constexpr Color Green{0, 1, 0, 1};

inline Ref<PaintableTexture> MakeLayer(int w, int h, Color initial = Color::Clear(),
                                       const std::string& name = "layer") {
    auto go = GameObject::Create(name);
    return go->AddComponent<PaintableTexture>(w, h, initial);
}

// A hard round stamp centred on pixel (x, y) of a layer placed at the origin.
inline DecalCommand Stamp(float x, float y, float radius, Color color) {
    DecalCommand c;
    c.position = {x + 0.5f, y + 0.5f, 0.f};
    c.radius = radius;
    c.color = color;
    return c;
}

inline void Paint(PaintableTexture& layer, DecalCommand command) {
    layer.AddCommand(command);
}

inline int CountPixels(const PaintableTexture& layer, Color32 c) {
    int n = 0;
    for (int y = 0; y < layer.Height(); ++y)
        for (int x = 0; x < layer.Width(); ++x)
            n += layer.GetPixel32(x, y) == c;
    return n;
}

} // namespace tintora::painttest
