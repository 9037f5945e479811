#pragma once
// PaintingScene: builds the painting scene's objects and wires them together, the way the
// scene file of a game engine would. Layout:
//
//   "PaintingContainer"            LevelManager::container (hidden until a picture is open)
//     "ColoringBook"               ColoringBook (2048 x 2048 outline raster), ColoringBookMasker
//       "Picture"                  PaintableTexture, PaintableTextureRenderer, PaintableSprite
//         "Outline"                raster outline: SpriteRenderer + ColoringBookOutline
//         "SvgOutline"             vector outline shown over the paint
//   "SvgCamera"                    renders "SvgSprite" (its own layer) into the outline raster
//   "Brushes"                      BrushManager::brushContainer (inactive until a load)
//   "ColorReader", "LevelManager", "PaintedChecker", "CaptureRig" (CaptureManager's camera
//   and content, on a layer of their own)
//
// The main camera (made when none is given) does not see the svg and capture layers. The
// screens bind `shape` and `paintedButton` to their widgets. Main thread only.

#include "engine/gfx/Camera.h"
#include "engine/paint/ColorReader.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/PaintableTextureRenderer.h"
#include "painting/CaptureManager.h"
#include "painting/ColoringBook.h"
#include "painting/ColoringBookMasker.h"
#include "painting/InteractableFlag.h"
#include "painting/LevelManager.h"
#include "painting/PaintedChecker.h"
#include "painting/ScreenShape.h"

#include <string>

namespace tintora {

struct PaintingSceneOptions {
    // The camera the painting is seen through; a "Main Camera" is made when empty.
    Ref<Camera> mainCamera;
    // A plain round decal brush under the brush container, for painting without the brush
    // list (debug views, tests).
    bool defaultBrush = false;
    UseType maskUse = UseType::SegmentFirstUnderFinger;
};

struct PaintingScene {
    static constexpr int SvgLayer = 29;
    static constexpr int CaptureLayer = 30;

    Ref<Camera> mainCamera;
    Ref<GameObject> container;
    Ref<ColoringBook> coloringBook;
    Ref<ColoringBookMasker> masker;
    Ref<PaintableTexture> paintableTexture;
    Ref<PaintableTextureRenderer> pictureRenderer;
    Ref<PaintableSprite> paintableSprite;
    Ref<SpriteRenderer> outlineRenderer;
    Ref<SpriteRenderer> svgOutline;
    Ref<SpriteRenderer> svgSprite;
    Ref<Camera> svgCamera;
    Ref<GameObject> brushContainer;
    Ref<DecalBrush> defaultBrush;
    Ref<ColorReader> readColor;
    Ref<LevelManager> levelManager;
    Ref<PaintedChecker> paintedChecker;
    Ref<InteractableFlag> paintedButton;
    Ref<CaptureManager> captureManager;
    Ref<ScreenShape> shape;

    static PaintingScene Build(const PaintingSceneOptions& options = {});

    // Opens the catalogue picture named `textureName` (its outline loaded from resources when
    // missing) and lets the picture take strokes at once, as view navigation would. False,
    // with *error set, when the catalogue has no such picture or its outline cannot be read.
    bool OpenPicture(const std::string& textureName, std::string* error = nullptr);
};

} // namespace tintora
