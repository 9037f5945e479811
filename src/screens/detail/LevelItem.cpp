#include "screens/detail/LevelItem.h"

#include "catalogue/DrawingFolder.h"
#include "catalogue/OutlineCheck.h"
#include "catalogue/PictureSearch.h"
#include "catalogue/PictureStatus.h"
#include "catalogue/ProgressStore.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/gfx/ResourceLoader.h"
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
#include "screens/detail/PictureBadges.h"
#include "screens/detail/UnavailableMark.h"
#include "screens/import/MyPictureActions.h"
#include "screens/startup/GameManager.h"
#include "screens/widgets/CardButton.h"
#include "screens/widgets/UiFactory.h"
#include "services/analytics/FirebaseManager.h"

#include <QWidget>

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
    TextureManager::SetArtworkInUse(&LevelItem::IsInUse);
    auto& live = Cells().live;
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
    if (button)
        MyPictureActions::Attach(*button, [self] { return self ? self->textureConfigItem : nullptr; });
    paintStatusToken = TextureManager::OnPaintStatusChanged().Subscribe([self](const Picture& obj) {
        if (self)
            self->OnPaintStatusChanged(obj);
    });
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
    ShowPreview(picture->isSVG ? picture->previewSprite : picture->outlineSprite);
    textureConfigItem = picture;
    ShowUnavailable(picture->outlineUnavailable);
    UpdateDrawTexture();
    FollowPicture(picture);
    const QPointer<QAbstractButton> card = button;
    nameTerm.Bind(
        PictureSearch::NameTerm(picture->textureName),
        [card](const QString& shown) {
            if (card) {
                card->setToolTip(shown);
                card->setAccessibleName(shown);
            }
        },
        picture->shownName.empty() ? picture->textureName : picture->shownName);
}

void LevelItem::RefreshBadges() {
    if (badges && textureConfigItem)
        badges->SetStatus(PictureStatus::Of(*textureConfigItem));
}

void LevelItem::FollowPicture(const Picture& picture) {
    if (pictureSubscription.picture.lock() == picture)
        return;
    UnfollowPicture();
    // Weak: the picture outlives its cells, and a cell made under an inactive parent may be
    // thrown away without ever being woken (so without OnDestroy to unsubscribe); a strong
    // capture would keep it and the picture alive for each other for good.
    const std::weak_ptr<LevelItem> weak = std::static_pointer_cast<LevelItem>(shared_from_this());
    pictureSubscription = {picture, picture->OnDrawTextureChanged.Subscribe([weak] {
                               if (const auto self = weak.lock(); self && self->IsAlive())
                                   self->UpdateDrawTexture();
                           })};
}

void LevelItem::UnfollowPicture() {
    if (auto old = pictureSubscription.picture.lock())
        old->OnDrawTextureChanged.Unsubscribe(pictureSubscription.token);
    pictureSubscription = {};
}

void LevelItem::ShowPreview(const Ref<Sprite>& sprite) {
    previewShown = sprite;
    if (imgPreview)
        imgPreview->SetSprite(CellThumbnails::DisplaySprite(sprite));
}

void LevelItem::ShowDrawTexture(const Ref<Sprite>& sprite) {
    drawShown = sprite;
    if (!imgDrawTexture)
        return;
    imgDrawTexture->SetSprite(CellThumbnails::DisplaySprite(sprite));
    imgDrawTexture->setVisible(static_cast<bool>(sprite));
}

bool LevelItem::IsDrawTextureEnabled() const {
    return imgDrawTexture && !imgDrawTexture->isHidden();
}

void LevelItem::UpdateDrawTexture() {
    if (textureConfigItem)
        ShowDrawTexture(textureConfigItem->drawedSprite);
    RefreshBadges();
}

void LevelItem::OnPaintStatusChanged(const Picture& obj) {
    if (textureConfigItem && obj && textureConfigItem->textureName == obj->textureName)
        UpdateDrawTexture();
}

