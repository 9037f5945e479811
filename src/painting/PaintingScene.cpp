/*
 * Creates the painting scene in one pass and hands each part the references it needs, then opens
 * pictures in it. Build makes the camera first, since the surface, the paint sprite and the colour
 * reader all take it, then the picture with its outlines, the two offscreen rigs and the brushes,
 * and wires LevelManager once the objects it refers to exist. The container and the brushes are
 * left inactive. OpenPicture finds the picture, makes sure its outline is loaded, and passes it to
 * LevelManager.
 */
#include "painting/PaintingScene.h"

#include "catalogue/TextureConfigList.h"
#include "engine/core/GameObject.h"
#include "engine/gfx/ResourceLoader.h"
#include "painting/BrushManager.h"
#include "painting/ColoringBookOutline.h"

namespace tintora {

namespace {

// Far from the picture, so the main camera never frames the offscreen rigs either way.
constexpr Vec3 kSvgRigPosition{10000.f, 0.f, 0.f};
constexpr Vec3 kCaptureRigPosition{20000.f, 0.f, 0.f};

// The sprite covers a size x size rectangle, pivoted at its centre, over a 1 x 1 texture, so it
// gives the renderer its extent without a full-size image.
Ref<Sprite> PlacementSprite(int size) {
    const float s = static_cast<float>(size);
    return Sprite::Create(Texture2D::Create(1, 1), {0.f, 0.f, s, s}, {0.5f, 0.5f});
}

} // namespace

PaintingScene PaintingScene::Build(const PaintingSceneOptions& options) {
    PaintingScene s;
    const int size = LevelManager::VectorSize;
    // Culling masks hold one bit per layer: layers 29 and 30 are bits 29 and 30. Clearing just
    // these two leaves the rest of a supplied camera's mask as the caller set it.
    const int hiddenLayers = (1 << SvgLayer) | (1 << CaptureLayer);

    s.mainCamera = options.mainCamera;
    if (!s.mainCamera)
        s.mainCamera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    s.mainCamera->cullingMask &= ~hiddenLayers;

    s.container = GameObject::Create("PaintingContainer");
    auto surfaceObject = GameObject::Create("ColoringBook", s.container);
    s.coloringBook = surfaceObject->AddComponent<ColoringBook>();
    s.coloringBook->SetOutlineSize({size, size});
    s.coloringBook->SetWorldCamera(s.mainCamera);
    // The shape starts as the camera's whole pixel area, so the picture has a rectangle to fit
    // before a screen binds its own widget.
    s.shape = ScreenShape::Create({0.f, 0.f, static_cast<float>(s.mainCamera->PixelWidth()),
                                   static_cast<float>(s.mainCamera->PixelHeight())});
    s.coloringBook->SetShape(s.shape);

    auto picture = GameObject::Create("Picture", surfaceObject);
    s.paintableTexture = picture->AddComponent<PaintableTexture>(size, size);
    s.pictureRenderer = picture->AddComponent<PaintableTextureRenderer>();
    s.pictureRenderer->sprite = PlacementSprite(size);
    s.paintableSprite = picture->AddComponent<PaintableSprite>();
    s.paintableSprite->camera = s.mainCamera;
    s.coloringBook->SetPaintableRenderer(s.pictureRenderer);

    auto outline = GameObject::Create("Outline", picture);
    s.outlineRenderer = outline->AddComponent<SpriteRenderer>();
    s.outlineRenderer->sortingOrder = 1;
    outline->AddComponent<ColoringBookOutline>();
    auto svgOutline = GameObject::Create("SvgOutline", picture);
    // Both outlines are children of the picture, so they follow its transform, and both sort at 1.
    // The vector one starts disabled.
    s.svgOutline = svgOutline->AddComponent<SpriteRenderer>();
    s.svgOutline->sortingOrder = 1;
    s.svgOutline->SetEnabled(false);

    s.masker = surfaceObject->AddComponent<ColoringBookMasker>();
    s.masker->SetSpriteToPaint(s.pictureRenderer);
    s.masker->SetTextureToMask(s.paintableTexture);
    s.masker->SetUse(options.maskUse);
    s.masker->SetEnabled(false);

    auto svgCameraObject = GameObject::Create("SvgCamera");
    svgCameraObject->transform().localPosition = kSvgRigPosition;
    s.svgCamera = svgCameraObject->AddComponent<Camera>();
    // A mask of one layer lets this camera render the svg sprite alone. The sprite's layer must
    // stay equal to this bit and its position must match the camera's, or the outline raster would
    // miss it.
    s.svgCamera->cullingMask = 1 << SvgLayer;
    auto svgSprite = GameObject::Create("SvgSprite");
    svgSprite->transform().localPosition = kSvgRigPosition;
    s.svgSprite = svgSprite->AddComponent<SpriteRenderer>();
    s.svgSprite->layer = SvgLayer;

    s.brushContainer = GameObject::Create("Brushes");
    // BrushManager gets the container whether or not a default brush is made.
    BrushManager::I().brushContainer = s.brushContainer;
    if (options.defaultBrush) {
        s.defaultBrush = GameObject::Create("DefaultBrush", s.brushContainer)->AddComponent<DecalBrush>();
        s.defaultBrush->color = Color::Red();
        s.defaultBrush->radius = 0.15f;
    }
    s.brushContainer->SetActive(false);

    s.readColor = GameObject::Create("ColorReader")->AddComponent<ColorReader>();
    s.readColor->camera = s.mainCamera;

    auto captureRig = GameObject::Create("CaptureRig");
    captureRig->transform().localPosition = kCaptureRigPosition;
    auto captureCamera = captureRig->AddComponent<Camera>();
    captureCamera->cullingMask = 1 << CaptureLayer;
    captureCamera->backgroundColor = Color::White();
    // The capture camera and its content both start switched off; the camera, the painted copy and
    // its outline share the capture layer, so a capture takes in nothing from the live scene.
    captureCamera->SetEnabled(false);
    auto content = GameObject::Create("Content", captureRig);
    auto painted = GameObject::Create("Painted", content)->AddComponent<SpriteRenderer>();
    painted->layer = CaptureLayer;
    auto capturedOutline = GameObject::Create("Outline", content)->AddComponent<SpriteRenderer>();
    capturedOutline->layer = CaptureLayer;
    capturedOutline->sortingOrder = 1;
    content->SetActive(false);
    s.captureManager = GameObject::Create("CaptureManager")->AddComponent<CaptureManager>();
    s.captureManager->captureCamera = captureCamera;
    s.captureManager->content = content;
    s.captureManager->painted = painted;
    s.captureManager->outline = capturedOutline;

    s.levelManager = GameObject::Create("LevelManager")->AddComponent<LevelManager>();
    LevelManager& level = *s.levelManager;
    level.coloringBookOutlineRenderer = s.outlineRenderer;
    level.container = s.container;
    level.coloringBook = s.coloringBook;
    level.paintableTexture = s.paintableTexture;
    level.svgSprite = s.svgSprite;
    level.svgOutline = s.svgOutline;
    level.svgCamera = s.svgCamera;
    level.paintableSprite = s.paintableSprite;
    level.readColor = s.readColor;
    level.mainCamera = s.mainCamera;
    level.masker = s.masker;
    // One recorder is shared: LevelManager holds it for the session, and the paint sprite gets it
    // as its tap so that strokes reach it. It must refer to the same paint layer and masker as the
    // scene, or the recording would not match the painting.
    level.timelapse = std::make_shared<TimelapseRecorder>();
    level.timelapse->layer = s.paintableTexture;
    level.timelapse->masker = s.masker;
    s.paintableSprite->tap = level.timelapse;

    s.paintedButton = InteractableFlag::Create(false);
    s.paintedChecker = GameObject::Create("PaintedChecker")->AddComponent<PaintedChecker>();
    s.paintedChecker->button = s.paintedButton;

    s.container->SetActive(false);
    return s;
}

// Every check comes before levelManager is touched, so a failed call leaves the open picture and
// its strokes alone. On success *error is not written.
bool PaintingScene::OpenPicture(const std::string& textureName, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    auto catalogue = TextureConfigList::I();
    if (!catalogue)
        return fail("no picture catalogue");
    // The list is filled on first use; while it stays empty, each call tries again.
    if (catalogue->textures.empty())
        catalogue->InitTextureList();
    auto picture = catalogue->FindTexture(textureName);
    if (!picture)
        return fail("no picture named \"" + textureName + "\" in the catalogue");
    // The loaded sprite stays on the catalogue entry, so opening the picture again skips the load.
    // LoadLevel requires it to be present.
    if (!picture->outlineSprite)
        picture->outlineSprite = ResourceLoader::LoadSprite(picture->texturePath);
    if (!picture->outlineSprite)
        return fail("the outline of \"" + textureName + "\" cannot be read (" + picture->texturePath + ")");
    levelManager->textureConfigItem = picture;
    levelManager->LoadLevel();
    // Comes after LoadLevel, so strokes are let in only once the new picture has been set up.
    paintableSprite->SetEnabled(true);
    return true;
}

} // namespace tintora
