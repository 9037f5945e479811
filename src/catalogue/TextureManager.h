#pragma once
// TextureManager: the artwork store. It writes each saved painting as a PNG file named after
// its picture in the "Drawing" folder, reads a painting back when a picture cell needs it
// (keeping what it read for the rest of the run), keeps the library of painted pictures
// (the profile textures), paces the loading of picture cells (one start a frame, at most
// MaxLoadingCount at once), keeps the full-size artwork in memory within a budget (the least
// recently used pictures not in use let theirs go and read it again when needed) and renders
// vector pictures into ordinary textures for previews.
//
// A scene singleton. Nearly all of its state is shared by the whole run and lives in the app
// context: the library, the painting cache, the queue and its counters, the three class-wide
// events, TextureSize and KeepTextureAspectRatio. The scene object carries the rendering
// settings (FilterMode, SampleCount). Main thread only; file reads and writes are synchronous.

#include "base/SceneSingleton.h"
#include "catalogue/ArtworkBudget.h"
#include "catalogue/QueuedCell.h"
#include "catalogue/SetAsidePainting.h"
#include "catalogue/TextureConfigItem.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tintora {

class TextureManager : public SceneSingleton<TextureManager> {
public:
    using Picture = std::shared_ptr<TextureConfigItem>;

    // --- Shared by the whole run ---
    // The painted pictures shown in the library, oldest first.
    static std::vector<Picture>& profileTextures();
    // Paintings in memory (read from disk or saved in this run), by picture name; those of
    // pictures let go by the budget leave it.
    static std::map<std::string, Ref<Texture2D>>& paintedTextures();
    // Every record of a picture: its library entries, then its catalogue items.
    static std::vector<Picture> RecordsOf(const std::string& textureName);
    // Cells waiting to load their images, oldest first.
    static std::vector<Ref<QueuedCell>>& LevelItemQueue();
    // Cell loads running now.
    static int LoadingCount();
    // Most cell loads running at once (4).
    static int& MaxLoadingCount();
    static Event<Picture>& OnAddProfileTexture();
    static Event<Picture>& OnRemoveProfileTexture();
    // Raised by the library when a painting is deleted; picture cells listen.
    static Event<Picture>& OnPaintStatusChanged();
    // Raised when a painting file that cannot be read was renamed aside (the screens tell the
    // user); the picture then reads as having no painting.
    static Event<const SetAsidePainting&>& OnPaintingSetAside();
    // --- Memory of full-size artwork ---
    // Full-size artwork (paintings, raster outlines, vector rasters, with their display
    // copies) that pictures hold together, beyond which the least recently used pictures not
    // in use let theirs go: three pictures' worth.
    static constexpr std::size_t DefaultArtworkBytes = std::size_t(192) << 20;
    // Artwork no longer than this a side is drawn by cells as it is and costs at most 1 MiB:
    // it is not counted and never let go.
    static constexpr int SmallArtworkSide = 512;
    static ArtworkBudget& Budget();
    // Tells whether a picture must keep its artwork now (the painting session has it open, a
    // shown cell draws it); the screens set it. Until it is set nothing is let go.
    static void SetArtworkInUse(std::function<bool(const std::string&)> inUse);
    // `textureName`'s artwork was used now (opened, read for a cell, saved); then the budget
    // is trimmed. The store calls it for its own reads and saves.
    static void UseArtwork(const std::string& textureName);
    // What a picture's records and the painting cache hold in full-size textures, in bytes.
    static std::size_t ArtworkBytes(const std::string& textureName);
    // Lets a picture's full-size artwork go: the painting when its file holds it (an unsaved
    // one stays), the raster outline (read again from the resources) and a vector picture's
    // raster (rendered again on opening). The textures are destroyed, so every reference reads
    // them as absent and their memory is given back at once; the records' fields are cleared
    // without raising OnDrawTextureChanged, so cells go on drawing their small copies.
    static void ReleaseArtwork(const std::string& textureName);

    // Longer side, in pixels, of a rendered vector picture (450).
    static int& TextureSize();
    // Size rendered vector pictures by their aspect ratio (true); false renders them square.
    static bool& KeepTextureAspectRatio();

