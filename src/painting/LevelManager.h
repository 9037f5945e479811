#pragma once
// LevelManager: the controller of the painting scene. It opens one catalogue picture for
// colouring: wipes the previous painting and all undo history, puts the picture's outline on
// the colouring surface (a raster outline as a sprite, a vector outline rasterised once to
// 2048 x 2048 through the svg camera and kept on the picture), restores the picture's saved
// paint, and switches the brushes and the masker on. It also saves the painting, undoes and
// redoes steps, and relays the eyedropper's colour upwards through ColorPicked (the painting
// layer cannot call the screens).
//
// The scene references below are set when the painting scene is built (PaintingScene);
// none is made by this class. One per scene (LevelManager::I()); IsPlaying and OnPreLoad are
// class-wide, held by the app context. Main thread only.

#include "base/SceneSingleton.h"
#include "catalogue/PaintingSaveError.h"
#include "catalogue/TextureConfigItem.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Color.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/paint/ColorReader.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/PaintableTexture.h"
#include "painting/ColoringBook.h"
#include "painting/ColoringBookMasker.h"
#include "painting/TimelapseRecorder.h"

#include <memory>

namespace tintora {

class LevelManager : public SceneSingleton<LevelManager> {
public:
    // Size of the outline raster and paint layer of vector pictures.
    static constexpr int VectorSize = 2048;

    // A picture is open for painting; the brush input does nothing while it is false.
    static bool& IsPlaying();
    // Raised at the start of every load, before the old painting is cleared.
    static Event<>& OnPreLoad();
    // The colour the eyedropper read; the painting screen subscribes and applies it (as a
    // colour change that also moves the gradient's main colour).
    static Event<const Color&>& ColorPicked();

    Ref<SpriteRenderer> coloringBookOutlineRenderer;
    // The picture to paint; set by the caller before LoadLevel.
    std::shared_ptr<TextureConfigItem> textureConfigItem;
    Ref<GameObject> container;
    Ref<ColoringBook> coloringBook;
    Ref<PaintableTexture> paintableTexture;
    Ref<SpriteRenderer> svgSprite;
    Ref<SpriteRenderer> svgOutline;
    Ref<Camera> svgCamera;
    Ref<PaintableSprite> paintableSprite;
    Ref<ColorReader> readColor;
    Ref<Camera> mainCamera;
    Ref<ColoringBookMasker> masker;
    // Records the session for its time-lapse (the paint layer's stroke tap); optional.
    std::shared_ptr<TimelapseRecorder> timelapse;

    // Opens textureConfigItem. Precondition: it is set and its outlineSprite is loaded.
    void LoadLevel();
    // Wipes every paint layer and all undo history, stops the brushes, hides the scene.
    void ClearLevel();
    // Copies the paint layer and writes it as the picture's file. Only once the file is
    // written does the copy become the picture's painting, the picture join the library and
    // the record mark it painted — and the record is written at once, so that a painting on
    // disk is never missing from the record for longer than that write. On a failed write
    // nothing changes (the session stays open with its strokes and undo history) and the
    // reason is returned; the record is not written either. With the painting saved, its
    // time-lapse recording is written beside it (or a stale one removed when this session
    // cannot be recorded); a failure there is logged and leaves the painting saved.
    PaintingSaveError SaveTexture();
    void Undo();
    void Redo();
    void OnReadColor(const Color& color);
    // Logs the pixel size of svgSprite's sprite, as "(W, H)".
    void LogSizeSVGSprite();
    // The outline set-up started by LoadLevel: its body runs at once, then it waits a frame.
    Routine UpdateScale();

    void Start() override;
    void OnDestroy() override;

private:
    void SetUpVectorOutline(TextureConfigItem& picture);
    void SetUpRasterOutline(TextureConfigItem& picture);
    // A blank page starts a recording; a saved painting continues its own, when it has one.
    void BeginTimelapse();
    void CommitTimelapse(const std::string& textureName);

    Event<const Color&>::Token readColorToken = 0;
    Ref<ColorReader> subscribedReader;
};

} // namespace tintora
