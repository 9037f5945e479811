#include "catalogue/TextureManager.h"

#include "catalogue/ArtworkBudget.h"
#include "catalogue/DrawingFolder.h"
#include "catalogue/ProgressStore.h"
#include "catalogue/TextureConfigList.h"
#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/gfx/ImageCodec.h"
#include "engine/gfx/Thumbnail.h"
#include "save/GameData.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tintora {

namespace {
struct TextureManagerState {
    std::vector<TextureManager::Picture> profileTextures;
    std::map<std::string, Ref<Texture2D>> paintedTextures;
    std::vector<Ref<QueuedCell>> levelItemQueue;
    // Shared with the slot guards handed to cells, which may outlive the context.
    std::shared_ptr<int> loadingCount = std::make_shared<int>(0);
    int maxLoadingCount = 4;
    Event<TextureManager::Picture> onAddProfileTexture;
    Event<TextureManager::Picture> onRemoveProfileTexture;
    Event<TextureManager::Picture> onPaintStatusChanged;
    Event<const SetAsidePainting&> onPaintingSetAside;
    // Painting files this run read back whole or wrote itself (a save may replace them), each
    // with the texture it holds: only a painting its file holds may leave memory.
    std::map<std::string, std::weak_ptr<Texture2D>> filePaintings;
    ArtworkBudget budget{TextureManager::DefaultArtworkBytes};
    std::function<bool(const std::string&)> artworkInUse;
    int textureSize = 450;
    bool keepTextureAspectRatio = true;
};

TextureManagerState& State() {
    return AppContext::Current().Slot<TextureManagerState>();
}

// One held loading slot, given back once: by the cell's completion call or, failing that,
// when the last copy of the callback goes away.
class LoadingSlot {
public:
    explicit LoadingSlot(std::weak_ptr<int> count) : counter(std::move(count)) {}
    LoadingSlot(const LoadingSlot&) = delete;
    LoadingSlot& operator=(const LoadingSlot&) = delete;
    ~LoadingSlot() { Release(); }
    void Release() {
        if (released)
            return;
        released = true;
        if (auto c = counter.lock())
            --*c;
    }

private:
    std::weak_ptr<int> counter;
    bool released = false;
};

// Moves an unreadable painting out of the way of the next save. False when it stays where
// it is (the rename failed): then it must not be written over either.
bool SetAsideUnreadable(const std::string& textureName, const std::string& file, const std::string& reason) {
    const std::string aside = FileUtil::SetAside(file);
    if (aside.empty()) {
        Log::Error("Cannot set the unreadable painting " + file + " aside (" + reason + ")");
        return false;
    }
    Log::Warning("Unreadable painting " + file + " (" + reason + ") set aside as " + aside);
    State().filePaintings.erase(file);
    State().onPaintingSetAside.Raise({textureName, aside, reason});
    return true;
}

// Only a file can be a damaged painting: a folder standing where the painting goes is left
// where it is, and the save reports it.
bool IsFolder(const std::string& path) {
    return QFileInfo(QString::fromStdString(path)).isDir();
}

// True when `file` may be replaced: it is missing, known to hold a readable painting, or
// decodes now; an unreadable one is set aside first.
bool MayReplace(const std::string& textureName, const std::string& file) {
    auto& known = State().filePaintings;
    if (known.count(file) || !FileUtil::Exists(file) || IsFolder(file))
        return true;
    QByteArray bytes;
    std::string error;
    DecodedImage image;
    if (FileUtil::ReadFile(file, bytes, &error) && ImageCodec::Decode(bytes, image, &error)) {
        known[file]; // readable; no texture of this run holds it
        return true;
    }
    return SetAsideUnreadable(textureName, file, error);
}

// The painting's small copy beside it, for picture cells. The painting is saved already, so a
// failure here only costs cells a full read: it is logged, and a thumbnail left from an older
// painting is removed (cells also pass over one older than its painting).
void WritePaintingThumbnail(const Texture2D& painting, const std::string& textureName,
                            const std::string& file) {
    for (const auto& record : TextureManager::RecordsOf(textureName)) {
        record->paintingThumbnail = nullptr; // of the painting before this save
        record->paintingThumbnailMade = false;
    }
    const std::string thumbnail = DrawingFolder::ThumbnailOf(file);
    std::string error;
    if (Thumbnail::Write(Thumbnail::OfTexture(painting), thumbnail, &error))
        return;
    Log::Error("Cannot write the thumbnail " + thumbnail + ": " + error);
    if (FileUtil::Exists(thumbnail) && !QFile::remove(QString::fromStdString(thumbnail)))
        Log::Error("Cannot remove the old thumbnail " + thumbnail);
}

} // namespace

