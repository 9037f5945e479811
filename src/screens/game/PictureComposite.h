#pragma once
// PictureComposite: the picture as the painting view shows it, flattened into one image in
// the paint layer's own pixels (top-down rows, premultiplied): every renderer the view's
// camera draws — the paper, the paint, the outline over it — drawn in the scene's order,
// one pixel of the layer to one pixel of the image. While the view zooms, pans or turns,
// the view draws this one image instead of the layers one over the other.
//
// Kept current lazily: Update redraws only the layer pixels the paint changed since the
// last update (strokes, undo and redo all report through the layer's changed rectangle),
// and everything when anything else in the picture changed (another outline, sprite,
// colour or place under the picture, a new layer size). It serves only a scene whose drawn
// renderers all hang under one picture (one paint layer, its object and what is under it):
// anything else on screen would be missing from the image, so Update then says no.
//
// Beside it are the same picture halved, and halved again, up to kHalvings times (a 2 x 2
// box filter each, kept current with it): drawn unsmoothed, a small picture is sampled from
// the halving nearest its size on screen, so that thin lines do not break into dots.
//
// The image is the paint layer's size (16 MiB for 2048 x 2048), its halvings a third of
// that again (5.3 MiB); Release frees them. Main thread only.

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tintora {

class Camera;
class GameObject;
class PaintableTexture;
class PaintableTextureRenderer;
class Renderer2D;
class Scene;

// The paint layer a renderer shows: its own, else the one on its object.
PaintableTexture* LayerShownBy(const PaintableTextureRenderer& renderer);

class PictureComposite {
public:
    // Brings the image up to date with what `camera` sees of `scene`. False, with nothing
    // drawn, when the scene shows more than one picture and what hangs under it, or when
    // the whole image would have to be redrawn and `mayRedrawAll` is false.
    bool Update(Scene& scene, const Camera& camera, bool mayRedrawAll = true);

    static constexpr int kHalvings = 3;

    const QImage& Image() const { return levels[0]; }
    // The image halved `level` times (0: the image itself); level < Levels().
    const QImage& Level(int level) const { return levels[static_cast<std::size_t>(level)]; }
    int Levels() const { return levels[0].isNull() ? 0 : static_cast<int>(levels.size()); }
    // True when every pixel is opaque, whatever the paint: an opaque paper lies under the
    // whole picture. The images may then be drawn as having no alpha (a copy, not a blend).
    bool Opaque() const { return opaque; }
    // Image pixels (x right, y down, corners at integers) to world units, as of the last
    // Update.
    const Affine2D& ImageToWorld() const { return imageToWorld; }
    // Updates that redrew the whole image, and the area of image pixels redrawn by the
    // others, since the composite was made.
    int FullRebuilds() const { return fullRebuilds; }
    long long PartialPixels() const { return partialPixels; }

    void Release();

private:
    struct Part {
        Ref<Renderer2D> renderer;
        Affine2D toImage; // the renderer's local units to image pixels
    };

    // The renderers drawn, each with its place in the image; false when one lies outside
    // the picture's object.
    bool CollectParts(Scene& scene, const Camera& camera);
    // What decides the image apart from the paint itself.
    std::vector<double> Key() const;
    // Redraws `pixels` of the image, and of its halvings what lies over them.
    void Compose(const QRect& pixels);

    PaintableTextureRenderer* paintRenderer = nullptr;
    PaintableTexture* layer = nullptr;
    std::vector<Part> parts;
    Affine2D imageToWorld;
    bool opaque = false;

    std::vector<QImage> levels = std::vector<QImage>(1);
    std::vector<double> seenKey;
    std::uint64_t seenVersion = 0;
    int fullRebuilds = 0;
    long long partialPixels = 0;
};

} // namespace tintora
