#pragma once
// AlphaChannel: where the alpha bytes of a texture live, whatever its format — pixel (x, y)
// is at base[x * pixelStride + y * rowStride]. A texture without alpha (RGB 24-bit) reads
// as opaque everywhere through zero strides. The view is valid while the texture keeps its
// size and is not destroyed. Main thread only.

#include <cstddef>
#include <cstdint>

namespace tintora {

class Texture2D;

struct AlphaChannel {
    const std::uint8_t* base = nullptr;
    int pixelStride = 0;
    int rowStride = 0;

    static AlphaChannel Of(const Texture2D& texture);

    std::uint8_t At(int x, int y) const {
        return base[static_cast<std::ptrdiff_t>(x) * pixelStride +
                    static_cast<std::ptrdiff_t>(y) * rowStride];
    }
};

} // namespace tintora