std::vector<TextureManager::Picture> TextureManager::RecordsOf(const std::string& textureName) {
    std::vector<TextureManager::Picture> records;
    auto add = [&](const TextureManager::Picture& p) {
        if (p && p->textureName == textureName)
            records.push_back(p);
    };
    for (const auto& p : TextureManager::profileTextures())
        add(p);
    if (const Ref<TextureConfigList> catalogue = TextureConfigList::I())
        for (const auto& p : catalogue->textures)
            add(p);
    return records;
}

namespace {
// The full-size textures a picture's records and the painting cache hold, each once: the
// painting, a raster outline, a vector picture's raster. Previews and cells' display copies
// are small and stay.
std::vector<Ref<Texture2D>> ArtworkTextures(const std::string& textureName) {
    std::vector<Ref<Texture2D>> textures;
    auto add = [&](const Ref<Texture2D>& t) {
        if (t && std::max(t->Width(), t->Height()) > TextureManager::SmallArtworkSide &&
            std::find(textures.begin(), textures.end(), t) == textures.end())
            textures.push_back(t);
    };
    if (auto it = TextureManager::paintedTextures().find(textureName);
        it != TextureManager::paintedTextures().end())
        add(it->second);
    for (const auto& record : TextureManager::RecordsOf(textureName)) {
        add(record->drawedTexture);
        if (record->outlineSprite && !record->outlineSprite->IsVector())
            add(record->outlineSprite->texture);
        add(record->outlineTexture);
    }
    return textures;
}

int RoundHalfToEven(float value) {
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}
} // namespace

std::vector<TextureManager::Picture>& TextureManager::profileTextures() {
    return State().profileTextures;
}
std::map<std::string, Ref<Texture2D>>& TextureManager::paintedTextures() {
    return State().paintedTextures;
}
std::vector<Ref<QueuedCell>>& TextureManager::LevelItemQueue() {
    return State().levelItemQueue;
}
int TextureManager::LoadingCount() {
    return *State().loadingCount;
}
int& TextureManager::MaxLoadingCount() {
    return State().maxLoadingCount;
}
Event<TextureManager::Picture>& TextureManager::OnAddProfileTexture() {
    return State().onAddProfileTexture;
}
Event<TextureManager::Picture>& TextureManager::OnRemoveProfileTexture() {
    return State().onRemoveProfileTexture;
}
Event<TextureManager::Picture>& TextureManager::OnPaintStatusChanged() {
    return State().onPaintStatusChanged;
}
Event<const SetAsidePainting&>& TextureManager::OnPaintingSetAside() {
    return State().onPaintingSetAside;
}
ArtworkBudget& TextureManager::Budget() {
    return State().budget;
}
void TextureManager::SetArtworkInUse(std::function<bool(const std::string&)> inUse) {
    State().artworkInUse = std::move(inUse);
}

std::size_t TextureManager::ArtworkBytes(const std::string& textureName) {
    std::size_t bytes = 0;
    for (const auto& texture : ArtworkTextures(textureName))
        bytes += texture->HeldBytes();
    return bytes;
}

void TextureManager::UseArtwork(const std::string& textureName) {
    auto& state = State();
    state.budget.Use(textureName);
    if (!state.artworkInUse) // nobody says what is shown yet: nothing may go
        return;
    const auto inUse = state.artworkInUse;
    state.budget.Trim(
        ArtworkBytes, [&](const std::string& name) { return !inUse(name); }, ReleaseArtwork);
}

void TextureManager::ReleaseArtwork(const std::string& textureName) {
    auto& state = State();
    const std::string file = DrawingFolder::FileFor(textureName);
    const auto known = file.empty() ? state.filePaintings.end() : state.filePaintings.find(file);
    const Ref<Texture2D> onDisk =
        known == state.filePaintings.end() ? nullptr : Ref<Texture2D>(known->second.lock());
    const auto artwork = ArtworkTextures(textureName);
    const auto counted = [&](const Ref<Texture2D>& t) {
        return t && std::find(artwork.begin(), artwork.end(), t) != artwork.end();
    };
    // Destroyed rather than dropped: cells and popups may still refer to them, and only a
    // destroyed texture gives its pixels back at once. Cells keep their small copies.
    for (const auto& record : TextureManager::RecordsOf(textureName)) {
        if (counted(record->drawedTexture) && record->drawedTexture == onDisk)
            record->drawedTexture->Destroy(); // its file holds it: read again when needed
        if (!record->drawedTexture) {
            record->drawedTexture = nullptr;
            record->drawedSprite = nullptr;
        }
        if (record->outlineSprite && !record->outlineSprite->IsVector() &&
            counted(record->outlineSprite->texture)) {
            record->outlineSprite->texture->Destroy();
            record->outlineSprite->Destroy(); // the resource cache then reads the file again
            record->outlineSprite = nullptr;
        }
        if (counted(record->outlineTexture)) {
            record->outlineTexture->Destroy();
            record->outlineTexture = nullptr;
        }
    }
    auto& cache = paintedTextures();
    if (auto it = cache.find(textureName); it != cache.end()) {
        if (counted(it->second) && it->second == onDisk)
            it->second->Destroy();
        if (!it->second)
            cache.erase(it);
    }
}

