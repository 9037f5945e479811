#pragma once
// LevelItem: one picture cell, in the category grid and in the works panel. It shows the
// picture's outline (for a vector picture its rasterised preview) with the saved painting on
// top, both drawn at 0.95 of the cell's picture area; the whole card is hidden while the cell
// shows no picture (an empty last cell of a row).
//
// Loading is lazy and paced by the artwork store's queue: each time the cell is enabled it
// joins the queue; each time it is disabled it leaves it, if it has loaded once. The store
// starts the cell's routine (CRLoadTexture), which reads the outline (or renders a vector
// picture's preview) and the saved painting off the main thread, both at once (CellImageJob),
// and keeps them on the shared picture record, so a picture is read once however many cells
// show it; the painting then reaches the picture through the store's LoadPaintedTexture. The store's loading
// slot travels in the routine's callback: a routine cut short (cell recycled or destroyed) gives it back.
// The store skips a cell whose picture's painting is already in memory only once the cell
// shows an outline: a painted record can lack one (a works-list copy made at start-up, an
// outline the store's budget let go), and the routine then reads just the outline. Opening a
// picture, or tapping a painted one (its popup shows the painting), reads back what the
// budget let go (EnsureLoaded).
//
// A picture whose outline cannot be read (damaged, empty, too large, no line art) is shown as
// unavailable (UnavailableMark) and its tap does nothing: it would open as one region that a
// single bucket tap fills.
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
#include <QAbstractButton>

#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace tintora {

class CellImageJob;
class FillImage;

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
    Picture textureConfigItem;
    bool isLoaded = false;

    // A new cell object under `parent`, its card placed at `placement` inside `parentWidget`.
    static Ref<LevelItem> Create(const Ref<GameObject>& parent, QWidget& parentWidget,
                                 const AnchoredRect& placement = AnchoredRect::Stretch());

    // Binds the cell to `picture`; with none the card hides and the earlier picture stays.
    void Init(const Picture& picture);
    void UpdateDrawTexture();
    void OnPaintStatusChanged(const Picture& obj);
    Routine CRLoadTexture(std::function<void()> onComplete);
    // Developer aid, bound to no control: the preview as "Test2.png" in the working folder.
    void SavePreviewTexture();
    void OnClick();

    // The sprite the preview stands for (outline or vector preview) and the painted sprite
    // shown, as the rules name them; the widgets may draw smaller copies of them.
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
    // The reads off the main thread; none when there is nothing to read.
    static std::shared_ptr<CellImageJob> StartOutlineRead(const Picture& picture);
    static void FinishOutlineRead(const Picture& picture, CellImageJob& job);
    // A vector picture's preview, rendered as TextureManager::BuildTexture renders it.
    static std::shared_ptr<CellImageJob> StartPreviewBuild(const Picture& picture);
    static void FinishPreviewBuild(const Picture& picture, CellImageJob& job);
    static std::shared_ptr<CellImageJob> StartPaintingRead(const Picture& picture);
    static void FinishPaintingRead(const Picture& picture, CellImageJob& job);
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
    Ref<Sprite> previewShown;
    Ref<Sprite> drawShown;
    TermBinding accessibleName;
};

} // namespace tintora
