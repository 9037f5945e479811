/*
 * Fills palettes with fresh swatches and makes independent copies, so that editing one palette's
 * swatches in place never shows up in another.
 */
#include "base/ColorPack.h"

namespace tintora {

void ColorPack::FillWith(const Color& color) {
    type = ColorPackType::Custom;
    colors.clear();
    for (int i = 0; i < kEmptySlotCount; ++i) {
        // Each slot needs its own object; one shared swatch would change all ten slots when
        // edited.
        auto swatch = std::make_shared<ColorConfig>();
        swatch->color = color;
        colors.push_back(std::move(swatch));
    }
}

void ColorPack::InitEmpty() {
    FillWith(Color::Clear());
}

void ColorPack::InitEmptyWhite() {
    FillWith(Color::White());
}

std::shared_ptr<ColorPack> ColorPack::DeepCopy() const {
    auto copy = std::make_shared<ColorPack>();
    copy->packId = packId;
    copy->type = type;
    copy->name = name;
    copy->preview = preview;
    copy->colors.reserve(colors.size());
    // An empty slot becomes a default swatch, so the copy holds no null.
    for (const auto& swatch : colors)
        copy->colors.push_back(swatch ? std::make_shared<ColorConfig>(*swatch)
                                      : std::make_shared<ColorConfig>());
    return copy;
}

} // namespace tintora