int& TextureManager::TextureSize() {
    return State().textureSize;
}
bool& TextureManager::KeepTextureAspectRatio() {
    return State().keepTextureAspectRatio;
}

void TextureManager::InitProfileTextures() {
    auto& profile = profileTextures();
    profile.clear();
    const Ref<TextureConfigList> catalogue = TextureConfigList::I();
    if (!catalogue)
        return;
    for (const auto& [pictureName, info] : GameData::I().TextureSaveInfos()) {
        if (!info.isPainted)
            continue;
        if (const Picture picture = catalogue->FindTexture(pictureName))
            profile.push_back(picture->ProfileCopy());
    }
}

void TextureManager::AddMorePaintTextures(const Picture& config) {
    if (!config)
        return;
    auto& profile = profileTextures();
    const bool listed = std::any_of(profile.begin(), profile.end(), [&](const Picture& p) {
        return p && p->textureName == config->textureName;
    });
    if (!listed) {
        profile.push_back(config);
        OnAddProfileTexture().Raise(config);
    }
    // The library's start-up copies and the catalogue's records of one picture each hold their
    // own painted texture. Left alone, the record the user did not paint on keeps the painting
    // from before this save: opening the picture from there would show it, and saving again
    // would overwrite the newer painting. So every record of the picture, and the cache, take
    // the painting just saved.
    const Ref<Texture2D> painting = config->drawedTexture;
    if (!painting)
        return;
    paintedTextures()[config->textureName] = painting;
    for (const Picture& record : RecordsOf(config->textureName)) {
        if (record != config && record->drawedTexture != painting)
            record->UpdateDrawTexture(painting);
    }
    UseArtwork(config->textureName);
}

bool TextureManager::SaveTexture(const Ref<Texture2D>& texture, const std::string& textureName) {
    if (!texture) {
        Log::Error("No painting to save for \"" + textureName + "\"");
        return false;
    }
    const std::string file = DrawingFolder::FileFor(textureName, true);
    if (file.empty())
        return false;
    if (!MayReplace(textureName, file)) {
        Log::Error("Cannot save painting " + file + ": the unreadable painting there is kept");
        return false;
    }
    std::string error;
    if (!FileUtil::WriteFileAtomically(file, texture->EncodeToPNG(), &error)) {
        Log::Error("Cannot save painting " + file + ": " + error);
        return false;
    }
    State().filePaintings[file] = texture.Shared();
    WritePaintingThumbnail(*texture, textureName, file);
    return true;
}

Routine TextureManager::LoadPaintedTexture(std::string textureName,
                                           std::function<void(Ref<Texture2D>)> onComplete) {
    auto finish = [&onComplete](const Ref<Texture2D>& texture) {
        if (onComplete)
            onComplete(texture);
    };
    auto& cache = paintedTextures();
    if (auto it = cache.find(textureName); it != cache.end() && it->second) {
        finish(it->second);
        co_return;
    }
    const std::string file = DrawingFolder::FileFor(textureName);
    if (file.empty() || !FileUtil::Exists(file) || IsFolder(file)) {
        finish({});
        co_return;
    }
    QByteArray bytes;
    std::string error;
    Ref<Texture2D> texture;
    if (FileUtil::ReadFile(file, bytes, &error)) {
        texture = Texture2D::Create(2, 2);
        if (!texture->LoadImage(bytes, &error))
            texture = nullptr;
    }
    if (texture) {
        texture->SetName(textureName);
        State().filePaintings[file] = texture.Shared();
        finish(texture);
        paintedTextures()[textureName] = texture;
        UseArtwork(textureName);
    } else {
        Log::Error("Error loading texture: " + error);
        SetAsideUnreadable(textureName, file, error);
        finish({});
    }
    co_await Wait::NextFrame();
}

void TextureManager::CacheReadPainting(const std::string& textureName, const Ref<Texture2D>& texture) {
    if (!texture)
        return;
    if (const std::string file = DrawingFolder::FileFor(textureName); !file.empty())
        State().filePaintings[file] = texture.Shared();
    paintedTextures()[textureName] = texture;
    UseArtwork(textureName);
}

