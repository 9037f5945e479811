#pragma once
// LevelItem: one picture cell, in the category grid and in the works panel. It shows the
// picture's outline (for a vector picture its rasterised preview) with the saved painting on
// top, both drawn at 0.95 of the cell's picture area; the whole card is hidden while the cell
// shows no picture (an empty last cell of a row).
//
// Loading is lazy and paced by the artwork store's queue: each time the cell is enabled it
// joins the queue; each time it is disabled it leaves it, if it has loaded once. The store
// starts the cell's routine (CRLoadTexture), which reads the thumbnails of the outline and of
// the saved painting (CellImageJob; one missing, damaged or stale is made once from the full
// image off the main thread) and keeps them on the picture's records, so a picture is read
// once however many cells show it. The store's loading slot travels in the routine's
// callback: a routine cut short (cell recycled or destroyed) gives it back. Cells never read
// a full outline: tapping or opening a picture does (EnsureLoaded), also reading back a
// painting (its popup shows it) and what the budget let go.
//
// A picture whose outline cannot be read (damaged, empty, too large, no line art) is shown as
// unavailable (UnavailableMark) and its tap does nothing: it would open as one region that a
// single bucket tap fills.
//
// Over the picture, PictureBadges marks a started picture's progress (as counted when it was
// saved, ProgressStore: no outline is read for it), a finished one's check mark and a new
// picture's "New"; the marks follow saves, deletions and counts that land later. The card's
// tooltip and accessible name are the picture's shown name.
//
// A tap opens "LoadingOldPaintPopup" for a painted picture (with the open action) or
// "LoadingNewPaintPopup" for a new one (with the load action), then reports "level_selected".
// The cell follows the artwork store's OnPaintStatusChanged and the OnDrawTextureChanged of
// the picture it shows: every cell of a picture (its grid cell and its works cell, which may
// bind the same record) redraws on each save. Main thread only.

#include "catalogue/QueuedCell.h"
#include "engine/core/Event.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/TermBinding.h"

#include "engine/ui/TermBinding.h"
#include <QAbstractButton>

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tintora {

class CellImageJob;
class FillImage;
class PictureBadges;

class LevelItem : public QueuedCell {
public:
    using Picture = std::shared_ptr<TextureConfigItem>;

    QPointer<QWidget> container;
    QPointer<FillImage> imgPreview;
    QPointer<FillImage> svgPreview;
    QPointer<FillImage> imgDrawTexture;
    QPointer<QAbstractButton> button;
    // Shown instead of the picture when its outline cannot be read; the button is then off.
    QPointer<QWidget> unavailableMark;
    QPointer<PictureBadges> badges;
    Picture textureConfigItem;
    bool isLoaded = false;

    // A new cell object under `parent`, its card placed at `placement` inside `parentWidget`.
    static Ref<LevelItem> Create(const Ref<GameObject>& parent, QWidget& parentWidget,
                                 const AnchoredRect& placement = AnchoredRect::Stretch());

    // Binds the cell to `picture`; with none the card hides and the earlier picture stays.
    void Init(const Picture& picture);
    void UpdateDrawTexture();
    // The badges from the picture's status now (PictureStatus).
    void RefreshBadges();
    void OnPaintStatusChanged(const Picture& obj);
    Routine CRLoadTexture(std::function<void()> onComplete);
    // Developer aid, bound to no control: the preview as "Test2.png" in the working folder.
    void SavePreviewTexture();
    void OnClick();

    // The outline's sprite shown (its thumbnail, or the outline in memory) and the painted
    // one (the painting in memory, else its thumbnail); the widgets may draw smaller copies.
    Ref<Sprite> PreviewSprite() const { return previewShown; }
    Ref<Sprite> DrawTextureSprite() const { return drawShown; }
    bool IsDrawTextureEnabled() const;

    // The open action (continue a painted picture) and the load action (start a new one).
    static void OpenPainted(const Picture& picture);
    static void StartNew(const Picture& picture);
    // Makes sure the picture's outline and saved painting are in memory (read now if not).
    // False, and the picture marked unavailable, when its outline cannot be read or holds no
    // line art: it must not be opened.
    static bool EnsureLoaded(const Picture& picture);
    // After a grid was left: its cells (`leaving`) that are off let their images go, pictures
    // no other cell draws let go the thumbnails read from files (read again when shown), and
    // the freed memory goes back to the system.
    static void ReleaseHiddenImages(const std::vector<Ref<LevelItem>>& leaving);
    // An active cell shows the picture, or the painting session has it open: the picture
    // keeps its full-size artwork (the artwork store asks).
    static bool IsInUse(const std::string& textureName);

    // QueuedCell
    Picture QueuedPicture() const override;
    bool ShowsOutline() const override { return static_cast<bool>(previewShown); }
    void StartQueuedLoad(std::function<void()> onComplete) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowPreview(const Ref<Sprite>& sprite);
    void ShowDrawTexture(const Ref<Sprite>& sprite);
    void ShowUnavailable(bool on);
    // The name a screen reader reads: the picture and whether it is coloured or cannot open.
    void UpdateAccessibleName();
    // The outline read on the main thread, checked (OutlineCheck); empty with `why` set.
    static Ref<Sprite> LoadOutline(const Picture& picture, std::string& why);
    // Logs why and marks every record of the picture: shown unavailable, never opened.
    static void MarkUnavailable(const Picture& picture, const std::string& why);
    // What the cell draws for a picture: its thumbnails, else what is in memory.
    static Ref<Sprite> PreviewOf(const TextureConfigItem& picture);
    static Ref<Sprite> PaintingOf(const TextureConfigItem& picture);
    // The thumbnail reads off the main thread; none when there is nothing to read. The
    // results are kept on every record of the picture.
    static std::shared_ptr<CellImageJob> StartOutlineThumbnail(const Picture& picture);
    static void FinishOutlineThumbnail(const Picture& picture, CellImageJob& job);
    static std::shared_ptr<CellImageJob> StartPaintingThumbnail(const Picture& picture);
    // False when no thumbnail could be made (the painting is then read whole by the store).
    static bool FinishPaintingThumbnail(const Picture& picture, CellImageJob& job);
    static Ref<Sprite> ThumbnailSprite(const CellImageJob& job, const std::string& name);
    void FollowPicture(const Picture& picture);
    void UnfollowPicture();

    // Every cell of the run, for IsInUse.
    struct Registry {
        std::vector<std::weak_ptr<LevelItem>> live;
    };
    static Registry& Cells();

    struct PictureSubscription {
        std::weak_ptr<TextureConfigItem> picture;
        Event<>::Token token = 0;
    };
    // The picture whose saves this cell follows: the one it shows now.
    PictureSubscription pictureSubscription;
    Event<Picture>::Token paintStatusToken = 0;
    Event<const std::string&>::Token progressToken = 0;
    TermBinding nameTerm;
    Ref<Sprite> previewShown;
    Ref<Sprite> drawShown;
    TermBinding accessibleName;
};

} // namespace tintora