std::shared_ptr<CellImageJob> LevelItem::StartOutlineRead(const Picture& picture) {
    if (picture->outlineSprite)
        return {}; // already read in this run: the shared record keeps it
    const std::string file =
        AppContext::Current().GetResources().Find(picture->texturePath, {".png", ".jpg", ".jpeg"});
    if (const std::string why = OutlineCheck::FileProblem(file); !why.empty()) {
        MarkUnavailable(picture, why);
        return {};
    }
    return CellImageJob::StartOutline(file);
}

void LevelItem::FinishOutlineRead(const Picture& picture, CellImageJob& job) {
    if (!job.Succeeded()) {
        MarkUnavailable(picture, job.Error());
        return;
    }
    Ref<Texture2D> texture = job.TakeTexture();
    texture->SetName(picture->texturePath);
    CellThumbnails::Register(texture, job.Thumbnail());
    picture->outlineSprite = WholeSprite(texture);
    TextureManager::UseArtwork(picture->textureName);
}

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

std::shared_ptr<CellImageJob> LevelItem::StartPreviewBuild(const Picture& picture) {
    const std::string file = AppContext::Current().GetResources().Find(picture->texturePath, {".svg"});
    if (file.empty())
        return {};
    int width = 0, height = 0;
    TextureManager::ComputeTextureDimensionsFromBounds(*picture->outlineSprite, TextureManager::TextureSize(),
                                                       width, height);
    return CellImageJob::StartVectorPreview(file, QSize(std::max(width, 1), std::max(height, 1)),
                                            TextureManager::I().SampleCount > 1);
}

void LevelItem::FinishPreviewBuild(const Picture& picture, CellImageJob& job) {
    Ref<Texture2D> texture = job.TakeTexture();
    if (!texture) { // no SVG after all, no size, or nothing drawn
        MarkUnavailable(picture, job.Error());
        return;
    }
    CellThumbnails::Register(texture, job.Thumbnail());
    texture->SetName(picture->textureName);
    texture->wrapMode = WrapMode::Clamp;
    texture->filterMode = TextureManager::I().FilterMode;
    picture->previewSprite = WholeSprite(texture);
}

std::shared_ptr<CellImageJob> LevelItem::StartPaintingRead(const Picture& picture) {
    auto& cache = TextureManager::paintedTextures();
    if (auto it = cache.find(picture->textureName); it != cache.end() && it->second)
        return {};
    const std::string file = DrawingFolder::FileFor(picture->textureName);
    if (file.empty() || !FileUtil::Exists(file))
        return {};
    return CellImageJob::Start(file);
}

void LevelItem::FinishPaintingRead(const Picture& picture, CellImageJob& job) {
    // A failed read is left to the store, which reads the file again and logs why.
    if (Ref<Texture2D> texture = job.TakeTexture()) {
        texture->SetName(picture->textureName);
        CellThumbnails::Register(texture, job.Thumbnail());
        TextureManager::CacheReadPainting(picture->textureName, texture);
    }
}

// One routine; the reads off the main thread are jobs it polls each frame.
Routine LevelItem::CRLoadTexture(std::function<void()> onComplete) {
    const Picture picture = textureConfigItem;
    std::shared_ptr<CellImageJob> job;      // the outline, or a vector picture's preview
    std::shared_ptr<CellImageJob> painting; // the saved painting, read at the same time
    if (imgDrawTexture)
        imgDrawTexture->hide();
    if (imgPreview)
        imgPreview->show();
    const bool raster = picture && !picture->isSVG;
    const bool buildsPreview = picture && picture->isSVG && !picture->previewSprite;
    const bool unavailable = picture && picture->outlineUnavailable; // found before: not read again
    if (unavailable) {
    } else if (raster) {
        job = StartOutlineRead(picture);
    } else if (buildsPreview) {
        std::string why;
        picture->outlineSprite = LoadOutline(picture, why);
        if (!picture->outlineSprite)
            MarkUnavailable(picture, why);
        else
            job = StartPreviewBuild(picture);
    }
    const bool needsPainting = picture && !picture->drawedSprite && !picture->outlineUnavailable;
    if (needsPainting)
        painting = StartPaintingRead(picture);
    while (job && !job->IsDone())
        co_await Wait::NextFrame();
    if (job && raster)
        FinishOutlineRead(picture, *job);
    else if (job)
        FinishPreviewBuild(picture, *job);
    job.reset();
    if (picture && textureConfigItem == picture) {
        ShowPreview(raster ? picture->outlineSprite : picture->previewSprite);
        if (raster && imgDrawTexture)
            imgDrawTexture->SetSprite(CellThumbnails::DisplaySprite(picture->outlineSprite));
        ShowUnavailable(picture->outlineUnavailable);
    }
    isLoaded = true;
    while (painting && !painting->IsDone())
        co_await Wait::NextFrame();
    if (painting)
        FinishPaintingRead(picture, *painting);
    painting.reset();
    if (needsPainting) {
        // Named arguments: g++ 12 destroys a temporary passed to an awaited routine twice.
        std::function<void(Ref<Texture2D>)> install = [picture](Ref<Texture2D> texture) {
            if (texture)
                picture->UpdateDrawTexture(texture);
        };
        Routine read = TextureManager::LoadPaintedTexture(picture->textureName, std::move(install));
        co_await std::move(read);
    }
    if (picture && picture->drawedSprite && textureConfigItem == picture)
        ShowDrawTexture(picture->drawedSprite);
    if (onComplete)
        onComplete();
}

