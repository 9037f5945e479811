#pragma once
// TextureConfigItem: one picture of the catalogue and, at the same time, its run-time record.
// The authored fields (isSVG, textureName, texturePath, an optional previewSprite) come from
// the catalogue asset; the rest is filled while the app runs: the outline once a cell loaded
// it, the rendered outline of a vector picture, and the latest painted texture with a sprite
// over it. Every texture and sprite is held through Ref, so a painting destroyed on deletion
// reads as absent from this record and from every copy of it.
//
// Items are shared (std::shared_ptr): the same object sits in each category that lists it,
// in the catalogue's flat list and, for pictures painted during the run, in the artwork
// store's library. Main thread only.

#include "engine/core/Event.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"

#include <memory>
#include <string>

namespace tintora {

class TextureConfigItem {
public:
    // Raised by UpdateDrawTexture after the painted texture changed; list cells subscribe.
    Event<> OnDrawTextureChanged;

    // Authored.
    bool isSVG = false;
    // The picture's key: the name of its painting file and of its saved painted flag.
    std::string textureName;
    // Resource path (no extension) of the outline.
    std::string texturePath;
    // The app version whose catalogue first had the picture ("0.1.0"); empty for pictures
    // added at run time. Cells mark pictures newer than the version the user last ran.
    std::string addedIn;
    // The name shown for a picture the user added (MyPictures); empty for the catalogue's own,
    // whose names come from the term table.
    std::string shownName;

    // Run-time, read and written by the cell loader, the painting session and the library.
    // The outline line art as a sprite (set on first display).
    Ref<Sprite> outlineSprite;
    // A readable 2048 x 2048 raster of a vector outline; stays empty for raster pictures.
    Ref<Texture2D> outlineTexture;
    // The latest painted texture (without the outline); shared with the artwork store's cache.
    Ref<Texture2D> drawedTexture;
    // A sprite over the whole of drawedTexture, pivot at the centre.
    Ref<Sprite> drawedSprite;

    // The small copies picture cells draw (at most Thumbnail::Side a side): of the outline (a
    // vector picture's rendering) and of the saved painting, read from their thumbnail files,
    // or made once from the full image when a file is missing or damaged (then `...Made`:
    // kept for the run, since making one again costs a full read). Cells let the read ones go
    // when no shown cell draws them.
    Ref<Sprite> outlineThumbnail;
    Ref<Sprite> paintingThumbnail;
    bool outlineThumbnailMade = false;
    bool paintingThumbnailMade = false;

    // Vector pictures only: a rasterised preview shown in lists (authored or built once).
    Ref<Sprite> previewSprite;
    // The outline could not be read or holds no line art (OutlineCheck): the picture shows as
    // unavailable and is never opened. Set by the cell loader for the run.
    bool outlineUnavailable = false;

    // Installs a new painted texture: drawedTexture = texture, drawedSprite = a new sprite over
    // (0, 0, width, height) with its pivot at the centre at 100 pixels per unit (the capture
    // relies on this scale), then raises OnDrawTextureChanged when anyone listens. The old
    // sprite is replaced, not destroyed (other records may still show it). An absent texture
    // clears both.
    void UpdateDrawTexture(const Ref<Texture2D>& texture);

    // A copy for the artwork store's library: a new item sharing textureName, isSVG,
    // texturePath, addedIn, shownName, outlineSprite, drawedTexture, drawedSprite and the thumbnails (not the
    // rendered outline, the preview or the event's subscribers).
    std::shared_ptr<TextureConfigItem> ProfileCopy() const;

    static constexpr float PixelsPerUnit = 100.f;

    template <class V> void Fields(V& v) {
        v("isSVG", isSVG);
        v("textureName", textureName);
        v("texturePath", texturePath);
        v("previewSprite", previewSprite);
        v("addedIn", addedIn);
    }
};

} // namespace tintora
