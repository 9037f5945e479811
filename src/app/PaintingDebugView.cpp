#include "app/PaintingDebugView.h"

#include "app/MainWindow.h"
#include "engine/core/AppContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/paint/PaintStateManager.h"
#include "engine/platform/FrameDriver.h"
#include "engine/platform/LifecycleBridge.h"
#include "engine/ui/SceneView.h"
#include "painting/PaintingScene.h"

#include <QApplication>
#include <algorithm>
#include <iostream>

namespace tintora {

namespace {
// Undo, redo and quit from the keyboard, read from the frame's input.
class PaintingDebugKeys : public Component {
public:
    explicit PaintingDebugKeys(PaintingScene scene) : scene(std::move(scene)) {}
    void Update() override {
        FitPicture();
        auto& in = AppContext::Current().GetInput();
        if (in.GetKeyDown(Qt::Key_Z))
            scene.levelManager->Undo();
        if (in.GetKeyDown(Qt::Key_Y))
            scene.levelManager->Redo();
        if (in.GetKeyDown(Qt::Key_B) && scene.defaultBrush)
            bucket = !bucket, scene.defaultBrush->radius = bucket ? 30.f : 0.15f;
        if (in.GetKeyDown(Qt::Key_Escape))
            QApplication::quit();
    }

private:
    // The colouring surface fits the picture into the shape: keep it the view's largest
    // centred square, whatever the window's shape.
    void FitPicture() {
        const auto& in = AppContext::Current().GetInput();
        const float w = static_cast<float>(in.ScreenWidth());
        const float h = static_cast<float>(in.ScreenHeight());
        const float side = std::min(w, h) * 0.96f;
        scene.shape->SetRect({(w - side) * 0.5f, (h - side) * 0.5f, side, side});
    }

    PaintingScene scene;
    bool bucket = false;
};
} // namespace

bool IsCataloguePictureName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find('.') == std::string::npos;
}

int RunPaintingDebugView(int argc, char** argv, const std::string& textureName, const std::string& dataFolder) {
    QApplication app(argc, argv);
    AppContext context({.dataFolder = dataFolder});
    MainWindow window(context);
    window.setWindowTitle("Tintora painting debug");
    PaintingSceneOptions options;
    options.defaultBrush = true;
    PaintingScene scene = PaintingScene::Build(options);
    std::string error;
    if (!scene.OpenPicture(textureName, &error)) {
        std::cerr << "tintora: cannot open picture '" << textureName << "': " << error << "\n";
        return 1;
    }
    window.View().SetCamera(scene.mainCamera);
    GameObject::Create("Debug keys")->AddComponent<PaintingDebugKeys>(scene);
    LifecycleBridge lifecycle(context);
    window.show();
    FrameDriver driver(context);
    driver.Start();
    const int code = QApplication::exec();
    driver.Stop();
    return code;
}

} // namespace tintora
