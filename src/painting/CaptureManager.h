#pragma once
// CaptureManager: renders the current picture as last saved (its painted sprite with its
// outline on top) into a new opaque RGB image, for sharing and saving to the gallery. The
// capture rig (its own camera, which sees only the rig's layer, and the two renderers under
// `content`) is inactive except within Capture(). Transparent paint becomes the camera's
// background, opaque white. One per scene (CaptureManager::I()). Main thread only.

#include "base/SceneSingleton.h"
#include "catalogue/TextureConfigItem.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/gfx/Texture2D.h"

namespace tintora {

class CaptureManager : public SceneSingleton<CaptureManager> {
public:
    Ref<Camera> captureCamera;
    Ref<SpriteRenderer> painted;
    Ref<SpriteRenderer> outline;
    Ref<GameObject> content;

    // A new RGB24 texture the size of the picture's painted texture; the caller owns it.
    // Precondition: the current picture (LevelManager::textureConfigItem) has been saved at
    // least once. Empty when that does not hold.
    Ref<Texture2D> Capture();
    // The same through the capture camera, for outlines of another size or a vector one;
    // Capture composes the usual same-size raster directly (CaptureComposite), pixel for
    // pixel alike.
    Ref<Texture2D> CaptureByCamera();
    // Capture() as a JPEG file's bytes at `quality`, composed row by row into the encoder
    // when it can be (no whole image in between). Empty when Capture() would be, or when
    // the encoder refuses.
    QByteArray CaptureJpeg(int quality);
    // Whether there is a saved painting to capture.
    bool HasSavedPicture() const { return SavedPicture() != nullptr; }
    // Diagnostic: writes Capture() as "capture.png" in the persistent data folder.
    void TestCapture();

private:
    // The current picture when it has a saved painting and the rig is whole, else null.
    const TextureConfigItem* SavedPicture() const;
    // The outline raster to compose directly with the picture's painting, or null when the
    // camera must draw it (another size, a vector outline).
    const Texture2D* DirectOutline(const TextureConfigItem& picture) const;
};

} // namespace tintora
