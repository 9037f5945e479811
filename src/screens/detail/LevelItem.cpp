/*
 * Draws one picture of a grid as a card: its outline, the saved painting above it, status badges
 * and a mark for a picture that cannot be opened. Init binds a picture and shows what memory
 * already holds; OnEnable queues the cell, and StartQueuedLoad runs CRLoadTexture to fetch missing
 * thumbnails. Results go into the picture's records, which cells share, and later changes arrive
 * through subscriptions. A click loads the full artwork with EnsureLoaded, then a popup gets a
 * callback that opens the session. ReleaseHiddenImages lets go of images when cells leave the
 * screen.
 */
#include "screens/detail/LevelItem.h"

#include "catalogue/DrawingFolder.h"
#include "catalogue/OutlineCheck.h"
#include "catalogue/PictureSearch.h"
#include "catalogue/PictureStatus.h"
#include "catalogue/ProgressStore.h"
#include "catalogue/TextureConfigList.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MemoryTrim.h"
#include "engine/core/Resources.h"
#include "engine/gfx/ResourceLoader.h"
#include "engine/gfx/Thumbnail.h"
#include "engine/ui/Card.h"
#include "engine/ui/FillImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/BaseUI.h"
#include "framework/SwitchMenu.h"
#include "framework/UIManager.h"
#include "painting/LevelManager.h"
#include "save/GameData.h"
#include "screens/detail/CellImageJob.h"
#include "screens/detail/CellThumbnails.h"
#include "screens/detail/MyPictureActions.h"
#include "screens/detail/PictureBadges.h"
#include "screens/detail/UnavailableMark.h"
#include "screens/startup/GameManager.h"
#include "screens/widgets/CardButton.h"
#include "screens/widgets/UiFactory.h"
#include "services/analytics/FirebaseManager.h"

#include <QFileInfo>
#include <QWidget>
#include <set>

