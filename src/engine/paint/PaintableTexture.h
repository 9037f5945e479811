#pragma once
// PaintableTexture: a paint layer — RGBA paint over a picture, on the picture's object.
//
// Size and colour: made at a size (default 1024 x 768) filled with an initial colour
// (default transparent). The size is also the configured size: Resize(w, h, true) is how
// a caller configures it on a live layer. Clear resets every pixel to the initial colour
// and keeps the size.
//
// Placement: the layer spans the local bounds of the SpriteRenderer on its object (its
// sprite's bounds), or, with no sprite, local units are pixels with (0, 0) at the bottom
// left. World positions map through the object's transform (WorldToPixel).
//
// Commands: AddCommand raises OnAddCommand synchronously, before anything is painted; a
// handler may change the command (its local mask, for instance) or call RemoveCommand, and
// then nothing is painted. A command whose stamp misses the layer paints nothing and
// allocates nothing. Commands added while a PaintStateManager step is open belong to it;
// outside a step each command is a step of its own.
//
// History: Clear, LoadFromData and Resize are not undoable; they forget this layer's part
// of the undo history. ClearStates forgets it on request.
//
// Changes: Version() grows with every change; ChangedSince(v) is the rectangle to redraw
// for a view that last looked at version v.
//
// All() lists every live layer of the current scene, active or not. Main thread only.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/Texture2D.h"
#include "engine/paint/DabRasterizer.h"
#include "engine/paint/PaintCommand.h"
#include "engine/paint/TiledSurface.h"

#include <QByteArray>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tintora {

class DecalCommand;
struct PaintDab;

class PaintableTexture : public Component {
public:
    explicit PaintableTexture(int width = 1024, int height = 768, Color initialColor = Color::Clear());

    static std::vector<Ref<PaintableTexture>> All();

    int Width() const { return surface->Width(); }
    int Height() const { return surface->Height(); }
    const Color& InitialColor() const { return initialColor; }
    // Takes effect at the next Clear.
    void SetInitialColor(const Color& color) { initialColor = color; }

    void Clear();
    void ClearStates();
    // Replaces the paint with a PNG (or JPEG). With allowResize the layer takes the image's
    // size; otherwise the image is scaled to the layer. A truncated or unreadable image, or
    // one over 8192 pixels on a side, leaves the layer as it was: false, *error says why,
    // and a warning is logged.
    bool LoadFromData(const QByteArray& bytes, bool allowResize, std::string* error = nullptr);
    // New size; with copyContents the paint is scaled to it (bilinear), otherwise the layer
    // is cleared to the initial colour. The same size is a no-op.
    void Resize(int width, int height, bool copyContents);
    // A new CPU-readable RGBA texture of the paint alone (straight alpha), owned by the
    // caller and independent of the layer.
    Ref<Texture2D> GetReadableCopy() const;
    // Straight alpha; transparent outside.
    Color32 GetPixel32(int x, int y) const { return surface->GetPixel(x, y); }

    Event<PaintCommand&> OnAddCommand;
    void AddCommand(PaintCommand& command);
    // Called by an OnAddCommand handler: the command being added is not applied.
    void RemoveCommand(const PaintCommand& command);

    // The stroke that painted last has ended: its wet layer (StrokeBuildUp) is let go.
    void EndStroke() { rasterizer.EndStroke(); }

    // Resolves a decal command into this layer's pixels.
    PaintDab ToDab(const DecalCommand& command) const;
    // Applies a dab directly, bypassing the add-command event (tests and benchmarks).
    RectInt ApplyDab(const PaintDab& dab);

    Rect LocalBounds() const;
    Affine2D WorldToPixel() const;

    std::uint64_t Version() const { return version; }
    RectInt ChangedSince(std::uint64_t seenVersion) const;

    const TiledSurface& Surface() const { return *surface; }

protected:
    void OnDestroy() override;

private:
    friend class PaintStateManager;
    void MarkChanged(RectInt rect);
    void ReplaceSurface(std::unique_ptr<TiledSurface> next);
    void ApplyCommand(PaintCommand& command);

    std::unique_ptr<TiledSurface> surface;
    DabRasterizer rasterizer;
    Color initialColor;
    std::vector<const PaintCommand*> adding;
    std::vector<const PaintCommand*> removed;
    std::uint64_t version = 1;
    // Version at which the size last changed: views older than it redraw everything.
    std::uint64_t sizeVersion = 1;
    std::deque<std::pair<std::uint64_t, RectInt>> changes;
};

} // namespace tintora
