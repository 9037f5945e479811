/*
 * Opens, saves and clears the picture being painted. LoadLevel needs textureConfigItem set; it
 * clears the previous state, restores any saved painting, starts the time-lapse and the outline
 * setup, then enables brush and masker. UpdateScale picks the vector or raster outline setup.
 * SaveTexture stores the painting first and records progress, game data and time-lapse only once
 * that succeeded. The playing flag and two events live in the application context, shared by all
 * users of that context.
 */
#include "painting/LevelManager.h"

#include "catalogue/DrawingFolder.h"
#include "catalogue/TextureManager.h"
#include "engine/core/AppContext.h"
#include "engine/core/Log.h"
#include "engine/core/TimeState.h"
#include "engine/paint/PaintStateManager.h"
#include "painting/BrushManager.h"
#include "painting/OutlineFit.h"
#include "painting/ProgressCounter.h"
#include "painting/TimelapseFile.h"
#include "painting/VectorOutlineCapture.h"
#include "save/GameData.h"
#include "save/SaveManager.h"

#include <QString>

#include <algorithm>
#include <cstdint>

namespace tintora {

namespace {

struct LevelManagerStatics {
    bool isPlaying = false;
    Event<> onPreLoad;
    Event<const Color&> colorPicked;
};

LevelManagerStatics& Statics() {
    return AppContext::Current().Slot<LevelManagerStatics>();
}

} // namespace

bool& LevelManager::IsPlaying() {
    return Statics().isPlaying;
}

Event<>& LevelManager::OnPreLoad() {
    return Statics().onPreLoad;
}

Event<const Color&>& LevelManager::ColorPicked() {
    return Statics().colorPicked;
}

void LevelManager::Start() {
    AppContext::Current().Time().SetTargetFrameRate(60);
    // Inactive except while SetUpVectorOutline renders with it.
    if (svgCamera)
        svgCamera->gameObject().SetActive(false);
    if (readColor) {
        // Remembered separately, so OnDestroy unsubscribes from this same reader even if readColor
        // has been reassigned.
        subscribedReader = readColor;
        readColorToken = readColor->OnColorRead.Subscribe([this](const Color& c) { OnReadColor(c); });
        readColor->gameObject().SetActive(false);
    }
}

void LevelManager::OnDestroy() {
    if (subscribedReader)
        subscribedReader->OnColorRead.Unsubscribe(readColorToken);
    subscribedReader.Reset();
}

void LevelManager::LoadLevel() {
    if (mainCamera)
        mainCamera->orthographicSize = mainCamera->Aspect() * 6.9f;
    // Raised before ClearLevel, so handlers still find the previous layers' contents and playing
    // flag.
    OnPreLoad().Raise();
    // Has to precede the steps below: it resets the playing flag, brush and container, which are
    // then switched on again.
    ClearLevel();
    IsPlaying() = true;
    if (paintableSprite) {
        paintableSprite->transform().localRotationZ = 0.f;
        paintableSprite->SetEnabled(false);
    }
    if (container)
        container->SetActive(true);
    if (coloringBookOutlineRenderer)
        coloringBookOutlineRenderer->sprite = textureConfigItem->outlineSprite;
    if (textureConfigItem->drawedTexture && paintableTexture)
        paintableTexture->LoadFromData(textureConfigItem->drawedTexture->EncodeToPNG(), true);
    BeginTimelapse();
    StartCoroutine(UpdateScale());
    BrushManager::I().EnableBrush();
    if (masker)
        masker->SetEnabled(true);
}

// Both setups finish before the only suspension, so no work is left when the coroutine resumes.
Routine LevelManager::UpdateScale() {
    TextureConfigItem& picture = *textureConfigItem;
    if (picture.isSVG)
        SetUpVectorOutline(picture);
    else
        SetUpRasterOutline(picture);
    co_await Wait::NextFrame();
}

void LevelManager::SetUpVectorOutline(TextureConfigItem& picture) {
    // Outline and paint layer get the same square size, so their pixels correspond one to one.
    coloringBook->SetOutlineSize({VectorSize, VectorSize});
    paintableTexture->Resize(VectorSize, VectorSize, true);
    svgSprite->SetEnabled(true);
    svgSprite->sprite = picture.outlineSprite;
    svgOutline->sprite = picture.outlineSprite;
    svgCamera->backgroundColor = Color::Clear();
    // The capture is kept on the picture item, so opening that item again skips the render.
    if (!picture.outlineTexture) {
        svgCamera->gameObject().SetActive(true);
        svgCamera->SetEnabled(true);
        picture.outlineTexture = VectorOutlineCapture::Render(*svgCamera, *svgSprite, VectorSize);
        svgCamera->gameObject().SetActive(false);
    }
    if (coloringBookOutlineRenderer)
        coloringBookOutlineRenderer->SetEnabled(false);
    svgOutline->SetEnabled(true);
    if (auto pictureRenderer = coloringBook->PaintableRenderer(); pictureRenderer && pictureRenderer->sprite)
        OutlineFit::Into(*svgOutline, pictureRenderer->sprite->LocalBounds());
    coloringBook->SetOutlineTexture(picture.outlineTexture);
}

// Switches off what the vector setup may have left on, since the same scene objects serve one
// picture after another.
void LevelManager::SetUpRasterOutline(TextureConfigItem& picture) {
    if (svgSprite) {
        svgSprite->SetEnabled(false);
        svgSprite->sprite.Reset();
    }
    if (svgOutline)
        svgOutline->SetEnabled(false);
    coloringBookOutlineRenderer->SetEnabled(true);
    if (svgCamera)
        svgCamera->SetEnabled(false);
    coloringBookOutlineRenderer->sprite = picture.outlineSprite;
    if (auto pictureRenderer = coloringBook->PaintableRenderer(); pictureRenderer && pictureRenderer->sprite)
        OutlineFit::Into(*coloringBookOutlineRenderer, pictureRenderer->sprite->LocalBounds());
    // Comes last, once the sprite and its fitted placement are set.
    coloringBook->BuildOutlineTexture();
}

void LevelManager::BeginTimelapse() {
    if (!timelapse)
        return;
    // Without a saved painting the recording starts blank. With one, it continues only from a
    // usable file; otherwise it stops, as a recording begun now would lack the strokes already in
    // the picture.
    if (!textureConfigItem->drawedTexture) {
        timelapse->StartBlank();
        return;
    }
    TimelapseRecording previous;
    const TimelapseStatus status = TimelapseFile::Read(textureConfigItem->textureName, previous);
    if (status == TimelapseStatus::Usable) {
        timelapse->Continue(std::move(previous));
    } else {
        Log::Info("No time-lapse for \"" + textureConfigItem->textureName +
                  "\": " + TimelapseFile::Describe(status));
        timelapse->Stop();
    }
}

void LevelManager::CommitTimelapse(const std::string& pictureName) {
    if (!timelapse)
        return;
    // An unusable recording also removes the stored file, so an older time-lapse does not stay
    // beside a newer painting.
    if (!timelapse->Usable()) {
        DrawingFolder::RemoveTimelapse(pictureName);
        return;
    }
    std::string error;
    // A failed write is only logged: SaveTexture has stored the painting by then and still reports
    // success.
    if (!TimelapseFile::Write(pictureName, timelapse->Recording(), &error))
        Log::Error("The time-lapse of \"" + pictureName + "\" was not saved: " + error);
}

void LevelManager::ClearLevel() {
    IsPlaying() = false;
    BrushManager::I().DisableBrush();
    // Goes through every layer in All(), not just this object's own, and drops their recorded
    // states along with the pixels.
    for (const auto& layer : PaintableTexture::All()) {
        layer->Clear();
        layer->ClearStates();
    }
    if (container)
        container->SetActive(false);
}

PaintingSaveError LevelManager::SaveTexture() {
    if (!paintableTexture || !textureConfigItem)
        return PaintingSaveError::NoPainting;
    const std::string& pictureName = textureConfigItem->textureName;
    Ref<Texture2D> copy = paintableTexture->GetReadableCopy();
    TextureManager& store = TextureManager::I();
    // A failure returns before the item, the game data or the time-lapse is touched, and the copy
    // is destroyed here because nothing else takes it over.
    if (!store.SaveTexture(copy, pictureName)) {
        // Only the failure path pays for a second encode: its size tells a full disk apart.
        const auto bytes = copy ? static_cast<std::int64_t>(copy->EncodeToPNG().size()) : 0;
        const PaintingSaveError reason =
            copy ? DrawingFolder::WhyNotSaved(pictureName, bytes) : PaintingSaveError::NoPainting;
        if (copy)
            copy->Destroy();
        Log::Error("The painting of \"" + pictureName + "\" was not saved; it stays open");
        return reason;
    }
    // The cells' progress mark, counted off the main thread on the regions the painting used.
    if (masker)
        ProgressCounter::Start(pictureName, masker->Regions(), *copy);
    // On success the copy is handed to the item instead of being destroyed.
    textureConfigItem->UpdateDrawTexture(copy);
    store.AddMorePaintTextures(textureConfigItem);
    // Set only after the image is stored, and before Save so that the saved data includes it.
    GameData::I().SetTextureIsPainted(pictureName, true);
    SaveManager::I().Save();
    CommitTimelapse(pictureName);
    return PaintingSaveError::None;
}

void LevelManager::Undo() {
    // The recording is told of the undo before the paint states change; Redo keeps the same order.
    if (timelapse)
        timelapse->RecordUndo();
    PaintStateManager::Current().UndoAll();
}

void LevelManager::Redo() {
    if (timelapse)
        timelapse->RecordRedo();
    PaintStateManager::Current().RedoAll();
}

void LevelManager::OnReadColor(const Color& color) {
    // Passes the reader's own event on to the context-wide one, so listeners need no reference to
    // the reader.
    ColorPicked().Raise(color);
}

void LevelManager::LogSizeSVGSprite() {
    if (!svgSprite || !svgSprite->sprite)
        return;
    const Rect r = svgSprite->sprite->rect;
    // Fixed to two decimals: a 512 by 300.5 rectangle logs as (512.00, 300.50).
    Log::Info(QString("(%1, %2)").arg(r.width, 0, 'f', 2).arg(r.height, 0, 'f', 2).toStdString());
}

} // namespace tintora
