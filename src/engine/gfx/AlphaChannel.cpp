/*
 * Describes a texture's alpha bytes as a pointer and two strides, so callers can read them without
 * checking the format.
 */
#include "engine/gfx/AlphaChannel.h"

#include "engine/gfx/Texture2D.h"

namespace tintora {

AlphaChannel AlphaChannel::Of(const Texture2D& texture) {
    switch (texture.Format()) {
    case TextureFormat::RGBA32:
        return {texture.Data() + 3, 4, texture.Stride()};
    case TextureFormat::Alpha8:
        return {texture.Data(), 1, texture.Stride()};
    case TextureFormat::RGB24:
        break;
    }
    // Static, so the pointer stays valid after the return.
    static constexpr std::uint8_t opaque = 255;
    return {&opaque, 0, 0};
}

} // namespace tintora
