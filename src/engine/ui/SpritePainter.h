#pragma once
// Rasterises sprites for widgets: a raster or vector sprite drawn into an image of a given
// pixel size, optionally tinted (Multiply: channels scaled by the colour; Replace: only
// the sprite's alpha kept, painted in the colour — for black line icons), with a cache
// that redraws only when the sprite, its texture, the size or the colour change.

#include "engine/core/Object.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Sprite.h"

#include <QImage>
#include <QSize>
#include <cstdint>

namespace tintora {

enum class TintMode { Multiply, Replace };

class SpritePainter {
public:
    static QImage Render(const Sprite& sprite, QSize size);
    static void Tint(QImage& image, const Color& color, TintMode mode);

    // The sprite at `size`, tinted, from the cache when nothing changed.
    const QImage& Get(const Sprite& sprite, QSize size, const Color& color, TintMode mode);
    void Clear() { cache = QImage(); }

private:
    QImage cache;
    int spriteId = 0;
    std::uint64_t version = 0;
    Color cacheColor;
    TintMode cacheMode = TintMode::Multiply;
};

} // namespace tintora