namespace tintora {

namespace {
constexpr float PreviewScale = 0.95f;
constexpr float PictureInset = 22.f;

// The marks cover the whole card, so they sit in its corners whatever its shape.
PictureBadges* PlaceBadges(QWidget& face) {
    return UiFactory::Add<PictureBadges>(face, AnchoredRect::Stretch());
}

Ref<Sprite> WholeSprite(const Ref<Texture2D>& texture) {
    if (!texture)
        return {};
    return Sprite::Create(texture, {0.f, 0.f, float(texture->Width()), float(texture->Height())},
                          {0.5f, 0.5f}, TextureConfigItem::PixelsPerUnit);
}
} // namespace

Ref<LevelItem> LevelItem::Create(const Ref<GameObject>& parent, QWidget& parentWidget,
                                 const AnchoredRect& placement) {
    auto object = GameObject::Create("LevelItem", parent);
    // Kept inactive while it is put together, so that Awake, which uses the button and the images,
    // runs only once they are set.
    object->SetActive(false);
    auto slot = object->AddComponent<BaseUI>();
    auto* cell = new QWidget(&parentWidget); // the slot's widget
    slot->SetWidget(cell, true);
    RectTransform::Place(*cell, placement);

    auto item = object->AddComponent<LevelItem>();
    auto* card = UiFactory::Add<CardButton>(*cell, AnchoredRect::Stretch());
    item->container = card;
    item->button = card;
    const AnchoredRect picture = UiFactory::Inset(PictureInset, PictureInset, PictureInset, PictureInset);
    // The order of creation is the order of stacking: the painting lies over the outline, the
    // unavailable mark over both, and the badges on top.
    item->imgPreview = UiFactory::Add<FillImage>(card->Face(), picture);
    item->svgPreview = UiFactory::Add<FillImage>(card->Face(), picture);
    item->imgDrawTexture = UiFactory::Add<FillImage>(card->Face(), picture);
    for (FillImage* image : {item->imgPreview.data(), item->svgPreview.data(), item->imgDrawTexture.data()})
        image->SetPreserveAspect(true);
    item->imgDrawTexture->hide();
    item->unavailableMark = UiFactory::Add<UnavailableMark>(card->Face(), picture);
    item->badges = PlaceBadges(card->Face());
    object->SetActive(true);
    return item;
}

void LevelItem::Awake() {
    // Lets the store ask whether a picture's artwork is in use. Each cell sets the same function,
    // so repeating it changes nothing.
    TextureManager::SetArtworkInUse(&LevelItem::IsInUse);
    auto& live = Cells().live;
    // Expired cells are dropped whenever one is added, so the list does not grow with cells long
    // gone.
    std::erase_if(live, [](const std::weak_ptr<LevelItem>& c) { return c.expired(); });
    live.push_back(std::static_pointer_cast<LevelItem>(shared_from_this()));
    if (svgPreview)
        svgPreview->hide();
    for (FillImage* image : {imgPreview.data(), imgDrawTexture.data()}) {
        if (image)
            RectTransform::Of(*image).SetScale({PreviewScale, PreviewScale});
    }
    UiFactory::BindClick(button, SelfRef<LevelItem>(), &LevelItem::OnClick);
    const auto self = SelfRef<LevelItem>();
    // The picture is looked up when the action asks for it, not captured now, because Init may
    // bind the cell to another one later.
    if (button)
        MyPictureActions::Attach(*button, [self] { return self ? self->textureConfigItem : nullptr; });
    paintStatusToken = TextureManager::OnPaintStatusChanged().Subscribe([self](const Picture& obj) {
        if (self)
            self->OnPaintStatusChanged(obj);
    });
    // The event names whichever picture was saved, so each cell compares the name with its own.
    progressToken = ProgressStore::Changed().Subscribe([self](const std::string& saved) {
        if (self && self->textureConfigItem && self->textureConfigItem->textureName == saved)
            self->RefreshBadges();
    });
}

void LevelItem::OnEnable() {
    TextureManager::I().AddToQueue(SelfRef<QueuedCell>());
    // A cell bound while hidden (a works cell added behind another tab) heard of no count.
    RefreshBadges();
}

void LevelItem::OnDisable() {
    if (isLoaded)
        TextureManager::I().RemoveFromQueue(SelfRef<QueuedCell>());
}

void LevelItem::OnDestroy() {
    TextureManager::OnPaintStatusChanged().Unsubscribe(paintStatusToken);
    ProgressStore::Changed().Unsubscribe(progressToken);
    UnfollowPicture();
}

LevelItem::Picture LevelItem::QueuedPicture() const {
    // Init without a picture hides the card but leaves textureConfigItem as it was, so the hidden
    // card is what says there is nothing to load. Qt's isHidden is about the card itself: a parent
    // that is not visible does not count.
    return container && container->isHidden() ? Picture() : textureConfigItem;
}

void LevelItem::StartQueuedLoad(std::function<void()> onComplete) {
    StartCoroutine(CRLoadTexture(std::move(onComplete)));
}

void LevelItem::Init(const Picture& picture) {
    if (!picture) {
        if (container)
            container->hide();
        return;
    }
    if (container)
        container->show();
    ShowPreview(PreviewOf(*picture));
    // Set before UpdateDrawTexture, which takes the painting and the badges from this field.
    textureConfigItem = picture;
    ShowUnavailable(picture->outlineUnavailable);
    UpdateDrawTexture();
    FollowPicture(picture);
    const QPointer<QAbstractButton> card = button;
    nameTerm.Bind(
        PictureSearch::NameTerm(picture->textureName),
        [card](const QString& shown) {
            if (card)
                card->setToolTip(shown);
        },
        picture->shownName.empty() ? picture->textureName : picture->shownName);
    // ShowDrawTexture has already called this, but before nameTerm was bound to this picture, so
    // the name is worked out again.
    UpdateAccessibleName();
}

void LevelItem::UpdateAccessibleName() {
    if (!textureConfigItem || !button)
        return;
    // The picture's shown name in the user's language; without one, the subject of its id.
    QString subject = button->toolTip();
    if (subject.isEmpty()) {
        // Cuts the id after its first underscore and turns the others into spaces:
        // "animals_red_fox" becomes "red fox". An id without an underscore is used whole.
        subject = QString::fromStdString(textureConfigItem->textureName);
        if (const qsizetype cut = subject.indexOf('_'); cut >= 0)
            subject = subject.mid(cut + 1);
        subject.replace('_', ' ');
    }
    // Being unavailable outranks being coloured: a picture that cannot be opened is announced as
    // such even if it has a painting.
    const char* term = textureConfigItem->outlineUnavailable ? "A11y_PictureUnavailable"
                       : drawShown                           ? "A11y_PictureColoured"
                                                             : "A11y_Picture";
    accessibleName.Bind(term, [target = button, subject](const QString& text) {
        if (target)
            target->setAccessibleName(text.arg(subject));
    });
}

void LevelItem::RefreshBadges() {
    if (badges && textureConfigItem)
        badges->SetStatus(PictureStatus::Of(*textureConfigItem));
}

void LevelItem::FollowPicture(const Picture& picture) {
    // Binding the same picture again keeps the subscription, so a cell never listens twice to one
    // picture.
    if (pictureSubscription.picture.lock() == picture)
        return;
    UnfollowPicture();
    // Weak: the picture outlives its cells, and a cell made under an inactive parent may be
    // thrown away without ever being woken (so without OnDestroy to unsubscribe); a strong
    // capture would keep it and the picture alive for each other for good.
    const std::weak_ptr<LevelItem> weak = std::static_pointer_cast<LevelItem>(shared_from_this());
    pictureSubscription = {picture, picture->OnDrawTextureChanged.Subscribe([weak] {
                               // A cell can be destroyed while something still references it, so
                               // the lock alone is not enough.
                               if (const auto self = weak.lock(); self && self->IsAlive())
                                   self->UpdateDrawTexture();
                           })};
}

void LevelItem::UnfollowPicture() {
    // If the picture is gone, its event went with it and there is nothing to unsubscribe from.
    if (auto old = pictureSubscription.picture.lock())
        old->OnDrawTextureChanged.Unsubscribe(pictureSubscription.token);
    pictureSubscription = {};
}

void LevelItem::ShowPreview(const Ref<Sprite>& sprite) {
    // Keeps the sprite as given, while the widget draws its small copy; SavePreviewTexture writes
    // the one kept here.
    previewShown = sprite;
    if (imgPreview)
        imgPreview->SetSprite(CellThumbnails::DisplaySprite(sprite));
}

void LevelItem::ShowDrawTexture(const Ref<Sprite>& sprite) {
    // Set before UpdateAccessibleName runs, which reads it to choose between the plain and the
    // coloured wording.
    drawShown = sprite;
    if (!imgDrawTexture)
        return;
    imgDrawTexture->SetSprite(CellThumbnails::DisplaySprite(sprite));
    imgDrawTexture->setVisible(static_cast<bool>(sprite));
    UpdateAccessibleName();
}

bool LevelItem::IsDrawTextureEnabled() const {
    // Asks for the image's own state, so the answer does not depend on whether the grid around it
    // is on screen.
    return imgDrawTexture && !imgDrawTexture->isHidden();
}

void LevelItem::UpdateDrawTexture() {
    if (textureConfigItem)
        ShowDrawTexture(PaintingOf(*textureConfigItem));
    RefreshBadges();
}

// The thumbnail comes first, then the full sprite if some earlier opening loaded it. An empty
// result is what makes CRLoadTexture start an outline job.
Ref<Sprite> LevelItem::PreviewOf(const TextureConfigItem& picture) {
    if (picture.outlineThumbnail)
        return picture.outlineThumbnail;
    return picture.isSVG ? picture.previewSprite : picture.outlineSprite;
}

Ref<Sprite> LevelItem::PaintingOf(const TextureConfigItem& picture) {
    // The painting in memory is the newest (saved or painted this run); the thumbnail stands
    // for the saved one while it is not read.
    return picture.drawedSprite ? picture.drawedSprite : picture.paintingThumbnail;
}

void LevelItem::OnPaintStatusChanged(const Picture& obj) {
    // Compared by name, since several records can stand for the same picture.
    if (textureConfigItem && obj && textureConfigItem->textureName == obj->textureName)
        UpdateDrawTexture();
}

// Finds the shipped thumbnail and the full outline and starts a job for them. An empty result
// means that the picture has just been marked unavailable, so the caller must look at that flag
// again.
std::shared_ptr<CellImageJob> LevelItem::StartOutlineThumbnail(const Picture& picture) {
    const Resources& resources = AppContext::Current().GetResources();
    const std::string thumbnail = resources.Find(Thumbnail::ResourcePathFor(picture->texturePath), {".png"});
    const std::string file = resources.Find(
        picture->texturePath, picture->isSVG ? std::vector<std::string>{".svg"}
                                             : std::vector<std::string>{".png", ".jpg", ".jpeg"});
    // The full file is checked even when a thumbnail exists: a card with a good thumbnail would
    // otherwise invite a click on a picture that cannot be opened.
    if (const std::string why = OutlineCheck::FileProblem(file); !why.empty()) {
        MarkUnavailable(picture, why);
        return {};
    }
    return CellImageJob::StartThumbnail(thumbnail, file,
                                        picture->isSVG ? CellImageJob::Source::VectorOutline
                                                       : CellImageJob::Source::Outline);
}

// Turns a finished job's image into a sprite, on the main thread. Empty when the job failed or
// gave no image; each caller decides what that means.
Ref<Sprite> LevelItem::ThumbnailSprite(const CellImageJob& job, const std::string& name) {
    if (!job.Succeeded() || job.Thumbnail().isNull())
        return {};
    auto texture = Texture2D::FromQImage(job.Thumbnail());
    texture->SetName(name);
    texture->wrapMode = WrapMode::Clamp;
    texture->filterMode = TextureManager::I().FilterMode;
    return WholeSprite(texture);
}

// Stores the new sprite in every record of that name, so other cells of the picture need no job of
// their own. Failure marks the picture unavailable, unlike a failed painting, which only falls
// back to another way of reading.
void LevelItem::FinishOutlineThumbnail(const Picture& picture, CellImageJob& job) {
    const Ref<Sprite> sprite = ThumbnailSprite(job, picture->texturePath);
    if (!sprite) {
        MarkUnavailable(picture, job.Error());
        return;
    }
    for (const auto& record : TextureManager::RecordsOf(picture->textureName)) {
        // The flag beside the sprite decides later whether ReleaseHiddenImages may drop it.
        record->outlineThumbnail = sprite;
        record->outlineThumbnailMade = job.MadeFromSource();
    }
    picture->outlineThumbnail = sprite; // a record outside the lists (a test's, a tool's)
    picture->outlineThumbnailMade = job.MadeFromSource();
}

// A picture is in use while it is the one held by LevelManager or while an active, enabled cell is
// bound to it. Hidden cells do not count here.
bool LevelItem::IsInUse(const std::string& textureName) {
    const auto& open = LevelManager::I().textureConfigItem;
    if (open && open->textureName == textureName)
        return true;
    for (const auto& cell : Cells().live) {
        const auto item = cell.lock();
        if (item && item->IsAlive() && item->textureConfigItem &&
            item->textureConfigItem->textureName == textureName && item->IsActiveAndEnabled())
            return true;
    }
    return false;
}

LevelItem::Registry& LevelItem::Cells() {
    return AppContext::Current().Slot<Registry>();
}

// Starts a job for the saved painting. An empty result only means that there is no painting file,
// which is the normal state of an untouched picture.
std::shared_ptr<CellImageJob> LevelItem::StartPaintingThumbnail(const Picture& picture) {
    const std::string file = DrawingFolder::FileFor(picture->textureName);
    const QFileInfo painting(QString::fromStdString(file));
    if (file.empty() || !painting.isFile())
        return {};
    // A thumbnail older than its painting is of an earlier one (its write failed, or the
    // painting came from elsewhere): the copy is made from the painting instead.
    std::string thumbnail = DrawingFolder::ThumbnailOf(file);
    const QFileInfo small(QString::fromStdString(thumbnail));
    // Equal times count as current. Clearing the path sends the job to its other source, the
    // painting itself.
    if (!small.isFile() || small.lastModified() < painting.lastModified())
        thumbnail.clear();
    return CellImageJob::StartThumbnail(thumbnail, file, CellImageJob::Source::Painting);
}

// Returns false when no sprite came out, which CRLoadTexture answers by having the store read the
// whole painting.
bool LevelItem::FinishPaintingThumbnail(const Picture& picture, CellImageJob& job) {
    const Ref<Sprite> sprite = ThumbnailSprite(job, picture->textureName);
    if (!sprite)
        return false; // left to the store, which reads the file again, logs why and sets it aside
    for (const auto& record : TextureManager::RecordsOf(picture->textureName)) {
        record->paintingThumbnail = sprite;
        record->paintingThumbnailMade = job.MadeFromSource();
    }
    picture->paintingThumbnail = sprite;
    picture->paintingThumbnailMade = job.MadeFromSource();
    return true;
}

// Takes the images from the cells that are leaving, then drops thumbnails from the records nobody
// needs, and last gives freed memory back. Cells in the list must already be inactive; those still
// active are skipped.
void LevelItem::ReleaseHiddenImages(const std::vector<Ref<LevelItem>>& leaving) {
    std::set<const LevelItem*> cleared;
    for (const auto& cell : leaving) {
        if (!cell || !cell->IsAlive() || cell->IsActiveAndEnabled())
            continue;
        cell->previewShown = nullptr;
        cell->drawShown = nullptr;
        for (FillImage* image : {cell->imgPreview.data(), cell->imgDrawTexture.data()})
            if (image)
                image->SetSprite({});
        cleared.insert(cell.Get());
    }
    // Pictures other cells still draw (the works panel's, hidden behind the grid) keep theirs,
    // so those cells need no read when they are shown again.
    std::set<std::string> drawn;
    // The cells just cleared are still bound to their pictures, so they have to be left out here
    // or nothing would be released.
    for (const auto& weak : Cells().live)
        if (const auto cell = weak.lock();
            cell && cell->IsAlive() && !cleared.count(cell.get()) && cell->textureConfigItem)
            drawn.insert(cell->textureConfigItem->textureName);
    // A copy, so adding the catalogue's records does not alter the profile's own list.
    std::vector<Picture> records = TextureManager::profileTextures();
    if (const Ref<TextureConfigList> catalogue = TextureConfigList::I())
        records.insert(records.end(), catalogue->textures.begin(), catalogue->textures.end());
    for (const auto& record : records) {
        // The second test also covers the open picture, which may have no cell left.
        if (!record || drawn.count(record->textureName) || IsInUse(record->textureName))
            continue;
        // A thumbnail made from the full image is kept, because getting it back would mean
        // decoding that image again.
        if (!record->outlineThumbnailMade)
            record->outlineThumbnail = nullptr; // read again from its file when shown
        if (!record->paintingThumbnailMade)
            record->paintingThumbnail = nullptr;
    }
    // Runs after the records let go of their sprites, so that textures freed by that are pruned
    // too; memory is returned last, when there is something to return.
    CellThumbnails::Prune();
    MemoryTrim::ReturnFreed();
}

// One routine; the reads off the main thread are jobs it polls each frame. Cells read only
// thumbnails: a full outline is read when the picture opens (EnsureLoaded).
Routine LevelItem::CRLoadTexture(std::function<void()> onComplete) {
    // The cell may be bound to another picture during a wait. The local copy makes the results go
    // to the picture they were read for, and the comparisons with textureConfigItem below keep
    // them off a cell that has moved on.
    const Picture picture = textureConfigItem;
    std::shared_ptr<CellImageJob> job;      // the outline's thumbnail
    std::shared_ptr<CellImageJob> painting; // the saved painting's, read at the same time
    if (imgDrawTexture)
        imgDrawTexture->hide();
    if (imgPreview)
        imgPreview->show();
    const bool available = picture && !picture->outlineUnavailable; // found before: not read again
    if (available && !PreviewOf(*picture))
        job = StartOutlineThumbnail(picture);
    // The flag is tested a second time because StartOutlineThumbnail may have set it just above.
    const bool needsPainting = available && !picture->outlineUnavailable && !PaintingOf(*picture);
    bool readWhole = false; // the painting read whole by the store: it is in its cache, or its
                            // thumbnail could not be made
    if (needsPainting) {
        auto& cache = TextureManager::paintedTextures();
        const auto cached = cache.find(picture->textureName);
        // An entry that holds no texture does not count as cached.
        readWhole = cached != cache.end() && cached->second;
        if (!readWhole)
            painting = StartPaintingThumbnail(picture);
    }
    while (job && !job->IsDone())
        co_await Wait::NextFrame();
    if (job)
        FinishOutlineThumbnail(picture, *job);
    job.reset();
    // The results are in the records by now whichever picture the cell shows; only the drawing
    // depends on it.
    if (picture && textureConfigItem == picture) {
        ShowPreview(PreviewOf(*picture));
        ShowUnavailable(picture->outlineUnavailable);
    }
    // From here on OnDisable takes the cell out of the queue, even while the painting is still
    // being read.
    isLoaded = true;
    while (painting && !painting->IsDone())
        co_await Wait::NextFrame();
    if (painting && !FinishPaintingThumbnail(picture, *painting))
        readWhole = true;
    painting.reset();
    if (readWhole) {
        // Named arguments: g++ 12 destroys a temporary passed to an awaited routine twice.
        std::function<void(Ref<Texture2D>)> install = [picture](const Ref<Texture2D>& texture) {
            if (texture)
                picture->UpdateDrawTexture(texture);
        };
        Routine read = TextureManager::LoadPaintedTexture(picture->textureName, std::move(install));
        // Waiting here keeps the final drawing and onComplete behind the store's read.
        co_await std::move(read);
    }
    if (picture && textureConfigItem == picture)
        if (const Ref<Sprite> shown = PaintingOf(*picture))
            ShowDrawTexture(shown);
    // Nothing above returns early, so an empty cell and a failed read come to this call as well.
    if (onComplete)
        onComplete();
}

// Writes the texture of the kept preview sprite, not the small copy on screen, to a fixed name in
// the working directory. Does nothing for a sprite without a texture.
void LevelItem::SavePreviewTexture() {
    if (!previewShown || !previewShown->texture)
        return;
    std::string error;
    if (!FileUtil::WriteFileAtomically("Test2.png", previewShown->texture->EncodeToPNG(), &error))
        Log::Error("Cannot write Test2.png: " + error);
}

// Chooses the popup by whether the picture has been painted before. The callbacks capture the
// picture, not the cell, so they still work if the cell is recycled while the popup is up.
void LevelItem::OnClick() {
    const Picture picture = textureConfigItem;
    if (!picture || picture->outlineUnavailable)
        return;
    if (GameData::I().IsTexturePainted(picture->textureName)) {
        // The result is not needed here, since OpenPainted calls EnsureLoaded again and stops if
        // it fails.
        EnsureLoaded(picture); // the popup shows the painting, which the budget may have let go
        std::function<void()> open = [picture] { OpenPainted(picture); };
        UIManager::Show("LoadingOldPaintPopup", {picture, open});
    } else {
        if (!EnsureLoaded(picture)) // the popup shows the outline, which cells never read
            return;
        std::function<void()> load = [picture] { StartNew(picture); };
        std::function<void()> end = [] {};
        UIManager::Show("LoadingNewPaintPopup", {picture, load, end});
    }
    FirebaseManager::event_level(picture->textureName);
}

// Loads the full outline and gives the reason in `why` when it is unusable; an empty `why` means
// success. The tests run from cheap to costly: the file, the sprite, the size of a vector picture,
// then the pixels of a raster one.
Ref<Sprite> LevelItem::LoadOutline(const Picture& picture, std::string& why) {
    const std::string file =
        AppContext::Current().GetResources().Find(picture->texturePath, {".svg", ".png", ".jpg", ".jpeg"});
    if (why = OutlineCheck::FileProblem(file); !why.empty())
        return {};
    Ref<Sprite> sprite = ResourceLoader::LoadSprite(picture->texturePath);
    if (!sprite)
        why = "Sprite is null " + picture->texturePath;
    else if (sprite->IsVector() && (sprite->rect.width <= 0.f || sprite->rect.height <= 0.f))
        why = "a vector picture of no size";
    else if (const Ref<Texture2D>& t = sprite->texture;
             !sprite->IsVector() && (!t || t->Format() != TextureFormat::RGBA32 ||
                                     !OutlineCheck::HasLineArt(t->Data(), t->Width(), t->Height(),
                                                               static_cast<std::size_t>(t->Stride()))))
        why = "no line art";
    return why.empty() ? sprite : Ref<Sprite>();
}

// Logs the reason and sets the flag on every record of the name. CRLoadTexture, OnClick and
// EnsureLoaded all test it, so the file is not tried again through them.
void LevelItem::MarkUnavailable(const Picture& picture, const std::string& why) {
    Log::Error("Picture \"" + picture->textureName + "\" cannot be opened: " + why);
    for (const auto& record : TextureManager::RecordsOf(picture->textureName))
        record->outlineUnavailable = true;
    picture->outlineUnavailable = true; // a record outside the lists (a test's, a tool's)
}

// Switches the card between its mark and its pictures. Turning the mark off brings back only the
// outline, because whether the painting shows is up to ShowDrawTexture.
void LevelItem::ShowUnavailable(bool on) {
    if (unavailableMark)
        unavailableMark->setVisible(on);
    if (button)
        button->setEnabled(!on);
    if (on) {
        for (FillImage* image : {imgPreview.data(), imgDrawTexture.data()})
            if (image)
                image->hide();
    } else if (imgPreview) {
        imgPreview->show();
    }
}

// Brings the full outline and the saved painting into memory before a session. It loads only what
// is missing, so calling it at the click and again from the popup costs little. False means that
// the picture cannot be opened.
bool LevelItem::EnsureLoaded(const Picture& picture) {
    if (!picture || picture->outlineUnavailable)
        return false;
    // Set here too, because this function needs no cell and may run before one has been woken.
    TextureManager::SetArtworkInUse(&LevelItem::IsInUse);
    if (!picture->outlineSprite) {
        std::string why;
        picture->outlineSprite = LoadOutline(picture, why);
        if (!picture->outlineSprite) {
            MarkUnavailable(picture, why);
            return false;
        }
    }
    if (!picture->drawedTexture) {
        // The store's read runs at once up to its one-frame wait, so the painting is in place
        // before the session opens: painting on a blank layer would lose the saved one.
        TextureManager::I().StartCoroutine(TextureManager::LoadPaintedTexture(
            picture->textureName, [picture](const Ref<Texture2D>& texture) {
                if (texture)
                    picture->UpdateDrawTexture(texture);
            }));
    }
    TextureManager::UseArtwork(picture->textureName);
    return true;
}

void LevelItem::OpenPainted(const Picture& picture) {
    // The popup goes first, so that a failed load leaves the user at the menu they came from.
    UIManager::Hide("LoadingOldPaintPopup");
    if (!EnsureLoaded(picture))
        return;
    const auto home = UIManager::GetMenu("HomeMenu", false);
    // The popup can be opened from either menu, so the slide starts from the home screen if that
    // is active and from the grid otherwise.
    const std::string source = home && home->gameObject().ActiveSelf() ? "HomeMenu" : "DetailMenu";
    SwitchMenu::Switch(source, "GameMenu", false, {picture});
    GameManager::I().StartLevel(picture);
}

// The popup's load callback for a picture not painted before. It stops before touching the level
// or the menus when the artwork cannot be loaded.
void LevelItem::StartNew(const Picture& picture) {
    if (!EnsureLoaded(picture))
        return;
    LevelManager& level = LevelManager::I();
    // Puts the level's container back at the origin, so the new picture does not start at an
    // offset left in it.
    if (level.container)
        level.container->transform().localPosition = {0.f, 0.f, 0.f};
    GameManager::I().StartLevel(picture);
    const auto home = UIManager::GetMenu("HomeMenu", false);
    // Hides whichever menu the user came from, by the same test as OpenPainted; the grid's Hide
    // also releases its images.
    if (home && home->gameObject().ActiveSelf())
        home->Hide();
    else if (auto grid = UIManager::GetMenu("DetailMenu", false))
        grid->Hide();
    UIManager::Show("GameMenu");
}

} // namespace tintora
