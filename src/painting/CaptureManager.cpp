#include "painting/CaptureManager.h"

#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/gfx/RenderTexture.h"
#include "painting/CaptureComposite.h"
#include "painting/LevelManager.h"
#include "painting/OutlineFit.h"

namespace tintora {

const TextureConfigItem* CaptureManager::SavedPicture() const {
    const auto& picture = LevelManager::I().textureConfigItem;
    if (!picture || !picture->drawedTexture || !picture->drawedSprite || !captureCamera || !painted ||
        !outline)
        return nullptr;
    return picture.get();
}

Ref<Texture2D> CaptureManager::Capture() {
    const TextureConfigItem* picture = SavedPicture();
    if (!picture)
        return {};
    const int w = picture->drawedTexture->Width();
    const int h = picture->drawedTexture->Height();
    // An outline raster of the painting's own size, drawn untransformed: composed directly.
    const Ref<Sprite>& lines = picture->outlineSprite;
    if (lines && lines->texture && lines->rect.width == static_cast<float>(w) &&
        lines->rect.height == static_cast<float>(h) && lines->rect.x == 0.f && lines->rect.y == 0.f) {
        if (Ref<Texture2D> rgb = CaptureComposite::Compose(*picture->drawedTexture, *lines->texture,
                                                           captureCamera->backgroundColor.ToColor32()))
            return rgb;
    }
    return CaptureByCamera();
}

Ref<Texture2D> CaptureManager::CaptureByCamera() {
    const TextureConfigItem* picture = SavedPicture();
    if (!picture)
        return {};
    const int w = picture->drawedTexture->Width();
    const int h = picture->drawedTexture->Height();

    // The painting's sprite has 100 pixels per world unit: the camera frames its full height.
    captureCamera->orthographicSize = static_cast<float>(h) / 200.f;
    captureCamera->SetEnabled(true);
    if (content)
        content->SetActive(true);
    painted->sprite = picture->drawedSprite;
    outline->sprite = picture->outlineSprite;
    OutlineFit::Into(*outline, picture->drawedSprite->LocalBounds());

    auto target = RenderTexture::Create(w, h);
    captureCamera->targetTexture = target;
    captureCamera->Render();
    const Ref<Texture2D> rgba = target->ReadPixels();
    auto rgb = Texture2D::Create(w, h, TextureFormat::RGB24);
    const std::uint8_t* src = rgba->Data();
    std::uint8_t* dst = rgb->Data();
    for (std::size_t k = 0, n = static_cast<std::size_t>(w) * h; k < n; ++k) {
        dst[3 * k] = src[4 * k];
        dst[3 * k + 1] = src[4 * k + 1];
        dst[3 * k + 2] = src[4 * k + 2];
    }
    rgb->Apply();
    rgba->Destroy();

    captureCamera->targetTexture.Reset();
    target->Destroy();
    if (content)
        content->SetActive(false);
    captureCamera->SetEnabled(false);
    return rgb;
}

void CaptureManager::TestCapture() {
    const Ref<Texture2D> image = Capture();
    const std::string& folder = AppContext::Current().DataFolder();
    if (!image || folder.empty())
        return;
    std::string error;
    if (!FileUtil::WriteFileAtomically(FileUtil::Join(folder, "capture.png"), image->EncodeToPNG(), &error))
        Log::Warning("capture.png not written: " + error);
}

} // namespace tintora
