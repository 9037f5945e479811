/*
 * Backs a drawing target with a premultiplied image and converts it to a texture on request.
 */
#include "engine/gfx/RenderTexture.h"

namespace tintora {

RenderTexture::RenderTexture(int width, int height)
    : image(width, height, QImage::Format_ARGB32_Premultiplied) {
    // A new QImage starts with uninitialised pixels.
    image.fill(Qt::transparent);
}

Ref<RenderTexture> RenderTexture::Create(int width, int height) {
    return Ref<RenderTexture>(std::make_shared<RenderTexture>(width, height));
}

Ref<Texture2D> RenderTexture::ReadPixels() const {
    return Texture2D::FromQImage(image);
}

} // namespace tintora
