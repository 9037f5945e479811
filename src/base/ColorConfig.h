#pragma once
// One swatch: a plain colour, or a texture to paint with (a texture swatch exactly when
// `texture` is set; its `color` tints the texture where a list shows it). Swatches are
// shared by reference: the recent-colours palette keeps the very swatch the user painted
// with. Main thread only.

#include "engine/core/Object.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"

namespace tintora {

struct ColorConfig {
    Color color = Color::Clear();
    Color color2 = Color::Clear();
    Ref<Texture2D> texture;

    bool IsTexture() const { return static_cast<bool>(texture); }

    template <class V> void Fields(V& v) {
        v("color", color);
        v("color2", color2);
        v("texture", texture);
    }
};

} // namespace tintora