    // --- Settings of the scene object ---
    tintora::FilterMode FilterMode = tintora::FilterMode::Trilinear;
    // Anti-aliasing of rendered vector pictures: on when above 1.
    int SampleCount = 4;

    // Builds the library at start-up, after the saved record is loaded and the catalogue's flat
    // list is built: for each entry of the record's "textureSaveInfos", in stored order (the
    // order pictures were first saved), that is painted and whose name is in the catalogue, a
    // copy of that catalogue picture (TextureConfigItem::ProfileCopy). Entries not in the
    // catalogue are skipped and stay in the record. Raises no event.
    void InitProfileTextures();

    // After a painting is saved (the picture's drawedTexture is the saved painting): appends the
    // picture itself, unless the library already has one of that name, and raises
    // OnAddProfileTexture with it. Then the picture's other records (a library copy, the
    // catalogue's item) and the painting cache take the saved painting, so that the picture
    // opens with it from any list.
    void AddMorePaintTextures(const Picture& config);

    // Writes the texture as PNG to the picture's file (a name ending in ".png" gets no second
    // suffix), creating the folder when missing. The write is crash-safe: a temporary file is
    // renamed over the old one, so a crash leaves the old or the new painting, never a torn
    // one. An old file this run has not read back or written is decoded first: one that
    // cannot be read is set aside (OnPaintingSetAside) instead of written over, and when it
    // cannot be moved nothing is written. Then its thumbnail (Thumbnail::Side a side, for
    // cells) is written the same way as DrawingFolder::ThumbnailOf(file); a failed thumbnail
    // is logged and still leaves the save a success (cells then read the painting itself).
    // The painting cache is not touched. False, logged, when nothing was written.
    bool SaveTexture(const Ref<Texture2D>& texture, const std::string& textureName);

    // A routine that calls onComplete once, with the painting or with none: from the cache at
    // once; none at once when there is no file; else the file is read and decoded, passed on
    // and cached (a failure logs "Error loading texture: " and the reason and passes none),
    // then the routine waits one frame. A file that exists but cannot be read or decoded
    // (damaged, or over ImageCodec::MaxDimension a side) is renamed "<file>.broken-<time>" and
    // OnPaintingSetAside raised, so that the next save cannot write over the user's work.
    // Await it from a component's routine.
    static Routine LoadPaintedTexture(std::string textureName,
                                      std::function<void(Ref<Texture2D>)> onComplete);

    // Caches a painting read whole from the picture's file by someone else (a cell's read off
    // the main thread), as LoadPaintedTexture caches its own reads.
    static void CacheReadPainting(const std::string& textureName, const Ref<Texture2D>& texture);

    // Deletes a painting: drops the picture's first library entry (raising
    // OnRemoveProfileTexture with it), destroys and forgets its cached texture and deletes its
    // file, its thumbnail, its progress (ProgressStore) and its time-lapse recording (missing
    // files are fine).
    void RemoveTexture(const std::string& textureName);

    // Cells join the queue each time they are enabled and leave it (first occurrence) when
    // disabled after their images loaded.
    void AddToQueue(const Ref<QueuedCell>& levelItem);
    void RemoveFromQueue(const Ref<QueuedCell>& levelItem);

    // Renders a sprite (vector or raster) into a new texture sized by
    // ComputeTextureDimensionsFromBounds(sprite, TextureSize()), anti-aliased when SampleCount
    // is above 1, named `name`, clamped, filtered with FilterMode. Empty for an absent sprite.
    Ref<Texture2D> BuildTexture(const Ref<Sprite>& sprite, const std::string& name) const;

    // The size rule: the longer side is textureSize and the other follows the sprite's aspect
    // ratio, rounded to the nearest integer (halves to even); square when the sprite has no
    // height or KeepTextureAspectRatio is false.
    static void ComputeTextureDimensionsFromBounds(const Sprite& sprite, int textureSize, int& textureWidth,
                                                   int& textureHeight);

    // Cell loading: at most one cell leaves the queue a frame. It starts loading when active
    // and bound to a picture, unless the picture's painting is in memory and the cell already
    // shows the outline.
    void Update() override;
};

} // namespace tintora
