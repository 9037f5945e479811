/*
 * Turns the saved painting and its outline into one opaque image by either of two routes.
 * SavedPicture decides whether there is anything to capture, and DirectOutline whether the two
 * rasters can be blended in memory; otherwise CaptureByCamera switches the rig on, renders, reads
 * the pixels back and switches it off again. Capture hands out a texture. CaptureJpeg hands out
 * bytes: on the direct route a worker thread composes rows while the encoder consumes them, on the
 * camera route a temporary texture is encoded and destroyed.
 */
#include "painting/CaptureManager.h"

#include "engine/core/AppContext.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/gfx/JpegEncoder.h"
#include "engine/gfx/RenderTexture.h"
#include "painting/CaptureComposite.h"
#include "painting/LevelManager.h"
#include "painting/OutlineFit.h"

#include <atomic>
#include <thread>
#include <vector>

namespace tintora {

// Both the texture and the sprite are required: the texture gives the size and the direct route's
// pixels, the sprite is what the camera draws. The pointer is borrowed from LevelManager's current
// item, so it is for immediate use, not for keeping.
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
    if (const Texture2D* lines = DirectOutline(*picture))
        return CaptureComposite::Compose(*picture->drawedTexture, *lines,
                                         captureCamera->backgroundColor.ToColor32());
    return CaptureByCamera();
}

const Texture2D* CaptureManager::DirectOutline(const TextureConfigItem& picture) const {
    // An outline raster of the painting's own size, drawn untransformed: composed directly.
    const Ref<Sprite>& lines = picture.outlineSprite;
    const Texture2D& paint = *picture.drawedTexture;
    // The composer reads the outline texture from its first pixel and knows nothing of the
    // sprite's rect, so a sprite that shows only part of its texture must go to the camera.
    if (!lines || !lines->texture || lines->rect.x != 0.f || lines->rect.y != 0.f ||
        lines->rect.width != static_cast<float>(paint.Width()) ||
        lines->rect.height != static_cast<float>(paint.Height()) ||
        !CaptureComposite::Composable(paint, *lines->texture))
        return nullptr;
    return lines->texture.Get();
}

namespace {
// The rows are composed on a second thread ahead of the encoder, which waits only when it
// catches up, so the publish takes about as long as the encode alone. Textures keep rows
// bottom-up; the file's first row is the picture's top.
QByteArray PipelinedJpeg(const Texture2D& paint, const Texture2D& lines, Color32 paper, int quality) {
    const int w = paint.Width(), h = paint.Height();
    const std::size_t rowBytes = std::size_t{4} * w;
    // Room for the whole picture, so the worker can run far ahead without overwriting a row the
    // encoder has yet to read.
    std::vector<std::uint8_t> rgbx(rowBytes * h);
    std::atomic<int> composed{0};
    std::atomic<bool> stop{false};
    std::thread worker([&] {
        for (int y = 0; y < h && !stop.load(std::memory_order_relaxed); ++y) {
            // y counts from the top of the file: with 1280 rows, file row 0 is texture row 1279.
            CaptureComposite::ComposeRow(paint, lines, h - 1 - y, paper, rgbx.data() + rowBytes * y);
            // The release pairs with the encoder's acquire load: whoever sees the count y + 1 also
            // sees the bytes of row y.
            composed.store(y + 1, std::memory_order_release);
            // Waking the encoder every 16 rows saves calls. The last row needs its own wake-up
            // when the height is no multiple of 16: 20 rows notify at 16 and at 20.
            if ((y & 15) == 15 || y + 1 == h)
                composed.notify_one();
        }
    });
    QByteArray jpeg = JpegEncoder::EncodeRows(w, h, 4, quality, [&](int y) {
        // Row y is ready once the count exceeds y. A wait ends on any change of the count, which
        // may still be too low, so it is read again.
        for (int done = composed.load(std::memory_order_acquire); done <= y;
             done = composed.load(std::memory_order_acquire))
            composed.wait(done, std::memory_order_acquire);
        return static_cast<const std::uint8_t*>(rgbx.data() + rowBytes * y);
    });
    stop = true; // an encoder that gave up early needs no more rows
    // The worker uses the buffer and both atomics by reference, so it must finish before they go
    // out of scope.
    worker.join();
    return jpeg;
}
} // namespace

QByteArray CaptureManager::CaptureJpeg(int quality) {
    const TextureConfigItem* picture = SavedPicture();
    if (!picture)
        return {};
    if (const Texture2D* lines = DirectOutline(*picture))
        return PipelinedJpeg(*picture->drawedTexture, *lines, captureCamera->backgroundColor.ToColor32(),
                             quality);
    const Ref<Texture2D> image = CaptureByCamera();
    if (!image)
        return {};
    QByteArray jpeg = image->EncodeToJPG(quality);
    image->Destroy();
    return jpeg;
}

Ref<Texture2D> CaptureManager::CaptureByCamera() {
    // Checked again because this method is public and can be called without Capture.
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
    // This outline may differ in size from the painting, so it is fitted to the painting sprite's
    // bounds.
    OutlineFit::Into(*outline, picture->drawedSprite->LocalBounds());

    auto target = RenderTexture::Create(w, h);
    captureCamera->targetTexture = target;
    captureCamera->Render();
    const Ref<Texture2D> rgba = target->ReadPixels();
    auto rgb = Texture2D::Create(w, h, TextureFormat::RGB24);
    const std::uint8_t* src = rgba->Data();
    std::uint8_t* dst = rgb->Data();
    // Drops the fourth byte of each pixel: pixel 2 moves from bytes 8 to 10 to bytes 6 to 8.
    for (std::size_t k = 0, n = static_cast<std::size_t>(w) * h; k < n; ++k) {
        dst[3 * k] = src[4 * k];
        dst[3 * k + 1] = src[4 * k + 1];
        dst[3 * k + 2] = src[4 * k + 2];
    }
    rgb->Apply();
    rgba->Destroy();

    // The camera lets go of the target before it is destroyed, so it is not left pointing at a
    // dead texture.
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
