/*
 * Sets up a window for trying out the paint engine on a single picture. BuildPaintDebugScene loads
 * the picture and creates the camera, the paint layer with its outline, the brush and the key
 * handler; RunPaintDebug puts a view of that scene between a status line and a key list and runs
 * the frame loop. The key handler on the returned picture object links the two: it changes the
 * brush and layer, and its state text feeds the status line. An AppContext must exist before the
 * scene is built.
 */
#include "app/paintdebug/PaintDebug.h"

#include "app/paintdebug/PaintDebugKeys.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ResourceLoader.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/SpriteRenderer.h"
#include "engine/paint/DecalBrush.h"
#include "engine/paint/PaintableSprite.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/paint/PaintableTextureRenderer.h"
#include "engine/platform/FrameDriver.h"
#include "engine/ui/SceneView.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <iostream>

namespace tintora {

namespace {

constexpr float PixelsPerUnit = 100.f;
constexpr int VectorSize = 2048;

// Keeps the whole picture in view whatever the window's shape.
class FitCamera : public Component {
public:
    // Both fields are set by the scene builder; until there is a camera, LateUpdate does nothing.
    Ref<Camera> camera;
    Vec2 worldSize;
    void LateUpdate() override {
        if (!camera)
            return;
        // The floor keeps the division below finite when the view has no width yet.
        const float aspect = std::max(camera->Aspect(), 0.01f);
        // The size is half the visible height, so the picture's width is turned into a height
        // through the aspect and the larger need wins, plus a 4% margin. A picture of 10.24 by
        // 7.68 units at aspect 0.5 needs max(3.84, 10.24), which gives about 10.65.
        camera->orthographicSize = std::max(worldSize.y * 0.5f, worldSize.x * 0.5f / aspect) * 1.04f;
    }
};

// Returns an empty Ref on failure with the reason in *error, which must not be null. An empty path
// is no failure: it gives a transparent 1024 by 768 canvas to paint on.
Ref<Sprite> LoadPicture(const std::string& path, std::string* error) {
    if (path.empty()) {
        auto blank = Texture2D::Create(1024, 768);
        blank->Fill({0, 0, 0, 0});
        return Sprite::Create(blank, {0, 0, 1024, 768}, {0.5f, 0.5f}, PixelsPerUnit);
    }
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = "cannot read " + path;
        return {};
    }
    const QByteArray bytes = file.readAll();
    // The ending is compared with case, so a file ending in .SVG goes to the image loader below.
    if (path.size() > 4 && path.substr(path.size() - 4) == ".svg") {
        auto sprite = Sprite::CreateVector(bytes, {VectorSize, VectorSize}, {0.5f, 0.5f}, PixelsPerUnit);
        if (!sprite)
            *error = path + " is not a readable SVG";
        return sprite;
    }
    // The 1 by 1 size is only a start; the sprite's rectangle is taken from the texture after the
    // image has been loaded.
    auto texture = Texture2D::Create(1, 1);
    if (!texture->LoadImage(bytes, error))
        return {};
    return Sprite::Create(texture,
                          {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
                          {0.5f, 0.5f}, PixelsPerUnit);
}

// A small two-tone check, tiled over the picture when the pattern is on.
Ref<Texture2D> MakePattern() {
    auto t = Texture2D::Create(16, 16);
    // Integer division makes squares of 8 pixels: (0, 0) sums to 0 and is grey, (8, 0) to 1 and is
    // white, (8, 8) to 2 and is grey again. Two squares each way make the tile repeat without a
    // seam.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            t->SetPixel32(
                x, y, ((x / 8) + (y / 8)) % 2 ? Color32{255, 255, 255, 255} : Color32{170, 170, 170, 255});
    return t;
}

} // namespace

