/*
 * Turns a picture file's bytes into an outline texture by building a few scene objects and letting
 * the painting components render them. BuildPictureOutline picks the path: vector bytes become a
 * vector sprite seen by a camera, raster bytes are decoded into a texture that serves as both the
 * picture and its outline. Each path returns null when its input cannot be used, and callers test
 * for that before reading the error text.
 */
#include "painting/PictureOutline.h"

#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "painting/ColoringBook.h"
#include "painting/ColoringBookOutline.h"
#include "painting/VectorOutlineCapture.h"

namespace tintora {

namespace {

constexpr int kVectorLayer = 5;

// A raster picture through the colouring surface: the picture renderer and one outline
// renderer over the same rectangle, the raster at the picture's own size.
Ref<Texture2D> RasterOutline(const Ref<Texture2D>& picture) {
    const int w = picture->Width(), h = picture->Height();
    auto sprite =
        Sprite::Create(picture, {0.f, 0.f, static_cast<float>(w), static_cast<float>(h)}, {0.5f, 0.5f});
    auto surfaceObject = GameObject::Create("ColoringBook");
    auto surface = surfaceObject->AddComponent<ColoringBook>();
    auto paint = GameObject::Create("Paint", surfaceObject)->AddComponent<SpriteRenderer>();
    paint->sprite = sprite;
    auto outlineObject = GameObject::Create("Outline", surfaceObject);
    outlineObject->AddComponent<SpriteRenderer>()->sprite = sprite;
    outlineObject->AddComponent<ColoringBookOutline>();
    surface->SetPaintableRenderer(paint);
    surface->SetOutlineSize({w, h});
    surface->BuildOutlineTexture();
    return surface->OutlineTexture();
}

// A vector picture through the svg camera, as the painting session rasterises it.
Ref<Texture2D> VectorOutline(const QByteArray& svg) {
    auto sprite = Sprite::CreateVector(svg);
    if (!sprite || !sprite->IsVector())
        return {};
    auto spriteObject = GameObject::Create("SvgSprite");
    auto renderer = spriteObject->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->layer = kVectorLayer;
    auto camera = GameObject::Create("SvgCamera")->AddComponent<Camera>();
    // The mask holds one bit per layer: layer 5 gives 1 << 5 = 32, so this camera sees the
    // sprite's layer and no other. Renderer and mask must keep using the same constant.
    camera->cullingMask = 1 << kVectorLayer;
    return VectorOutlineCapture::Render(*camera, *renderer);
}

} // namespace

Ref<Texture2D> BuildPictureOutline(const QByteArray& bytes, bool isVector, std::string& error) {
    if (isVector) {
        auto raster = VectorOutline(bytes);
        // VectorOutline reports failure only by null, so the message is set here, the same for a
        // failed parse and a failed render.
        if (!raster)
            error = "not a readable SVG picture";
        return raster;
    }
    auto picture = Texture2D::Create(1, 1);
    // The size is read in RasterOutline, after this load, so the 1 x 1 above is only a starting
    // value.
    if (!picture->LoadImage(bytes, &error))
        return {};
    return RasterOutline(picture);
}

} // namespace tintora