void TextureManager::RemoveTexture(const std::string& textureName) {
    auto& profile = profileTextures();
    auto it = std::find_if(profile.begin(), profile.end(),
                           [&](const Picture& p) { return p && p->textureName == textureName; });
    if (it != profile.end()) {
        const Picture removed = *it;
        profile.erase(it);
        OnRemoveProfileTexture().Raise(removed);
    }
    auto& cache = paintedTextures();
    if (auto cached = cache.find(textureName); cached != cache.end()) {
        if (cached->second)
            cached->second->Destroy();
        cache.erase(cached);
    }
    const std::string file = DrawingFolder::FileFor(textureName);
    State().filePaintings.erase(file);
    State().budget.Forget(textureName);
    if (!file.empty() && FileUtil::Exists(file) && !QFile::remove(QString::fromStdString(file)))
        Log::Error("Cannot delete painting " + file);
    ProgressStore::Forget(textureName);
    // Its time-lapse goes with it; left behind it would only take space (it no longer matches).
    if (!file.empty())
        DrawingFolder::RemoveTimelapse(textureName);
    for (const auto& record : RecordsOf(textureName)) {
        record->paintingThumbnail = nullptr;
        record->paintingThumbnailMade = false;
    }
    // A thumbnail left behind would show the deleted painting again; cells pass over one
    // without its painting, so a failure here is only logged.
    if (const std::string thumbnail = DrawingFolder::ThumbnailOf(file);
        !thumbnail.empty() && FileUtil::Exists(thumbnail) &&
        !QFile::remove(QString::fromStdString(thumbnail)))
        Log::Error("Cannot delete the thumbnail " + thumbnail);
}

void TextureManager::AddToQueue(const Ref<QueuedCell>& levelItem) {
    LevelItemQueue().push_back(levelItem);
}

void TextureManager::RemoveFromQueue(const Ref<QueuedCell>& levelItem) {
    auto& queue = LevelItemQueue();
    auto it = std::find(queue.begin(), queue.end(), levelItem);
    if (it != queue.end())
        queue.erase(it);
}

void TextureManager::Update() {
    auto& state = State();
    auto& queue = state.levelItemQueue;
    if (queue.empty())
        return;
    // Cells wait in the queue; a load that ends frees a place through a posted task.
    AppContext::Current().Demand().KeepRunning("cell queue");
    if (*state.loadingCount >= state.maxLoadingCount)
        return;
    const Ref<QueuedCell> cell = queue.front();
    queue.erase(queue.begin());
    if (!cell || !cell->IsActiveAndEnabled())
        return;
    const Picture picture = cell->QueuedPicture();
    // A painting already in memory is not read again, but the cell may still need its outline.
    if (!picture || (picture->drawedTexture && cell->ShowsOutline()))
        return;
    ++*state.loadingCount;
    auto slot = std::make_shared<LoadingSlot>(state.loadingCount);
    cell->StartQueuedLoad([slot] { slot->Release(); });
}

Ref<Texture2D> TextureManager::BuildTexture(const Ref<Sprite>& sprite, const std::string& textureName) const {
    if (!sprite)
        return {};
    int width = 0, height = 0;
    ComputeTextureDimensionsFromBounds(*sprite, TextureSize(), width, height);
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, SampleCount > 1);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, FilterMode != tintora::FilterMode::Point);
        const QRectF target(0, 0, image.width(), image.height());
        if (sprite->IsVector()) {
            sprite->SvgRenderer()->render(&painter, target);
        } else if (sprite->texture) {
            // Sprite rectangles are bottom-up; the display image is top-down.
            const QImage& source = sprite->texture->DisplayImage();
            const Rect r = sprite->rect;
            const QRectF from(r.x, source.height() - r.y - r.height, r.width, r.height);
            painter.drawImage(target, source, from);
        }
    }
    Ref<Texture2D> texture = Texture2D::FromQImage(image);
    texture->SetName(textureName);
    texture->wrapMode = WrapMode::Clamp;
    texture->filterMode = FilterMode;
    return texture;
}

void TextureManager::ComputeTextureDimensionsFromBounds(const Sprite& sprite, int textureSize,
                                                        int& textureWidth, int& textureHeight) {
    const Vec2 size = sprite.WorldSize();
    if (size.y < std::numeric_limits<float>::denorm_min() || !KeepTextureAspectRatio()) {
        textureWidth = textureHeight = textureSize;
        return;
    }
    const float ratio = size.x / size.y;
    if (ratio >= 1.f) {
        textureWidth = textureSize;
        textureHeight = RoundHalfToEven(static_cast<float>(textureSize) / ratio);
    } else {
        textureWidth = RoundHalfToEven(ratio * static_cast<float>(textureSize));
        textureHeight = textureSize;
    }
}

} // namespace tintora