// Returns the picture object, which also carries the key handler, or an empty Ref with *error
// filled in. Loading comes first, so a failed load leaves no half-built scene behind.
Ref<GameObject> BuildPaintDebugScene(const std::string& picturePath, std::string* error) {
    auto sprite = LoadPicture(picturePath, error);
    if (!sprite)
        return {};
    // The paint layer gets the size of the sprite's rectangle, so paint and picture match pixel
    // for pixel.
    const int width = static_cast<int>(sprite->rect.width), height = static_cast<int>(sprite->rect.height);

    auto cameraObject = GameObject::Create("Camera");
    cameraObject->transform().localPosition = {0, 0, -10};
    auto camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = Color::White();
    auto fit = cameraObject->AddComponent<FitCamera>();
    fit->camera = camera;
    fit->worldSize = sprite->WorldSize();

    auto picture = GameObject::Create("Picture");
    auto layer = picture->AddComponent<PaintableTexture>(width, height);
    picture->AddComponent<PaintableTextureRenderer>()->sprite = sprite;
    picture->AddComponent<PaintableSprite>()->camera = camera;
    // The same sprite is drawn a second time as a child of the picture, with a sorting order that
    // puts its lines over the paint.
    auto outline = GameObject::Create("Outline", picture);
    auto outlineRenderer = outline->AddComponent<SpriteRenderer>();
    outlineRenderer->sprite = sprite;
    outlineRenderer->sortingOrder = 1;

    auto brush = GameObject::Create("Brush")->AddComponent<DecalBrush>();
    // The radius grows with the longer side, so a stroke covers the same share of any picture:
    // 0.12 at 1024 pixels, 0.24 at 2048.
    brush->radius = 0.12f * std::max(width, height) / 1024.f;
    brush->hardness = 0.8f;
    brush->color = {0.93f, 0.26f, 0.21f, 1.f};
    // Each side is scaled by its own length so the check is not stretched: 1024 by 768 gives 32 by
    // 24.
    brush->tilingScale = {width / 32.f, height / 32.f};

    auto keys = picture->AddComponent<PaintDebugKeys>();
    keys->brush = brush;
    keys->layer = layer;
    keys->pattern = MakePattern();
    keys->shape = ResourceLoader::LoadTexture("Brushes/Shapes/Splatter");
    return picture;
}

// Blocks until the window is closed and returns Qt's exit code, or 2 when the picture cannot be
// loaded. The order of the locals matters: QApplication has to exist before any widget, and the
// context before the scene.
int RunPaintDebug(int argc, char** argv, const std::string& picture) {
    QApplication app(argc, argv);
    AppContext context;
    std::string error;
    auto root = BuildPaintDebugScene(picture, &error);
    if (!root) {
        std::cerr << "tintora: --paint-debug: " << error << "\n";
        return 2;
    }
    QWidget window;
    window.setWindowTitle("Tintora paint debug");
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* status = new QLabel(&window);
    status->setWordWrap(true);
    status->setContentsMargins(8, 4, 8, 4);
    auto* help = new QLabel("1-4 blend: normal, erase, multiply, smudge   [ ] size   H hardness   K colour   "
                            "T pattern   O shape   Z undo   Y redo   C clear",
                            &window);
    help->setWordWrap(true);
    help->setContentsMargins(8, 4, 8, 4);
    auto* view = new SceneView(context, &window);
    // The builder returns only the picture, so the camera is looked up in the scene.
    view->SetCamera(context.GetScene().FindObjectOfType<Camera>());
    layout->addWidget(status);
    // The stretch of 1 gives the view the spare height; the labels take what their text needs.
    layout->addWidget(view, 1);
    layout->addWidget(help);
    auto keys = root->GetComponent<PaintDebugKeys>();
    // Filled by hand once, as the subscription below only brings later changes. The label belongs
    // to the window, which outlives the frame driver, so the captured pointer stays valid while
    // frames run.
    status->setText(QString::fromStdString(keys->Describe()));
    keys->OnStateChanged.Subscribe(
        [status](const std::string& text) { status->setText(QString::fromStdString(text)); });
    window.resize(540, 960);
    window.show();
    // Qt sends key presses to the focused widget, so the view needs the focus for the keys to work
    // from the start.
    view->setFocus();
    // Declared last and so destroyed first: no frame can run once the window, the scene root and
    // the context start to go.
    FrameDriver driver(context);
    driver.Start();
    return app.exec();
}

} // namespace tintora
