#pragma once
// ColoringBook: the colouring surface. Holds the paintable picture and its outline sprites;
// every frame (late, after anything that moved the shape) it fits itself into the on-screen
// shape rectangle, and it produces the outline raster the segment masker splits into
// regions: 8-bit alpha, OutlineSize pixels, bottom row first, 0 = no line, 255 = full line.
//
// The raster is built lazily on the first OutlineTexture request and rebuilt only by
// BuildOutlineTexture; every rebuild makes a new texture object (which is how the masker
// notices a change) and destroys the texture the surface held before, including one
// installed with SetOutlineTexture. Main thread only.

#include "engine/core/Component.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "painting/PixelSize.h"
#include "painting/ScreenShape.h"

namespace tintora {

class PaintableTexture;

// How the composited copy draws the outline raster over the paint: the line colour at the
// raster's alpha as coverage, "over" the paint.
struct OutlineCompositeMaterial {
    Color lineColor = Color::Black();
};

class ColoringBook : public Component {
public:
    // Optional: when set, OutlineSize follows its texture's size every frame.
    const Ref<Sprite>& Outline() const { return outline; }
    void SetOutline(const Ref<Sprite>& value) { outline = value; }
    // Resolution of the outline raster, also the local units the picture spans.
    PixelSize OutlineSize() const { return size; }
    void SetOutlineSize(PixelSize value) { size = value; }
    const Ref<ScreenShape>& Shape() const { return shape; }
    void SetShape(const Ref<ScreenShape>& value) { shape = value; }
    // Maps screen to world; the main camera when unset.
    const Ref<Camera>& WorldCamera() const { return worldCamera; }
    void SetWorldCamera(const Ref<Camera>& value) { worldCamera = value; }
    // The picture renderer; its object carries the paint layer (PaintableTexture).
    const Ref<SpriteRenderer>& PaintableRenderer() const { return paintableRenderer; }
    void SetPaintableRenderer(const Ref<SpriteRenderer>& value) { paintableRenderer = value; }
    const OutlineCompositeMaterial& CompositeMaterial() const { return compositeMaterial; }
    void SetCompositeMaterial(const OutlineCompositeMaterial& value) { compositeMaterial = value; }

    // The outline raster, built first when missing.
    Ref<Texture2D> OutlineTexture();
    // Installs a ready-made raster (a vector picture's); nothing is rebuilt and the
    // previous texture is not destroyed.
    void SetOutlineTexture(const Ref<Texture2D>& texture) { outlineTexture = texture; }
    void BuildOutlineTexture();

    // Clears the paint layer, when there is one.
    void ClearPaint();
    // A new readable RGBA texture of the paint alone, or empty without a paint layer.
    // Owned by the caller.
    Ref<Texture2D> GetCopyOfCurrentPaintedTexture();
    // The same with the outline raster drawn over the paint (stretched over it when the
    // sizes differ). Owned by the caller.
    Ref<Texture2D> GetCopyOfCurrentPaintedTextureWithOutline();

    // Fits the surface into the shape: by height, or by width when the picture is
    // relatively wider than the shape; centred; facing the camera. Skipped without a shape
    // or a camera.
    void UpdateAlignment();

    // The scene's main camera: an active one on an object named "Main Camera", else the
    // first active camera.
    static Ref<Camera> MainCamera();

    void LateUpdate() override;

private:
    Ref<PaintableTexture> PaintLayer() const;

    Ref<Sprite> outline;
    PixelSize size{1024, 768};
    Ref<ScreenShape> shape;
    Ref<Camera> worldCamera;
    Ref<SpriteRenderer> paintableRenderer;
    OutlineCompositeMaterial compositeMaterial;
    Ref<Texture2D> outlineTexture;
};

} // namespace tintora
