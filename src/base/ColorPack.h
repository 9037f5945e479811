#pragma once
// A palette: a named row of swatches. Palettes and their swatches are shared by reference
// (the saved record, the palette strip and the palette editor all hold the same objects and
// edit them in place); DeepCopy makes an independent one. Main thread only.

#include "base/ColorConfig.h"
#include "base/ColorPackType.h"
#include "engine/core/Event.h"
#include "engine/gfx/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace tintora {

class ColorPack {
public:
    // Number of swatches of the palettes the app makes (custom and recent colours).
    static constexpr int kEmptySlotCount = 10;

    ColorPack() = default;
    // Copying would share the update listeners; use DeepCopy.
    ColorPack(const ColorPack&) = delete;
    ColorPack& operator=(const ColorPack&) = delete;

    // Raised after the swatch list changed in place; not stored.
    Event<> OnUpdate;

    std::string packId = "1";
    ColorPackType type = ColorPackType::Custom;
    std::string name;
    Ref<Sprite> preview;
    std::vector<std::shared_ptr<ColorConfig>> colors;

    // Kind Custom, and 10 new swatches of colour (0, 0, 0, 0) without texture.
    void InitEmpty();
    // Kind Custom, and 10 new swatches of opaque white without texture.
    void InitEmptyWhite();
    // Same id, kind, name and preview, and new swatches with the same colours and texture
    // references; listeners of OnUpdate stay with this palette.
    std::shared_ptr<ColorPack> DeepCopy() const;

    template <class V> void Fields(V& v) {
        v("packId", packId);
        v("type", type);
        v("name", name);
        v("preview", preview);
        v("colors", colors);
    }

private:
    void FillWith(const Color& color);
};

} // namespace tintora