void LevelItem::SavePreviewTexture() {
    if (!previewShown || !previewShown->texture)
        return;
    std::string error;
    if (!FileUtil::WriteFileAtomically("Test2.png", previewShown->texture->EncodeToPNG(), &error))
        Log::Error("Cannot write Test2.png: " + error);
}

void LevelItem::OnClick() {
    const Picture picture = textureConfigItem;
    if (!picture || picture->outlineUnavailable)
        return;
    if (GameData::I().IsTexturePainted(picture->textureName)) {
        EnsureLoaded(picture); // the popup shows the painting, which the budget may have let go
        std::function<void()> open = [picture] { OpenPainted(picture); };
        UIManager::Show("LoadingOldPaintPopup", {picture, open});
    } else {
        std::function<void()> load = [picture] { StartNew(picture); };
        std::function<void()> end = [] {};
        UIManager::Show("LoadingNewPaintPopup", {picture, load, end});
    }
    FirebaseManager::event_level(picture->textureName);
}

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

void LevelItem::MarkUnavailable(const Picture& picture, const std::string& why) {
    Log::Error("Picture \"" + picture->textureName + "\" cannot be opened: " + why);
    for (const auto& record : TextureManager::RecordsOf(picture->textureName))
        record->outlineUnavailable = true;
    picture->outlineUnavailable = true; // a record outside the lists (a test's, a tool's)
}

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

bool LevelItem::EnsureLoaded(const Picture& picture) {
    if (!picture || picture->outlineUnavailable)
        return false;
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
        TextureManager::I().StartCoroutine(
            TextureManager::LoadPaintedTexture(picture->textureName, [picture](Ref<Texture2D> texture) {
                if (texture)
                    picture->UpdateDrawTexture(texture);
            }));
    }
    TextureManager::UseArtwork(picture->textureName);
    return true;
}

void LevelItem::OpenPainted(const Picture& picture) {
    UIManager::Hide("LoadingOldPaintPopup");
    if (!EnsureLoaded(picture))
        return;
    const auto home = UIManager::GetMenu("HomeMenu", false);
    const std::string source = home && home->gameObject().ActiveSelf() ? "HomeMenu" : "DetailMenu";
    SwitchMenu::Switch(source, "GameMenu", false, {picture});
    GameManager::I().StartLevel(picture);
}

void LevelItem::StartNew(const Picture& picture) {
    if (!EnsureLoaded(picture))
        return;
    LevelManager& level = LevelManager::I();
    if (level.container)
        level.container->transform().localPosition = {0.f, 0.f, 0.f};
    GameManager::I().StartLevel(picture);
    const auto home = UIManager::GetMenu("HomeMenu", false);
    if (home && home->gameObject().ActiveSelf())
        home->Hide();
    else if (auto grid = UIManager::GetMenu("DetailMenu", false))
        grid->Hide();
    UIManager::Show("GameMenu");
}

} // namespace tintora
